#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The languages the device may report. Unknown stands for any other (and for none reported).
enum class SystemLanguage : int32_t {
    Unknown = 0,
    Arabic,
    Bulgarian,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    Slovak,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
};

// "German" for German, "Unknown" for Unknown.
std::string_view LanguageName(SystemLanguage language);
// The language of a locale tag: "de", "de-AT", "de_DE", "de_DE.UTF-8" and "DE" are all German.
SystemLanguage LanguageFromTag(std::string_view tag);

// What the device tells about itself.
class SystemInfo {
public:
    // The system language: the --lang override when set, else the first of the user's preferred locales
    // (read once per process).
    static SystemLanguage Language();
    // --lang TAG; none goes back to the device's language.
    static void SetLanguageOverride(std::optional<std::string> tag);

    // An identifier of this installation: a random id made on first use and kept in the main settings
    // store under DeviceIdKey, so it stays the same across runs. It does not use the game's random
    // generator, so a seeded run draws the same numbers whether or not the id existed before.
    static constexpr const char* DeviceIdKey = "DeviceUniqueIdentifier";
    static std::string DeviceUniqueIdentifier();
};

} // namespace engine
