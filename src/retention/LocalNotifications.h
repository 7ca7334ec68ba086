#pragma once

#include "data/DataHolder.h"

#include "engine/base/Json.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace klondike {

class LocalNotificationsPlatform;

// The reminders that bring the player back: at every start of the game scene, twelve notifications over
// the next forty days, each at the hour of day at which the player most often starts the game, with the
// texts of LocalNotificationsConfig in turn. The reminders of the previous start are cancelled first, so
// only one set is ever pending.
//
// The hour is learned from a count of starts per local hour (HoursVisitCounters): the hour with the most
// starts among those with at least MinVisitTimesForPreferredHour (the earliest on a tie), else the hour of
// this start. A stored count list that is not 24 long is brought to 24 (padded with zeros, or cut).
//
// Each reminder falls on a local calendar day (ScheduleDaysInAdvance days after today) at the preferred
// hour plus 0 to 29 random minutes of that day's own local time, so a daylight-saving change in between
// keeps the hour. The ids are 1 to 12 by position; ids 1 to 12 are cancelled before every new set, with
// whatever other ids the record names, so a lost or damaged record never leaves a second set pending.
// Main thread only.
class LocalNotifications {
public:
    static constexpr std::string_view PrefsTag = "LocalNotificationsPrefs";
    static constexpr int32_t MinVisitTimesForPreferredHour = 2;
    static constexpr int32_t HoursPerDay = 24;
    static constexpr int32_t RandomMinutes = 30; // a reminder comes 0 to 29 minutes past the hour
    static constexpr std::array<int32_t, 12> ScheduleDaysInAdvance{2, 4, 7, 10, 13, 16, 20, 24, 27, 30, 35, 40};

    struct Data {
        std::vector<int32_t> HoursVisitCounters;       // entry h: starts during local hour h
        std::vector<int32_t> ScheduledNotificationIds; // the ids now pending
    };

    // CreateOrUpdateChannel, UpdatePreferredHour, CancelOldNotifications, ScheduleNotifications.
    static void Init();
    static void SendTestNotification();

    static void CreateOrUpdateChannel();
    // Counts this start in its local hour, picks the preferred hour and stores the record (flushed).
    static void UpdatePreferredHour();
    static void CancelOldNotifications();
    // Schedules the twelve reminders and stores their ids (flushed); nothing without messages configured.
    static void ScheduleNotifications();

    // The hour of day (0 to 23) of this start's reminders.
    static int32_t PreferredHour();

    static DataHolder<Data>& Holder();
    // The platform's notifications over the application's data folder, unless SetPlatform gave others.
    static LocalNotificationsPlatform& Platform();
    static void SetPlatform(std::unique_ptr<LocalNotificationsPlatform> platform);
    // Back to the state of a fresh process: the platform dropped, the record forgotten (tests).
    static void Reset();
};

ENGINE_JSON_RECORD(LocalNotifications::Data, HoursVisitCounters, ScheduledNotificationIds)

} // namespace klondike
