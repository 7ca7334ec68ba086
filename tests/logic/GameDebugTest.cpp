#include "logic/GameDebug.h"

#include "engine/base/Random.h"
#include "logic/CardHelper.h"
#include "logic/GameContainer.h"
#include "logic/GameHints.h"
#include "logic/GameRules.h"
#include "logic/GameStateValidator.h"
#include "support/LogicPrinters.h"
#include "support/ResultChecks.h"

#include <gtest/gtest.h>

using klondike::Card;
using klondike::CardRank;
using klondike::CardSuit;
using klondike::GameDebug;
using klondike::GameRules;
using klondike::GameState;
using testing_support::IsOk;

TEST(GameDebugTest, FinishGamePutsEverySuitHomeAndForgetsTheHistory)
{
    engine::Random::Seed(21);
    GameState state = GameRules::NewGameRandom();
    for (int i = 0; i < 25; ++i)
        if (auto move = klondike::GameHints::GetNextMove(state))
            GameRules::MoveCard(state, move->Card, move->To);
    ASSERT_FALSE(state.Commands.empty());
    state.TimeInSeconds = 12.5f;
    const klondike::CardPile openBefore = state.OpenCards;

    GameDebug::FinishGame(state);

    for (CardSuit suit : klondike::CardHelper::AllSuits()) {
        const auto& foundation = state.Foundations[static_cast<size_t>(klondike::GameContainer::SuitToFoundationId(suit))];
        ASSERT_EQ(foundation.Count(), 13);
        for (int32_t rank = 0; rank < 13; ++rank)
            EXPECT_EQ(foundation[rank], Card(static_cast<CardRank>(rank), suit));
    }
    EXPECT_EQ(state.Hand.Count() + state.Waste.Count(), 0);
    for (const auto& column : state.Tableau)
        EXPECT_EQ(column.Count(), 0);
    EXPECT_TRUE(GameRules::IsGameFinished(state));

    // Every card shows its face, the cards that were up first in their old order.
    ASSERT_EQ(state.OpenCards.Count(), 52);
    for (int32_t i = 0; i < openBefore.Count(); ++i)
        EXPECT_EQ(state.OpenCards[i], openBefore[i]);
    EXPECT_THAT(klondike::GameStateValidator::CheckPiles(state), IsOk());

    // Nothing is left to undo: the old moves describe piles that no longer exist.
    EXPECT_TRUE(state.Commands.empty());
    EXPECT_FALSE(GameRules::Undo(state));
    EXPECT_EQ(state.TimeInSeconds, 12.5f);
}
