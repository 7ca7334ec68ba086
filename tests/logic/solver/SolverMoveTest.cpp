/*
 * Covers SolverMove as text and as a step in a game. ApplyTo changes the state and adds to its
 * history, so each check depends on the moves before it.
 */
#include "logic/solver/SolverMove.h"

#include "logic/GameCommon.h"
#include "logic/GameRules.h"
#include "support/LogicPrinters.h"
#include "support/StateText.h"

#include <gtest/gtest.h>

using klondike::ContainerRef;
using klondike::ContainerType;
using klondike::GameState;
using klondike::SolverMove;
using testing_support::CardOf;
using testing_support::PileOf;
using testing_support::StateFromText;

TEST(SolverMoveTest, TextNamesTheCardAndThePile)
{
    EXPECT_EQ(SolverMove::Move(CardOf("QS"), PileOf("Tableau1")).ToString(), "QS->Tableau1");
    EXPECT_EQ(SolverMove::Move(CardOf("TD"), PileOf("Waste")).ToString(), "TD->Waste");
    EXPECT_EQ(SolverMove::Reset().ToString(), "ResetHand");
}

TEST(SolverMoveTest, MakesTheMoveAsOneRecordedCommand)
{
    // The last card named is the top of the stock, so 3D is drawn first and can then go onto the
    // black 4S.
    GameState state = StateFromText("Hand: 2C 3D; Tableau0: 4S");
    ASSERT_TRUE(SolverMove::Move(CardOf("3D"), ContainerRef(ContainerType::Waste)).ApplyTo(state));
    EXPECT_EQ(state.Waste.PeekLast(), CardOf("3D"));
    EXPECT_TRUE(klondike::GameCommon::IsOpen(state, CardOf("3D")));
    ASSERT_TRUE(SolverMove::Move(CardOf("3D"), PileOf("Tableau0")).ApplyTo(state));
    EXPECT_EQ(state.Tableau[0].PeekLast(), CardOf("3D"));
    // A refused reset must leave no trace, which the count at the end confirms.
    EXPECT_FALSE(SolverMove::Reset().ApplyTo(state)); // the stock still holds the Two
    ASSERT_TRUE(SolverMove::Move(CardOf("2C"), ContainerRef(ContainerType::Waste)).ApplyTo(state));
    ASSERT_TRUE(SolverMove::Reset().ApplyTo(state));
    EXPECT_EQ(state.Hand.PeekLast(), CardOf("2C")); // the waste turned over
    // Two draws, one move to the column and one reset make four; turning 3D face up added no
    // command of its own.
    EXPECT_EQ(state.Commands.size(), 4u);
}
