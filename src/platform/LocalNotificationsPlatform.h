#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace klondike {

// The device's local notifications as the game uses them: one channel, notifications posted at a given
// time under an id (also when the game is not running), and cancelled by id. Nothing is reported back.
// Main thread only.
class LocalNotificationsPlatform {
public:
    virtual ~LocalNotificationsPlatform() = default;

    // Afterwards a channel with this name and description exists (created, or updated when it exists).
    virtual void CreateChannel(const std::string& name, const std::string& description) = 0;
    // Posts a notification with this title and text at timestamp (ms since 1970-01-01 00:00 UTC) under the
    // id; one already pending under that id is replaced.
    virtual void ScheduleNotification(int32_t notificationId, const std::string& title, const std::string& text,
        int64_t timestamp) = 0;
    // Cancels the pending notifications with these ids; ids with none pending are passed over.
    virtual void UnscheduleNotifications(const std::vector<int32_t>& notificationIds) = 0;
    // Posts a test notification at once.
    virtual void SendTestNotification() = 0;
};

// What the platform's notifications get from the game.
struct LocalNotificationsSettings {
    // The game's data folder; empty while the game keeps its data in memory.
    std::filesystem::path dataFolder;
};

// The local notifications of the platform this build is for.
std::unique_ptr<LocalNotificationsPlatform> CreatePlatformLocalNotifications(LocalNotificationsSettings settings);

} // namespace klondike
