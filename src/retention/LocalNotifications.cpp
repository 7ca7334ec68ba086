#include "retention/LocalNotifications.h"

#include "platform/LocalNotificationsPlatform.h"
#include "retention/DateTimeHelper.h"
#include "retention/LocalNotificationsConfig.h"
#include "ui/Localization.h"

#include "engine/app/Application.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>

namespace klondike {
namespace {

struct NotificationsState {
    int32_t preferredHour = 0;
    std::unique_ptr<LocalNotificationsPlatform> platform;
};

NotificationsState& State()
{
    static NotificationsState state;
    return state;
}

// 24 counters, none negative: a shorter list is padded with zeros, a longer one cut, as the hours it
// would count are 0 to 23 and nothing else.
void RepairCounters(std::vector<int32_t>& counters)
{
    if (!counters.empty() && counters.size() != LocalNotifications::HoursPerDay)
        engine::Log::Error(fmt::format("Notifications: the stored hour counts hold {} entries, not {}; brought to {}",
            counters.size(), LocalNotifications::HoursPerDay, LocalNotifications::HoursPerDay));
    counters.resize(LocalNotifications::HoursPerDay, 0);
    for (int32_t& count : counters)
        count = std::max(count, 0);
}

int32_t PickPreferredHour(const std::vector<int32_t>& counters, int32_t currentHour)
{
    int32_t best = -1;
    for (int32_t hour = 0; hour < static_cast<int32_t>(counters.size()); ++hour) {
        const int32_t count = counters[static_cast<size_t>(hour)];
        if (count >= LocalNotifications::MinVisitTimesForPreferredHour
            && (best < 0 || count > counters[static_cast<size_t>(best)]))
            best = hour;
    }
    return best < 0 ? currentHour : best;
}

} // namespace

DataHolder<LocalNotifications::Data>& LocalNotifications::Holder()
{
    static DataHolder<Data> holder{std::string(PrefsTag)};
    return holder;
}

LocalNotificationsPlatform& LocalNotifications::Platform()
{
    NotificationsState& state = State();
    if (!state.platform) {
        const engine::Application* application = engine::Application::Current();
        state.platform = CreatePlatformLocalNotifications({application ? application->DataFolder() : std::filesystem::path()});
    }
    return *state.platform;
}

void LocalNotifications::SetPlatform(std::unique_ptr<LocalNotificationsPlatform> platform)
{
    State().platform = std::move(platform);
}

void LocalNotifications::Reset()
{
    State() = {};
    Holder().Forget();
}

int32_t LocalNotifications::PreferredHour() { return State().preferredHour; }

void LocalNotifications::Init()
{
    CreateOrUpdateChannel();
    UpdatePreferredHour();
    CancelOldNotifications();
    ScheduleNotifications();
}

void LocalNotifications::SendTestNotification()
{
    Platform().SendTestNotification();
}

void LocalNotifications::CreateOrUpdateChannel()
{
    if (const LocalNotificationsConfig* config = LocalNotificationsConfig::Config())
        Platform().CreateChannel(config->ChannelName, config->ChannelDescription);
}

void LocalNotifications::UpdatePreferredHour()
{
    const int32_t hour = engine::Clock::LocalNow().Hour();
    Data& data = Holder().D();
    RepairCounters(data.HoursVisitCounters);
    ++data.HoursVisitCounters[static_cast<size_t>(hour)];
    State().preferredHour = PickPreferredHour(data.HoursVisitCounters, hour);
    engine::Log::Info(fmt::format("Notifications: Preferred Hour is {}", State().preferredHour));
    Holder().SaveOnDisk();
}

void LocalNotifications::CancelOldNotifications()
{
    std::vector<int32_t> ids = Holder().D().ScheduledNotificationIds;
    for (int32_t id = 1; id <= static_cast<int32_t>(ScheduleDaysInAdvance.size()); ++id)
        if (std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    Platform().UnscheduleNotifications(ids);
    Holder().M([](Data& d) { d.ScheduledNotificationIds.clear(); });
}

void LocalNotifications::ScheduleNotifications()
{
    const LocalNotificationsConfig* config = LocalNotificationsConfig::Config();
    if (!config || config->Messages.empty())
        return;
    const std::string title = Localization::Get(config->MessageTitle);
    // Local values count wall-clock time, so adding days to one keeps its hour across a daylight-saving
    // change; each reminder is turned into UTC with the offset of its own day.
    const engine::DateTime today = engine::Clock::LocalNow().Date();
    size_t message = 0;
    for (size_t i = 0; i < ScheduleDaysInAdvance.size(); ++i) {
        const engine::DateTime local = today.AddDays(ScheduleDaysInAdvance[i])
                                           .AddHours(State().preferredHour)
                                           .AddMinutes(engine::Random::Range(0, RandomMinutes));
        const std::string text = Localization::Get(config->Messages[message]);
        const int32_t id = static_cast<int32_t>(i) + 1;
        engine::Log::Info(fmt::format("Notifications: Scheduled ({}) on {}", id, local.ToString()));
        Platform().ScheduleNotification(id, title, text, DateTimeHelper::ToUnixTimestamp(engine::Clock::ToUtc(local)));
        Holder().D().ScheduledNotificationIds.push_back(id);
        message = (message + 1) % config->Messages.size();
    }
    Holder().SaveOnDisk();
}

} // namespace klondike
