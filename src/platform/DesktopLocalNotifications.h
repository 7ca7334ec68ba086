#pragma once

#include "platform/LocalNotificationsPlatform.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace klondike {

// The local notifications of a desktop build, which has nothing to post them on: the pending set is kept
// in notifications.json in the data folder, rewritten whole after every change, so a player or a test can
// see what a phone would show and when:
//
//     {"Channel":{"Name":"Reminders","Description":"..."},
//      "Pending":[{"Id":1,"Due":"2027-03-22T20:07:00.000Z","Local":"2027-03-22T21:07:00.000",
//                  "Channel":"Reminders","Title":"...","Text":"..."}, ...]}
//
// "Due" is the UTC time, "Local" the same moment on the game's clock. The set survives the process, as a
// phone's does: a new instance reads the file back, so the next start's cancel reaches what the last one
// scheduled. A file that cannot be read is logged and taken as an empty set. Without a data folder the
// set is kept in memory only. A test notification goes to the log.
class DesktopLocalNotifications : public LocalNotificationsPlatform {
public:
    static constexpr std::string_view FileName = "notifications.json";

    struct Notification {
        int32_t Id = 0;
        int64_t Timestamp = 0; // ms since 1970-01-01 00:00 UTC
        std::string Channel;
        std::string Title;
        std::string Text;
    };

    explicit DesktopLocalNotifications(LocalNotificationsSettings settings);

    void CreateChannel(const std::string& name, const std::string& description) override;
    void ScheduleNotification(int32_t notificationId, const std::string& title, const std::string& text,
        int64_t timestamp) override;
    void UnscheduleNotifications(const std::vector<int32_t>& notificationIds) override;
    void SendTestNotification() override;

    // In the order scheduled.
    const std::vector<Notification>& Pending() const { return pending; }
    // Empty without a data folder.
    std::filesystem::path File() const;

private:
    void Load();
    void Write() const;

    LocalNotificationsSettings settings;
    std::string channelName;
    std::string channelDescription;
    std::vector<Notification> pending;
};

} // namespace klondike
