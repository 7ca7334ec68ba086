/*
 * Checks that scheduled notifications are kept as a pending set in a JSON file. The tests drive
 * the object through its calls and then parse the file anew, so they judge what was written and
 * not what the object remembers. The fixture gives a test its own folder and a clock standing
 * still two hours ahead of UTC, which makes the written times predictable.
 */
#include "platform/DesktopLocalNotifications.h"

#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include "engine/base/DateTime.h"
#include "engine/base/Json.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

using klondike::DesktopLocalNotifications;

namespace {

class DesktopLocalNotificationsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Clock::SetFixed(engine::DateTime::FromCivil(2027, 5, 10, 12, 0), 120); }
    void TearDown() override { engine::Clock::UseSystemClock(); }

    // Parses the file afresh at each call, so a result held from before a change does not show
    // that change.
    engine::Json File() const
    {
        std::ifstream in(folder.Path() / DesktopLocalNotifications::FileName);
        return engine::Json::parse(in);
    }
    std::vector<int32_t> PendingIds() const
    {
        std::vector<int32_t> ids;
        // Held in a local because the loop below refers into it; looping over File()["Pending"]
        // directly would leave the reference pointing into a destroyed temporary.
        const engine::Json file = File();
        for (const engine::Json& entry : file["Pending"])
            ids.push_back(entry["Id"].get<int32_t>());
        return ids;
    }

    testing_support::TempFolder folder;
};

// 2027-05-12 19:05 UTC.
constexpr int64_t Due = 1810148700000;

TEST_F(DesktopLocalNotificationsTest, ThePendingSetIsWrittenWithItsChannelAndTimes)
{
    DesktopLocalNotifications notifications({folder.Path()});
    notifications.CreateChannel("Reminders", "Every few days");
    notifications.ScheduleNotification(1, "Solitaire", "Come back", Due);
    const engine::Json file = File();
    EXPECT_EQ(file["Channel"]["Name"], "Reminders");
    EXPECT_EQ(file["Channel"]["Description"], "Every few days");
    ASSERT_EQ(file["Pending"].size(), 1u);
    const engine::Json& entry = file["Pending"][0];
    EXPECT_EQ(entry["Id"], 1);
    EXPECT_EQ(entry["Due"], "2027-05-12T19:05:00.000Z");
    EXPECT_EQ(entry["Local"], "2027-05-12T21:05:00.000") << "the game's clock is UTC+2 here";
    EXPECT_EQ(entry["Channel"], "Reminders");
    EXPECT_EQ(entry["Title"], "Solitaire");
    EXPECT_EQ(entry["Text"], "Come back");
}

TEST_F(DesktopLocalNotificationsTest, AnIdAlreadyPendingIsReplacedAndACancelRemovesOnlyItsIds)
{
    DesktopLocalNotifications notifications({folder.Path()});
    for (int32_t id : {1, 2, 3})
        notifications.ScheduleNotification(id, "t", "first", Due);
    // Replacing moves the entry to the end of the list: 1, 2, 3 becomes 1, 3, 2.
    notifications.ScheduleNotification(2, "t", "again", Due + 1000);
    EXPECT_EQ(PendingIds(), (std::vector<int32_t>{1, 3, 2}));
    EXPECT_EQ(File()["Pending"][2]["Text"], "again");
    // 7 was never scheduled; an unknown id is ignored and does not keep 2 from being removed.
    notifications.UnscheduleNotifications({2, 7});
    EXPECT_EQ(PendingIds(), (std::vector<int32_t>{1, 3}));
    notifications.UnscheduleNotifications({1, 3});
    EXPECT_TRUE(File()["Pending"].empty());
}

TEST_F(DesktopLocalNotificationsTest, TheSetOutlivesTheProcessSoTheNextCancelReachesIt)
{
    {
        DesktopLocalNotifications first({folder.Path()});
        first.CreateChannel("Reminders", "d");
        first.ScheduleNotification(4, "t", "x", Due);
    }
    // The first object is already destroyed, so these entries can come only from the file.
    DesktopLocalNotifications next({folder.Path()});
    ASSERT_EQ(next.Pending().size(), 1u);
    EXPECT_EQ(next.Pending()[0].Id, 4);
    EXPECT_EQ(next.Pending()[0].Timestamp, Due);
    EXPECT_EQ(next.Pending()[0].Channel, "Reminders");
    next.UnscheduleNotifications({4});
    EXPECT_TRUE(File()["Pending"].empty());
}

TEST_F(DesktopLocalNotificationsTest, AnUnreadableFileIsLoggedAndTakenAsEmpty)
{
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // file is read.
    std::ofstream(folder.Path() / DesktopLocalNotifications::FileName) << "{not json";
    testing_support::LogCapture log;
    DesktopLocalNotifications notifications({folder.Path()});
    EXPECT_TRUE(notifications.Pending().empty());
    EXPECT_TRUE(log.HasErrorContaining("cannot be read"));
    // The broken text does not block later writes: the file parses again and holds the new entry
    // alone.
    notifications.ScheduleNotification(1, "t", "x", Due);
    EXPECT_EQ(PendingIds(), (std::vector<int32_t>{1}));
}

} // namespace
