// The reminders a start leaves pending, as the desktop keeps them in notifications.json: twelve, at the
// hour the player usually plays, one set however often the game starts.

#include "support/GameProcessFixture.h"

#include "engine/base/DateTime.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

namespace {

class NotificationsPlayTest : public testing_support::GameProcessFixture {
protected:
    void StartAt(const std::string& local)
    {
        auto game = Start({"--seed", "3", "--now", local, "--tz", "Europe/Berlin"});
        EXPECT_EQ(game->Quit(), 0) << game->Log();
    }

    engine::Json Pending() const
    {
        std::ifstream in(Data() / "notifications.json");
        return engine::Json::parse(in).at("Pending");
    }

    // Twelve reminders, ids 1 to 12 once each, on days +2 to +40 of that date at the hour.
    void ExpectOneSetAt(int hour, const std::string& today) const
    {
        const engine::Json pending = Pending();
        ASSERT_EQ(pending.size(), 12u);
        std::set<int> ids;
        const engine::DateTime date = *engine::DateTime::ParseIso8601(today);
        for (const engine::Json& reminder : pending) {
            SCOPED_TRACE(reminder.dump());
            ids.insert(reminder.at("Id").get<int>());
            const engine::DateTime local = *engine::DateTime::ParseIso8601(reminder.at("Local").get<std::string>());
            EXPECT_EQ(local.Hour(), hour);
            EXPECT_LT(local.Minute(), 30);
            const int64_t days = engine::DateTime::DaysBetween(date, local);
            EXPECT_TRUE(days >= 2 && days <= 40) << days;
            EXPECT_EQ(reminder.at("Channel"), "Reminders");
            EXPECT_FALSE(reminder.at("Text").get<std::string>().empty());
        }
        EXPECT_EQ(ids.size(), 12u);
        EXPECT_EQ(*ids.begin(), 1);
        EXPECT_EQ(*ids.rbegin(), 12);
    }
};

TEST_F(NotificationsPlayTest, EachStartLeavesOneSetOfTwelveAtTheLearnedHour)
{
    StartAt("2027-03-20T21:15");
    ExpectOneSetAt(21, "2027-03-20"); // the set spans Berlin's change to summer time on the 28th
    StartAt("2027-03-21T09:05");
    ExpectOneSetAt(9, "2027-03-21"); // no hour has two starts yet: this start's
    StartAt("2027-03-22T21:40");
    ExpectOneSetAt(21, "2027-03-22");
    StartAt("2027-03-23T09:30");
    ExpectOneSetAt(9, "2027-03-23"); // 9 and 21 twice each: the earlier wins
    StartAt("2027-03-24T13:00");
    ExpectOneSetAt(9, "2027-03-24"); // learned, not this start's hour
}

} // namespace
