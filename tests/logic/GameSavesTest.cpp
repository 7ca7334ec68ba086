#include "logic/GameSaves.h"

#include "engine/base/Json.h"
#include "engine/base/Random.h"
#include "engine/base/SettingsStore.h"
#include "logic/GameCommon.h"
#include "logic/GameHints.h"
#include "logic/GameRules.h"
#include "logic/GameStateJson.h"
#include "support/LogCapture.h"
#include "support/LogicPrinters.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

using engine::SettingsStore;
using klondike::Card;
using klondike::GameRules;
using klondike::GameSaves;
using klondike::GameState;
using klondike::GameStateJson;

namespace {

class GameSavesTest : public testing::Test {
protected:
    void SetUp() override { SettingsStore::SetMain(std::make_unique<SettingsStore>()); }
    void TearDown() override { SettingsStore::SetMain(std::make_unique<SettingsStore>()); }
};

// A round some way into play, with cards in the waste and on a foundation.
GameState PlayedRound()
{
    engine::Random::Seed(12);
    GameState state = GameRules::NewGameRandom();
    for (int step = 0; step < 200; ++step) {
        const bool ready = state.Waste.Count() >= 2 && state.Commands.size() >= 40
            && std::any_of(state.Foundations.begin(), state.Foundations.end(),
                [](const klondike::CardPile& pile) { return pile.Count() >= 2; });
        if (ready)
            break;
        if (auto move = klondike::GameHints::GetNextMove(state))
            GameRules::MoveCard(state, move->Card, move->To);
        else
            GameRules::ResetHand(state);
    }
    state.TimeInSeconds = 95.25f;
    return state;
}

klondike::CardPile& FirstFoundationWithTwo(GameState& state)
{
    for (klondike::CardPile& pile : state.Foundations)
        if (pile.Count() >= 2)
            return pile;
    throw std::logic_error("no foundation with two cards");
}

} // namespace

TEST_F(GameSavesTest, SaveWritesTheStoredFormToDiskAtOnce)
{
    testing_support::TempFolder folder;
    SettingsStore::SetMain(std::make_unique<SettingsStore>(folder.Path()));
    const GameState state = PlayedRound();
    GameSaves::Save(state);

    EXPECT_FALSE(SettingsStore::Main().HasPendingChanges());
    std::ifstream file(folder / SettingsStore::FileName);
    std::stringstream text;
    text << file.rdbuf();
    const engine::Result<engine::Json> json = engine::ParseJson(text.str());
    ASSERT_TRUE(json.ok()) << text.str();
    EXPECT_EQ((*json)["GameState"], GameStateJson::ToText(state));
}

TEST_F(GameSavesTest, NothingStoredLoadsAsNone)
{
    EXPECT_FALSE(GameSaves::IsSaved());
    EXPECT_EQ(GameSaves::Load(), std::nullopt);
}

TEST_F(GameSavesTest, SavedRoundLoadsBackUntilCleared)
{
    const GameState state = PlayedRound();
    GameSaves::Save(state);
    EXPECT_TRUE(GameSaves::IsSaved());
    EXPECT_EQ(GameSaves::Load(), state);
    EXPECT_TRUE(GameSaves::IsSaved()); // loading leaves it; the round controller clears it
    GameSaves::Clear();
    EXPECT_FALSE(GameSaves::IsSaved());
    EXPECT_EQ(GameSaves::Load(), std::nullopt);
}

TEST_F(GameSavesTest, FreshDealLoads)
{
    engine::Random::Seed(1);
    const GameState deal = GameRules::NewGameWinning();
    GameSaves::Save(deal);
    EXPECT_EQ(GameSaves::Load(), deal);
}

TEST_F(GameSavesTest, BrokenStoredRoundIsDiscardedAndKeptAside)
{
    const GameState played = PlayedRound();
    const std::string valid = GameStateJson::ToText(played);
    auto changed = [&played](const std::function<void(GameState&)>& change) {
        GameState state = played;
        change(state);
        return GameStateJson::ToText(state);
    };
    auto changedJson = [&played](const std::function<void(engine::Json&)>& change) {
        engine::Json json = GameStateJson::ToJson(played);
        change(json);
        return engine::DumpCompact(json);
    };

    auto withTime = [&valid](const std::string& time) {
        const std::string stored = "\"TimeInSeconds\":95.25}";
        EXPECT_EQ(valid.substr(valid.size() - stored.size()), stored);
        return valid.substr(0, valid.size() - stored.size()) + "\"TimeInSeconds\":" + time + "}";
    };

    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"garbage", "#!garbage{"},
        {"empty", ""},
        {"truncated", valid.substr(0, valid.size() / 2)},
        {"not an object", "[]"},
        {"duplicated card",
            changed([](GameState& s) { s.Waste[0] = s.Tableau[6].PeekLast(); })},
        {"missing card", changed([](GameState& s) { s.Hand.Clear(); s.Waste.Clear(); })},
        {"face-down waste card",
            changed([](GameState& s) { klondike::GameCommon::CloseCard(s, s.Waste.PeekLast()); })},
        {"face-up stock card",
            changed([](GameState& s) { s.Hand.Add(s.Waste.PopLast()); })},
        {"foundation out of order",
            changed([](GameState& s) { FirstFoundationWithTwo(s).Reverse(); })},
        {"unknown suit", changedJson([](engine::Json& j) { j["Waste"]["List"][0]["Suit"] = 7; })},
        {"unknown command type", changedJson([](engine::Json& j) { j["Commands"][0]["Type"] = 9; })},
        {"pile outside the table", changedJson([](engine::Json& j) { j["Commands"][0]["To"]["Id"] = 12; })},
        {"history that does not undo to a deal",
            changed([](GameState& s) { s.Commands.erase(s.Commands.begin()); })},
        {"history without its last move", changed([](GameState& s) { s.Commands.pop_back(); })},
        {"negative time", changed([](GameState& s) { s.TimeInSeconds = -3; })},
        {"time beyond a float", withTime("1e300")},
        {"time beyond a double", withTime("1e400")},
        {"three foundations", changedJson([](engine::Json& j) { j["Foundations"].erase(0); })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.text, valid);
        SettingsStore::Main().SetString(GameSaves::Key, c.text);
        testing_support::LogCapture log;
        std::optional<GameState> loaded;
        EXPECT_NO_THROW(loaded = GameSaves::Load());
        EXPECT_EQ(loaded, std::nullopt);
        EXPECT_FALSE(GameSaves::IsSaved());
        EXPECT_EQ(SettingsStore::Main().GetString(GameSaves::BadKey), c.text);
        EXPECT_TRUE(log.HasErrorContaining("GameSaves: the stored round cannot be resumed"));
    }
}
