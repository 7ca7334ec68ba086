#pragma once

// The moves the solver makes without trying alternatives, and the quick finish of an open game.
// Internal to the solver.

#include "logic/solver/SolverPosition.h"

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

// `card`, the top of its foundation, is safe there: taken back, it would be safe to send home again.
inline bool IsSafeAtHome(const std::array<uint8_t, SuitCount>& home, CardId card)
{
    std::array<uint8_t, SuitCount> before = home;
    --before[static_cast<size_t>(SuitOf(card))];
    return IsSafeToSendHome(before, card);
}

// Sends home, over and over, every column top and talon card that may safely go there; appends the
// steps made.
void SendSafeCardsHome(Position& position, const Layout& layout, std::vector<Step>& steps);

// The same, and also every column top lying on a card it fits, and every talon card whose foundation
// top is safe there: sending it home never loses a win.
// The position with the card home can do all that the other can: when a game from the other makes use
// of the card (puts a card on it, moves it, moves the card under it with it, or takes back the card
// below it on the foundation), the card is first brought back onto that same card, which is still a
// top there; it is its foundation's top until then, since the higher cards of its suit go home only
// after it. The same holds for a talon card, brought back to wherever the other game plays it, as
// long as the card below it on the foundation never has to come back (it is safe there): the talon
// card cannot go back to the talon to let that one out. So the search makes these moves at once and
// spares the positions with the card still out.
void SendCardsHome(Position& position, const Layout& layout, std::vector<Step>& steps);

// SendCardsHome after `step`; nothing after a card taken back from its foundation, which would go
// straight back: the move it was taken back for has to be made first.
void SendCardsHomeAfter(const Step& step, Position& position, const Layout& layout, std::vector<Step>& steps);

// SendCardsHome would send a card home from the position (one taken back, left where it was put).
bool HasCardToSendHome(const Position& position);

// With no face-down card left and every column a run descending in alternating colours, the game is
// won by sending the lowest cards home one after another. Does that, appending the steps, and returns
// true; otherwise returns false and changes nothing.
bool FinishOpenGame(Position& position, const Layout& layout, std::vector<Step>& steps);

} // namespace klondike::solver
