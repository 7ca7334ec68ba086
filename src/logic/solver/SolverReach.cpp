#include "logic/solver/SolverReach.h"

#include <array>
#include <bit>

namespace klondike::solver {
namespace {

// Sets of cards as 52-bit masks, bit CardId: four bits a rank, the red suits in the lower two.
using Cards = uint64_t;

constexpr Cards AllCards = (Cards{1} << DeckSize) - 1;
constexpr Cards Aces = 0xF;
constexpr Cards Kings = Cards{0xF} << (4 * KingRank);
constexpr Cards LowestBitOfEachRank = AllCards / 0xF; // 0x1111...1

constexpr Cards Bit(CardId card) { return Cards{1} << card; }

// The cards that fit on some card of `places`: one rank lower, the other colour.
constexpr Cards ChildrenOf(Cards places)
{
    const Cards above = places >> 4; // each rank's place now holds the places one rank up
    const Cards redPlace = (above | above >> 1) & LowestBitOfEachRank;
    const Cards blackPlace = (above >> 2 | above >> 3) & LowestBitOfEachRank;
    return (redPlace * 0xC | blackPlace * 0x3) & AllCards;
}

// The two cards `card` fits on (none for a King).
constexpr Cards PlacesOf(CardId card)
{
    const Cards otherColour = IsRed(card) ? 0xC : 0x3;
    return otherColour << (4 * (RankOf(card) + 1)) & AllCards;
}

// What the rules of SolverReach.h find possible.
struct Reached {
    Cards Tops;   // cards ever a top
    Cards Leaves; // column cards that ever leave the card they lie on (or, lowest, their place)
    Cards Home;   // cards that ever reach their foundation
};

// Rounds of the closure: each one that changes something adds a card to one of the sets above or
// empties a column.
constexpr size_t MaxRounds = 3 * DeckSize + 3;

class Reach {
    // Enough is reached to tell the answer: a card of `Home` is home, or all cards of `Places` are
    // tops. Never, for the default.
    struct Stop {
        Cards Home = 0;
        Cards Places = 0;

        bool operator()(const Reached& ever) const
        {
            return (ever.Home & Home) != 0 || (Places != 0 && (ever.Tops & Places) == Places);
        }
    };

public:
    Reach(const Position& position, const CardPlaces& places) : position(position), places(places)
    {
        for (int32_t suit = 0; suit < SuitCount; ++suit) {
            const Cards ranksBelow = (Cards{1} << (4 * position.Home[static_cast<size_t>(suit)])) - 1;
            home |= ranksBelow & LowestBitOfEachRank << suit;
        }
    }

    // The rules' closure, kept with what each round of it adds (see Settled).
    Reached CloseAll()
    {
        roundCount = 0;
        return Close(Reached{places.Tops, 0, home}, 0, 0, Stop{}, true);
    }

    // Two column cards of one rank and colour (not Kings, not Aces) can never both leave the card they
    // lie on, which each must do some time to go home: neither can do so first.
    //
    // Up to the move in which the first of them leaves, a game only does what the closure holding both
    // in place finds possible. Say `first` leaves first, and `second` later. If the card below either
    // is home before, or both cards they fit on are tops, nothing follows. Otherwise `first` leaves
    // onto the one of those it does not lie on already that is a top by then (none: it cannot go
    // first), call it the place. From then on `first` lies on the place until it leaves it, for home
    // or for the other card they fit on; the place stays covered, so neither it nor any higher card
    // of its suit is home. Up to the first of those moves or the first move of `second`, the game only
    // does what the closure from there finds possible with `second` held and that suit capped. When
    // that finds neither the card below `second` nor `first` home, nor the other card they fit on a
    // top, then `first` never leaves the place before `second` moves, and `second` finds nowhere to
    // go: the place is covered, the other card not a top, home out of reach.
    bool TwinsAreStuck(CardId one, CardId twin)
    {
        const Cards pair = Bit(one) | Bit(twin);
        const Stop unheld{Bit(one) >> 4 | Bit(twin) >> 4, PlacesOf(one)};
        const Reached& early = Settled(pair);
        if (unheld(early))
            return false;
        const Reached held = Close(early, pair, 0, unheld, false);
        return !unheld(held) && CannotLeaveFirst(one, twin, held) && CannotLeaveFirst(twin, one, held);
    }

private:
    // `first` cannot leave before `second` (see TwinsAreStuck); `held` is the closure holding both.
    bool CannotLeaveFirst(CardId first, CardId second, const Reached& held)
    {
        if ((places.FaceDown & ~held.Tops & Bit(first)) != 0)
            return true; // still face down
        const CardId under = places.Under[first];
        const Cards lyingOn = under == NoCard ? 0 : Bit(under);
        const Cards landing = PlacesOf(first) & held.Tops & ~lyingOn;
        if (landing == 0)
            return true;
        const CardId place = static_cast<CardId>(std::countr_zero(landing));
        const Cards capped = (LowestBitOfEachRank << SuitOf(place)) & ~(Bit(place) - 1);
        const Reached landed{held.Tops | lyingOn, held.Leaves | Bit(first), held.Home & ~capped};
        const Stop stop{Bit(second) >> 4 | Bit(first), PlacesOf(first) & ~Bit(place)};
        return !stop(Close(landed, Bit(second), capped, stop, false));
    }

    // The closure's rounds, up to the first in which one of `cards` leaves or goes home. The rounds
    // before it never made use of those cards, so the closure holding them reaches at least as far.
    const Reached& Settled(Cards cards) const
    {
        size_t round = 0;
        while (round + 1 < roundCount && ((rounds[round + 1].Leaves | rounds[round + 1].Home) & cards) == 0)
            ++round;
        return rounds[round];
    }

    // The rules' closure, from `ever` on, when the cards of `frozen` never leave where they lie (so
    // never go home either) and those of `homeless` never go home: what can happen in a game before
    // any of that first happens. Ends early once `stop` says so; `record` keeps each round's result
    // in `rounds`.
    Reached Close(Reached ever, Cards frozen, Cards homeless, const Stop& stop, bool record)
    {
        const Cards inColumns = places.InColumns;
        const Cards faceDown = places.FaceDown;
        const Cards outside = position.Talon | home; // cards that come back into a column on a top
        bool empty = places.EmptyCount > 0 || (ever.Leaves & places.Lowest) != 0; // some column is ever empty
        if (record)
            rounds[roundCount++] = ever;
        for (bool changed = true; changed && !stop(ever);) {
            const Cards topsBefore = ever.Tops;
            const Cards homeBefore = ever.Home;
            const bool wasEmpty = empty;
            const Cards kings = empty ? Kings : 0;
            const Cards placed = ChildrenOf(ever.Tops) | kings;

            const Cards leaving = inColumns & (~faceDown | ever.Tops) & (placed | ever.Home) & ~ever.Leaves & ~frozen;
            ever.Leaves |= leaving;
            for (Cards bits = leaving; bits != 0; bits &= bits - 1)
                if (const CardId below = places.Under[static_cast<size_t>(std::countr_zero(bits))]; below != NoCard)
                    ever.Tops |= Bit(below);
            empty = empty || (leaving & places.Lowest) != 0;
            ever.Tops |= outside & placed;

            const Cards mayGoHome = (ever.Tops | position.Talon) & ~frozen & ~homeless & AllCards;
            for (Cards next = 0; (next = (Aces | ever.Home << 4) & mayGoHome & ~ever.Home) != 0;)
                ever.Home |= next;
            changed = leaving != 0 || empty != wasEmpty || ever.Tops != topsBefore || ever.Home != homeBefore;
            if (record)
                rounds[roundCount++] = ever;
        }
        return ever;
    }

    const Position& position;
    const CardPlaces& places;
    Cards home = 0;
    // CloseAll's state after each round, the start first.
    std::array<Reached, MaxRounds> rounds;
    size_t roundCount = 0;
};

} // namespace

bool EveryCardCanGoHome(const Position& position, const CardPlaces& places)
{
    Reach reach(position, places);
    if (reach.CloseAll().Home != AllCards)
        return false;
    for (int32_t rank = 1; rank < KingRank; ++rank)
        for (int32_t suit = 0; suit < SuitCount; suit += 2) {
            const CardId one = MakeCard(rank, suit);
            const CardId twin = MakeCard(rank, suit + 1);
            if ((places.InColumns & Bit(one)) == 0 || (places.InColumns & Bit(twin)) == 0)
                continue;
            if (position.Home[static_cast<size_t>(suit)] >= rank || position.Home[static_cast<size_t>(suit + 1)] >= rank)
                continue; // one of them can go home as soon as it is a top
            if (places.ColumnOf[one] != places.ColumnOf[twin] && (PlacesOf(one) & places.FaceDown) == 0)
                continue;
            if (reach.TwinsAreStuck(one, twin))
                return false;
        }
    return true;
}

} // namespace klondike::solver
