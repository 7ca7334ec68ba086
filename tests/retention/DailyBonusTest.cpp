/*
 * Checks when the daily bonus is offered, what it pays and what is stored. A test usually writes a
 * record of an earlier collection, simulates a new start of the game at a chosen local time, and
 * reads back availability, streak and reward. Days are counted by the calendar in Berlin, so the
 * cases include days of 23 and 25 hours. The bonus state and its configuration are static and
 * outlive a test, which is why the fixture clears them before and after.
 */
#include "retention/DailyBonus.h"

#include "data/GameData.h"
#include "retention/DailyBonusConfig.h"
#include "retention/DateTimeHelper.h"

#include "support/DataSandbox.h"
#include "support/LogCapture.h"

#include "engine/base/DateTime.h"
#include "engine/base/Json.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

using klondike::DailyBonus;
using klondike::DateTimeHelper;
using klondike::GameData;

namespace {

// A cycle of three days: 10, 20 and 30 coins.
constexpr const char* ThreeDays = R"({"Days":[{"Items":[{"ItemId":"coins","Count":10}]},
    {"Items":[{"ItemId":"coins","Count":20}]},{"Items":[{"ItemId":"coins","Count":30}]}]})";

// Local time in Berlin, whose clocks went forward in the night to 2027-03-28 (that day had 23 hours).
engine::DateTime Berlin(const std::string& local)
{
    // The conversion uses the zone the clock has at that moment, so UseZone must have run before.
    // The text must be valid ISO 8601, as the parsed result is used directly.
    return engine::Clock::ToUtc(engine::DateTime::ParseIso8601(local)->WithKind(engine::DateTimeKind::Local));
}

class DailyBonusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so no case runs in the wrong
        // zone.
        ASSERT_TRUE(engine::Clock::UseZone("Europe/Berlin"));
        sandbox.WriteResource("Configs/DailyBonusConfig", ThreeDays);
        Forget();
    }
    void TearDown() override
    {
        Forget();
        engine::Clock::UseSystemClock();
    }
    static void Forget()
    {
        DailyBonus::Reset();
        klondike::DailyBonusConfig::Unload();
    }

    // Stores the bonus record as a start before this one left it.
    void Store(std::optional<std::string> collectedLocal, int32_t streak) const
    {
        DailyBonus::Data data;
        // 0 stands for never collected.
        data.LastCollectedTimestamp = collectedLocal ? DateTimeHelper::ToUnixTimestamp(Berlin(*collectedLocal)) : 0;
        data.CollectingDayIndexInRow = streak;
        sandbox.Store().SetString(DailyBonus::PrefsTag, engine::RecordToText(data));
    }

    // A new start of the game scene at that local time, as a new process would see the stored data.
    void StartAt(const std::string& local)
    {
        // The order matters: the store is restarted and the static state cleared first, and the
        // clock is set before Init, which compares the stored collection with the current day.
        sandbox.Restart();
        DailyBonus::Reset();
        engine::Clock::SetReading(Berlin(local));
        DailyBonus::Init();
    }

    // The count of the day's first item, or -1 if there is no reward, a value no configured day
    // here has.
    static int32_t Reward()
    {
        return DailyBonus::DayReward() ? DailyBonus::DayReward()->Items.at(0).Count : -1;
    }

    // The stored text of a key, as it is on disk now.
    std::optional<engine::Json> OnDisk(std::string_view key) const
    {
        std::ifstream in(sandbox.DataFolder() / "prefs.json");
        if (!in)
            return std::nullopt;
        const engine::Json prefs = engine::Json::parse(in);
        if (!prefs.contains(key))
            return std::nullopt;
        // Parsed a second time because prefs.json holds each record as a string that is itself
        // JSON.
        return engine::Json::parse(prefs[std::string(key)].get<std::string>());
    }

    testing_support::DataSandbox sandbox;
};

// The reward is picked by the streak modulo the cycle: a streak of 3 shows day 4 and pays 3 % 3 =
// 0, the first day's 10 coins. One local day since the last collection continues the streak, and
// two set it back to 0. In the rows where nothing is available, the expected reward is 10 whatever
// the streak.
TEST_F(DailyBonusTest, TheStreakFollowsTheLocalCalendar)
{
    const struct {
        const char* why;
        std::optional<std::string> collected; // local time; none: never
        int32_t streak;
        const char* now;
        bool available;
        int32_t day; // shown: the streak before collecting, plus one
        int32_t reward;
    } cases[] = {
        {"first start", std::nullopt, 0, "2027-05-10T12:00", true, 1, 10},
        {"collected yesterday", "2027-05-09T12:00", 1, "2027-05-10T12:00", true, 2, 20},
        {"23:50 to 00:10 is the next day", "2027-05-09T23:50", 2, "2027-05-10T00:10", true, 3, 30},
        {"past the cycle's end it starts over", "2027-05-09T20:00", 3, "2027-05-10T08:00", true, 4, 10},
        {"a missed day resets the streak", "2027-05-08T12:00", 2, "2027-05-10T12:00", true, 1, 10},
        {"collected earlier today", "2027-05-10T00:05", 2, "2027-05-10T23:55", false, 3, 10},
        // 00:30 on 10 May in Berlin is still 9 May by UTC: one UTC date apart, the same local day.
        {"not a day by UTC dates", "2027-05-10T00:30", 1, "2027-05-10T23:00", false, 2, 10},
        // 22 h 40 min after a collection on the 23-hour day of the spring change.
        {"the day after a 23-hour day", "2027-03-28T00:30", 1, "2027-03-29T00:10", true, 2, 20},
        // Two local days apart across the autumn's 25-hour day, though only 25 h 50 min passed.
        {"the 25-hour day is one day", "2027-10-30T23:50", 1, "2027-11-01T00:40", true, 1, 10},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.why);
        Store(row.collected, row.streak);
        StartAt(row.now);
        EXPECT_EQ(DailyBonus::IsBonusAvailable(), row.available);
        EXPECT_EQ(DailyBonus::DayIndexInRow() + 1, row.day);
        EXPECT_EQ(Reward(), row.reward);
    }
}

TEST_F(DailyBonusTest, ACollectionTimeThatCannotBeReadCountsAsNeverCollected)
{
    // A text, a negative number and a number that fits 64 bits but lies far beyond any date. The
    // streak of 4 must go as well: if it were kept, 4 % 3 = 1 would pay 20 and not 10.
    for (const char* stored : {R"({"LastCollectedTimestamp":"yesterday","CollectingDayIndexInRow":4})",
             R"({"LastCollectedTimestamp":-86400000,"CollectingDayIndexInRow":4})",
             R"({"LastCollectedTimestamp":9000000000000000000,"CollectingDayIndexInRow":4})"}) {
        SCOPED_TRACE(stored);
        sandbox.Store().SetString(DailyBonus::PrefsTag, stored);
        StartAt("2027-05-10T12:00");
        EXPECT_TRUE(DailyBonus::IsBonusAvailable());
        EXPECT_EQ(DailyBonus::DayIndexInRow(), 0) << "a first collection";
        EXPECT_EQ(Reward(), 10);
    }
}

TEST_F(DailyBonusTest, ACollectionAheadOfTheClockLocksOnlyTodayAndKeepsTheStreak)
{
    // Stored once only; the later starts continue from the record that the start before them left.
    Store("2027-05-12T10:00", 2); // collected, then the clock went back two days
    StartAt("2027-05-10T12:00");
    EXPECT_FALSE(DailyBonus::IsBonusAvailable());
    StartAt("2027-05-10T22:00");
    EXPECT_FALSE(DailyBonus::IsBonusAvailable()) << "still the day the collection was moved to";
    StartAt("2027-05-11T09:00");
    EXPECT_TRUE(DailyBonus::IsBonusAvailable()) << "the next calendar day of the clock as it runs now";
    // The streak of 2 survived, so this is day 3 with its 30 coins; a reset would give day 1 and
    // 10.
    EXPECT_EQ(DailyBonus::DayIndexInRow() + 1, 3);
    EXPECT_EQ(Reward(), 30);
}

TEST_F(DailyBonusTest, ACollectionPaysOnceAndReachesTheDiskWholeWithTheCoins)
{
    StartAt("2027-05-10T12:00");
    GameData::SetCoins(5);
    // Returns the coins paid, or nothing if no bonus was available. 5 + 10 = 15, and the second
    // call leaves that unchanged.
    EXPECT_EQ(DailyBonus::OnCollect(), std::optional<int32_t>(10));
    EXPECT_EQ(DailyBonus::OnCollect(), std::nullopt) << "a second tap";
    EXPECT_FALSE(DailyBonus::IsBonusAvailable());
    EXPECT_EQ(GameData::Coins(), 15);

    // Nothing waits for the end of the frame: a kill now loses nothing, and both records agree on disk.
    EXPECT_FALSE(sandbox.Store().HasPendingChanges());
    // Read from the file itself, since the values in memory would look right even if nothing had
    // been saved.
    const std::optional<engine::Json> bonus = OnDisk(DailyBonus::PrefsTag);
    const std::optional<engine::Json> player = OnDisk(GameData::PrefsTag);
    ASSERT_TRUE(bonus && player);
    EXPECT_EQ((*bonus)["LastCollectedTimestamp"], DateTimeHelper::ToUnixTimestamp(Berlin("2027-05-10T12:00")));
    EXPECT_EQ((*bonus)["CollectingDayIndexInRow"], 1);
    EXPECT_EQ((*player)["Coins"], 15);

    // A new start on the same day takes the collection from the store, so restarting does not
    // bring the bonus back.
    StartAt("2027-05-10T18:00");
    EXPECT_FALSE(DailyBonus::IsBonusAvailable());
    EXPECT_EQ(DailyBonus::OnCollect(), std::nullopt);
    EXPECT_EQ(GameData::Coins(), 15);
}

// The visit is recorded even when the day's bonus is already collected, and separately from the
// collection time.
TEST_F(DailyBonusTest, EveryStartIsRecordedAsAVisit)
{
    Store("2027-05-10T08:00", 1);
    StartAt("2027-05-10T12:00");
    EXPECT_FALSE(DailyBonus::IsBonusAvailable());
    EXPECT_EQ(DailyBonus::Holder().D().LastVisitTimestamp, DateTimeHelper::ToUnixTimestamp(Berlin("2027-05-10T12:00")));
}

TEST_F(DailyBonusTest, AConfigurationThatCannotPayIsAnErrorAndOffersNothing)
{
    const struct {
        const char* why;
        const char* config;
        const char* error;
    } cases[] = {
        {"no days", R"({"Days":[]})", "Days is empty"},
        {"a negative count", R"({"Days":[{"Items":[{"ItemId":"coins","Count":-5}]}]})", "Count -5 is negative"},
        {"a day without items", R"({"Days":[{"Items":[]}]})", "Days[0] has no item"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.why);
        // Created anew for each row and before the start, so that an error found below comes from
        // this row's configuration.
        testing_support::LogCapture log;
        sandbox.WriteResource("Configs/DailyBonusConfig", row.config);
        klondike::DailyBonusConfig::Unload();
        // With no collection stored, a valid configuration would offer the first day's bonus here;
        // the refusal is due to the configuration alone.
        StartAt("2027-05-10T12:00");
        EXPECT_FALSE(DailyBonus::IsBonusAvailable());
        EXPECT_TRUE(log.HasErrorContaining(row.error));
        EXPECT_EQ(DailyBonus::OnCollect(), std::nullopt);
        EXPECT_EQ(GameData::Coins(), 0);
    }
}

TEST(DateTimeHelperTest, TimestampsAreMillisecondsOfUtc)
{
    const engine::DateTime moment = engine::DateTime::FromCivil(2027, 5, 10, 12, 30, 15, 250, engine::DateTimeKind::Utc);
    EXPECT_EQ(DateTimeHelper::ToUnixTimestamp(moment), 1809952215250);
    EXPECT_EQ(DateTimeHelper::FromUnixTimestampUtc(1809952215250), moment);
    // The plain conversion takes 0 as the epoch, while ReadTimestamp below treats the same value
    // as no time at all.
    EXPECT_EQ(DateTimeHelper::FromUnixTimestampUtc(0).Kind(), engine::DateTimeKind::Utc);
    EXPECT_EQ(DateTimeHelper::ReadTimestamp(0), std::nullopt) << "0 is never";
    // The first millisecond of the year 10000, so exactly one past the last accepted value.
    EXPECT_EQ(DateTimeHelper::ReadTimestamp(253402300800000), std::nullopt) << "past 9999";
    EXPECT_EQ(DateTimeHelper::ReadTimestamp(1809952215250), moment);
}

} // namespace
