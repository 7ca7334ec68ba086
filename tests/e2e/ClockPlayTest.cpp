// The date-time clock that the daily bonus, the reminders and analytics read, set from the command line and
// moved by the script as a phone's clock moves: through a real zone's daylight-saving change, by days, and
// set back.

#include "support/GameProcessFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ClockPlayTest : public testing_support::GameProcessFixture {
protected:
    // The dump's local time to the minute, "2027-03-28T03:30".
    static std::string Minute(testing_support::GameProcess& game)
    {
        return game.Dump().at("Now").get<std::string>().substr(0, 16);
    }
};

TEST_F(ClockPlayTest, TheSetClockRunsWithGameTimeThroughAZonesChangesAndMovesWithTheScript)
{
    auto game = Start({"--seed", "3", "--now", "2027-03-28T01:59", "--tz", "Europe/Berlin"});
    EXPECT_EQ(Minute(*game), "2027-03-28T01:59");
    game->Send("seconds 90"); // the night Berlin skips from 02:00 to 03:00
    EXPECT_EQ(Minute(*game), "2027-03-28T03:00");
    game->Send("clock +2d");
    EXPECT_EQ(Minute(*game), "2027-03-30T03:00");
    game->Send("clock -5h");
    EXPECT_EQ(Minute(*game), "2027-03-29T22:00");
    game->Send("clock set 2027-10-30T23:50");
    game->Send("clock +30m");
    EXPECT_EQ(Minute(*game), "2027-10-31T00:20");
    EXPECT_EQ(game->Quit(), 0);
}

TEST_F(ClockPlayTest, AnOffsetGivesLocalTimeWithoutAZone)
{
    auto game = Start({"--seed", "3", "--now", "2027-01-03T23:59:30+05:30"});
    EXPECT_EQ(Minute(*game), "2027-01-03T23:59");
    game->Send("seconds 60");
    EXPECT_EQ(Minute(*game), "2027-01-04T00:00");
    EXPECT_EQ(game->Quit(), 0);
}

TEST_F(ClockPlayTest, AZoneTheSystemDoesNotKnowEndsTheStartWithAMessage)
{
    testing_support::GameProcess game(Data(), {"--tz", "Nowhere/Atlantis"});
    EXPECT_NE(game.Wait(), 0);
    EXPECT_NE(game.Log().find("'Nowhere/Atlantis' is no zone"), std::string::npos) << game.Log();
}

} // namespace
