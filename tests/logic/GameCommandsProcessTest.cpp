#include "logic/GameCommandsProcess.h"

#include "logic/GameCommon.h"
#include "logic/GameRules.h"
#include "support/LogicChecks.h"
#include "support/LogicPrinters.h"
#include "support/ResultChecks.h"
#include "support/StateText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using klondike::Card;
using klondike::CardPile;
using klondike::ContainerRef;
using klondike::GameCommand;
using klondike::GameCommandsProcess;
using klondike::GameCommandType;
using klondike::GameCommon;
using klondike::GameState;
using testing_support::CardOf;
using testing_support::IsOk;
using testing_support::PileOf;
using testing_support::SamePosition;
using testing_support::StateFromText;
using OpenAction = GameCommand::CardOpenAction;

namespace {

GameCommand Move(const char* from, const char* to, const char* card, OpenAction open = OpenAction::None,
    bool openLast = false)
{
    GameCommand command;
    command.Type = GameCommandType::MoveCard;
    command.From = PileOf(from);
    command.To = PileOf(to);
    command.Card = CardOf(card);
    command.OpenAction = open;
    command.OpenLastInFrom = openLast;
    return command;
}

GameCommand Reset()
{
    GameCommand command;
    command.Type = GameCommandType::ResetHand;
    return command;
}

} // namespace

TEST(GameCommandsProcessTest, DrawTurnsTheCardUpAndUndoTurnsItDown)
{
    GameState state = StateFromText("Hand: 2C 3C; Tableau0: KS");
    const GameState before = state;
    EXPECT_TRUE(GameCommandsProcess::DoAndSave(state, Move("Hand", "Waste", "3C", OpenAction::Open)));
    EXPECT_EQ(state.Waste, CardPile({CardOf("3C")}));
    EXPECT_TRUE(GameCommon::IsOpen(state, CardOf("3C")));
    ASSERT_EQ(state.Commands.size(), 1u);

    EXPECT_TRUE(GameCommandsProcess::RevertLast(state));
    EXPECT_EQ(state, before);
}

TEST(GameCommandsProcessTest, RunMovesInOrderAndUncoversTheCardBelow)
{
    GameState state = StateFromText("Tableau4: 2D 9S | QH JC TD; Tableau2: 5C KD");
    const GameState before = state;
    const GameCommand command = Move("Tableau4", "Tableau2", "QH", OpenAction::None, true);
    EXPECT_TRUE(GameCommandsProcess::DoAndSave(state, command));
    EXPECT_EQ(state.Tableau[2], CardPile({CardOf("5C"), CardOf("KD"), CardOf("QH"), CardOf("JC"), CardOf("TD")}));
    EXPECT_EQ(state.Tableau[4], CardPile({CardOf("2D"), CardOf("9S")}));
    EXPECT_TRUE(GameCommon::IsOpen(state, CardOf("9S")));
    EXPECT_FALSE(GameCommon::IsOpen(state, CardOf("2D")));

    EXPECT_TRUE(GameCommandsProcess::RevertLast(state));
    EXPECT_FALSE(GameCommon::IsOpen(state, CardOf("9S")));
    EXPECT_TRUE(SamePosition(state, before));
    EXPECT_TRUE(state.Commands.empty());
}

TEST(GameCommandsProcessTest, OpenLastInFromOnAnEmptiedColumnTurnsNothing)
{
    GameState state = StateFromText("Tableau4: QH; Tableau2: KS");
    EXPECT_TRUE(GameCommandsProcess::Do(state, Move("Tableau4", "Tableau2", "QH", OpenAction::None, true)));
    EXPECT_EQ(state.OpenCards.Count(), 2);
    EXPECT_TRUE(GameCommandsProcess::Revert(state, Move("Tableau4", "Tableau2", "QH", OpenAction::None, true)));
    EXPECT_EQ(state.OpenCards.Count(), 2);
}

TEST(GameCommandsProcessTest, CloseActionTurnsTheRunDownAndItsRevertTurnsItUp)
{
    GameState state = StateFromText("Waste: 4H 5H; Hand: 2C");
    const GameState before = state;
    const GameCommand command = Move("Waste", "Hand", "4H", OpenAction::Close);
    EXPECT_TRUE(GameCommandsProcess::Do(state, command));
    EXPECT_EQ(state.Hand, CardPile({CardOf("2C"), CardOf("4H"), CardOf("5H")}));
    EXPECT_EQ(state.OpenCards.Count(), 0);
    EXPECT_TRUE(GameCommandsProcess::Revert(state, command));
    EXPECT_TRUE(SamePosition(state, before));
}

TEST(GameCommandsProcessTest, MoveOfACardNotInItsPileChangesNothing)
{
    GameState state = StateFromText("Tableau4: QH; Tableau2: KS");
    const GameState before = state;
    EXPECT_FALSE(GameCommandsProcess::Do(state, Move("Tableau2", "Tableau4", "QH")));
    EXPECT_FALSE(GameCommandsProcess::Revert(state, Move("Tableau4", "Tableau2", "QH")));
    EXPECT_EQ(state, before);
}

TEST(GameCommandsProcessTest, OpenCardCommandTurnsOneCard)
{
    GameState state = StateFromText("Tableau0: 5D |");
    GameCommand open;
    open.Type = GameCommandType::OpenCard;
    open.Card = CardOf("5D");
    EXPECT_TRUE(GameCommandsProcess::Do(state, open));
    EXPECT_TRUE(GameCommon::IsOpen(state, CardOf("5D")));
    EXPECT_TRUE(GameCommandsProcess::Revert(state, open));
    EXPECT_FALSE(GameCommon::IsOpen(state, CardOf("5D")));
}

TEST(GameCommandsProcessTest, UnknownCommandTypeDoesNothing)
{
    GameState state = StateFromText("Hand: 2C; Waste: 3C");
    const GameState before = state;
    GameCommand strange = Move("Hand", "Waste", "2C", OpenAction::Open);
    strange.Type = static_cast<GameCommandType>(7);
    EXPECT_FALSE(GameCommandsProcess::Do(state, strange));
    EXPECT_FALSE(GameCommandsProcess::Revert(state, strange));
    EXPECT_EQ(state, before);

    EXPECT_FALSE(GameCommandsProcess::DoAndSave(state, strange));
    EXPECT_EQ(state.Commands.size(), 1u); // recorded whatever it did
}

TEST(GameCommandsProcessTest, ResetFollowedByAWholePassDrawsInTheSameOrder)
{
    GameState state = StateFromText("Hand: 5C 4D 3S 2H AC; Tableau0: KS");
    auto drawAll = [&state] {
        std::vector<Card> drawn;
        while (state.Hand.Count() > 0) {
            const Card top = state.Hand.PeekLast();
            GameCommandsProcess::DoAndSave(state, Move("Hand", "Waste", top.ToString().c_str(), OpenAction::Open));
            drawn.push_back(top);
        }
        return drawn;
    };
    const std::vector<Card> firstPass = drawAll();
    EXPECT_TRUE(GameCommandsProcess::DoAndSave(state, Reset()));
    EXPECT_EQ(state.Waste.Count(), 0);
    EXPECT_EQ(state.Hand.PeekLast(), firstPass.front());
    for (Card card : state.Hand)
        EXPECT_FALSE(GameCommon::IsOpen(state, card)) << card.ToString();
    EXPECT_EQ(drawAll(), firstPass);
}

TEST(GameCommandsProcessTest, UndoingAResetRestoresTheWasteFaceUp)
{
    GameState state = StateFromText("Waste: 5C 4D 3S; Tableau0: KS");
    const GameState before = state;
    EXPECT_TRUE(GameCommandsProcess::DoAndSave(state, Reset()));
    EXPECT_EQ(state.Hand, CardPile({CardOf("3S"), CardOf("4D"), CardOf("5C")}));

    EXPECT_TRUE(GameCommandsProcess::RevertLast(state));
    EXPECT_EQ(state.Waste, before.Waste);
    EXPECT_EQ(state.Hand.Count(), 0);
    EXPECT_TRUE(SamePosition(state, before));
}

TEST(GameCommandsProcessTest, ResetOfAnEmptyWasteIsRecordedWithoutEffect)
{
    GameState state = StateFromText("Tableau0: KS");
    const GameState before = state;
    EXPECT_FALSE(GameCommandsProcess::DoAndSave(state, Reset()));
    EXPECT_EQ(state.Commands.size(), 1u);
    EXPECT_FALSE(GameCommandsProcess::RevertLast(state));
    EXPECT_EQ(state, before);
}

TEST(GameCommandsProcessTest, RevertAllUndoesNewestFirst)
{
    // Each step depends on the one before it, so only newest-first order gets back to the start.
    GameState state = StateFromText("Hand: QH 2C; Tableau0: KS; Tableau1: 3D");
    const GameState before = state;
    GameCommandsProcess::DoAndSave(state, Move("Hand", "Waste", "2C", OpenAction::Open));
    GameCommandsProcess::DoAndSave(state, Move("Waste", "Tableau1", "2C"));
    GameCommandsProcess::DoAndSave(state, Move("Hand", "Waste", "QH", OpenAction::Open));
    GameCommandsProcess::DoAndSave(state, Move("Waste", "Tableau0", "QH"));
    GameCommandsProcess::DoAndSave(state, Reset());
    EXPECT_EQ(state.Commands.size(), 5u);

    EXPECT_TRUE(GameCommandsProcess::RevertAll(state));
    EXPECT_TRUE(state.Commands.empty());
    EXPECT_TRUE(SamePosition(state, before));
    EXPECT_FALSE(GameCommandsProcess::RevertAll(state));
    EXPECT_FALSE(GameCommandsProcess::RevertLast(state));
}

// A full table as legal play leaves it, and commands made by hand that the rules never record: each
// breaks one of the rules' invariants, done or reverted, and is refused loudly, naming the rule and the
// command.
TEST(GameCommandsProcessTest, ACommandThatBreaksAValidTableThrowsNamingTheRuleAndTheCommand)
{
    if (!GameCommandsProcess::ChecksInvariants())
        GTEST_SKIP() << "this build does not check the invariants after every command";
    const GameState table =
        StateFromText("Tableau0: 2C | KS QH; Tableau1: 9D; Foundation3: AH 2H; Waste: 5D 9S; Rest: Hand");
    ASSERT_THAT(klondike::GameStateValidator::CheckPiles(table), IsOk());
    GameCommand openTheStock;
    openTheStock.Type = GameCommandType::OpenCard;
    openTheStock.Card = table.Hand.PeekLast();
    GameCommand openTheQueen = openTheStock;
    openTheQueen.Card = CardOf("QH");

    struct Case {
        bool revert;
        GameCommand command;
        std::string rule;
    };
    const Case cases[] = {
        {false, Move("Waste", "Hand", "9S"), "stock card 9S is face up"},
        {false, Move("Tableau1", "Tableau0", "9D"), "card 9D of Tableau0 does not fit on QH"},
        {false, Move("Waste", "Foundation3", "9S"), "Foundation3 holds 9S where 3H belongs"},
        {false, openTheStock, "stock card " + openTheStock.Card.ToString() + " is face up"},
        {true, openTheQueen, "card QH of Tableau0 is face down above a face-up card"},
        {true, Move("Tableau1", "Foundation3", "2H"), "card 2H of Tableau1 does not fit on 9D"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command.ToString());
        GameState state = table;
        try {
            if (c.revert)
                GameCommandsProcess::Revert(state, c.command);
            else
                GameCommandsProcess::Do(state, c.command);
            ADD_FAILURE() << "the command was carried out without complaint:\n" << state.ToString();
        } catch (const std::logic_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(c.rule));
            EXPECT_THAT(error.what(), testing::HasSubstr(c.command.ToString()));
            EXPECT_THAT(error.what(), testing::HasSubstr(c.revert ? "reverting" : "performing"));
        }
    }
}

// Small positions that break the invariants already (such as the ones above, which hold only a few
// cards) are not judged: the check asks only that a command keeps a valid table valid.
TEST(GameCommandsProcessTest, ATableThatIsBrokenAlreadyIsNotJudged)
{
    GameState state = StateFromText("Waste: 5D 9S; Tableau0: KS");
    EXPECT_NO_THROW(GameCommandsProcess::Do(state, Move("Waste", "Hand", "9S")));
    EXPECT_EQ(state.Hand, CardPile({CardOf("9S")}));
}
