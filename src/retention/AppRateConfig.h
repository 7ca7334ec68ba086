#pragma once

#include "data/SingletonConfig.h"

#include "engine/base/Json.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace klondike {

// The rating prompt's counts and texts ("Configs/AppRateConfig"). Counts are won rounds passed before the
// question comes; the nine texts are localization tags.
struct AppRateConfig : SingletonConfig<AppRateConfig> {
    static constexpr std::string_view TypeName = "AppRateConfig";
    static constexpr std::string_view ResourcePath = "Configs/AppRateConfig";

    int32_t DefaultAttemptsSkip = 8; // occasions passed before the first question and after each question
    int32_t AttemptsIfNotEnjoy = 15; // occasions passed after "not enjoying, not rating"
    int32_t AttemptsIfEnjoy = 10;    // occasions passed after "enjoying, not rating"
    std::string FirstText;           // does the player enjoy the game?
    std::string FirstButtonYes;
    std::string FirstButtonNo;
    std::string SecondYesText;       // after yes: an invitation to rate
    std::string SecondYesButtonYes;
    std::string SecondYesButtonNo;
    std::string SecondNoText;        // after no: again an invitation to rate
    std::string SecondNoButtonYes;
    std::string SecondNoButtonNo;

    static const AppRateConfig* Config() { return LoadOrGet(ResourcePath); }
};

ENGINE_JSON_RECORD(AppRateConfig, DefaultAttemptsSkip, AttemptsIfNotEnjoy, AttemptsIfEnjoy, FirstText, FirstButtonYes,
    FirstButtonNo, SecondYesText, SecondYesButtonYes, SecondYesButtonNo, SecondNoText, SecondNoButtonYes,
    SecondNoButtonNo)

} // namespace klondike
