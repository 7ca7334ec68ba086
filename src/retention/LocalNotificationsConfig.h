#pragma once

#include "data/SingletonConfig.h"

#include "engine/base/Json.h"

#include <string>
#include <string_view>
#include <vector>

namespace klondike {

// The reminder notifications' channel and texts ("Configs/LocalNotificationsConfig"). The channel's name
// and description are shown as they stand in the system settings; the title and messages are
// localization tags, the messages used in turn.
struct LocalNotificationsConfig : SingletonConfig<LocalNotificationsConfig> {
    static constexpr std::string_view TypeName = "LocalNotificationsConfig";
    static constexpr std::string_view ResourcePath = "Configs/LocalNotificationsConfig";

    std::string ChannelName = "Notifications";
    std::string ChannelDescription = "Common notifications from app.";
    std::string MessageTitle;          // tag of every notification's title
    std::vector<std::string> Messages; // tags of the texts

    static const LocalNotificationsConfig* Config() { return LoadOrGet(ResourcePath); }
};

ENGINE_JSON_RECORD(LocalNotificationsConfig, ChannelName, ChannelDescription, MessageTitle, Messages)

} // namespace klondike
