// The whole-deck shows after a win as a player meets them, through the real game: a headless process
// driven by scripted play. Wins in a row take the four shows in turn, each followed by one result screen,
// a tap skips a show by sweeping the cards off the screen, and the next deal, dealt by the result screen's
// Continue, brings every card back to the table.
#include "e2e/TablePlay.h"
#include "support/GameProcessFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// What the game logs each time its result screen shows.
constexpr std::string_view ResultScreenShownLine = "ResultScreenPanel: shown";

using e2e::GameState;
using testing_support::GameProcess;

constexpr int Width = 540;
constexpr int Height = 960;
constexpr const char* Size = "540x960";
// A card's half diagonal in window pixels at this size (the portrait table is 15.6 units over 540 pixels).
constexpr float CardReachPixels = 1.73f * Width / 15.6f;
// Presses of a deal won by hints alone are some hundreds; more means the hints go round in circles.
constexpr int MostHintPresses = 1000;

class WinShowPlayTest : public testing_support::GameProcessFixture {
protected:
    // Stores a round one hint from the win for the game to resume.
    void StoreRoundOneMoveFromTheWin()
    {
        const std::optional<GameState> round = e2e::PlayUntil([](const GameState& s) {
            GameState next = s;
            return e2e::HintStep(next) && klondike::GameRules::IsGameFinished(next);
        }, 600);
        ASSERT_TRUE(round);
        e2e::StoreRound(Data(), *round);
    }

    // The result screen's Continue, which deals a deal of the kind just won; the deal is at rest afterwards.
    static void Continue(GameProcess& game)
    {
        game.Send("press Continue");
        game.Send("frames 20");
        game.Send("idle");
    }

    // The result screen shows, its panel grown.
    static void ExpectTheResultScreen(GameProcess& game)
    {
        game.Send("frames 30");
        const engine::Json dump = game.Dump();
        EXPECT_TRUE(dump.at("Panels").at("ResultScreenPanel").get<bool>());
        EXPECT_TRUE(dump.at("Result").is_object());
    }


    // Presses Hint until the round is won; the dump of the frame after the winning move.
    static engine::Json WinByHints(GameProcess& game)
    {
        engine::Json dump = game.Dump();
        for (int press = 1; !dump.at("Won").get<bool>(); ++press) {
            if (press > MostHintPresses) {
                ADD_FAILURE() << "not won after " << MostHintPresses << " presses";
                return dump;
            }
            game.Send("press Hint");
            game.Send("frames 1");
            dump = game.Dump();
            if (!dump.at("Won").get<bool>())
                game.Send("idle");
        }
        return dump;
    }

    // The cards of which some part lies in the window, by their short names.
    static std::vector<std::string> CardsInTheWindow(const engine::Json& dump)
    {
        std::vector<std::string> seen;
        for (const auto& [name, card] : dump.at("Cards").items()) {
            const float x = card.at("Window")[0].get<float>();
            const float y = card.at("Window")[1].get<float>();
            if (card.at("Visible").get<bool>() && x > -CardReachPixels && x < Width + CardReachPixels
                && y > -CardReachPixels && y < Height + CardReachPixels)
                seen.push_back(name);
        }
        return seen;
    }

    // Every card lies in the window at rest, face up or down as its pile has it.
    static void ExpectEveryCardOnTheTable(const engine::Json& dump)
    {
        for (const auto& [name, card] : dump.at("Cards").items()) {
            SCOPED_TRACE(name);
            const float x = card.at("Window")[0].get<float>();
            const float y = card.at("Window")[1].get<float>();
            EXPECT_TRUE(x > 0 && x < Width && y > 0 && y < Height) << x << ", " << y;
            EXPECT_EQ(card.at("State"), 0);
        }
    }
};

TEST_F(WinShowPlayTest, FourWinsInARowShowTheFourShowsInTurnAndTheFifthTheFirstAgain)
{
    StoreRoundOneMoveFromTheWin();
    auto game = StartAsStored({"--seed", "3", "--scene", "Game"}, Size); // no consent, so no ads between the wins
    EXPECT_TRUE(game->Dump().at("WinShow").is_null());

    std::vector<std::string> shown;
    for (int win = 0; win < 5; ++win) {
        SCOPED_TRACE("win " + std::to_string(win + 1));
        if (win > 0)
            Continue(*game);
        const engine::Json won = WinByHints(*game);
        ASSERT_TRUE(won.at("WinShow").is_string()) << won.at("WinShow").dump();
        shown.push_back(won.at("WinShow").get<std::string>());

        game->Send("idle"); // to the show's end
        const engine::Json after = game->Dump();
        EXPECT_TRUE(after.at("WinShow").is_null());
        // The S stays on the table; every other show leaves it empty.
        if (shown.back() == "AllCardsAnimS")
            EXPECT_EQ(CardsInTheWindow(after).size(), 52u);
        else
            EXPECT_EQ(CardsInTheWindow(after), std::vector<std::string>{}) << shown.back();
        ExpectTheResultScreen(*game);
    }
    EXPECT_EQ(std::set<std::string>(shown.begin(), shown.begin() + 4).size(), 4u) << ::testing::PrintToString(shown);
    EXPECT_EQ(shown[4], shown[0]);

    Continue(*game);
    ExpectEveryCardOnTheTable(game->Dump());
    EXPECT_EQ(game->Quit(), 0) << game->Log();
    EXPECT_EQ(game->LogCount(ResultScreenShownLine), 5);
}

TEST_F(WinShowPlayTest, ATripleTapSweepsTheCardsOffOnceAndTheNextDealBringsThemBack)
{
    StoreRoundOneMoveFromTheWin();
    auto game = StartAsStored({"--seed", "3", "--scene", "Game"}, Size); // no consent, so no ads between the wins
    game->Send("press Hint");
    game->Send("seconds 1.5");
    const engine::Json playing = game->Dump();
    ASSERT_TRUE(playing.at("WinShow").is_string());
    // The overlay takes the taps: no card under the finger answers them.
    const std::string centre = std::to_string(Width / 2) + " " + std::to_string(Height / 2);
    for (int tap = 0; tap < 3; ++tap) {
        game->Send("tap " + centre);
        game->Send("frames 6");
    }
    // 0.8 s after the first tap: its sweep (0.706 s) has ended; one begun by the second tap would not have.
    game->Send("frames 24");
    const engine::Json swept = game->Dump();
    EXPECT_TRUE(swept.at("WinShow").is_null());
    EXPECT_EQ(CardsInTheWindow(swept), std::vector<std::string>{});
    EXPECT_TRUE(swept.at("Won").get<bool>());
    ExpectTheResultScreen(*game);

    Continue(*game);
    const engine::Json dealt = game->Dump();
    EXPECT_FALSE(dealt.at("Won").get<bool>());
    ExpectEveryCardOnTheTable(dealt);
    EXPECT_EQ(game->Quit(), 0) << game->Log();
    EXPECT_EQ(game->LogCount(ResultScreenShownLine), 1) << "one sweep, one end, one result screen";
}

} // namespace
