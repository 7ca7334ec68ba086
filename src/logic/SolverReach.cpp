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
constexpr CardId NoCard = 0xFF;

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

bool EveryCardCanGoHome(const Position& position, const Layout& layout)
{
    std::array<CardId, DeckSize> under;
    under.fill(NoCard);
    Cards inColumns = 0;
    Cards faceDown = 0;
    Cards lowest = 0; // each column's lowest card
    Cards tops = 0;
    bool empty = false; // some column is ever empty
    for (size_t c = 0; c < ColumnCount; ++c) {
        const Column& column = position.Columns[c];
        if (column.IsEmpty()) {
            empty = true;
            continue;
        }
        CardId below = NoCard;
        auto lay = [&](CardId card) {
            if (below == NoCard)
                lowest |= Bit(card);
            under[card] = below;
            inColumns |= Bit(card);
            below = card;
        };
        for (uint8_t i = 0; i < column.Hidden; ++i) {
            lay(layout.HiddenCards[c][i]);
            faceDown |= Bit(layout.HiddenCards[c][i]);
        }
        for (uint8_t i = 0; i < column.Count; ++i)
            lay(column.Cards[i]);
        tops |= Bit(below);
    }
    const Cards talon = position.Talon;
    Cards home = 0;
    for (int32_t suit = 0; suit < SuitCount; ++suit)
        for (int32_t rank = 0; rank < position.Home[static_cast<size_t>(suit)]; ++rank)
            home |= Bit(MakeCard(rank, suit));
    const Cards outside = talon | home; // cards that come back into a column on a top

    Cards everTop = tops;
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
            if (const CardId below = under[static_cast<size_t>(std::countr_zero(bits))]; below != NoCard)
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
