#include "logic/GameAutoComplete.h"

#include "logic/GameRules.h"
#include "support/LogicPrinters.h"
#include "support/StateText.h"

#include <gtest/gtest.h>

using klondike::GameAutoComplete;
using klondike::GameCardMove;
using klondike::GameRules;
using klondike::GameState;
using testing_support::CardOf;
using testing_support::PileOf;
using testing_support::StateFromText;

namespace {

std::optional<GameCardMove> Move(const char* card, const char* to)
{
    return GameCardMove(CardOf(card), PileOf(to));
}

// 48 cards home; QD, QH, KH and KD are placed by each case.
constexpr const char* NearlyDone = "Foundation0: AC..KC; Foundation1: AS..KS; Foundation2: AD..JD; Foundation3: AH..JH;";

} // namespace

TEST(GameAutoCompleteTest, StartsOnceEveryCardIsUpAndTheWasteIsShort)
{
    struct Case {
        const char* rest;
        bool canStart;
    };
    const Case cases[] = {
        {"Waste: QD QH KH; Tableau0: KD", true},
        {"Waste: QD QH KH KD", false},           // four in the waste
        {"Waste: QD QH; Tableau0: KD | KH", false}, // a face-down column card
        {"Waste: QD QH KH; Hand: KD", false},    // a card in the stock
        {"Tableau0: KD QD; Tableau1: KH QH", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rest);
        EXPECT_EQ(GameAutoComplete::CanStartAutoComplete(StateFromText(std::string(NearlyDone) + c.rest)), c.canStart);
    }
}

TEST(GameAutoCompleteTest, FinishedGameCannotStart)
{
    const GameState state = StateFromText("Foundation0: AC..KC; Foundation1: AS..KS; Foundation2: AD..KD; Foundation3: AH..KH");
    ASSERT_EQ(state.OpenCards.Count(), 52);
    EXPECT_FALSE(GameAutoComplete::CanStartAutoComplete(state));
}

TEST(GameAutoCompleteTest, WasteTopGoesFirstEvenOntoAColumn)
{
    const GameState state = StateFromText(
        "Foundation0: AC..KC; Foundation1: AS..JS; Foundation2: AD..9D; Foundation3: AH..QH; Waste: JD;"
        "Tableau0: TD; Tableau1: KH QS; Tableau3: KS QD; Tableau4: KD");
    ASSERT_TRUE(GameAutoComplete::CanStartAutoComplete(state));
    EXPECT_EQ(GameAutoComplete::GetNextMove(state), Move("JD", "Tableau1"));
}

TEST(GameAutoCompleteTest, StepsFollowWasteThenColumnsThenStock)
{
    struct Case {
        const char* text;
        std::optional<GameCardMove> move;
    };
    const Case cases[] = {
        {"Foundation3: AH; Waste: 2H; Tableau1: AC", Move("2H", "Foundation3")},
        {"Waste: 9D; Tableau1: AC; Tableau4: AH", Move("AC", "Foundation0")},      // column 1 before column 4
        {"Tableau1: 9C; Tableau4: AH", Move("AH", "Foundation3")},
        {"Waste: 9D; Tableau1: 9C; Tableau2: AH 5S", std::nullopt},                // only column tops go home
        {"Waste: 9D; Tableau1: 9C; Hand: 4S", Move("4S", "Waste")},
        {"Waste: 9D; Tableau1: 9C", std::nullopt},
        {"Tableau1: QD; Tableau2: KS", std::nullopt},                              // columns only go home
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GameAutoComplete::GetNextMove(StateFromText(c.text)), c.move);
    }
}

TEST(GameAutoCompleteTest, PlaysAnOpenGameToTheEnd)
{
    GameState state = StateFromText(
        "Foundation0: AC..9C; Foundation1: AS..9S; Foundation2: AD..9D; Foundation3: AH..9H; Waste: JH QC;"
        "Tableau0: KD QS JD TC; Tableau1: KC QH JS TH; Tableau2: KH; Tableau3: KS QD JC TD; Tableau4: TS");
    ASSERT_TRUE(GameAutoComplete::CanStartAutoComplete(state));
    // The round controller's loop: the next move, or turning the waste over when there is none.
    for (int step = 0; step < 200 && !GameRules::IsGameFinished(state); ++step) {
        if (auto move = GameAutoComplete::GetNextMove(state))
            ASSERT_TRUE(GameRules::MoveCard(state, move->Card, move->To)) << move->ToString();
        else
            ASSERT_TRUE(GameRules::ResetHand(state)) << state.ToString();
    }
    EXPECT_TRUE(GameRules::IsGameFinished(state));
}
