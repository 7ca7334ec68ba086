#pragma once

// A coarse outline of the game that the solver consults to cut off lost branches early. Internal to
// the solver.
//
// The outline keeps only which cards still lie face down and how far each foundation has come. Its
// moves mirror the real ones that change either: a column's lowest face-up card leaves, home or onto a
// card that fits it and is neither face down nor home (a King anywhere), which turns up the next card;
// a card that is not face down goes home; a foundation's top card comes back onto such a card. Every
// real game maps onto a game of the outline, so when the outline cannot be won from a position,
// neither can the real game. Covering, the one place a card offers and the talon are ignored, which
// keeps the outline small: a few thousand states where the game has millions.

#include "logic/SolverPosition.h"

#include <array>
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace klondike::solver {

class SolverOutline {
public:
    // `start` fixes each column's lowest face-up card; later ones follow from Layout::HiddenCards.
    SolverOutline(const Layout& layout, const Position& start);

    // False when the outline cannot be won from the position: then the game is lost. True when it can,
    // or when finding out would take too long. Answers are remembered across calls.
    bool CanWin(const Position& position);

private:
    using Key = uint64_t; // six bits of face-down count per column, then four bits per foundation

    struct State {
        std::array<uint8_t, ColumnCount> Hidden{};
        std::array<uint8_t, SuitCount> Home{};
    };

    static Key KeyOf(const State& state);
    static State StateOf(Key key);
    // The lowest face-up card of column `column` while `hidden` cards lie face down under it.
    CardId BottomOf(size_t column, uint8_t hidden) const;
    void Successors(const State& state, std::vector<Key>& out) const;
    enum class Verdict { Won, Lost, TooBig };
    Verdict Search(Key start);

    const Layout& layout;
    std::array<CardId, ColumnCount> bottoms{}; // each column's lowest face-up card in `start`
    std::array<uint8_t, ColumnCount> startHidden{};
    bool usable = true; // false for face-down counts too large for the key: CanWin then says true
    std::unordered_set<Key> won;
    std::unordered_set<Key> lost;
    std::unordered_set<Key> tooBig;
};

} // namespace klondike::solver
