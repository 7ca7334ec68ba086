// The daily bonus as a player meets it: the panel on the first start of a day, Collect, and the next
// starts on later days, with the game's date-time clock set on the command line (and moved by the script)
// in a real zone, so the days are those of a phone's calendar.

#include "support/GameProcessFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using testing_support::GameProcess;
using testing_support::TodaysBonus;

// The shipped cycle: 10, 15, 20, 25, 30, 40 and 60 coins.
constexpr int DayOneCoins = 10;
constexpr int DayTwoCoins = 15;

class DailyBonusPlayTest : public testing_support::GameProcessFixture {
protected:
    // A start of the game at that local time in Berlin, with today's bonus as the stored data leave it.
    std::unique_ptr<GameProcess> StartAt(const std::string& local, const std::vector<std::string>& more = {})
    {
        std::vector<std::string> extra{"--seed", "3", "--now", local, "--tz", "Europe/Berlin"};
        extra.insert(extra.end(), more.begin(), more.end());
        return Start(extra, "1080x1920", TodaysBonus::Offered);
    }

    struct Bonus {
        bool available = false;
        bool panelShown = false;
        int day = 0;
        int coins = 0;
        std::string caption;
    };
    static Bonus Read(GameProcess& game)
    {
        const engine::Json dump = game.Dump();
        return {dump.at("DailyBonus").at("Available").get<bool>(), dump.at("Panels").at("DailyBonusPanel").get<bool>(),
            dump.at("DailyBonus").at("Day").get<int>(), dump.at("Coins").get<int>(),
            dump.at("DailyBonus").at("Caption").get<std::string>()};
    }

    // Starts at that time, checks what is offered, collects it when it is, and quits.
    void Visit(const std::string& local, bool available, int day, int coinsAfter)
    {
        SCOPED_TRACE(local);
        auto game = StartAt(local);
        const Bonus before = Read(*game);
        EXPECT_EQ(before.available, available);
        EXPECT_EQ(before.panelShown, available);
        if (available) {
            EXPECT_EQ(before.day, day);
            EXPECT_EQ(before.caption, "Day " + std::to_string(day));
            game->Send("press CollectButton");
            game->Send("seconds 3"); // the coins fly in, stay, and the panel hides
        }
        const Bonus after = Read(*game);
        EXPECT_FALSE(after.available);
        EXPECT_FALSE(after.panelShown);
        EXPECT_EQ(after.coins, coinsAfter);
        EXPECT_EQ(game->Quit(), 0) << game->Log();
    }
};

TEST_F(DailyBonusPlayTest, TheStreakGrowsOnConsecutiveDaysAndStartsOverAfterAMissedOne)
{
    Visit("2027-05-10T12:00", true, 1, DayOneCoins);
    Visit("2027-05-10T19:00", false, 0, DayOneCoins); // the same day again
    Visit("2027-05-11T08:30", true, 2, DayOneCoins + DayTwoCoins);
    Visit("2027-05-13T08:30", true, 1, 2 * DayOneCoins + DayTwoCoins); // the 12th was missed
}

TEST_F(DailyBonusPlayTest, CollectedAtTenToMidnightTheStreakGoesOnAtTenPast)
{
    Visit("2027-05-10T23:50", true, 1, DayOneCoins);
    Visit("2027-05-11T00:10", true, 2, DayOneCoins + DayTwoCoins);
}

TEST_F(DailyBonusPlayTest, TheDayAfterTheSpringChangeIsADayThoughOnly23HoursPass)
{
    Visit("2027-03-28T00:30", true, 1, DayOneCoins); // Berlin's clocks skip 02:00 to 03:00 that night
    Visit("2027-03-29T00:10", true, 2, DayOneCoins + DayTwoCoins);
}

TEST_F(DailyBonusPlayTest, AClockSetBackNeverPaysTwiceInADayAndTheBonusResumesTheNextDay)
{
    Visit("2027-05-10T12:00", true, 1, DayOneCoins);
    Visit("2027-05-08T12:00", false, 0, DayOneCoins); // set back two days
    Visit("2027-05-08T20:00", false, 0, DayOneCoins);
    Visit("2027-05-09T09:00", true, 2, DayOneCoins + DayTwoCoins);
}

TEST_F(DailyBonusPlayTest, TheClockMovedOnWhileTheGameRunsOffersNothingUntilTheNextStart)
{
    auto game = StartAt("2027-05-10T12:00");
    game->Send("press CollectButton");
    game->Send("seconds 3");
    game->Send("clock +1d");
    EXPECT_FALSE(Read(*game).available);
    EXPECT_EQ(game->Quit(), 0);
    Visit("2027-05-11T12:00", true, 2, DayOneCoins + DayTwoCoins);
}

TEST_F(DailyBonusPlayTest, AKillRightAfterCollectKeepsTheCoinsAndTheDayTogether)
{
    {
        auto game = StartAt("2027-05-10T12:00");
        game->Send("press CollectButton");
        EXPECT_EQ(Read(*game).coins, DayOneCoins);
        game->Kill();
    }
    auto game = StartAt("2027-05-10T12:30");
    const Bonus after = Read(*game);
    EXPECT_EQ(after.coins, DayOneCoins);
    EXPECT_FALSE(after.available) << "paid once";
    EXPECT_EQ(game->Quit(), 0);
}

TEST_F(DailyBonusPlayTest, TheBackKeyClosesThePanelAndTheBonusWaitsForTheNextStart)
{
    {
        auto game = StartAt("2027-05-10T12:00");
        game->Send("key back");
        game->Send("seconds 1");
        const engine::Json dump = game->Dump();
        EXPECT_FALSE(dump.at("Panels").at("DailyBonusPanel").get<bool>());
        EXPECT_FALSE(dump.at("Panels").at("QuitGamePopup").get<bool>()) << "the key reached the bonus panel first";
        EXPECT_EQ(dump.at("Coins"), 0);
        EXPECT_EQ(game->Quit(), 0);
    }
    Visit("2027-05-10T18:00", true, 1, DayOneCoins);
}

TEST_F(DailyBonusPlayTest, ThePanelSpeaksThePlayersLanguage)
{
    for (const auto& [lang, word] : {std::pair{"de", "Tag"}, std::pair{"ru", "День"}}) {
        SCOPED_TRACE(lang);
        std::filesystem::remove_all(Data());
        auto game = StartAt("2027-05-10T12:00", {"--lang", lang});
        EXPECT_EQ(Read(*game).caption, std::string(word) + " 1");
        EXPECT_EQ(game->Quit(), 0);
    }
}

} // namespace
