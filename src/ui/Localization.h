#pragma once

#include "engine/base/Json.h"
#include "engine/core/SystemInfo.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace klondike {

// Every text the player sees is looked up by a tag ("hud_moves") in the table of the process's language,
// with English as the fallback for tags that language lacks and the tag itself when no table has it. The
// tables are the text assets "Localization/<en|de|ru>/localization" ({"Tags":[{"Tag":..,"Text":..},..]}).
// The language is chosen once per process: the first Get (or LoadDefault) loads the system language
// (engine::SystemInfo::Language(): the device's preferred locale, or --lang); a later Load with another
// language does nothing.
//
// A damaged table is logged and read as far as it goes: an unreadable file gives an empty table, an entry
// without a tag is skipped, and of a tag given twice the first text is kept. Main thread only.
class Localization {
public:
    using Table = std::unordered_map<std::string, std::string>;

    struct DataEntry {
        std::string Tag;
        std::string Text;
    };
    struct Data {
        std::vector<DataEntry> Tags;
    };

    // The text for the tag: of the chosen language, else English, else the tag itself.
    static std::string Get(std::string_view tag);

    // Loads the system language (LocalizationConfig's LangInEditor inside an editor); once per process.
    static void LoadDefault();
    // Loads the tables for that system language; does nothing once loaded.
    static void Load(engine::SystemLanguage lang);
    // "de" for German, "ru" for Russian, "en" for every other language.
    static std::string GetLangTag(engine::SystemLanguage lang);
    // Replaces data with the table of that language tag; false when there is no such file (data empty).
    static bool LoadData(const std::string& langTag, Table& data);

    // The table in a file's text, added to data in file order. Returns the faults found, one line each
    // (empty for a sound file); what could be read is in data either way.
    static std::vector<std::string> ReadTable(std::string_view text, Table& data);
    // The resource path of a language's table: "Localization/<langTag>/localization".
    static std::string TablePath(std::string_view langTag);

    static bool IsLoaded();
    // The language tag of the loaded table ("en" until loaded).
    static const std::string& CurrentLangTag();
    // Forgets the loaded tables, so the next lookup loads again as in a new process (tests).
    static void Unload();
};

ENGINE_JSON_RECORD(Localization::DataEntry, Tag, Text)
ENGINE_JSON_RECORD(Localization::Data, Tags)

} // namespace klondike
