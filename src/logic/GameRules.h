#pragma once

#include "logic/Card.h"
#include "logic/ContainerRef.h"
#include "logic/GameState.h"

#include <cstdint>
#include <vector>

namespace klondike {

// The rule book: Klondike, one card drawn at a time, unlimited passes through the stock. Every change of
// a state is a recorded command, so it can be undone.
struct GameRules {
    static constexpr int32_t TableauCount = 7;
    static constexpr int32_t SuitsCount = 4;
    static constexpr int32_t RanksCount = 13;   // a complete foundation holds this many cards
    static constexpr int32_t HandSize = 24;     // cards in the stock after the deal
    static constexpr int32_t CardsCount = 52;
    // Weight of the stock against one column when the winnable deal picks where a card goes.
    static constexpr int32_t WinningGameHandDistribution = 2;

    // A shuffled deal: column c holds c + 1 cards with the top one face up, the stock the other 24.
    static GameState NewGameRandom();
    // A deal biased towards a winnable game (see the .cpp); a bias, not a guarantee. WinningDeal is true.
    static GameState NewGameWinning();

    // Every foundation holds RanksCount cards.
    static bool IsGameFinished(const GameState& state);
    // May `card`, lying in pile `from`, be put on pile `to`.
    static bool IsPossibleToPut(const GameState& state, ContainerRef from, ContainerRef to, Card card);
    // `card` fits on `on` in a column: one rank lower and of the other colour.
    static bool IsPossibleToPutInTableau(Card on, Card card);
    // Every pile the card may go to now: a stock card only to the waste; a waste or foundation card only
    // when it is that pile's top; otherwise its foundation first, then the columns by rising index.
    // Callers rely on this order.
    static std::vector<ContainerRef> GetPossibleDestinations(const GameState& state, Card card);

    // Moves `card` and every card above it onto `to` as one recorded command, turning up the card it
    // uncovers. Legality is the caller's business (take `to` from GetPossibleDestinations). False, with
    // nothing recorded, for a face-down card outside the stock.
    static bool MoveCard(GameState& state, Card card, ContainerRef to);
    // Turns the whole waste back into the empty stock as one recorded command; false with cards in the
    // stock. On an empty waste the command is recorded all the same and the result is false.
    static bool ResetHand(GameState& state);
    // Reverts and forgets the newest command; false on an empty history.
    static bool Undo(GameState& state);
    // Reverts every command: the deal starts over, keeping WinningDeal and the time. False on an empty
    // history.
    static bool Replay(GameState& state);
};

} // namespace klondike
