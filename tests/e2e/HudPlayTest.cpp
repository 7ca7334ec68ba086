// The HUD as a player meets it, through the real game: the playing time it shows, and the clock that
// stands while the app is in the background.
#include "e2e/TablePlay.h"
#include "support/GameProcessFixture.h"
#include "support/LogicPrinters.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using e2e::GameState;

class HudPlayTest : public testing_support::GameProcessFixture {
protected:
    static std::string TimeLabel(const engine::Json& dump) { return dump.at("Hud").at("Time").get<std::string>(); }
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

} // namespace
