#include "logic/SolverReach.h"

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
    // Enough is reached to tell the answer: a card of `Home` is home, or both cards of `Places` are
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
        return Close(Reached{places.Tops, 0, home}, 0, Stop{}, true);
    }

    // Two column cards of one rank and colour (not Kings, not Aces) can never both leave the card they
    // lie on, which each must do some time to go home: neither can do so first (see StopFor).
    bool TwinsAreStuck(CardId one, CardId twin)
    {
        const Stop oneFirst = StopFor(one, twin);
        const Stop twinFirst = StopFor(twin, one);
        const Reached& beforeTwin = Settled(twin);
        const Reached& beforeOne = Settled(one);
        // Cheap first: what the full closure found before the card moved, the held closure finds too.
        if (oneFirst(beforeTwin) || twinFirst(beforeOne))
            return false;
        return !oneFirst(Close(beforeTwin, Bit(twin), oneFirst, false))
            && !twinFirst(Close(beforeOne, Bit(one), twinFirst, false));
    }

private:
    // When the closure holding `second` in place stops short of this, `first` cannot leave the card
    // it lies on before `second` does. Up to the move in which `second` first leaves, a game only does
    // what that closure finds possible. So the card below `second` is not home by then, and `second`
    // goes onto one of the two cards the twins fit on; at most one of those has been a top before, and
    // `first` has not been home. Had `first` left first, it went onto that one card (home and the
    // other one being out of reach), could leave it only for those two, and so still lies on it:
    // `second` finds no place.
    static Stop StopFor(CardId first, CardId second)
    {
        return Stop{Bit(second) >> 4 | Bit(first), PlacesOf(second)};
    }


    // The closure's rounds, up to the first in which `card` leaves or goes home. The rounds before it
    // never made use of that card, so the closure with it frozen reaches at least as far.
    const Reached& Settled(CardId card) const
    {
        size_t round = 0;
        while (round + 1 < roundCount && ((rounds[round + 1].Leaves | rounds[round + 1].Home) & Bit(card)) == 0)
            ++round;
        return rounds[round];
    }

    // The rules' closure, from `ever` on, when the cards of `frozen` never leave where they lie (so
    // never go home either): what can happen in a game before any of them first moves. Ends early
    // once `stop` says so; `record` keeps each round's result in `rounds`.
    Reached Close(Reached ever, Cards frozen, const Stop& stop, bool record)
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

            const Cards mayGoHome = (ever.Tops | position.Talon) & ~frozen & AllCards;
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
