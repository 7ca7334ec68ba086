#pragma once

// Replays a solver's moves through GameRules, the way a player would make them, checking each one.

#include "logic/GameCommon.h"
#include "logic/GameContainer.h"
#include "logic/GameRules.h"
#include "logic/GameState.h"
#include "logic/GameStateValidator.h"
#include "logic/solver/SolverMove.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace testing_support {

// Every move is one a player can make at that point: a draw of the stock's top card, a turn of the
// waste when the stock is empty, or a card the player can pick up (a face-up column card, the top of
// the waste or of a foundation) to one of its destinations from GameRules::GetPossibleDestinations.
// The piles stay consistent after every move, and the last one wins the game. `state` ends where the
// replay stopped.
inline ::testing::AssertionResult ReplaysToWin(klondike::GameState& state, const std::vector<klondike::SolverMove>& moves)
{
    using klondike::ContainerType;
    for (size_t i = 0; i < moves.size(); ++i) {
        const klondike::SolverMove& move = moves[i];
        if (move.Type == klondike::SolverMoveType::ResetHand) {
            if (state.Hand.Count() > 0 || state.Waste.Count() == 0)
                return ::testing::AssertionFailure() << "move " << i << ": ResetHand with stock " << state.Hand.Count()
                                                     << " and waste " << state.Waste.Count();
        } else {
            const klondike::ContainerRef from = klondike::GameContainer::FindContainerRefFor(state, move.Card);
            const klondike::CardPile& pile = *klondike::GameContainer::GetContainer(state, from);
            const bool pickable = from.Type == ContainerType::Tableau ? klondike::GameCommon::IsOpen(state, move.Card)
                                                                      : pile.PeekLast() == move.Card;
            if (!pickable)
                return ::testing::AssertionFailure() << "move " << i << ": " << move.ToString() << " takes a card from "
                                                     << from.ToString() << " that cannot be picked up";
            const std::vector<klondike::ContainerRef> legal = klondike::GameRules::GetPossibleDestinations(state, move.Card);
            if (std::find(legal.begin(), legal.end(), move.To) == legal.end())
                return ::testing::AssertionFailure() << "move " << i << ": " << move.ToString() << " is not legal";
        }
        if (!move.ApplyTo(state))
            return ::testing::AssertionFailure() << "move " << i << ": " << move.ToString() << " was refused";
        if (const engine::Result<void> piles = klondike::GameStateValidator::CheckPiles(state); !piles)
            return ::testing::AssertionFailure()
                << "after move " << i << " (" << move.ToString() << "): " << piles.error();
    }
    if (!klondike::GameRules::IsGameFinished(state))
        return ::testing::AssertionFailure() << "the " << moves.size() << " moves do not finish the game";
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult ReplaysToWin(const klondike::GameState& start, const std::vector<klondike::SolverMove>& moves)
{
    klondike::GameState state = start;
    return ReplaysToWin(state, moves);
}

} // namespace testing_support
