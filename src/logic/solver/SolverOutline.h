#pragma once

// A coarse outline of the game that the solver consults to give up on lost deals early. Internal to
// the solver.
//
// The outline keeps only which cards still lie face down and how far each foundation has come. Its
// moves mirror the real ones that change either: a column's lowest face-up card leaves, home or onto a
// card that fits it and is neither face down nor home (a King anywhere), which turns up the next card;
// a card that is not face down goes home; a foundation's top card comes back onto such a card. Every
// real game maps onto a game of the outline, so when the outline cannot be won, neither can the game.
// Covering, the one place a card offers and the talon are ignored.
//
// Two facts keep the outline tiny. A lower foundation is never worse: cards not face down can always
// be sent home again. Turning a card up by moving the card above it onto a free place is never worse
// either: it only frees cards. So the outline brings cards back from the foundations and turns cards
// up that way as far as it can, and chooses only among the cards it could send home to turn up the card
// beneath them.

#include "logic/solver/SolverPosition.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace klondike::solver {

class SolverOutline {
public:
    // `start` fixes each column's lowest face-up card; later ones follow from Layout::HiddenCards.
    SolverOutline(const Layout& layout, const Position& start);

    // False when the outline cannot be won from the position: then the game is lost. Answers are
    // remembered across calls.
    bool CanWin(const Position& position);

private:
    struct State {
        std::array<uint8_t, ColumnCount> Hidden{};
        std::array<uint8_t, SuitCount> Home{};
    };
    using Key = uint64_t; // six bits of face-down count per column, then four bits per foundation

    static Key KeyOf(const State& state);
    // The lowest face-up card of column `column` while `hidden` cards lie face down under it.
    CardId BottomOf(size_t column, uint8_t hidden) const;
    // Brings cards back and turns cards up for as long as either frees something.
    void Settle(State& state) const;
    bool Wins(State state);

    const Layout& layout;
    std::array<CardId, ColumnCount> bottoms{}; // each column's lowest face-up card in `start`
    std::array<uint8_t, ColumnCount> startHidden{};
    bool usable = true; // false for face-down counts too large for the key: CanWin then says true
    std::unordered_map<Key, bool> answers; // settled states and whether they can be won
    // The answers for positions as asked, before settling: most positions of a search share their
    // face-down counts and foundations with many others, so this spares the settling. Direct-mapped; a
    // slot holds its key with the answer in the lowest bit, NoAnswer when empty.
    static constexpr int32_t RecentBits = 12;
    static constexpr uint64_t NoAnswer = ~uint64_t{0};
    std::vector<uint64_t> recent = std::vector<uint64_t>(size_t{1} << RecentBits, NoAnswer);
};

} // namespace klondike::solver
