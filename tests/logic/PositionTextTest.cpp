#include "logic/PositionText.h"

#include "logic/GameCommon.h"
#include "logic/GameRules.h"
#include "support/StateText.h"

#include <gtest/gtest.h>

using klondike::GameRules;
using klondike::GameState;
using klondike::PositionText;
using testing_support::CardOf;
using testing_support::PileOf;
using testing_support::StateFromText;

TEST(PositionTextTest, SamePilesAndFacesGiveTheSameText)
{
    const GameState start = StateFromText("Tableau0: 5C | 4H; Tableau1: 5S; Rest: Hand");
    GameState moved = start;
    GameRules::MoveCard(moved, CardOf("4H"), PileOf("Tableau1"));
    EXPECT_NE(PositionText(moved), PositionText(start));
    GameRules::MoveCard(moved, CardOf("4H"), PileOf("Tableau0"));
    // Back on the Five of Clubs, which stays face up: not the start, whose Five is face down.
    EXPECT_NE(PositionText(moved), PositionText(start));
    GameRules::Undo(moved);
    GameRules::Undo(moved);
    EXPECT_EQ(PositionText(moved), PositionText(start)); // the history does not count
    moved.TimeInSeconds = 30;
    EXPECT_EQ(PositionText(moved), PositionText(start));
}

TEST(PositionTextTest, StockAndWasteOrderCounts)
{
    GameState a = StateFromText("Rest: Hand");
    GameState b = a;
    GameRules::MoveCard(b, b.Hand.PeekLast(), PileOf("Waste"));
    EXPECT_NE(PositionText(a), PositionText(b));
}
