#pragma once

// The moves the solver makes without trying alternatives, and the quick finish of an open game.
// Internal to the solver.

#include "logic/SolverPosition.h"

#include <array>
#include <vector>

namespace klondike::solver {

// The card may go to its foundation and no column could ever need it again: an Ace or a Two; a Three
// once both Twos of the other colour are home; a higher card once both cards of the other colour one
// rank below and the other card of its colour two ranks below are home.
bool IsSafeToSendHome(const Position& position, CardId card);
// The same judged on the foundations alone (cards on each suit's foundation, as Position::Home), which
// are all it depends on.
bool IsSafeToSendHome(const std::array<uint8_t, SuitCount>& home, CardId card);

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
