#include "logic/GameStateJson.h"

#include "engine/base/Random.h"
#include "logic/GameHints.h"
#include "logic/GameRules.h"
#include "support/LogicPrinters.h"
#include "support/ResultChecks.h"
#include "support/StateText.h"

#include <gtest/gtest.h>

using klondike::ContainerType;
using klondike::GameCommand;
using klondike::GameCommandType;
using klondike::GameRules;
using klondike::GameState;
using klondike::GameStateJson;
using testing_support::CardOf;
using testing_support::PileOf;
using testing_support::StateFromText;

TEST(GameStateJsonTest, NewStateWritesEveryKeyInFieldOrder)
{
    EXPECT_EQ(GameStateJson::ToText(GameState()),
        R"({"WinningDeal":false,"Foundations":[{"List":[]},{"List":[]},{"List":[]},{"List":[]}],)"
        R"("Tableau":[{"List":[]},{"List":[]},{"List":[]},{"List":[]},{"List":[]},{"List":[]},{"List":[]}],)"
        R"("Hand":{"List":[]},"Waste":{"List":[]},"OpenCards":{"List":[]},"Commands":[],"TimeInSeconds":0})");
}

TEST(GameStateJsonTest, CardsAndCommandsAreWrittenAsIntegersAndBooleans)
{
    GameState state = StateFromText("Tableau1: 2C | KD; Foundation3: AH");
    state.WinningDeal = true;
    GameCommand command;
    command.Type = GameCommandType::MoveCard;
    command.From = PileOf("Tableau1");
    command.To = PileOf("Foundation3");
    command.Card = CardOf("AH");
    command.OpenLastInFrom = true;
    state.Commands.push_back(command);
    state.TimeInSeconds = 0.1f;

    EXPECT_EQ(GameStateJson::ToText(state),
        R"({"WinningDeal":true,"Foundations":[{"List":[]},{"List":[]},{"List":[]},{"List":[{"Rank":0,"Suit":0}]}],)"
        R"("Tableau":[{"List":[]},{"List":[{"Rank":1,"Suit":3},{"Rank":12,"Suit":1}]},{"List":[]},{"List":[]},)"
        R"({"List":[]},{"List":[]},{"List":[]}],"Hand":{"List":[]},"Waste":{"List":[]},)"
        R"("OpenCards":{"List":[{"Rank":12,"Suit":1},{"Rank":0,"Suit":0}]},)"
        R"("Commands":[{"Type":0,"From":{"Type":1,"Id":1},"To":{"Type":0,"Id":3},"Card":{"Rank":0,"Suit":0},)"
        R"("OpenAction":0,"OpenLastInFrom":true}],"TimeInSeconds":0.1})");
}

TEST(GameStateJsonTest, TimeIsWrittenInItsShortestFloatForm)
{
    struct Case {
        float seconds;
        const char* text;
    };
    const Case cases[] = {{0.0f, "0"}, {12.5f, "12.5"}, {0.1f, "0.1"}, {1e-5f, "1e-05"}, {1234.567f, "1234.567"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        GameState state;
        state.TimeInSeconds = c.seconds;
        const std::string text = GameStateJson::ToText(state);
        EXPECT_NE(text.find(std::string("\"TimeInSeconds\":") + c.text + "}"), std::string::npos) << text;
        EXPECT_EQ(GameStateJson::FromText(text)->TimeInSeconds, c.seconds);
    }
}

TEST(GameStateJsonTest, PlayedStatesReadBackEqual)
{
    for (uint64_t seed : {3u, 4u}) {
        engine::Random::Seed(seed);
        GameState state = seed % 2 ? GameRules::NewGameWinning() : GameRules::NewGameRandom();
        for (int step = 0; step < 120; ++step) {
            if (auto move = klondike::GameHints::GetNextMove(state))
                GameRules::MoveCard(state, move->Card, move->To);
            else
                GameRules::ResetHand(state);
            if (step % 7 == 0)
                GameRules::Undo(state);
        }
        state.TimeInSeconds = 613.37f;
        const engine::Result<GameState> read = GameStateJson::FromText(GameStateJson::ToText(state));
        ASSERT_TRUE(read.ok()) << read.error();
        EXPECT_EQ(read.value(), state);
        EXPECT_EQ(GameStateJson::FromJson(GameStateJson::ToJson(state)), state);
    }
}

TEST(GameStateJsonTest, MissingKeysKeepTheirDefaultsAndUnknownKeysAreIgnored)
{
    EXPECT_EQ(GameStateJson::FromText("{}"), GameState());
    EXPECT_EQ(GameStateJson::FromText(R"({"Extra":[1,2],"Hand":{}})"), GameState());

    const engine::Result<GameState> partial =
        GameStateJson::FromText(R"({"WinningDeal":true,"Waste":{"List":[{"Suit":2}]},"Commands":[{"Type":2}]})");
    ASSERT_TRUE(partial.ok());
    EXPECT_TRUE(partial->WinningDeal);
    EXPECT_EQ(partial->Waste.PeekLast(), CardOf("AS"));
    ASSERT_EQ(partial->Commands.size(), 1u);
    EXPECT_EQ(partial->Commands[0].Type, GameCommandType::ResetHand);
    EXPECT_EQ(partial->Commands[0].From.Type, ContainerType::Foundation);
}

TEST(GameStateJsonTest, ValuesOfTheWrongShapeAreRejectedWithTheirPlace)
{
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"not json", "not JSON"},
        {R"({"Hand":)", "not JSON"},
        {"[1,2]", "GameState is not an object"},
        {"null", "GameState is not an object"},
        {R"({"WinningDeal":1})", "WinningDeal is not a boolean"},
        {R"({"Foundations":[{"List":[]}]})", "Foundations holds 1 piles, not 4"},
        {R"({"Tableau":{}})", "Tableau is not an array"},
        {R"({"Waste":[]})", "Waste is not an object"},
        {R"({"Waste":{"List":{}}})", "Waste.List is not an array"},
        {R"({"Hand":{"List":[{"Rank":"12","Suit":1}]}})", "Hand.List[0].Rank is not an integer"},
        {R"({"Hand":{"List":[{"Rank":1.5,"Suit":1}]}})", "Hand.List[0].Rank is not an integer"},
        {R"({"Hand":{"List":[{"Rank":13,"Suit":1}]}})", "Hand.List[0].Rank is no known value"},
        {R"({"OpenCards":{"List":[{"Rank":0,"Suit":-1}]}})", "OpenCards.List[0].Suit is no known value"},
        {R"({"Hand":{"List":[{"Rank":4294967296,"Suit":1}]}})", "Hand.List[0].Rank is out of range"},
        {R"({"Tableau":[{},{},{"List":[7]},{},{},{},{}]})", "Tableau[2].List[0] is not an object"},
        {R"({"Commands":{}})", "Commands is not an array"},
        {R"({"Commands":[{"Type":3}]})", "Commands[0].Type is no known value"},
        {R"({"Commands":[{"OpenAction":5}]})", "Commands[0].OpenAction is no known value"},
        {R"({"Commands":[{"From":{"Type":4,"Id":0}}]})", "Commands[0].From.Type is no known value"},
        {R"({"Commands":[{"To":{"Type":1,"Id":2147483648}}]})", "Commands[0].To.Id is out of range"},
        {R"({"Commands":[{"Card":{"Rank":99}}]})", "Commands[0].Card.Rank is no known value"},
        {R"({"Commands":[{"OpenLastInFrom":1}]})", "Commands[0].OpenLastInFrom is not a boolean"},
        {R"({"TimeInSeconds":"1"})", "TimeInSeconds is not a number"},
        {R"({"TimeInSeconds":1e39})", "TimeInSeconds is out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const engine::Result<GameState> read = GameStateJson::FromText(c.text);
        EXPECT_FALSE(read.ok());
        EXPECT_NE(read.error().find(c.reason), std::string::npos) << read.error();
    }
}
