#include "logic/GameStateValidator.h"

#include "engine/base/Random.h"
#include "logic/GameCommandsProcess.h"
#include "logic/GameCommon.h"
#include "logic/GameHints.h"
#include "logic/GameRules.h"
#include "support/LogicPrinters.h"
#include "support/ResultChecks.h"
#include "support/StateText.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using klondike::Card;
using klondike::CardRank;
using klondike::CardSuit;
using klondike::ContainerRef;
using klondike::ContainerType;
using klondike::GameCommand;
using klondike::GameCommandType;
using klondike::GameCommon;
using klondike::GameRules;
using klondike::GameState;
using klondike::GameStateValidator;
using testing_support::CardOf;
using testing_support::IsOk;
using testing_support::PileOf;
using testing_support::StateFromText;

namespace {

// A dealt position written out: column c holds c + 1 cards, only its top face up, the other 24 cards in
// the stock with KD on top. AS can go home at once, leaving column 0 empty.
constexpr const char* Deal =
    "Tableau0: AS; Tableau1: 2C | 3H; Tableau2: 4C 5C | 6H; Tableau3: 7C 8C 9C | TH;"
    "Tableau4: JC QC KC 2S | 3D; Tableau5: 4S 5S 6S 7S 8S | 9D; Tableau6: 9S TS JS QS KS AD | 2D; Rest: Hand";

GameCommand MoveCommand(const char* from, const char* to, const char* card,
    GameCommand::CardOpenAction open = GameCommand::CardOpenAction::None)
{
    GameCommand command;
    command.From = PileOf(from);
    command.To = PileOf(to);
    command.Card = CardOf(card);
    command.OpenAction = open;
    return command;
}

// The check failed with a reason that contains `part`.
testing::AssertionResult Rejects(const engine::Result<void>& check, const std::string& part)
{
    if (check)
        return testing::AssertionFailure() << "accepted; expected a reason with \"" << part << "\"";
    if (check.error().find(part) == std::string::npos)
        return testing::AssertionFailure() << "reason \"" << check.error() << "\" lacks \"" << part << "\"";
    return testing::AssertionSuccess();
}

} // namespace

TEST(GameStateValidatorTest, WrittenDealIsADealtPosition)
{
    const GameState deal = StateFromText(Deal);
    ASSERT_EQ(deal.Hand.Count(), 24);
    EXPECT_EQ(deal.Hand.PeekLast(), CardOf("KD"));
    EXPECT_THAT(GameStateValidator::CheckDealtPosition(deal), IsOk());
    EXPECT_THAT(GameStateValidator::CheckInvariants(deal), IsOk());
}

TEST(GameStateValidatorTest, PilesBreakingARuleAreNamed)
{
    const GameState good = StateFromText("Tableau0: 2C | KS QH JC; Foundation3: AH 2H; Waste: 5D 9S; Rest: Hand");
    ASSERT_THAT(GameStateValidator::CheckPiles(good), IsOk());

    struct Case {
        const char* name;
        std::function<void(GameState&)> change;
        const char* reason;
    };
    const Case cases[] = {
        {"missing card", [](GameState& s) { s.Hand.PopLast(); }, "is missing"},
        {"card twice", [](GameState& s) { s.Hand.Add(CardOf("QH")); }, "card QH lies twice"},
        {"no card", [](GameState& s) { s.Hand.Add(Card(static_cast<CardRank>(20), CardSuit::Clubs)); },
            "which is no card"},
        {"stock card up", [](GameState& s) { GameCommon::OpenCard(s, s.Hand.PeekLast()); }, "stock card"},
        {"waste card down", [](GameState& s) { GameCommon::CloseCard(s, CardOf("5D")); },
            "waste card 5D is face down"},
        {"foundation card down", [](GameState& s) { GameCommon::CloseCard(s, CardOf("AH")); },
            "card AH on Foundation3 is face down"},
        {"foundation gap",
            [](GameState& s) {
                s.Foundations[3].PopLast();
                s.Hand.Add(CardOf("2H"));
                s.Hand.Remove(CardOf("3H"));
                s.Foundations[3].Add(CardOf("3H"));
                GameCommon::OpenCard(s, CardOf("3H"));
                GameCommon::CloseCard(s, CardOf("2H"));
            },
            "Foundation3 holds 3H where 2H belongs"},
        {"foundation of another suit", [](GameState& s) { std::swap(s.Foundations[3], s.Foundations[0]); },
            "Foundation0 holds AH where AC belongs"},
        {"column top down", [](GameState& s) { GameCommon::CloseCard(s, CardOf("JC")); },
            "card JC of Tableau0 is face down above a face-up card"},
        {"column all down",
            [](GameState& s) {
                for (const char* name : {"KS", "QH", "JC"})
                    GameCommon::CloseCard(s, CardOf(name));
            },
            "the top card JC of Tableau0 is face down"},
        {"run out of order", [](GameState& s) { std::swap(s.Tableau[0][2], s.Tableau[0][3]); },
            "does not fit on"},
        {"run of one colour",
            [](GameState& s) {
                s.Tableau[0].PopLast();
                s.Hand.Remove(CardOf("JD"));
                s.Hand.Add(CardOf("JC"));
                s.Tableau[0].Add(CardOf("JD"));
                GameCommon::CloseCard(s, CardOf("JC"));
                GameCommon::OpenCard(s, CardOf("JD"));
            },
            "card JD of Tableau0 does not fit on QH"},
        {"face up twice", [](GameState& s) { s.OpenCards.Add(CardOf("KS")); }, "card KS is face up twice"},
        {"face-up value that is no card",
            [](GameState& s) { s.OpenCards.Add(Card(CardRank::Ace, static_cast<CardSuit>(9))); },
            "the face-up cards hold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState state = good;
        c.change(state);
        EXPECT_TRUE(Rejects(GameStateValidator::CheckPiles(state), c.reason)) << state.ToString();
        EXPECT_TRUE(Rejects(GameStateValidator::CheckInvariants(state), c.reason));
    }
}

TEST(GameStateValidatorTest, DealtPositionNeedsTheDealtShape)
{
    GameState moved = StateFromText(Deal);
    ASSERT_TRUE(GameRules::MoveCard(moved, CardOf("AS"), PileOf("Foundation1")));
    EXPECT_TRUE(Rejects(GameStateValidator::CheckDealtPosition(moved), "Foundation1 is not empty"));

    GameState drawn = StateFromText(Deal);
    ASSERT_TRUE(GameRules::MoveCard(drawn, CardOf("KD"), PileOf("Waste")));
    EXPECT_TRUE(Rejects(GameStateValidator::CheckDealtPosition(drawn), "the waste is not empty"));

    std::string fitting = Deal;
    fitting.replace(fitting.find("2C | 3H"), 7, "3H | 2C"); // column 1 could hold both face up
    GameState twoUp = StateFromText(fitting);
    ASSERT_THAT(GameStateValidator::CheckDealtPosition(twoUp), IsOk());
    GameCommon::OpenCard(twoUp, CardOf("3H"));
    EXPECT_TRUE(Rejects(GameStateValidator::CheckDealtPosition(twoUp), "Tableau1 shows more than its top card"));

    GameState shifted = StateFromText(Deal);
    shifted.Tableau[1].Insert(0, shifted.Hand.PopLast());
    EXPECT_TRUE(Rejects(GameStateValidator::CheckDealtPosition(shifted), "the stock holds 23 cards"));
}

TEST(GameStateValidatorTest, CommandsMustNameRealPilesCardsAndValues)
{
    struct Case {
        const char* name;
        std::function<void(GameCommand&)> change;
        const char* reason;
    };
    const Case cases[] = {
        {"type", [](GameCommand& c) { c.Type = static_cast<GameCommandType>(3); }, "unknown command type 3"},
        {"open action", [](GameCommand& c) { c.OpenAction = static_cast<GameCommand::CardOpenAction>(-1); },
            "unknown open action -1"},
        {"column", [](GameCommand& c) { c.To = {ContainerType::Tableau, 7}; }, "(pile type 1, id 7) is no pile"},
        {"foundation", [](GameCommand& c) { c.From = {ContainerType::Foundation, -1}; }, "is no pile"},
        {"waste id", [](GameCommand& c) { c.To = {ContainerType::Waste, 1}; }, "is no pile"},
        {"pile type", [](GameCommand& c) { c.To = ContainerRef(static_cast<ContainerType>(4)); }, "is no pile"},
        {"card", [](GameCommand& c) { c.Card = Card(CardRank::Ace, static_cast<CardSuit>(4)); }, "is no card"},
    };
    const GameCommand good = MoveCommand("Tableau3", "Foundation1", "AS");
    ASSERT_THAT(GameStateValidator::CheckCommandShape(good), IsOk());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameCommand command = good;
        c.change(command);
        EXPECT_TRUE(Rejects(GameStateValidator::CheckCommandShape(command), c.reason));

        GameState state = StateFromText(Deal);
        state.Commands.push_back(command);
        EXPECT_TRUE(Rejects(GameStateValidator::CheckInvariants(state), c.reason));
    }
}

TEST(GameStateValidatorTest, PlayedHistoriesPass)
{
    for (uint64_t seed : {6u, 7u}) {
        engine::Random::Seed(seed);
        GameState state = seed % 2 ? GameRules::NewGameWinning() : GameRules::NewGameRandom();
        for (int step = 0; step < 150; ++step) {
            if (auto move = klondike::GameHints::GetNextMove(state))
                GameRules::MoveCard(state, move->Card, move->To);
            else
                GameRules::ResetHand(state);
        }
        EXPECT_THAT(GameStateValidator::CheckInvariants(state), IsOk()) << state.ToString();
    }

}

TEST(GameStateValidatorTest, TurnOfAnEmptyWasteIsALegalStep)
{
    // A deal whose stock goes home card by card as it is drawn, hearts then diamonds.
    GameState state = StateFromText(
        "Tableau0: QD; Tableau1: KD | AS; Tableau2: 2S 3S | 4S; Tableau3: 5S 6S 7S | 8S; Tableau4: 9S TS JS QS | KS;"
        "Tableau5: AC 2C 3C 4C 5C | 6C; Tableau6: 7C 8C 9C TC JC QC | KC; Hand: JD..AD KH..AH");
    ASSERT_THAT(GameStateValidator::CheckDealtPosition(state), IsOk());
    while (state.Hand.Count() > 0) {
        const Card card = state.Hand.PeekLast();
        ASSERT_TRUE(GameRules::MoveCard(state, card, PileOf("Waste")));
        const std::vector<ContainerRef> destinations = GameRules::GetPossibleDestinations(state, card);
        ASSERT_FALSE(destinations.empty()) << card.ToString();
        ASSERT_TRUE(GameRules::MoveCard(state, card, destinations.front()));
    }
    EXPECT_FALSE(GameRules::ResetHand(state)); // recorded, though there was nothing to turn
    EXPECT_EQ(state.Commands.back().Type, GameCommandType::ResetHand);
    EXPECT_THAT(GameStateValidator::CheckInvariants(state), IsOk()) << state.ToString();
}

TEST(GameStateValidatorTest, TimeMustBeAFiniteNumberOfSeconds)
{
    for (float time : {-1.0f, -0.0001f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        GameState state = StateFromText(Deal);
        state.TimeInSeconds = time;
        EXPECT_TRUE(Rejects(GameStateValidator::CheckInvariants(state), "playing time")) << time;
    }
    GameState state = StateFromText(Deal);
    state.TimeInSeconds = 86400.5f;
    EXPECT_THAT(GameStateValidator::CheckInvariants(state), IsOk());
}

TEST(GameStateValidatorTest, HistoryMustBeTheRulesOwnStepsFromADeal)
{
    GameState played = StateFromText(Deal);
    ASSERT_TRUE(GameRules::MoveCard(played, CardOf("AS"), PileOf("Foundation1")));
    ASSERT_TRUE(GameRules::MoveCard(played, CardOf("KD"), PileOf("Waste")));
    ASSERT_TRUE(GameRules::MoveCard(played, CardOf("KD"), PileOf("Tableau0")));
    ASSERT_TRUE(GameRules::MoveCard(played, CardOf("KH"), PileOf("Waste")));
    ASSERT_TRUE(GameRules::MoveCard(played, CardOf("QD"), PileOf("Waste")));
    ASSERT_THAT(GameStateValidator::CheckInvariants(played), IsOk());

    struct Case {
        const char* name;
        std::function<void(GameState&)> change;
        const char* reason;
    };
    const Case cases[] = {
        {"no history at all", [](GameState& s) { s.Commands.clear(); }, "does not give a deal"},
        {"a step left out", [](GameState& s) { s.Commands.erase(s.Commands.begin() + 1); }, ""},
        {"a step too many", [](GameState& s) { s.Commands.push_back(s.Commands.back()); }, ""},
        {"a Queen onto the empty column",
            [](GameState& s) {
                // Column 0 is free again after an undo of the King; the Queen keeps every pile rule.
                GameRules::Undo(s);
                GameRules::Undo(s);
                GameRules::Undo(s);
                GameRules::MoveCard(s, CardOf("KH"), PileOf("Waste"));
                GameRules::MoveCard(s, CardOf("QD"), PileOf("Waste"));
                klondike::GameCommandsProcess::DoAndSave(s, MoveCommand("Waste", "Tableau0", "QD"));
                ASSERT_THAT(GameStateValidator::CheckPiles(s), IsOk()) << s.ToString();
            },
            "QD may not go to Tableau0"},
        {"a lone card turn",
            [](GameState& s) {
                GameCommand open;
                open.Type = GameCommandType::OpenCard;
                open.Card = CardOf("QD");
                s.Commands.push_back(open);
            },
            "the rules never record a lone card turn"},
        {"a turn of the waste over a full stock",
            [](GameState& s) {
                GameCommand reset;
                reset.Type = GameCommandType::ResetHand;
                klondike::GameCommandsProcess::DoAndSave(s, reset);
                ASSERT_THAT(GameStateValidator::CheckPiles(s), IsOk()) << s.ToString();
            },
            ""},
        {"a flag the rules would not set",
            [](GameState& s) { s.Commands[0].OpenLastInFrom = true; }, "the rules record this step differently"},
        {"a draw without turning the card",
            [](GameState& s) { s.Commands[1].OpenAction = GameCommand::CardOpenAction::None; }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState state = played;
        c.change(state);
        EXPECT_TRUE(Rejects(GameStateValidator::CheckInvariants(state), c.reason)) << state.ToString();
    }
}
