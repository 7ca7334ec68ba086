#pragma once

#include "data/SingletonConfig.h"

#include "engine/base/Json.h"

#include <string>
#include <string_view>
#include <vector>

namespace klondike {

// The share sheet's title, the store link appended to every shared text, and the apps to offer first
// ("Configs/SharingConfig").
struct SharingConfig : SingletonConfig<SharingConfig> {
    static constexpr std::string_view TypeName = "SharingConfig";
    static constexpr std::string_view ResourcePath = "Configs/SharingConfig";

    std::string ComposerTitle = "Share Via";      // shown as it stands, not localized
    std::string AppLink;                          // appended after two line breaks when not empty
    std::vector<std::string> PriorityAndroidApps; // Android package ids, most preferred first

    static const SharingConfig* Config() { return LoadOrGet(ResourcePath); }
};

ENGINE_JSON_RECORD(SharingConfig, ComposerTitle, AppLink, PriorityAndroidApps)

} // namespace klondike
