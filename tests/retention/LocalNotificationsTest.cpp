/*
 * Plays starts of the game at chosen Berlin times and checks which reminders LocalNotifications
 * cancels, schedules and records. StartAt installs a platform that writes its calls into the
 * fixture's journal, sets the clock and runs Init; the tests then read the journal and the stored
 * data. The journal holds the latest start alone, while the visit counts and ids in the sandbox
 * store carry over from one start to the next. A test that needs a blank history therefore has to
 * empty the store itself.
 */
#include "retention/LocalNotifications.h"

#include "platform/LocalNotificationsPlatform.h"
#include "retention/DateTimeHelper.h"
#include "retention/LocalNotificationsConfig.h"

#include "support/DataSandbox.h"
#include "support/LogCapture.h"

#include "engine/base/DateTime.h"
#include "engine/base/Random.h"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <memory>
#include <numeric>
#include <string>
#include <vector>

using klondike::LocalNotifications;
using ::testing::ElementsAre;

namespace {

// The platform's calls, in order.
struct Journal {
    // The fields stand in the order of ScheduleNotification's parameters, because the recorder
    // fills them by position from a braced list.
    struct Scheduled {
        int32_t id;
        std::string title;
        std::string text;
        int64_t timestamp;
    };
    std::vector<std::string> channels;
    // One inner list per call, so a test can tell a single cancel of twelve ids from twelve
    // separate cancels.
    std::vector<std::vector<int32_t>> cancels;
    std::vector<Scheduled> scheduled;
};

class RecordingPlatform : public klondike::LocalNotificationsPlatform {
public:
    explicit RecordingPlatform(Journal& journal) : journal(journal) {}
    void CreateChannel(const std::string& name, const std::string&) override { journal.channels.push_back(name); }
    void ScheduleNotification(int32_t id, const std::string& title, const std::string& text, int64_t timestamp) override
    {
        journal.scheduled.push_back({id, title, text, timestamp});
    }
    void UnscheduleNotifications(const std::vector<int32_t>& ids) override { journal.cancels.push_back(ids); }
    void SendTestNotification() override {}

private:
    // Held by reference because LocalNotifications takes ownership of the platform; the fixture
    // keeps the journal and can still read it.
    Journal& journal;
};

// The title and messages are tags, not display text: "one" is looked up in Texts and reaches the
// player as "First".
constexpr const char* Config = R"({"ChannelName":"Reminders","ChannelDescription":"d","MessageTitle":"title",
    "Messages":["one","two","three"]})";
constexpr const char* Texts = R"({"Tags":[{"Tag":"title","Text":"Solitaire"},{"Tag":"one","Text":"First"},
    {"Tag":"two","Text":"Second"},{"Tag":"three","Text":"Third"}]})";

std::vector<int32_t> OneToTwelve()
{
    std::vector<int32_t> ids(12);
    std::iota(ids.begin(), ids.end(), 1);
    return ids;
}

class LocalNotificationsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every local time in these tests is meant in this zone, so a failure here ends the test
        // before its body runs.
        ASSERT_TRUE(engine::Clock::UseZone("Europe/Berlin"));
        sandbox.WriteResource("Configs/LocalNotificationsConfig", Config);
        sandbox.WriteResource("Localization/en/localization", Texts);
        // Draws from engine::Random repeat from run to run with a fixed seed.
        engine::Random::Seed(7);
        // Comes after the resources are written, so that a configuration kept from an earlier test
        // is not used in place of this one.
        Forget();
    }
    void TearDown() override
    {
        Forget();
        engine::Clock::UseSystemClock();
    }
    static void Forget()
    {
        LocalNotifications::Reset();
        klondike::LocalNotificationsConfig::Unload();
    }

    // A start of the game scene at that local time in Berlin, as a new process: the journal is cleared.
    void StartAt(const std::string& local)
    {
        sandbox.Restart();
        LocalNotifications::Reset();
        LocalNotifications::SetPlatform(std::make_unique<RecordingPlatform>(journal));
        // Assigned in place, since the platform installed just above refers to this very object.
        // Clearing before Init leaves only the calls of this start.
        journal = {};
        // The text must be a valid ISO 8601 time, as the parse result is dereferenced unchecked.
        // It is marked as local and then converted, because the clock is set in UTC: 21:15 on 10
        // May, at UTC+2, becomes 19:15.
        engine::Clock::SetReading(engine::Clock::ToUtc(
            engine::DateTime::ParseIso8601(local)->WithKind(engine::DateTimeKind::Local)));
        LocalNotifications::Init();
    }

    static engine::DateTime LocalTime(int64_t timestamp)
    {
        return engine::Clock::ToLocal(klondike::DateTimeHelper::FromUnixTimestampUtc(timestamp));
    }

    testing_support::DataSandbox sandbox;
    Journal journal;
};

TEST_F(LocalNotificationsTest, AFirstStartSchedulesTwelveRemindersAtItsHourOverFortyDays)
{
    StartAt("2027-05-10T21:15");
    EXPECT_EQ(LocalNotifications::PreferredHour(), 21);
    EXPECT_THAT(journal.channels, ElementsAre("Reminders"));
    ASSERT_EQ(journal.scheduled.size(), 12u);
    // The day of the start, from which the offsets in ScheduleDaysInAdvance are counted.
    const engine::DateTime today = engine::DateTime::FromCivil(2027, 5, 10, 0, 0, 0, 0, engine::DateTimeKind::Local);
    const char* texts[] = {"First", "Second", "Third"};
    for (size_t i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const Journal::Scheduled& reminder = journal.scheduled[i];
        const engine::DateTime local = LocalTime(reminder.timestamp);
        EXPECT_EQ(reminder.id, static_cast<int32_t>(i) + 1);
        EXPECT_EQ(engine::DateTime::DaysBetween(today, local), LocalNotifications::ScheduleDaysInAdvance[i]);
        EXPECT_EQ(local.Hour(), 21);
        // Only the hour is promised; the minute may fall anywhere from 0 to 29, whatever the
        // minute of the start.
        EXPECT_LT(local.Minute(), 30);
        EXPECT_EQ(reminder.title, "Solitaire");
        // Three messages serve twelve reminders in turn, so the fourth (i = 3) shows "First"
        // again.
        EXPECT_EQ(reminder.text, texts[i % 3]);
    }
    EXPECT_EQ(LocalNotifications::Holder().D().ScheduledNotificationIds, OneToTwelve());
    EXPECT_EQ(LocalNotifications::Holder().D().HoursVisitCounters.at(21), 1);
}

// An hour needs two starts to count as a habit. In the first row 9 and 20 have two each and the
// earlier wins; in the second only 20 has two, so it beats the earlier 7 and 9.
TEST_F(LocalNotificationsTest, TheMostFrequentHourWithTwoStartsWinsTheEarliestOnATie)
{
    const struct {
        std::vector<const char*> starts;
        int32_t hour;
    } cases[] = {
        {{"2027-05-10T20:05", "2027-05-11T09:10", "2027-05-12T20:30", "2027-05-13T09:45"}, 9},
        {{"2027-05-10T20:05", "2027-05-11T09:10", "2027-05-12T20:30", "2027-05-13T07:45"}, 20},
        {{"2027-05-10T20:05", "2027-05-11T09:10", "2027-05-12T07:30"}, 7}, // none twice yet: this start's
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.hour);
        // Visit counts outlive StartAt, so without this the starts of one row would add to those
        // of the next.
        sandbox.Store().DeleteAll();
        for (const char* start : row.starts)
            StartAt(start);
        EXPECT_EQ(LocalNotifications::PreferredHour(), row.hour);
        ASSERT_EQ(journal.scheduled.size(), 12u);
        EXPECT_EQ(LocalTime(journal.scheduled.back().timestamp).Hour(), row.hour);
    }
}

TEST_F(LocalNotificationsTest, EveryStartCancelsOneToTwelveBeforeItsNewSet)
{
    StartAt("2027-05-10T21:15");
    EXPECT_THAT(journal.cancels, ElementsAre(OneToTwelve())) << "also on a first start";
    StartAt("2027-05-11T21:15");
    EXPECT_THAT(journal.cancels, ElementsAre(OneToTwelve()));
    EXPECT_EQ(journal.scheduled.size(), 12u);

    // A record that lost its ids, or names others: 1 to 12 go all the same, and the others with them.
    sandbox.Store().SetString(LocalNotifications::PrefsTag, R"({"HoursVisitCounters":[],"ScheduledNotificationIds":[40,3]})");
    StartAt("2027-05-12T21:15");
    ASSERT_EQ(journal.cancels.size(), 1u);
    // The recorded ids come first in their stored order, then those of 1 to 12 not yet listed; 3
    // is therefore not repeated.
    std::vector<int32_t> expected{40, 3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    EXPECT_EQ(journal.cancels[0], expected);
    // The foreign id 40 is cancelled once and then leaves the record.
    EXPECT_EQ(LocalNotifications::Holder().D().ScheduledNotificationIds, OneToTwelve());
}

TEST_F(LocalNotificationsTest, ADaylightSavingChangeKeepsTheHourOfEachReminder)
{
    // Berlin goes from UTC+1 to UTC+2 on 28 March: the reminders from day +10 on lie past the change.
    StartAt("2027-03-20T21:15");
    ASSERT_EQ(journal.scheduled.size(), 12u);
    // A reminder at 21:10 lies at 20:10 UTC before the change and at 19:10 UTC after it. Adding
    // whole 24-hour days to a timestamp would move the later ones to 22:10.
    for (const Journal::Scheduled& reminder : journal.scheduled) {
        SCOPED_TRACE(reminder.id);
        EXPECT_EQ(LocalTime(reminder.timestamp).Hour(), 21);
    }
}

// A short list is filled up, so the 3 at hour 0 still wins. In a long one the 9 lies past the last
// hour and is dropped. Negative counts start again from zero: -8 at hour 21 would otherwise become
// -7, not 1.
TEST_F(LocalNotificationsTest, ADamagedHourCountListIsBroughtTo24Hours)
{
    const struct {
        const char* stored;
        int32_t preferred;
    } cases[] = {
        {R"({"HoursVisitCounters":[3,0,1],"ScheduledNotificationIds":[]})", 0},
        {R"({"HoursVisitCounters":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,9],"ScheduledNotificationIds":[]})", 21},
        {R"({"HoursVisitCounters":[-4,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,-8,0,0],"ScheduledNotificationIds":[]})", 21},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.stored);
        sandbox.Store().SetString(LocalNotifications::PrefsTag, row.stored);
        StartAt("2027-05-10T21:15");
        const std::vector<int32_t>& counters = LocalNotifications::Holder().D().HoursVisitCounters;
        // Fatal, because the next check indexes hour 21.
        ASSERT_EQ(counters.size(), 24u);
        EXPECT_EQ(counters[21], 1) << "this start is counted";
        EXPECT_EQ(LocalNotifications::PreferredHour(), row.preferred);
    }
}

TEST_F(LocalNotificationsTest, WithoutMessagesTheOldSetIsCancelledAndNoneScheduled)
{
    StartAt("2027-05-10T21:15");
    sandbox.WriteResource("Configs/LocalNotificationsConfig", R"({"ChannelName":"Reminders","MessageTitle":"title","Messages":[]})");
    // The first start used the old configuration; unloading lets the next one read the file just
    // written.
    klondike::LocalNotificationsConfig::Unload();
    StartAt("2027-05-11T21:15");
    EXPECT_THAT(journal.cancels, ElementsAre(OneToTwelve()));
    EXPECT_TRUE(journal.scheduled.empty());
    // The record is emptied too, so it names no reminders that were never scheduled.
    EXPECT_TRUE(LocalNotifications::Holder().D().ScheduledNotificationIds.empty());
}

} // namespace
