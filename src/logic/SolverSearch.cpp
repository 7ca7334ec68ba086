#include "logic/SolverSearch.h"

#include "logic/SolverMoves.h"
#include "logic/SolverOffers.h"
#include "logic/SolverReach.h"

#include <algorithm>

namespace klondike::solver {

namespace {

// How often the stop request is looked at, in positions.
constexpr int64_t StopPollInterval = 4096;

// Some card that fits on `card` lies on its foundation.
bool FitterHome(const Position& position, CardId card)
{
    const int32_t rank = RankOf(card) - 1;
    for (int32_t suit = IsRed(card) ? 2 : 0, end = suit + 2; suit < end; ++suit)
        if (position.Home[static_cast<size_t>(suit)] > rank)
            return true;
    return false;
}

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
    const PositionKey rootKey = KeyOf(root);
    bool added = false;
    uint32_t& rootMark = table.Find(rootKey, Unsearched, added);
    if (rootMark == Lost)
        return SearchEnd::Exhausted;
    rootMark = nextNumber;
    nodes = 1;
    if (Enter(root, CardPlaces(root, layout), rootKey, nextNumber++))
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
        const CardPlaces places(child.Here, layout);
        if (!EveryCardCanGoHome(child.Here, places)) {
            mark = Lost;
            continue;
        }
        mark = nextNumber;
        path.resize(frame.PathLength);
        path.insert(path.end(), childSteps.begin() + child.FirstStep, childSteps.begin() + child.FirstStep + child.StepCount);
        // Enter grows `children`, so the child is copied out first.
        const Position here = child.Here;
        const PositionKey key = child.Key;
        if (Enter(here, places, key, nextNumber++))
            return SearchEnd::Won;
    }
    return SearchEnd::Exhausted;
}

bool SolverSearch::Enter(const Position& position, const CardPlaces& places, const PositionKey& key, uint32_t number)
{
    Frame frame{children.size(), children.size(), children.size(), childSteps.size(), path.size(), group.size(), number, number};
    joined.clear();
    if (AddChildren(position, places, AnyColumn, 0))
        return true;
    frame.EndChild = children.size();
    frames.push_back(frame);
    group.push_back(key);
    return false;
}

bool SolverSearch::AddChildren(const Position& position, const CardPlaces& places, int32_t onto, size_t chain)
{
    std::vector<Step>& moves = offered[chain];
    moves.clear();
    GenerateSteps(position, places, salt, moves);
    const size_t stepsBefore = joined.size();
    for (const Step& step : moves) {
        if (onto != AnyColumn && step.To != onto)
            continue;
        Position here = position;
        if (!here.Apply(step, layout)) {
            exact = false; // a column too long for the picture: this branch goes unexplored
            continue;
        }
        joined.resize(stepsBefore);
        joined.push_back(step);
        SendSafeCardsHomeAfter(step, here, layout, joined);
        if (here.IsWon() || FinishOpenGame(here, layout, joined)) {
            path.insert(path.end(), joined.begin(), joined.end());
            return true;
        }
        if (step.From == TalonPlace && step.To != HomePlace && chain + 1 < offered.size() && !FitterHome(here, step.Card)) {
            // A talon card is put onto a column only for the card that will lie on it (see
            // SolverOffers.cpp), and in a winning line that move can wait until just before that card
            // comes. So the two are one step here, and the position in between is never entered.
            if (AddChildren(here, CardPlaces(here, layout), step.To, chain + 1))
                return true;
            continue;
        }
        Child& child = children.emplace_back(here, static_cast<uint32_t>(childSteps.size()));
        childSteps.insert(childSteps.end(), joined.begin(), joined.end());
        child.StepCount = static_cast<uint32_t>(joined.size());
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
        for (size_t i = frame.GroupStart; i < group.size(); ++i)
            table.Find(group[i], Lost, added) = Lost;
        group.resize(frame.GroupStart);
    }
    children.erase(children.begin() + static_cast<std::ptrdiff_t>(frame.FirstChild), children.end());
    childSteps.resize(frame.FirstStep);
    frames.pop_back();
    if (!frames.empty())
        frames.back().Lowest = std::min(frames.back().Lowest, lowest);
}

} // namespace klondike::solver
