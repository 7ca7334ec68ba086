#pragma once

// A second test of lost positions, one that looks at which card covers which. Internal to the solver.
//
// It asks of each card only whether it can EVER become a column's top, EVER leave the card it lies on,
// and EVER reach its foundation, ignoring the order of events and whether they exclude one another:
//
// - a card becomes a top the first time the card now lying on it leaves (a top is one already);
// - a card leaves the card under it onto a card of the other colour one rank up that is ever a top, to
//   its foundation, or (a King) into a column that is ever empty; a face-down card must first be a top
//   to be turned up;
// - a card from the talon or a foundation is ever a top when some card it fits on is, or (a King) some
//   column is ever empty;
// - a card reaches its foundation once the card below it in its suit has, when it is ever a top or lies
//   in the talon;
// - a column is ever empty when its lowest card ever leaves.
//
// Each rule lists every way its event can first happen, with what must have happened before, so
// whatever a game can do these rules find possible too. When they cannot bring every card home, no
// game can: the position is lost. Lost this way, for example: a Queen on face-down cards whose two black
// Kings are the one under it and the one under the red Queen that can only go home after it.
//
// The same rules with some cards held where they lie tell what a game can do before those first move.
// That shows a second way to lose, where two column cards of one rank and colour ("twins") fight over
// the two cards they fit on: whichever of them leaves first, it has to go onto the only one of those
// that can be a top by then, and can leave it again neither home nor onto the other one before its twin
// has moved (while it lies there, the card under it and the higher cards of that suit stay out of
// their foundation), so the twin then finds nowhere to go. Lost this way: the red Jacks lying one on
// the other, the Queen of Spades under them, the Diamond one going onto the Queen of Clubs and home only
// after the Eight of Diamonds under the Heart one.

#include "logic/solver/SolverPlaces.h"
#include "logic/solver/SolverPosition.h"

namespace klondike::solver {

// False when the rules above cannot bring every card home, or two twins are stuck so: the position is
// lost.
bool EveryCardCanGoHome(const Position& position, const CardPlaces& places);

} // namespace klondike::solver
