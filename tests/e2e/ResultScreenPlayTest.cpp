// The result screen after a win as a player meets it, through the real game: a headless process driven by
// scripted play, resuming a stored round one hint from the win. The screen shows the moves, the time and
// the coins of the deal's kind; a rewarded video watched to its end doubles them, one closed early or not
// loaded leaves them; Continue credits them once and deals the same kind again; a game killed on the screen
// credits them at its next start; the rating question comes first when it is due; and the analytics and
// ad logs hold the steps in order.
#include "e2e/TablePlay.h"
#include "support/GameProcessFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// What the game logs each time its result screen shows.
constexpr std::string_view ResultScreenShownLine = "ResultScreenPanel: shown";

using e2e::GameState;
using testing_support::GameProcess;

constexpr const char* MotionFrames = "frames 30"; // longer than a panel's show or hide motion
constexpr float AnHourTwoMinutesFiveSeconds = 3725;

class ResultScreenPlayTest : public testing_support::GameProcessFixture {
protected:
    // Stores a round one hint from the win, of a winnable deal or a random one, played for `seconds`.
    void StoreRoundOneMoveFromTheWin(bool winningDeal = true, float seconds = 95)
    {
        std::optional<GameState> round = e2e::PlayUntil([](const GameState& s) {
            GameState next = s;
            return e2e::HintStep(next) && klondike::GameRules::IsGameFinished(next);
        }, 600);
        ASSERT_TRUE(round);
        round->WinningDeal = winningDeal;
        round->TimeInSeconds = seconds;
        e2e::StoreRound(Data(), *round);
    }

    // The last move by Hint, the win show to its end and the result screen's motion.
    static engine::Json WinAndWaitForTheResult(GameProcess& game)
    {
        game.Send("press Hint");
        game.Send("idle");
        game.Send(MotionFrames);
        return game.Dump();
    }

    static void Press(GameProcess& game, const std::string& button)
    {
        game.Send("press " + button);
        game.Send(MotionFrames);
    }

    static bool Shown(const engine::Json& dump, const char* panel) { return dump.at("Panels").at(panel).get<bool>(); }

    // The player's record as the data folder holds it.
    engine::Json Record() const
    {
        const engine::Json prefs = e2e::ReadPrefs(Data());
        return engine::Json::parse(prefs.at("SolitaireGameData").get<std::string>());
    }

    // "kind event" for each line of ads.jsonl, in order.
    std::vector<std::string> AdLines() const
    {
        std::vector<std::string> lines;
        std::ifstream in(Data() / "ads.jsonl");
        for (std::string line; std::getline(in, line);) {
            const engine::Json json = engine::Json::parse(line);
            lines.push_back(json.at("kind").get<std::string>() + " " + json.at("event").get<std::string>());
        }
        return lines;
    }

};

TEST_F(ResultScreenPlayTest, ShowsTheFiguresAndContinueCreditsTheCoinsOnceAndDealsTheSameKind)
{
    const struct {
        const char* name;
        bool winningDeal;
        int coins;
    } cases[] = {{"a winnable deal", true, 10}, {"a random deal", false, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(Data());
        GiveConsent();
        StoreRoundOneMoveFromTheWin(c.winningDeal, AnHourTwoMinutesFiveSeconds);
        auto game = Start();
        const int movesBefore = game->Dump().at("Moves").get<int>();

        const engine::Json won = WinAndWaitForTheResult(*game);
        ASSERT_TRUE(Shown(won, "ResultScreenPanel"));
        ASSERT_TRUE(won.at("Result").is_object());
        EXPECT_EQ(won.at("Result").at("giveCoins"), c.coins);
        EXPECT_EQ(won.at("Result").at("bonusRewarded"), false);
        EXPECT_EQ(won.at("Result").at("MovesCount"), std::to_string(movesBefore + 1));
        EXPECT_EQ(won.at("Result").at("TimeValue"), "1:02:05") << "an hour and more shows its hours";
        EXPECT_EQ(won.at("Result").at("CoinsValue"), std::to_string(c.coins));
        EXPECT_EQ(won.at("Coins"), 0) << "nothing is credited before Continue";
        EXPECT_EQ(Record().at("Coins"), 0);
        EXPECT_EQ(Record().at("PendingCoins"), c.coins) << "the offer waits in the record";

        // The back key changes nothing, and the HUD behind the screen takes no press.
        game->Send("key back");
        game->Send(MotionFrames);
        EXPECT_TRUE(Shown(game->Dump(), "ResultScreenPanel"));

        // A second press of Continue while the screen shrinks away deals nothing more.
        game->Send("press Continue");
        game->Send("frames 2");
        game->Send("press Continue");
        game->Send("idle");
        const engine::Json next = game->Dump();
        EXPECT_FALSE(Shown(next, "ResultScreenPanel"));
        EXPECT_TRUE(next.at("Result").is_null());
        EXPECT_EQ(next.at("Coins"), c.coins);
        EXPECT_FALSE(next.at("Won").get<bool>());
        EXPECT_EQ(next.at("Moves"), 0);
        EXPECT_EQ(e2e::StateOf(next).WinningDeal, c.winningDeal) << "the next deal is of the same kind";
        EXPECT_EQ(game->Quit(), 0) << game->Log();
        EXPECT_EQ(game->Log().find("[error]"), std::string::npos) << game->Log();
        EXPECT_EQ(Record().at("Coins"), c.coins);
        EXPECT_EQ(Record().at("PendingCoins"), 0);
        EXPECT_EQ(Record().at("Stats").at("TotalCoins"), c.coins);
        const std::vector<std::string> events = AnalyticsNames();
        const std::string continued = std::string("continue_game_") + (c.winningDeal ? "easy" : "random");
        EXPECT_EQ(std::count(events.begin(), events.end(), continued), 1) << ::testing::PrintToString(events);

        // The next start finds nothing more to credit, and the deal dealt by Continue is the one resumed.
        game = Start();
        EXPECT_EQ(game->Dump().at("Coins"), c.coins);
        EXPECT_EQ(e2e::StateOf(game->Dump()).Tableau, e2e::StateOf(next).Tableau);
        EXPECT_EQ(game->Quit(), 0);
    }
}

TEST_F(ResultScreenPlayTest, TheHudBehindTheResultScreenTakesNoPress)
{
    StoreRoundOneMoveFromTheWin();
    auto game = Start();
    ASSERT_TRUE(Shown(WinAndWaitForTheResult(*game), "ResultScreenPanel"));
    game->Send("press Undo");
    EXPECT_NE(game->Wait(), 0) << "the script stops at a press of a covered button";
    EXPECT_NE(game->Log().find("the button 'Undo' is covered"), std::string::npos) << game->Log();
}

TEST_F(ResultScreenPlayTest, AVideoWatchedToItsEndDoublesTheCoinsOnceAndTheLogsHoldEachStep)
{
    GiveConsent();
    StoreRoundOneMoveFromTheWin();
    auto game = Start();
    game->Send("frames 2"); // the ads' loads
    ASSERT_TRUE(Shown(WinAndWaitForTheResult(*game), "ResultScreenPanel"));

    // Closed early: nothing earned, and the player may try again.
    Press(*game, "Coins2x");
    EXPECT_TRUE(Shown(game->Dump(), "RewardedPanel"));
    game->Send("seconds 2");
    Press(*game, "CloseAd");
    engine::Json dump = game->Dump();
    EXPECT_EQ(dump.at("Result").at("giveCoins"), 10);
    EXPECT_EQ(dump.at("Result").at("bonusRewarded"), false);

    // Watched to the end: doubled, in the record too.
    Press(*game, "Coins2x");
    game->Send("seconds 5.5");
    Press(*game, "CloseAd");
    dump = game->Dump();
    EXPECT_EQ(dump.at("Result").at("giveCoins"), 20);
    EXPECT_EQ(dump.at("Result").at("bonusRewarded"), true);
    EXPECT_EQ(dump.at("Result").at("CoinsValue"), "20");
    EXPECT_EQ(Record().at("PendingCoins"), 20);
    EXPECT_EQ(dump.at("Coins"), 0);

    Press(*game, "Continue");
    game->Send("idle");
    EXPECT_EQ(game->Dump().at("Coins"), 20);
    EXPECT_EQ(game->Quit(), 0) << game->Log();

    const std::vector<std::string> events = AnalyticsNames();
    const std::vector<std::string> fromTheWin(std::find(events.begin(), events.end(), "finish_game_easy"), events.end());
    EXPECT_EQ(fromTheWin, (std::vector<std::string>{"finish_game_easy", "press_double_coins", "press_double_coins",
                              "continue_game_easy"}))
        << ::testing::PrintToString(events);

    const std::vector<std::string> ads = AdLines();
    const std::vector<std::string> fromTheResult(std::find(ads.begin(), ads.end(), "banner show"), ads.end());
    EXPECT_EQ(fromTheResult, (std::vector<std::string>{"banner show", "banner hide", "rewarded show", "rewarded shown",
                                 "rewarded closed", "rewarded request", "banner show", "rewarded loaded", "banner hide",
                                 "rewarded show", "rewarded shown", "rewarded rewarded", "rewarded closed",
                                 "rewarded request", "banner show", "rewarded loaded", "banner hide"}))
        << ::testing::PrintToString(ads);
}

TEST_F(ResultScreenPlayTest, WithoutALoadedVideoTheCoinsStayAndTheDoubleButtonTakesNoPress)
{
    GiveConsent();
    StoreRoundOneMoveFromTheWin(false);
    auto game = Start({"--seed", "3", "--ads", "fail"});
    const engine::Json won = WinAndWaitForTheResult(*game);
    ASSERT_TRUE(Shown(won, "ResultScreenPanel"));
    EXPECT_EQ(won.at("Result").at("giveCoins"), 20);
    game->Send("press Coins2x");
    EXPECT_NE(game->Wait(), 0);
    EXPECT_NE(game->Log().find("the button 'Coins2x' is not interactable"), std::string::npos) << game->Log();
}

TEST_F(ResultScreenPlayTest, AGameKilledOnTheResultScreenCreditsTheCoinsOnceAtTheNextStart)
{
    StoreRoundOneMoveFromTheWin(false);
    auto game = Start();
    ASSERT_TRUE(Shown(WinAndWaitForTheResult(*game), "ResultScreenPanel"));
    game->Kill();

    game = Start();
    engine::Json dump = game->Dump();
    EXPECT_EQ(dump.at("Coins"), 20);
    EXPECT_FALSE(Shown(dump, "ResultScreenPanel"));
    EXPECT_FALSE(dump.at("Won").get<bool>()) << "a won round is not resumed";
    EXPECT_EQ(game->Quit(), 0) << game->Log();
    EXPECT_EQ(Record().at("PendingCoins"), 0);

    game = Start();
    EXPECT_EQ(game->Dump().at("Coins"), 20) << "credited once";
    EXPECT_EQ(game->Quit(), 0);
}

TEST_F(ResultScreenPlayTest, TheRatingQuestionOfTheDueWinComesBeforeTheResultScreen)
{
    StoreRoundOneMoveFromTheWin();
    engine::Json prefs = e2e::ReadPrefs(Data());
    prefs["AppRate"] = R"({"AttemptsSkip":0,"NeverShow":false})";
    e2e::WritePrefs(Data(), prefs);
    auto game = Start();

    engine::Json dump = WinAndWaitForTheResult(*game);
    EXPECT_TRUE(Shown(dump, "QuestionPopup"));
    EXPECT_FALSE(Shown(dump, "ResultScreenPanel"));
    Press(*game, "Yes"); // enjoys the game
    dump = game->Dump();
    EXPECT_TRUE(Shown(dump, "QuestionPopup"));
    EXPECT_FALSE(Shown(dump, "ResultScreenPanel"));
    Press(*game, "No"); // but will not rate it now
    dump = game->Dump();
    EXPECT_FALSE(Shown(dump, "QuestionPopup"));
    EXPECT_TRUE(Shown(dump, "ResultScreenPanel"));
    EXPECT_EQ(dump.at("Result").at("giveCoins"), 10);
    EXPECT_EQ(game->Quit(), 0) << game->Log();
    EXPECT_EQ(game->LogCount(ResultScreenShownLine), 1);
}

} // namespace
