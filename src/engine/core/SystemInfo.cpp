#include "engine/core/SystemInfo.h"

#include "engine/base/SettingsStore.h"

#include <SDL_locale.h>
#include <SDL_stdinc.h>

#include <array>
#include <cctype>
#include <mutex>
#include <random>
#include <utility>

#include <fmt/format.h>

namespace engine {
namespace {

struct LanguageEntry {
    SystemLanguage language;
    std::string_view name;
    std::string_view code; // ISO 639-1
};

constexpr std::array<LanguageEntry, 30> Languages{{
    {SystemLanguage::Unknown, "Unknown", ""},
    {SystemLanguage::Arabic, "Arabic", "ar"},
    {SystemLanguage::Bulgarian, "Bulgarian", "bg"},
    {SystemLanguage::Chinese, "Chinese", "zh"},
    {SystemLanguage::Czech, "Czech", "cs"},
    {SystemLanguage::Danish, "Danish", "da"},
    {SystemLanguage::Dutch, "Dutch", "nl"},
    {SystemLanguage::English, "English", "en"},
    {SystemLanguage::Finnish, "Finnish", "fi"},
    {SystemLanguage::French, "French", "fr"},
    {SystemLanguage::German, "German", "de"},
    {SystemLanguage::Greek, "Greek", "el"},
    {SystemLanguage::Hebrew, "Hebrew", "he"},
    {SystemLanguage::Hungarian, "Hungarian", "hu"},
    {SystemLanguage::Indonesian, "Indonesian", "id"},
    {SystemLanguage::Italian, "Italian", "it"},
    {SystemLanguage::Japanese, "Japanese", "ja"},
    {SystemLanguage::Korean, "Korean", "ko"},
    {SystemLanguage::Norwegian, "Norwegian", "no"},
    {SystemLanguage::Polish, "Polish", "pl"},
    {SystemLanguage::Portuguese, "Portuguese", "pt"},
    {SystemLanguage::Romanian, "Romanian", "ro"},
    {SystemLanguage::Russian, "Russian", "ru"},
    {SystemLanguage::Slovak, "Slovak", "sk"},
    {SystemLanguage::Spanish, "Spanish", "es"},
    {SystemLanguage::Swedish, "Swedish", "sv"},
    {SystemLanguage::Thai, "Thai", "th"},
    {SystemLanguage::Turkish, "Turkish", "tr"},
    {SystemLanguage::Ukrainian, "Ukrainian", "uk"},
    {SystemLanguage::Vietnamese, "Vietnamese", "vi"},
}};

// Other codes in use for the same languages.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 3> Aliases{{
    {"iw", SystemLanguage::Hebrew},     // the code Android long reported
    {"in", SystemLanguage::Indonesian}, // likewise
    {"nb", SystemLanguage::Norwegian},  // Bokmål
}};

struct LanguageState {
    std::mutex mutex;
    std::optional<std::string> overrideTag;
    std::optional<SystemLanguage> deviceLanguage; // read once
};

LanguageState& TheLanguageState()
{
    static LanguageState state;
    return state;
}

SystemLanguage ReadDeviceLanguage()
{
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales)
        return SystemLanguage::Unknown;
    const SystemLanguage language = locales[0].language ? LanguageFromTag(locales[0].language) : SystemLanguage::Unknown;
    SDL_free(locales);
    return language;
}

} // namespace

std::string_view LanguageName(SystemLanguage language)
{
    for (const LanguageEntry& entry : Languages)
        if (entry.language == language)
            return entry.name;
    return "Unknown";
}

SystemLanguage LanguageFromTag(std::string_view tag)
{
    // The language part ends at the first separator of region, script or encoding.
    std::string code;
    for (char c : tag) {
        if (c == '-' || c == '_' || c == '.' || c == '@')
            break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (code.empty())
        return SystemLanguage::Unknown;
    for (const LanguageEntry& entry : Languages)
        if (entry.code == code)
            return entry.language;
    for (const auto& [alias, language] : Aliases)
        if (alias == code)
            return language;
    return SystemLanguage::Unknown;
}

SystemLanguage SystemInfo::Language()
{
    LanguageState& s = TheLanguageState();
    std::lock_guard lock(s.mutex);
    if (s.overrideTag)
        return LanguageFromTag(*s.overrideTag);
    if (!s.deviceLanguage)
        s.deviceLanguage = ReadDeviceLanguage();
    return *s.deviceLanguage;
}

void SystemInfo::SetLanguageOverride(std::optional<std::string> tag)
{
    LanguageState& s = TheLanguageState();
    std::lock_guard lock(s.mutex);
    s.overrideTag = std::move(tag);
}

std::string SystemInfo::DeviceUniqueIdentifier()
{
    SettingsStore& store = SettingsStore::Main();
    if (std::optional<std::string> stored = store.GetString(DeviceIdKey); stored && !stored->empty())
        return *stored;
    std::random_device entropy;
    std::uniform_int_distribution<uint32_t> word;
    std::string id;
    for (int i = 0; i < 4; ++i)
        id += fmt::format("{:08x}", word(entropy));
    store.SetString(DeviceIdKey, id);
    return id;
}

} // namespace engine
