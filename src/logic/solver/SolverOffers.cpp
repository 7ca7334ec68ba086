#include "logic/solver/SolverOffers.h"

#include "logic/solver/SolverMoves.h"

#include <algorithm>
#include <bit>

// Which moves are offered. Moves that turn up a face-down card are offered whenever they are legal;
// the others only when they can lead somewhere. Each of those rules rests on one exchange argument: in
// any winning line the move can be put off until just before the play that makes use of it, and at
// that moment the condition given holds. (Putting a move off never makes a move in between illegal:
// the cards it would have covered stay free, and the run it would have moved is still on top of its
// old place, so moves of it or onto it are made from there.)
//
// - Part of a run lifted off a face-up card P frees P for two things only: going home, or taking
//   another card that fits on it. P moving on by itself could as well have carried the run along.
// - A run lifted off the bottom of a column leaves an empty column, which only a King can use; while
//   another column is empty, that King can go there instead.
// - A card out of the talon onto a column gains nothing by lying there (it could go home, or anywhere
//   else, straight from the talon) unless a card is then put on it. A card back from a foundation
//   also uncovers the foundation's next card, which may then come back in turn: that needs a column
//   top it fits on (one that fits it only later could be made to fit first), and that return must
//   itself be offered in the position the first one leads to.
// - A card sent home that is not safe there (see SolverMoves.h) frees what lay under it, its column
//   for a King, or the foundation for the next card of its suit; and from the talon only the last.
// - "Another card can come" means: by a move that would itself be offered right after, judged by the
//   same rules (a few follow-ups deep, then by whether such a card is free at all). A foundation card
//   can come when it is the top, or from further down once the cards above it have come back.
// - A run that already starts a column is never moved into an empty column (the same position), and
//   a card goes into the first empty column only (all empty columns are alike).
// - A foundation's top card that would at once be sent home safely again is not taken back.

namespace klondike::solver {
namespace {

// Follow-ups chained when judging whether another card can come.
constexpr int32_t FollowDepth = 3;

// Move ordering: lower groups first. Within the uncovering groups, the column with more face-down cards
// goes first, since it is the one that most needs digging out. (Measured on a few thousand deals: with
// talon cards played before those sent home from the talon, and whole columns moved before single cards
// go home to turn up the card beneath, the hard winnable deals are found a little sooner.)
enum Group : int32_t {
    Uncovering = 0,     // a column's face-up cards onto another column, turning up the card beneath
    HomeUncovering = 1, // a column's only face-up card home, turning up the card beneath
    HomeFromColumn = 2,
    FromTalon = 3,
    HomeFromTalon = 4,
    Emptying = 5,       // a column's face-up cards away from its bottom, for a King to take the column
    Regrouping = 6,     // part of a run onto the other card it fits on
    FromHome = 7,       // a foundation's top card back into a column
};

int32_t Depth(const Column& column) { return 32 - std::min<int32_t>(column.Hidden, 31); }

// Plain fields, no initialisers: the list's array of them is left uninitialised (only the first
// `count` are used), which spares clearing all of it for every position.
struct Candidate {
    int32_t Priority;
    CardId Card;
    uint8_t From;
    uint8_t Index;
    uint8_t To;
};

// The most moves one position can offer: 52 cards, each to its foundation, two columns and an empty one.
constexpr size_t MaxCandidates = DeckSize * 4;

class StepList {
public:
    StepList(uint64_t salt, const StepsKept& kept) : kept(kept), salt(salt) {}

    // Whether the list keeps `step` at all; asked before the move is judged, which costs far more.
    bool Keeps(const Step& step) const { return kept.Keeps(step); }

    void Add(int32_t group, int32_t within, const Step& step)
    {
        if (count < MaxCandidates)
            candidates[count++] = Candidate{group << 12 | within << 6 | TieBreak(step), step.Card, step.From, step.Index, step.To};
    }
    // In priority order, equal priorities in the order added. The lists are short: insertion sort.
    void AppendSortedTo(std::vector<Step>& steps)
    {
        for (size_t i = 1; i < count; ++i) {
            const Candidate moving = candidates[i];
            size_t j = i;
            for (; j > 0 && candidates[j - 1].Priority > moving.Priority; --j)
                candidates[j] = candidates[j - 1];
            candidates[j] = moving;
        }
        for (size_t i = 0; i < count; ++i)
            steps.push_back(Step{candidates[i].Card, candidates[i].From, candidates[i].Index, candidates[i].To});
    }

private:
    // With a salt, moves of equal standing come in an order of their own for each salt.
    int32_t TieBreak(const Step& step) const
    {
        if (salt == 0)
            return 0;
        uint64_t z = salt ^ (uint64_t{step.Card} << 24 | uint64_t{step.From} << 16 | uint64_t{step.Index} << 8 | step.To);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<int32_t>((z ^ (z >> 31)) & 63);
    }

    StepsKept kept;
    uint64_t salt;
    std::array<Candidate, MaxCandidates> candidates;
    size_t count = 0;
};

// Everything the rules above ask about one position.
class Judge {
public:
    Judge(const Position& position, const CardPlaces& places)
        : FirstEmpty(places.FirstEmpty), EmptyCount(places.EmptyCount), position(position), places(places),
          kind(places.Kind), columnOf(places.ColumnOf), indexOf(places.IndexOf)
    {
    }

    Where KindOf(CardId card) const { return kind[card]; }
    uint8_t ColumnOf(CardId card) const { return columnOf[card]; }
    uint8_t IndexOf(CardId card) const { return indexOf[card]; }

    // A card other than `except` that fits on `parent` can be moved now. The cards of column `column`
    // from face-up place `fromIndex` up are left out: they move along with the move being judged.
    bool ChildFree(CardId parent, CardId except, int32_t column, int32_t fromIndex) const
    {
        const int32_t rank = RankOf(parent) - 1;
        if (rank < 0)
            return false;
        for (int32_t suit : OtherColour(SuitOf(parent))) {
            const CardId child = MakeCard(rank, suit);
            if (child == except)
                continue;
            switch (kind[child]) {
            case Where::Talon:
                return true;
            case Where::Column:
                if (columnOf[child] != column || indexOf[child] < fromIndex)
                    return true;
                break;
            case Where::Home:
                return true; // the top card, or one the cards above it may uncover
            default:
                break;
            }
        }
        return false;
    }

    // A card other than `except` could come onto `parent`, lying on top of column `column`, by a move
    // that would itself be offered right after, with `emptiesAfter` columns empty by then. `depth`
    // bounds the follow-ups chained before ChildFree settles it.
    bool FollowerComes(CardId parent, CardId except, int32_t column, int32_t emptiesAfter, int32_t depth) const
    {
        const int32_t rank = RankOf(parent) - 1;
        if (rank < 0)
            return false;
        for (int32_t suit : OtherColour(SuitOf(parent))) {
            const CardId child = MakeCard(rank, suit);
            if (child != except && WouldFollow(child, column, emptiesAfter, depth))
                return true;
        }
        return false;
    }

    // A King whose move into a column emptied now would itself be offered: one lying on face-down
    // cards (the move turns them up), or one in the talon or on its foundation with a Queen free to
    // follow it. Column `emptied` itself is left out.
    bool KingWouldCome(int32_t emptied) const
    {
        for (int32_t suit = 0; suit < SuitCount; ++suit) {
            const CardId king = MakeCard(KingRank, suit);
            switch (kind[king]) {
            case Where::Talon:
                if (ChildFree(king, king, emptied, 0))
                    return true;
                break;
            case Where::Home:
                if (position.IsHomeTop(king) && ChildFree(king, king, emptied, 0))
                    return true;
                break;
            case Where::Column:
                if (columnOf[king] != emptied && (indexOf[king] > 0 || position.Columns[columnOf[king]].Hidden > 0))
                    return true;
                break;
            default:
                break;
            }
        }
        return false;
    }

    // The card after `card` on its foundation could follow it there: it tops a column, lies in the
    // talon, is the card that `card` uncovers, or lies face up in a column, under a run whose move may
    // be offered only once that card can go home.
    bool NextFree(CardId card, CardId uncovered) const
    {
        if (RankOf(card) == KingRank)
            return false;
        const CardId next = MakeCard(RankOf(card) + 1, SuitOf(card));
        if (next == uncovered || kind[next] == Where::Talon)
            return true;
        return kind[next] == Where::Column;
    }

    // Taking `card` off its foundation lets the card under it come back too: some column top other than
    // that of column `to` (where `card` goes) fits it.
    bool BelowCanFollow(CardId card, int32_t to) const
    {
        if (RankOf(card) == 0)
            return false;
        const CardId below = MakeCard(RankOf(card) - 1, SuitOf(card));
        for (int32_t c = 0; c < ColumnCount; ++c) {
            const Column& column = position.Columns[static_cast<size_t>(c)];
            if (c != to && column.Count > 0 && FitsOn(column.Top(), below))
                return true;
        }
        return false;
    }

    // Taking `card` off its foundation onto column `to` lets the card under it come back in turn, and
    // that return would itself be offered in the position it leads to: onto another column top, and
    // with a card to follow it or the card under it free to come back in its turn.
    bool BelowWouldFollow(CardId card, int32_t to) const
    {
        if (!BelowCanFollow(card, to))
            return false;
        Position back = position;
        Column& target = back.Columns[static_cast<size_t>(to)];
        if (target.Count == MaxFaceUp)
            return true; // not representable: leave the move to the search
        CardPlaces places = this->places;
        places.Kind[card] = Where::Column;
        places.ColumnOf[card] = static_cast<uint8_t>(to);
        places.IndexOf[card] = target.Count;
        places.Under[card] = target.Count > 0 ? target.Top() : NoCard;
        if (target.IsEmpty()) {
            --places.EmptyCount;
            places.FirstEmpty = -1;
            for (int32_t c = 0; c < ColumnCount && places.FirstEmpty < 0; ++c)
                if (c != to && back.Columns[static_cast<size_t>(c)].IsEmpty())
                    places.FirstEmpty = c;
        }
        target.Cards[target.Count++] = card;
        --back.Home[static_cast<size_t>(SuitOf(card))];
        const Judge after(back, places);
        const CardId below = MakeCard(RankOf(card) - 1, SuitOf(card));
        if (after.WouldReturnHome(below))
            return false;
        for (int32_t c = 0; c < ColumnCount; ++c) {
            const Column& column = back.Columns[static_cast<size_t>(c)];
            if (c != to && column.Count > 0 && FitsOn(column.Top(), below)
                && (after.FollowerComes(below, below, c, after.EmptyCount, FollowDepth) || after.BelowCanFollow(below, c)))
                return true;
        }
        return false;
    }

    // Taking the foundation's top card back would be undone at once by a safe move home.
    bool WouldReturnHome(CardId card) const { return IsSafeAtHome(position.Home, card); }

    int32_t FirstEmpty = -1;
    int32_t EmptyCount = 0;

private:
    // Moving `card` onto a card lying on top of column `column` would itself be offered.
    bool WouldFollow(CardId card, int32_t column, int32_t emptiesAfter, int32_t depth) const
    {
        switch (kind[card]) {
        case Where::Talon:
            return Comes(card, card, column, 0, emptiesAfter, depth);
        case Where::Column: {
            const int32_t c = columnOf[card];
            const uint8_t i = indexOf[card];
            if (c == column)
                return false; // it lies under that place, or moves along to it
            const Column& source = position.Columns[static_cast<size_t>(c)];
            if (i == 0 && source.Hidden > 0)
                return true;
            if (i == 0)
                return RankOf(card) != KingRank && emptiesAfter == 0 && KingWouldCome(c);
            const CardId under = source.Cards[i - 1u];
            return position.CanGoHome(under) || Comes(under, card, c, i, emptiesAfter, depth);
        }
        case Where::Home:
            // Further down: once the cards above it have come back, each onto a place that may still
            // have to be made.
            if (!position.IsHomeTop(card))
                return true;
            return !WouldReturnHome(card) && (Comes(card, card, column, 0, emptiesAfter, depth) || BelowCanFollow(card, column));
        default:
            return false;
        }
    }

    bool Comes(CardId parent, CardId except, int32_t column, int32_t fromIndex, int32_t emptiesAfter, int32_t depth) const
    {
        return depth > 0 ? FollowerComes(parent, except, column, emptiesAfter, depth - 1)
                         : ChildFree(parent, except, column, fromIndex);
    }

    const Position& position;
    const CardPlaces& places;
    const std::array<Where, DeckSize>& kind;
    const std::array<uint8_t, DeckSize>& columnOf;
    const std::array<uint8_t, DeckSize>& indexOf;
};

// Moves home: only the next card of each suit can go.
void AddMovesHome(const Position& position, const Judge& judge, StepList& list)
{
    for (int32_t suit = 0; suit < SuitCount; ++suit) {
        const int32_t home = position.Home[static_cast<size_t>(suit)];
        if (home == RankCount)
            continue;
        const CardId card = MakeCard(home, suit);
        if (judge.KindOf(card) == Where::Talon) {
            const Step step{card, TalonPlace, 0, HomePlace};
            if (list.Keeps(step) && judge.NextFree(card, card))
                list.Add(HomeFromTalon, 0, step);
            continue;
        }
        if (judge.KindOf(card) != Where::Column)
            continue;
        const uint8_t c = judge.ColumnOf(card);
        const uint8_t i = judge.IndexOf(card);
        const Column& column = position.Columns[c];
        if (i + 1 != column.Count)
            continue;
        const Step step{card, c, i, HomePlace};
        if (!list.Keeps(step))
            continue;
        if (i == 0 && column.Hidden > 0) {
            list.Add(HomeUncovering, Depth(column), step);
        } else if (i == 0) {
            if ((judge.EmptyCount == 0 && judge.KingWouldCome(c)) || judge.NextFree(card, card))
                list.Add(HomeFromColumn, 0, step);
        } else {
            const CardId under = column.Cards[i - 1u];
            if (position.CanGoHome(under) || judge.FollowerComes(under, card, c, judge.EmptyCount, FollowDepth)
                || judge.NextFree(card, under))
                list.Add(HomeFromColumn, 0, step);
        }
    }
}

// Moves onto column `to`: onto its top only the two cards that fit it can go, into the first empty
// column only the Kings. With `fromHomeOnly`, only those of foundation cards.
void AddMovesOnto(uint8_t to, const Position& position, const Judge& judge, StepList& list, bool fromHomeOnly = false)
{
    const Column& target = position.Columns[to];
    std::array<CardId, SuitCount> comers;
    size_t comerCount = 0;
    if (target.IsEmpty()) {
        if (to != judge.FirstEmpty)
            return;
        for (int32_t suit = 0; suit < SuitCount; ++suit)
            comers[comerCount++] = MakeCard(KingRank, suit);
    } else if (target.Count > 0 && RankOf(target.Top()) > 0) {
        for (int32_t suit : OtherColour(SuitOf(target.Top())))
            comers[comerCount++] = MakeCard(RankOf(target.Top()) - 1, suit);
    }
    const int32_t emptiesAfter = judge.EmptyCount - (target.IsEmpty() ? 1 : 0);
    for (size_t k = 0; k < comerCount; ++k) {
        const CardId card = comers[k];
        if (fromHomeOnly && judge.KindOf(card) != Where::Home)
            continue;
        switch (judge.KindOf(card)) {
        case Where::Column: {
            const uint8_t c = judge.ColumnOf(card);
            const uint8_t i = judge.IndexOf(card);
            const Column& column = position.Columns[c];
            const Step step{card, c, i, to};
            if (c == to || !list.Keeps(step))
                break;
            if (i == 0 && column.Hidden > 0) {
                list.Add(Uncovering, Depth(column), step);
            } else if (i == 0) {
                if (RankOf(card) != KingRank && judge.EmptyCount == 0 && judge.KingWouldCome(c))
                    list.Add(Emptying, 0, step);
            } else {
                const CardId under = column.Cards[i - 1u];
                if (position.CanGoHome(under) || judge.FollowerComes(under, card, c, judge.EmptyCount, FollowDepth))
                    list.Add(Regrouping, 0, step);
            }
            break;
        }
        case Where::Talon: {
            const Step step{card, TalonPlace, 0, to};
            if (list.Keeps(step) && judge.FollowerComes(card, card, to, emptiesAfter, FollowDepth))
                list.Add(FromTalon, 0, step);
            break;
        }
        case Where::Home: {
            const Step step{card, HomePlace, 0, to};
            if (list.Keeps(step) && position.IsHomeTop(card) && !judge.WouldReturnHome(card)
                && (judge.FollowerComes(card, card, to, emptiesAfter, FollowDepth) || judge.BelowWouldFollow(card, to)))
                list.Add(FromHome, 0, step);
            break;
        }
        default:
            break;
        }
    }
}

} // namespace

void GenerateSteps(const Position& position, const CardPlaces& places, uint64_t salt, std::vector<Step>& steps,
    const StepsKept& kept)
{
    const Judge judge(position, places);
    StepList list(salt, kept);
    AddMovesHome(position, judge, list);
    for (uint8_t to = 0; to < ColumnCount; ++to)
        AddMovesOnto(to, position, judge, list);
    list.AppendSortedTo(steps);
}

void GenerateStepsOntoOrFromHome(uint8_t column, const Position& position, const CardPlaces& places, uint64_t salt,
    std::vector<Step>& steps)
{
    const Judge judge(position, places);
    StepList list(salt, StepsKept{});
    for (uint8_t to = 0; to < ColumnCount; ++to)
        AddMovesOnto(to, position, judge, list, to != column);
    list.AppendSortedTo(steps);
}

void GenerateStepsOnto(uint8_t column, const Position& position, const CardPlaces& places, uint64_t salt,
    std::vector<Step>& steps)
{
    const Judge judge(position, places);
    StepList list(salt, StepsKept{});
    AddMovesOnto(column, position, judge, list);
    list.AppendSortedTo(steps);
}

} // namespace klondike::solver
