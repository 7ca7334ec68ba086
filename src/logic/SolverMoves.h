#pragma once

// The moves the solver makes without trying alternatives, and the quick finish of an open game.
// Internal to the solver.

#include "logic/SolverPosition.h"

#include <array>
#include <vector>

namespace klondike::solver {

// The card may go to its foundation and no column could ever need it again: an Ace or a Two; a Three
// once both Twos of the other colour are home; a higher card once both cards of the other colour one
// rank below and the other card of its colour two ranks below are home. Judged on the foundations alone
// (cards on each suit's foundation, as Position::Home), which are all it depends on.
//
// Why this is safe: a card in a column only ever serves as the place for a card of the other colour one
// rank below, that card for one of this card's colour two ranks below, and so on down. When all those
// cards are home (Aces need no place: they can always go home themselves), anything that could still
// be put on this card would be a card fetched back from a foundation for no purpose. So a game that can
// be won can also be won with this card sent home now.
//
// Inline: the search asks this several times for every position it makes.
inline bool IsSafeToSendHome(const std::array<uint8_t, SuitCount>& home, CardId card)
{
    const int32_t rank = RankOf(card);
    const int32_t suit = SuitOf(card);
    if (home[static_cast<size_t>(suit)] != rank)
        return false;
    if (rank <= 1)
        return true;
    // suit ^ 2 and suit ^ 3 are the two suits of the other colour, suit ^ 1 the other of the same.
    return home[static_cast<size_t>(suit ^ 2)] >= rank && home[static_cast<size_t>(suit ^ 3)] >= rank
        && (rank == 2 || home[static_cast<size_t>(suit ^ 1)] >= rank - 1);
}

inline bool IsSafeToSendHome(const Position& position, CardId card) { return IsSafeToSendHome(position.Home, card); }

// Sends home, over and over, every column top and talon card that may safely go there; appends the
// steps made.
void SendSafeCardsHome(Position& position, const Layout& layout, std::vector<Step>& steps);

// The same after `step`, made from a position where no card could safely go home: only the step can
// have changed that, by moving a foundation or by uncovering a column's new top.
void SendSafeCardsHomeAfter(const Step& step, Position& position, const Layout& layout, std::vector<Step>& steps);

// With no face-down card left and every column a run descending in alternating colours, the game is
// won by sending the lowest cards home one after another. Does that, appending the steps, and returns
// true; otherwise returns false and changes nothing.
bool FinishOpenGame(Position& position, const Layout& layout, std::vector<Step>& steps);

} // namespace klondike::solver
