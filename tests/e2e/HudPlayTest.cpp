// The HUD as a player meets it, through the real game: the playing time it shows, the clock that stands
// while the app is in the background, and the answer of a button whose press changes nothing.
#include "e2e/TablePlay.h"
#include "support/GameProcessFixture.h"
#include "support/LogicPrinters.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using e2e::GameState;
using testing_support::GameProcess;

class HudPlayTest : public testing_support::GameProcessFixture {
protected:
    static std::string TimeLabel(const engine::Json& dump) { return dump.at("Hud").at("Time").get<std::string>(); }

    static bool Shakes(const engine::Json& dump, const char* button)
    {
        return dump.at("Hud").at("Shaking").at(button).get<bool>();
    }

    // A press of the HUD button, and the frames in which its answer shows.
    static engine::Json Press(GameProcess& game, const std::string& button)
    {
        game.Send("press " + button);
        game.Send("frames 2");
        return game.Dump();
    }
};

TEST_F(HudPlayTest, ATimeOfAnHourOrMoreShowsItsHours)
{
    struct Case {
        float stored; // the resumed round's time, in seconds
        float played; // seconds of play once the table is at rest
        const char* shown;
    };
    const Case cases[] = {
        {600, 0, "Time 10:00"}, // under an hour: minutes and seconds
        {3590, 0, "Time 59:50"},
        {3590, 15, "Time 1:00:05"}, // past the hour the clock goes on, not back to 00
        {3600, 0, "Time 1:00:00"},
        {3725, 0, "Time 1:02:05"},
        {36125, 0, "Time 10:02:05"},
    };
    engine::Random::Seed(1);
    GameState round = klondike::GameRules::NewGameWinning();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        round.TimeInSeconds = c.stored;
        e2e::StoreRound(Data(), round);
        auto game = Start();
        if (c.played > 0)
            game->Send("seconds " + std::to_string(c.played));
        const engine::Json dump = game->Dump();
        EXPECT_EQ(TimeLabel(dump), c.shown) << "at " << dump.at("Time").get<float>() << " s";
        EXPECT_EQ(game->Quit(), 0);
    }
}

TEST_F(HudPlayTest, TheClockStandsWhileTheAppHasNoFocus)
{
    auto game = Start();
    game->Send("seconds 2");
    const float focused = game->Dump().at("Time").get<float>();
    ASSERT_GE(focused, 2.0f);

    game->Send("focus lost");
    game->Send("seconds 30");
    game->Send("focus gained");
    engine::Json dump = game->Dump();
    EXPECT_NEAR(dump.at("Time").get<float>(), focused, 0.05f);
    EXPECT_EQ(TimeLabel(dump), "Time 00:0" + std::to_string(static_cast<int>(focused)));

    // Back in front, it counts on from where it stood.
    game->Send("seconds 3");
    dump = game->Dump();
    EXPECT_NEAR(dump.at("Time").get<float>(), focused + 3, 0.05f);
    EXPECT_EQ(game->Quit(), 0);
}

TEST_F(HudPlayTest, APressThatChangesNothingShakesItsButtonAndOneThatActsDoesNot)
{
    auto game = Start();
    engine::Json dump = Press(*game, "Undo"); // nothing to undo yet
    EXPECT_TRUE(Shakes(dump, "Undo"));
    EXPECT_FALSE(Shakes(dump, "Hint"));
    EXPECT_EQ(dump.at("Moves"), 0);
    game->Send("seconds 1");
    EXPECT_FALSE(Shakes(game->Dump(), "Undo")); // a short answer

    dump = Press(*game, "Hint");
    EXPECT_EQ(dump.at("Moves"), 1);
    EXPECT_FALSE(Shakes(dump, "Hint"));
    game->Send("idle");
    dump = Press(*game, "Undo");
    EXPECT_EQ(dump.at("Moves"), 0);
    EXPECT_FALSE(Shakes(dump, "Undo"));
    EXPECT_EQ(game->Quit(), 0);
}

TEST_F(HudPlayTest, UndoAndHintShakeAfterTheWinOnceThePlayerContinues)
{
    // One move from the win, reached by hints on a winnable deal.
    const std::optional<GameState> round = e2e::PlayUntil([](const GameState& s) {
        GameState next = s;
        return e2e::HintStep(next) && klondike::GameRules::IsGameFinished(next);
    }, 600);
    ASSERT_TRUE(round);
    e2e::StoreRound(Data(), *round);

    auto game = Start();
    game->Send("press Hint");
    game->Send("idle");
    game->Send("frames 30"); // the result screen's motion
    engine::Json dump = game->Dump();
    ASSERT_TRUE(dump.at("Won").get<bool>());
    EXPECT_FALSE(Shakes(dump, "Hint")); // the winning hint acted
    ASSERT_TRUE(dump.at("Panels").at("ResultScreenPanel").get<bool>());
    const int moves = dump.at("Moves");
    const engine::Json taps = dump.at("Hud").at("Tap");

    // A finger on Undo or Hint meets the result screen in front of them: the won round stays as it is.
    for (const char* button : {"Undo", "Hint"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(taps.contains(button));
        game->Send("tap " + std::to_string(taps.at(button)[0].get<int>()) + " " +
            std::to_string(taps.at(button)[1].get<int>()));
        game->Send("seconds 1");
        dump = game->Dump();
        EXPECT_FALSE(Shakes(dump, button)) << "the press reached the HUD behind the result screen";
        EXPECT_TRUE(dump.at("Won").get<bool>());
        EXPECT_EQ(dump.at("Moves"), moves);
        EXPECT_TRUE(dump.at("Panels").at("ResultScreenPanel").get<bool>());
    }

    // Continue deals the next round, where Undo has nothing to take back and says so.
    game->Send("press Continue");
    game->Send("frames 30");
    game->Send("idle");
    dump = Press(*game, "Undo");
    EXPECT_FALSE(dump.at("Won").get<bool>());
    EXPECT_TRUE(Shakes(dump, "Undo"));
    EXPECT_EQ(dump.at("Moves"), 0);
    EXPECT_EQ(game->Quit(), 0);
}

} // namespace
