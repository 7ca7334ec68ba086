#pragma once

// The solver's compact picture of a position: a few bytes per pile instead of GameState's card lists,
// so that copying, comparing and hashing a position is cheap. Internal to the solver.
//
// Face-down cards never change order, so a column keeps only how many of its original face-down cards
// are still there. The stock and the waste are one "talon": with one card drawn at a time and unlimited
// passes, every talon card can be brought to the top of the waste, and turning the waste over keeps the
// cards' cyclic order. The talon is therefore just the set of its cards; where the next draw would start
// matters to the move list only, not to which positions can be reached.

#include "engine/base/Result.h"
#include "logic/Card.h"
#include "logic/GameState.h"

#include <array>
#include <cstdint>
#include <vector>

namespace klondike::solver {

// (rank << 2) | suit, rank 0 (Ace) to 12 (King), suit as CardSuit (Hearts and Diamonds are red).
using CardId = uint8_t;

constexpr int32_t ColumnCount = 7;
constexpr int32_t SuitCount = 4;
constexpr int32_t RankCount = 13;
constexpr int32_t DeckSize = 52;
constexpr int32_t KingRank = 12;
// Face-up cards one column holds here. A run that descends by one rank is at most 13 long; the margin
// is for positions whose face-up cards do not form a run.
constexpr int32_t MaxFaceUp = 20;

constexpr CardId MakeCard(int32_t rank, int32_t suit) { return static_cast<CardId>((rank << 2) | suit); }
constexpr int32_t RankOf(CardId card) { return card >> 2; }
constexpr int32_t SuitOf(CardId card) { return card & 3; }
constexpr bool IsRed(CardId card) { return (card & 2) == 0; }
// The two suits of the other colour.
constexpr std::array<int32_t, 2> OtherColour(int32_t suit) { return suit < 2 ? std::array{2, 3} : std::array{0, 1}; }
// `child` may lie on `parent` in a column: one rank lower, the other colour.
constexpr bool FitsOn(CardId parent, CardId child)
{
    return RankOf(parent) == RankOf(child) + 1 && IsRed(parent) != IsRed(child);
}

CardId ToId(Card card);
Card ToCard(CardId card);

// Where a step takes a card from or puts it.
enum Place : uint8_t {
    // 0 to 6: the column of that index
    TalonPlace = 7,
    HomePlace = 8, // the card's foundation
};

// One move of the search. Index is the card's place among the face-up cards of its source column.
struct Step {
    CardId Card = 0;
    uint8_t From = 0;
    uint8_t Index = 0;
    uint8_t To = 0;
};

// A column keeps its index for the whole solve, so its face-down cards are the lowest Hidden of the
// face-down cards it started with.
struct Column {
    uint8_t Hidden = 0; // face-down cards
    uint8_t Count = 0;  // face-up cards, bottom first
    std::array<CardId, MaxFaceUp> Cards{};

    bool IsEmpty() const { return Hidden == 0 && Count == 0; }
    CardId Top() const { return Cards[Count - 1]; }
    // Nothing face down, a King at the bottom and a run on it: a column that never has to move.
    bool IsKingRun() const;
};

// What stays fixed during a solve: the face-down cards of each column.
struct Layout {
    std::array<std::vector<CardId>, ColumnCount> HiddenCards; // bottom first
};

struct Position {
    std::array<Column, ColumnCount> Columns;
    uint64_t Talon = 0;               // bit c set: card c is still in the stock or the waste
    std::array<uint8_t, SuitCount> Home{}; // cards on each suit's foundation, by suit value
    // Each column's digest for the key, and which of them must be worked out again (bit c: column c).
    // With some column's digest still current, the two sums over the digests that the key is made of
    // are kept too, so that a key after a move works out only what the move changed.
    std::array<uint64_t, ColumnCount> Digests{};
    uint64_t DigestSum = 0;
    uint64_t OtherDigestSum = 0;
    static constexpr uint8_t AllColumns = (1u << ColumnCount) - 1;
    uint8_t StaleDigests = AllColumns;
    // The columns that are King runs (bit c: column c), noted with their digests.
    uint8_t KingRuns = 0;

    bool IsWon() const { return Home[0] == RankCount && Home[1] == RankCount && Home[2] == RankCount && Home[3] == RankCount; }
    bool InTalon(CardId card) const { return (Talon >> card & 1) != 0; }
    bool CanGoHome(CardId card) const { return Home[SuitOf(card)] == RankOf(card); }
    // The top card of the card's foundation is this card.
    bool IsHomeTop(CardId card) const { return Home[SuitOf(card)] == RankOf(card) + 1; }

    // Carries the step out; a column left without face-up cards turns up its next face-down card. False,
    // with the position unusable, when a column would hold more than MaxFaceUp face-up cards.
    bool Apply(const Step& step, const Layout& layout);
};

// A 128-bit digest of a position in which the order of the columns does not count (a column that still
// holds face-down cards is told apart by them), so positions that differ only by swapped columns meet
// in the transposition table. Nor does it count, in the two King runs of one colour, which of the twin
// cards of each rank lies in which run (see KeyOf): those positions are won or lost alike.
struct PositionKey {
    uint64_t Slot = 0;
    uint64_t Check = 0;
};
PositionKey KeyOf(Position& position); // brings the column digests up to date

struct CapturedPosition {
    Layout Fixed;
    Position Start;
};

// The solver's picture of a state, or the reason it has none: a card held twice, a foundation out of
// order, a face-down card above a face-up one in a column, a column too long for the picture. Cards
// that the state does not hold at all are fine (such a game can never be finished).
engine::Result<CapturedPosition> CapturePosition(const GameState& state);

} // namespace klondike::solver
