// The menu and its popups as a player meets them, through the real game: a headless process driven by
// scripted play, with the player's record and the analytics events it leaves in its data folder.
#include "e2e/TablePlay.h"
#include "support/GameProcessFixture.h"
#include "support/LogicPrinters.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using e2e::GameState;
using e2e::StateOf;
using testing_support::GameProcess;

constexpr const char* MotionFrames = "frames 20"; // longer than a panel's show or hide motion

class MenuPlayTest : public testing_support::GameProcessFixture {
protected:
    // Presses a button of the menu or a popup and lets the motions it starts end.
    static void Press(GameProcess& game, const std::string& button)
    {
        game.Send("press " + button);
        game.Send(MotionFrames);
    }

    static void BackKey(GameProcess& game)
    {
        game.Send("key back");
        game.Send(MotionFrames);
    }

    // Settings, New game, then the choice; the deal is at rest afterwards.
    static void NewDeal(GameProcess& game, const std::string& choice)
    {
        Press(game, "Settings");
        Press(game, "NewGame");
        Press(game, choice);
        game.Send("idle");
    }

    // Which panels the dump reports shown, as "settings newGame quit" with 1 for shown.
    static std::string Shown(const engine::Json& dump)
    {
        const engine::Json& panels = dump.at("Panels");
        std::string shown;
        for (const char* name : {"SettingsPanel", "NewGamePopup", "QuitGamePopup"})
            shown += panels.at(name).get<bool>() ? "1" : "0";
        return shown;
    }

    // The player's record as stored.
    engine::Json PlayerRecord() const
    {
        return engine::Json::parse(e2e::ReadPrefs(Data()).at("SolitaireGameData").get<std::string>());
    }
};

TEST_F(MenuPlayTest, TheSettingsButtonOpensTheMenuAndCloseOrTheBackKeyClosesIt)
{
    auto game = Start();
    EXPECT_EQ(Shown(game->Dump()), "000");
    Press(*game, "Settings");
    EXPECT_EQ(Shown(game->Dump()), "100");
    Press(*game, "Close");
    EXPECT_EQ(Shown(game->Dump()), "000");
    Press(*game, "Settings");
    BackKey(*game);
    EXPECT_EQ(Shown(game->Dump()), "000");
    EXPECT_EQ(game->Quit(), 0);
}

TEST_F(MenuPlayTest, TheBackKeyClosesTheFrontPanelAndOnTheBareTableAsksWhetherToLeave)
{
    auto game = Start();
    Press(*game, "Settings");
    Press(*game, "NewGame");
    EXPECT_EQ(Shown(game->Dump()), "010");
    for (const char* after : {"000", "001", "000", "001"}) {
        BackKey(*game);
        EXPECT_EQ(Shown(game->Dump()), after);
    }
    // Stay closes the question; Quit ends the game in order, storing the round.
    Press(*game, "No");
    EXPECT_EQ(Shown(game->Dump()), "000");
    BackKey(*game);
    game->Send("press Yes");
    EXPECT_EQ(game->Wait(), 0);
    EXPECT_TRUE(e2e::ReadPrefs(Data()).contains("GameState")) << game->Log();
}

TEST_F(MenuPlayTest, TheNewGamePopupDealsAWinnableOrARandomDeal)
{
    GiveConsent();
    auto game = Start();
    game->Send("tap-pile Hand");
    game->Send("idle");
    const GameState before = StateOf(game->Dump());

    const struct {
        const char* button;
        bool winnable;
    } choices[] = {{"RandomGame", false}, {"WinningGame", true}};
    for (const auto& choice : choices) {
        SCOPED_TRACE(choice.button);
        NewDeal(*game, choice.button);
        const engine::Json dump = game->Dump();
        const GameState dealt = StateOf(dump);
        EXPECT_EQ(dealt.WinningDeal, choice.winnable);
        EXPECT_EQ(dump.at("Moves"), 0);
        EXPECT_EQ(dealt.Hand.Count(), 24);
        EXPECT_NE(dealt.Tableau, before.Tableau);
        EXPECT_EQ(Shown(dump), "000");
    }
    EXPECT_EQ(game->Quit(), 0);
    EXPECT_EQ(AnalyticsNames(),
        (std::vector<std::string>{"enter_game_scene", "start_new_game_random", "start_new_game_easy"}));
}

TEST_F(MenuPlayTest, ReplayTakesTheDealBackToItsStart)
{
    GiveConsent();
    auto game = Start();
    const GameState dealt = StateOf(game->Dump());
    game->Send("tap-pile Hand");
    game->Send("tap-pile Hand");
    game->Send("idle");
    ASSERT_EQ(game->Dump().at("Moves"), 2);
    Press(*game, "Settings");
    Press(*game, "Replay");
    game->Send("idle");
    const engine::Json dump = game->Dump();
    EXPECT_TRUE(e2e::SamePlay(StateOf(dump), dealt));
    EXPECT_EQ(dump.at("Moves"), 0);
    EXPECT_EQ(Shown(dump), "000");
    EXPECT_EQ(game->Quit(), 0);
    ASSERT_TRUE(dealt.WinningDeal); // the first deal of an install
    EXPECT_EQ(AnalyticsNames(), (std::vector<std::string>{"enter_game_scene", "replay_game_easy"}));
}

TEST_F(MenuPlayTest, TheSwitchesAreStoredInThePlayersRecordAndKeptForTheNextStart)
{
    auto game = Start();
    Press(*game, "Settings");
    Press(*game, "Sounds");
    Press(*game, "LockScreen");
    (void)game->Dump(); // the frame's store write is done
    engine::Json record = PlayerRecord();
    EXPECT_FALSE(record.at("IsSounds").get<bool>());
    EXPECT_TRUE(record.at("IsLockScreen").get<bool>());
    EXPECT_EQ(game->Quit(), 0);

    game = Start();
    Press(*game, "Settings");
    Press(*game, "Sounds");
    (void)game->Dump();
    record = PlayerRecord();
    EXPECT_TRUE(record.at("IsSounds").get<bool>()) << "the second toggle turns the stored switch back on";
    EXPECT_TRUE(record.at("IsLockScreen").get<bool>());
    EXPECT_EQ(game->Quit(), 0);
}

TEST_F(MenuPlayTest, TheRotationLockKeepsTheTableInItsOrientationUntilItIsLifted)
{
    auto game = Start();
    // Flips the lock from the menu, then turns the device; whether the table stays in portrait.
    const auto switchLockAndTurn = [&game] {
        Press(*game, "Settings");
        Press(*game, "LockScreen");
        Press(*game, "Close");
        game->Send("rotate");
        game->Send("frames 2"); // the turn reaches the table
        game->Send("idle");
        return game->Dump().at("Portrait").get<bool>();
    };
    EXPECT_TRUE(switchLockAndTurn()) << "locked";
    EXPECT_FALSE(switchLockAndTurn()) << "unlocked";
    EXPECT_EQ(game->Quit(), 0);
}

// Presses of a game won by hints alone are some hundreds; more means the hints go round in circles.
constexpr int MostHintPresses = 1000;

TEST_F(MenuPlayTest, ASessionFromANewWinnableDealToItsWinLogsItsEventsInOrder)
{
    // The first deal of a fresh install is made before analytics is ready, and reports nothing.
    GiveConsent();
    auto game = Start({"--seed", "3"}, "540x960");

    NewDeal(*game, "WinningGame");
    const GameState dealt = StateOf(game->Dump());
    ASSERT_TRUE(dealt.WinningDeal);

    // The first hint, taken back.
    game->Send("press Hint");
    game->Send("idle");
    ASSERT_EQ(game->Dump().at("Moves").get<int>(), 1);
    game->Send("press Undo");
    game->Send("idle");
    ASSERT_TRUE(e2e::SamePlay(StateOf(game->Dump()), dealt));

    // The deal came proven: hints alone lead to its win.
    engine::Json dump = game->Dump();
    for (int press = 1; !dump.at("Won").get<bool>(); ++press) {
        ASSERT_LT(press, MostHintPresses) << "not won after " << press << " presses";
        game->Send("press Hint");
        game->Send("idle");
        dump = game->Dump();
    }
    EXPECT_EQ(game->Quit(), 0);

    const std::vector<std::string> expected{"enter_game_scene", "start_new_game_easy", "use_undo", "finish_game_easy"};
    EXPECT_EQ(AnalyticsNames(), expected) << game->Log();
    const std::vector<engine::Json> lines = AnalyticsLines();
    for (const engine::Json& event : lines) {
        EXPECT_EQ(event.at("params"), engine::Json::object()) << event.dump();
        EXPECT_EQ(event.at("user"), lines.front().at("user")) << event.dump();
    }
}

TEST_F(MenuPlayTest, WithoutThePlayersConsentASessionSendsNoAnalytics)
{
    // A new install, its record holding no consent, opened straight onto the table.
    auto game = StartAsStored({"--seed", "3", "--scene", "Game"});
    NewDeal(*game, "WinningGame");
    game->Send("press Undo");
    game->Send("idle");
    EXPECT_EQ(game->Quit(), 0);
    EXPECT_TRUE(AnalyticsLines().empty()) << ::testing::PrintToString(AnalyticsNames());
    for (const char* event : {"enter_game_scene", "start_new_game_easy", "use_undo"})
        EXPECT_NE(game->Log().find(std::string("event ") + event + " not sent, the player has not given consent"),
            std::string::npos)
            << event;
}

} // namespace
