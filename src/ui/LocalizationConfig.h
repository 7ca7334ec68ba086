#pragma once

#include "data/SingletonConfig.h"

#include "engine/base/Json.h"
#include "engine/core/SystemInfo.h"

#include <string_view>

namespace klondike {

// Localization settings ("Configs/LocalizationConfig"): the system language assumed when the game runs
// inside an editor (this game never does; the device's language and --lang apply).
struct LocalizationConfig : SingletonConfig<LocalizationConfig> {
    static constexpr std::string_view TypeName = "LocalizationConfig";
    static constexpr std::string_view ResourcePath = "Configs/LocalizationConfig";

    engine::SystemLanguage LangInEditor = engine::SystemLanguage::English; // stored as its integer value

    static const LocalizationConfig* Config() { return LoadOrGet(ResourcePath); }
};

ENGINE_JSON_RECORD(LocalizationConfig, LangInEditor)

} // namespace klondike
