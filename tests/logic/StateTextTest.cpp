// The test helper that builds states from text: every other test of the rules leans on it.

#include "support/StateText.h"

#include "logic/GameCommon.h"
#include "support/LogicPrinters.h"

#include <gtest/gtest.h>

#include <stdexcept>

using klondike::CardPile;
using klondike::GameCommon;
using klondike::GameState;
using testing_support::CardOf;
using testing_support::StateFromText;

TEST(StateTextTest, PilesFacesAndRuns)
{
    const GameState state = StateFromText("Tableau2: 4C 9S | QH JS; Waste: KD; Foundation3: AH..3H; Hand: 2C 3C;"
                                          "Tableau5: KC..JC");
    EXPECT_EQ(state.Tableau[2], CardPile({CardOf("4C"), CardOf("9S"), CardOf("QH"), CardOf("JS")}));
    EXPECT_FALSE(GameCommon::IsOpen(state, CardOf("9S")));
    EXPECT_TRUE(GameCommon::IsOpen(state, CardOf("QH")));
    EXPECT_EQ(state.Foundations[3], CardPile({CardOf("AH"), CardOf("2H"), CardOf("3H")}));
    EXPECT_EQ(state.Tableau[5], CardPile({CardOf("KC"), CardOf("QC"), CardOf("JC")}));
    EXPECT_EQ(state.Hand.PeekLast(), CardOf("3C"));
    EXPECT_FALSE(GameCommon::IsOpen(state, CardOf("3C")));
    EXPECT_EQ(state.OpenCards.ToString(), "QH; JS; KD; AH; 2H; 3H; KC; QC; JC; ");
}

TEST(StateTextTest, RestGoesUnderTheNamedStockCards)
{
    const GameState state = StateFromText("Tableau0: KS; Hand: AH; Rest: Hand");
    EXPECT_EQ(state.Hand.Count(), 51);
    EXPECT_EQ(state.Hand.PeekLast(), CardOf("AH"));
    EXPECT_EQ(state.Hand[0], CardOf("AD"));
    EXPECT_EQ(state.Hand[state.Hand.Count() - 2], CardOf("KC"));
}

TEST(StateTextTest, MistakesAreReported)
{
    for (const char* text : {"Tableau7: KS", "Tableau0: KX", "Tableau0: KS; Waste: KS", "Waste: 2C | 3C",
             "Hand 2C", "Foundation0: AC..3D", "Rest: Waste", "Tableau1: 2C; Tableau1: 3C"}) {
        EXPECT_THROW(StateFromText(text), std::invalid_argument) << text;
    }
}
