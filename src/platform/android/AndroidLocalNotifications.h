#pragma once

#include "platform/LocalNotificationsPlatform.h"

namespace klondike::android {

// The device's notifications through the app's Java class LocalNotificationsAndroidHelper, which keeps
// the channel, sets an alarm for each notification (kept across a restart of the device) and posts it when
// the alarm goes off, whether the game runs or not.
class AndroidLocalNotifications : public LocalNotificationsPlatform {
public:
    void CreateChannel(const std::string& name, const std::string& description) override;
    void ScheduleNotification(int32_t notificationId, const std::string& title, const std::string& text,
        int64_t timestamp) override;
    void UnscheduleNotifications(const std::vector<int32_t>& notificationIds) override;
    void SendTestNotification() override;
};

} // namespace klondike::android
