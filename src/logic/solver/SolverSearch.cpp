#include "logic/solver/SolverSearch.h"

#include "logic/solver/SolverMoves.h"
#include "logic/solver/SolverOffers.h"
#include "logic/solver/SolverReach.h"

#include <algorithm>

namespace klondike::solver {

namespace {

// How often the stop request is looked at, in positions.
constexpr int64_t StopPollInterval = 4096;

// Some card that fits on `card` lies on its foundation.
bool FitterHome(const Position& position, CardId card)
{
    const int32_t rank = RankOf(card) - 1;
    for (int32_t suit : OtherColour(SuitOf(card)))
        if (position.Home[static_cast<size_t>(suit)] > rank)
            return true;
    return false;
}

// `step` moved cards between the two King runs of one colour, freeing a twin that can go home and
// leaving it there (no safe move home after it): the move home may follow.
bool FreesTwinForHome(const Step& step, size_t stepCount, const Position& after, FollowUp& follow)
{
    const Column& from = after.Columns[step.From];
    const Column& to = after.Columns[step.To];
    // Lifted off a card (not a King moved), so nothing was turned up: both columns were King runs before.
    if (stepCount != 1 || step.Index == 0 || !from.IsKingRun() || !to.IsKingRun()
        || IsRed(from.Cards[0]) != IsRed(to.Cards[0]) || !after.CanGoHome(from.Top()))
        return false;
    follow = FollowUp{FollowUp::Kind::ForCardHome, 0, from.Top()};
    return true;
}

// Some moves are of use only to the move after them; in a winning line they can wait until just before
// that one (see SolverOffers.cpp), so the search makes the two as one step and never enters the
// position in between. Moves out of the talon:
// - a card put onto a column, for the card that will lie on it; not when a card that fits on it lies on
//   its foundation, whose return may need the talon card laid out first;
// - a card sent home (with no safe moves home after it), for the next card of its suit: that card going
//   home, or a move lifting cards off it, which may be offered only once it can go home.
// A card taken back from its foundation, for a card put on it or for the card below it on the
// foundation to come back in turn (SolverOffers.cpp); left alone, it would go home again with the next
// move (SendCardsHomeAfter). Several cards taken back may all be for one move (the last of them to
// take a card, the others to let it out or to be its place), so another one may follow too (see
// FollowsReturn).
// And one move from a column:
// - cards moved off one twin onto the other in the two King runs of a colour, which leave a position
//   that counts as the one before (see KeyOf), for the twin they free to go home.
// Sets `follow` to which moves may follow `step`, which led to `after`; false when `step` is not joined.
// (An out parameter rather than an optional: the optional's bytes, stored one by one and read back as
// one word, stall the caller on every move.)
bool Joined(const Step& step, size_t stepCount, const Position& after, FollowUp& follow)
{
    if (step.From < ColumnCount && step.To < ColumnCount)
        return FreesTwinForHome(step, stepCount, after, follow);
    if (step.From == HomePlace) {
        follow = FollowUp{FollowUp::Kind::AfterReturn, step.To, step.Card};
        return true;
    }
    if (step.From != TalonPlace)
        return false;
    if (step.To != HomePlace) {
        if (FitterHome(after, step.Card))
            return false;
        follow = FollowUp{FollowUp::Kind::OntoColumn, step.To, 0};
        return true;
    }
    if (stepCount != 1 || RankOf(step.Card) == KingRank)
        return false;
    follow = FollowUp{FollowUp::Kind::ForCardHome, 0, MakeCard(RankOf(step.Card) + 1, SuitOf(step.Card))};
    return true;
}

// `step` may follow the card `returned`, just taken back onto column `column` (see Joined): a move onto
// that card, or another card taken back for the same move. Each of the cards taken back for one move
// is for a card of a lower rank (put on it, or coming back from under it), down to the one the move
// is onto; so they can come back from the highest down, and one order (by rank, then suit) is enough.
bool FollowsReturn(const Step& step, CardId returned, uint8_t column)
{
    return step.To == column || (step.From == HomePlace && step.Card < returned);
}

// The move that undoes `step`, made from `before`, when `step` alone led to the new position (no safe
// moves home after it) and that move gives back exactly `before`: `step` turned up no card and did not
// come from the talon. (Moving the cards back leaves no card that may safely go home when there was
// none in `before`.)
bool MoveBack(const Position& before, const Step& step, uint32_t stepCount, Step& back)
{
    if (stepCount != 1 || step.From == TalonPlace)
        return false;
    if (step.From < ColumnCount && step.Index == 0 && before.Columns[step.From].Hidden > 0)
        return false;
    back.Card = step.Card;
    back.From = step.To;
    back.To = step.From;
    return true;
}

// `step` is `back` (the card's place in its column follows from the card).
bool IsMove(const Step& step, const Step& back) { return step.Card == back.Card && step.From == back.From && step.To == back.To; }

} // namespace

SolverSearch::SolverSearch(const Layout& layout, SolverOutline& outline, SolverTable& table, uint32_t firstNumber,
    uint64_t salt, int64_t nodeBudget, std::stop_token stop)
    : layout(layout), outline(outline), table(table), firstNumber(firstNumber), nextNumber(firstNumber), salt(salt),
      nodeBudget(nodeBudget), stop(std::move(stop))
{
}

SearchEnd SolverSearch::Run(const Position& start)
{
    Position root = start;
    // Each position the search makes has no card that SendCardsHome would send home, as long as the
    // start has none, but for one taken back from its foundation; only then does a move back give the
    // position before exactly.
    takesMovesBack = !HasCardToSendHome(start);
    const PositionKey rootKey = KeyOf(root);
    bool added = false;
    uint32_t& rootMark = table.Find(rootKey, Unsearched, added);
    if (rootMark == Lost)
        return SearchEnd::Exhausted;
    nodes = 1;
    if (Enter(root, CardPlaces(root, layout), rootKey, rootMark, nullptr))
        return SearchEnd::Won;

    while (!frames.empty()) {
        Frame& frame = frames.back();
        if (frame.NextChild == frame.EndChild) {
            Leave();
            continue;
        }
        const Child& child = children[frame.NextChild++];
        uint32_t& mark = table.Find(child.Key, Unsearched, added);
        if (mark == Lost)
            continue;
        if (mark >= firstNumber) { // entered by this search and not settled: part of a group
            frame.Lowest = std::min(frame.Lowest, mark);
            continue;
        }
        // New, or left unsettled by an earlier search: searched (again).
        if (++nodes >= nodeBudget)
            return SearchEnd::OutOfNodes;
        if (nodes % StopPollInterval == 0 && stop.stop_requested())
            return SearchEnd::Stopped;
        if (!outline.CanWin(child.Here)) {
            mark = Lost; // lost: nothing below can win
            continue;
        }
        CardPlaces places = framePlaces.back();
        places.Follow(childSteps.data() + child.FirstStep, child.StepCount, child.Here, layout);
        if (!EveryCardCanGoHome(child.Here, places)) {
            mark = Lost;
            continue;
        }
        path.resize(frame.PathLength);
        path.insert(path.end(), childSteps.begin() + child.FirstStep, childSteps.begin() + child.FirstStep + child.StepCount);
        // Enter grows `children`, so the child is copied out first.
        const Position here = child.Here;
        const PositionKey key = child.Key;
        const Step back = child.Back;
        if (Enter(here, places, key, mark, child.HasBack && takesMovesBack ? &back : nullptr))
            return SearchEnd::Won;
    }
    return SearchEnd::Exhausted;
}

bool SolverSearch::Enter(const Position& position, const CardPlaces& places, const PositionKey& key, uint32_t& mark,
    const Step* back)
{
    const uint32_t number = nextNumber++;
    mark = number;
    group.push_back(GroupMember{key, &mark, table.Growths()});
    Frame frame{children.size(), children.size(), children.size(), childSteps.size(), path.size(), group.size() - 1, number, number};
    joined.clear();
    bool backOffered = false;
    if (AddChildren(position, places, FollowUp{}, 0, back, backOffered))
        return true;
    if (backOffered) {
        // It leads back to the innermost frame's position, which stays on the way, unsettled, for as
        // long as this frame lives: what the table would say of it once the child's turn came.
        frame.Lowest = std::min(frame.Lowest, frames.back().Number);
    }
    frame.EndChild = children.size();
    frames.push_back(frame);
    framePlaces.push_back(places);
    return false;
}

bool SolverSearch::AddChildren(const Position& position, const CardPlaces& places, const FollowUp& follow,
    size_t chain, const Step* back, bool& backOffered)
{
    std::vector<Step>& moves = offered[chain];
    moves.clear();
    switch (follow.What) {
    case FollowUp::Kind::Any:
        GenerateSteps(position, places, salt, moves);
        break;
    case FollowUp::Kind::OntoColumn:
        GenerateStepsOnto(follow.Column, position, places, salt, moves);
        break;
    case FollowUp::Kind::AfterReturn:
        GenerateStepsOntoOrFromHome(follow.Column, position, places, salt, moves);
        break;
    case FollowUp::Kind::ForCardHome:
        GenerateSteps(position, places, salt, moves, StepsKept::UsingCard(follow.Card, places));
        break;
    }
    const size_t stepsBefore = joined.size();
    // A card taken back and left where it was put goes home again after any move that leaves it there,
    // so no move back gives this position.
    const bool cardTakenBack = HasCardToSendHome(position);
    for (const Step& step : moves) {
        if (follow.What == FollowUp::Kind::AfterReturn && !FollowsReturn(step, follow.Card, follow.Column))
            continue;
        if (back != nullptr && IsMove(step, *back)) {
            backOffered = true;
            continue;
        }
        Child& child = children.emplace_back(position, static_cast<uint32_t>(childSteps.size()));
        if (!child.Here.Apply(step, layout)) {
            exact = false; // a column too long for the picture: this branch goes unexplored
            children.pop_back();
            continue;
        }
        joined.resize(stepsBefore);
        joined.push_back(step);
        SendCardsHomeAfter(step, child.Here, layout, joined);
        if (child.Here.IsWon() || FinishOpenGame(child.Here, layout, joined)) {
            path.insert(path.end(), joined.begin(), joined.end());
            return true;
        }
        FollowUp next;
        if (chain + 1 < offered.size() && Joined(step, joined.size() - stepsBefore, child.Here, next)) {
            const Position here = child.Here;
            children.pop_back();
            CardPlaces herePlaces = places;
            herePlaces.Follow(joined.data() + stepsBefore, joined.size() - stepsBefore, here, layout);
            bool unused = false;
            if (AddChildren(here, herePlaces, next, chain + 1, nullptr, unused))
                return true;
            continue;
        }
        childSteps.insert(childSteps.end(), joined.begin(), joined.end());
        child.StepCount = static_cast<uint32_t>(joined.size());
        child.HasBack = !cardTakenBack && MoveBack(position, step, child.StepCount, child.Back);
        child.Key = KeyOf(child.Here);
        table.Prefetch(child.Key);
    }
    joined.resize(stepsBefore);
    return false;
}

void SolverSearch::Leave()
{
    const Frame& frame = frames.back();
    const uint32_t lowest = frame.Lowest;
    if (lowest == frame.Number) {
        bool added = false;
        for (size_t i = frame.GroupStart; i < group.size(); ++i) {
            const GroupMember& member = group[i];
            if (member.Growths == table.Growths())
                *member.Mark = Lost;
            else
                table.Find(member.Key, Lost, added) = Lost;
        }
        group.resize(frame.GroupStart);
    }
    children.erase(children.begin() + static_cast<std::ptrdiff_t>(frame.FirstChild), children.end());
    childSteps.resize(frame.FirstStep);
    frames.pop_back();
    framePlaces.pop_back();
    if (!frames.empty())
        frames.back().Lowest = std::min(frames.back().Lowest, lowest);
}

} // namespace klondike::solver
