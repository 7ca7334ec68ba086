#include "logic/SolverReach.h"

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

} // namespace

bool EveryCardCanGoHome(const Position& position, const CardPlaces& places)
{
    const Cards inColumns = places.InColumns;
    const Cards faceDown = places.FaceDown;
    const Cards lowest = places.Lowest;
    bool empty = places.EmptyCount > 0; // some column is ever empty
    const Cards talon = position.Talon;
    Cards home = 0;
    for (int32_t suit = 0; suit < SuitCount; ++suit) {
        const Cards ranksBelow = (Cards{1} << (4 * position.Home[static_cast<size_t>(suit)])) - 1;
        home |= ranksBelow & LowestBitOfEachRank << suit;
    }
    const Cards outside = talon | home; // cards that come back into a column on a top

    Cards everTop = places.Tops;
    Cards everLeaves = 0;
    Cards everHome = home;
    for (bool changed = true; changed;) {
        const Cards topsBefore = everTop;
        const Cards homeBefore = everHome;
        const bool wasEmpty = empty;
        const Cards kings = empty ? Kings : 0;
        const Cards placed = ChildrenOf(everTop) | kings;

        const Cards leaving = inColumns & (~faceDown | everTop) & (placed | everHome) & ~everLeaves;
        everLeaves |= leaving;
        for (Cards bits = leaving; bits != 0; bits &= bits - 1)
            if (const CardId below = places.Under[static_cast<size_t>(std::countr_zero(bits))]; below != NoCard)
                everTop |= Bit(below);
        empty = empty || (leaving & lowest) != 0;
        everTop |= outside & placed;

        for (Cards next = 0; (next = (Aces | everHome << 4) & (everTop | talon) & AllCards & ~everHome) != 0;)
            everHome |= next;
        changed = leaving != 0 || empty != wasEmpty || everTop != topsBefore || everHome != homeBefore;
    }
    return everHome == AllCards;
}

} // namespace klondike::solver
