/*
 * Holds the pending set and the channel in memory and mirrors them to one JSON file. The
 * constructor reads that file once through FromJson; after that memory leads, and CreateChannel,
 * ScheduleNotification and UnscheduleNotifications each change it and then call Write, which puts
 * out the whole state through ToJson. An entry that Load passed over is therefore gone from the
 * file after the next change. Without a data folder File gives an empty path, at which both Load
 * and Write return early.
 */
#include "platform/DesktopLocalNotifications.h"

#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

namespace klondike {
namespace {

// Due and Local come from the same timestamp, but FromJson reads only Due back; Local is there for
// whoever opens the file.
engine::Json ToJson(const DesktopLocalNotifications::Notification& n)
{
    const engine::DateTime due = engine::DateTime::FromUnixMilliseconds(n.Timestamp, engine::DateTimeKind::Utc);
    engine::Json entry = engine::Json::object();
    entry["Id"] = n.Id;
    entry["Due"] = due.ToIso8601();
    entry["Local"] = engine::Clock::ToLocal(due).ToIso8601();
    entry["Channel"] = n.Channel;
    entry["Title"] = n.Title;
    entry["Text"] = n.Text;
    return entry;
}

// An entry as written by ToJson; none for one that lacks its id or a readable due time.
std::optional<DesktopLocalNotifications::Notification> FromJson(const engine::Json& entry)
{
    // The order of the tests matters: a key is looked up only once contains has found it, and its
    // type is checked before get is called.
    if (!entry.is_object() || !entry.contains("Id") || !entry["Id"].is_number_integer() || !entry.contains("Due")
        || !entry["Due"].is_string())
        return std::nullopt;
    const std::optional<engine::DateTime> due = engine::DateTime::ParseIso8601(entry["Due"].get<std::string>());
    if (!due)
        return std::nullopt;
    // A missing or non-string text becomes an empty string, so it does not cost the entry, unlike
    // a bad id or due time.
    const auto text = [&entry](const char* key) {
        return entry.contains(key) && entry[key].is_string() ? entry[key].get<std::string>() : std::string();
    };
    return DesktopLocalNotifications::Notification{
        entry["Id"].get<int32_t>(), due->UnixMilliseconds(), text("Channel"), text("Title"), text("Text")};
}

} // namespace

DesktopLocalNotifications::DesktopLocalNotifications(LocalNotificationsSettings value) : settings(std::move(value))
{
    Load();
}

std::filesystem::path DesktopLocalNotifications::File() const
{
    return settings.dataFolder.empty() ? std::filesystem::path() : settings.dataFolder / FileName;
}

void DesktopLocalNotifications::CreateChannel(const std::string& name, const std::string& description)
{
    channelName = name;
    channelDescription = description;
    Write();
}

void DesktopLocalNotifications::ScheduleNotification(
    int32_t notificationId, const std::string& title, const std::string& text, int64_t timestamp)
{
    // Erasing first keeps ids unique. The replacement goes to the end: with 1 and 2 pending,
    // scheduling 1 again leaves the order 2, 1.
    std::erase_if(pending, [notificationId](const Notification& n) { return n.Id == notificationId; });
    // The entry takes the channel name of this moment, so CreateChannel has to come first; a later
    // rename leaves entries already pending under the old name.
    pending.push_back({notificationId, timestamp, channelName, title, text});
    Write();
}

void DesktopLocalNotifications::UnscheduleNotifications(const std::vector<int32_t>& notificationIds)
{
    std::erase_if(pending, [&notificationIds](const Notification& n) {
        return std::find(notificationIds.begin(), notificationIds.end(), n.Id) != notificationIds.end();
    });
    Write();
}

void DesktopLocalNotifications::SendTestNotification()
{
    engine::Log::Info(fmt::format("Notifications: test notification posted on the channel \"{}\"", channelName));
}

void DesktopLocalNotifications::Load()
{
    const std::filesystem::path file = File();
    std::error_code error;
    // With an error code exists does not throw; if the check itself fails it gives false, and the
    // start goes on as with no file.
    if (file.empty() || !std::filesystem::exists(file, error))
        return;
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const engine::Result<engine::Json> json = engine::ParseJson(text);
    if (!json || !json->is_object()) {
        engine::Log::Error(fmt::format("Notifications: {} cannot be read; no notification is taken as pending", file.string()));
        return;
    }
    if (const auto channel = json->find("Channel"); channel != json->end() && channel->is_object()) {
        channelName = channel->value("Name", std::string());
        channelDescription = channel->value("Description", std::string());
    }
    if (const auto list = json->find("Pending"); list != json->end() && list->is_array())
        for (const engine::Json& entry : *list)
            if (const std::optional<Notification> notification = FromJson(entry))
                pending.push_back(*notification);
}

void DesktopLocalNotifications::Write() const
{
    const std::filesystem::path file = File();
    if (file.empty())
        return;
    engine::Json json = engine::Json::object();
    json["Channel"] = engine::Json{{"Name", channelName}, {"Description", channelDescription}};
    json["Pending"] = engine::Json::array();
    for (const Notification& n : pending)
        json["Pending"].push_back(ToJson(n));

    // Through a temporary file and a rename, so a reader never sees half a file.
    std::error_code error;
    // The error is not looked at here: a folder that could not be made shows up when the temporary
    // file is opened.
    std::filesystem::create_directories(settings.dataFolder, error);
    // It lies beside the real file, so the rename stays within one folder.
    const std::filesystem::path temporary = file.string() + ".tmp";
    {
        // The inner block ends the stream's life, so the file is flushed and closed before it is
        // renamed.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << engine::DumpCompact(json);
        if (!out) {
            engine::Log::Error(fmt::format("Notifications: cannot write {}", temporary.string()));
            return;
        }
    }
    // Replaces the file of the previous write. If that fails, memory still has the change, and the
    // next Write puts it out again with the rest.
    std::filesystem::rename(temporary, file, error);
    if (error)
        engine::Log::Error(fmt::format("Notifications: cannot write {}: {}", file.string(), error.message()));
}

std::unique_ptr<LocalNotificationsPlatform> CreatePlatformLocalNotifications(LocalNotificationsSettings settings)
{
    return std::make_unique<DesktopLocalNotifications>(std::move(settings));
}

} // namespace klondike
