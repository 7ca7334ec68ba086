#include "ui/Localization.h"

#include "ui/LocalizationConfig.h"

#include "engine/base/Log.h"
#include "engine/core/AppServices.h"
#include "engine/core/Resources.h"

#include <fmt/format.h>

namespace klondike {
namespace {

struct State {
    Localization::Table currentLang;
    Localization::Table fallbackLang;
    bool loaded = false;
    std::string langTag = "en";
};

State& TheState()
{
    static State state;
    return state;
}

} // namespace

std::string Localization::Get(std::string_view tag)
{
    State& s = TheState();
    if (!s.loaded)
        LoadDefault();
    const std::string key(tag);
    if (auto it = s.currentLang.find(key); it != s.currentLang.end())
        return it->second;
    if (auto it = s.fallbackLang.find(key); it != s.fallbackLang.end())
        return it->second;
    return key;
}

void Localization::LoadDefault()
{
    State& s = TheState();
    if (s.loaded)
        return;
    if (engine::AppServices::IsEditor()) {
        const LocalizationConfig* config = LocalizationConfig::Config();
        Load(config ? config->LangInEditor : engine::SystemLanguage::English);
    } else {
        Load(engine::SystemInfo::Language());
    }
}

void Localization::Load(engine::SystemLanguage lang)
{
    State& s = TheState();
    if (s.loaded)
        return;
    // Marked before reading: a table that cannot be read is logged once, not retried on every lookup.
    s.loaded = true;
    s.langTag = GetLangTag(lang);
    engine::Log::Info(fmt::format("Load localization: {} [{}]", engine::LanguageName(lang), s.langTag));
    LoadData(s.langTag, s.currentLang);
    if (lang == engine::SystemLanguage::English)
        return;
    // Another language without texts of its own reads English twice; the copy spares a second read of the
    // file (and a second report of its faults).
    if (s.langTag == "en")
        s.fallbackLang = s.currentLang;
    else
        LoadData("en", s.fallbackLang);
}

std::string Localization::GetLangTag(engine::SystemLanguage lang)
{
    switch (lang) {
    case engine::SystemLanguage::German:
        return "de";
    case engine::SystemLanguage::Russian:
        return "ru";
    default:
        return "en";
    }
}

std::string Localization::TablePath(std::string_view langTag)
{
    return fmt::format("Localization/{}/localization", langTag);
}

bool Localization::LoadData(const std::string& langTag, Table& data)
{
    const std::string path = TablePath(langTag);
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    data = Table{};
    if (!text)
        return false;
    for (const std::string& fault : ReadTable(*text, data))
        engine::Log::Error(fmt::format("Localization {}: {}", path, fault));
    return true;
}

std::vector<std::string> Localization::ReadTable(std::string_view text, Table& data)
{
    std::vector<std::string> faults;
    const engine::Result<engine::Json> json = engine::ParseJson(text);
    if (!json) {
        faults.push_back("not JSON: " + json.error());
        return faults;
    }
    const engine::Json* entries = json->is_object() && json->contains("Tags") ? &json.value()["Tags"] : nullptr;
    if (!entries || !entries->is_array()) {
        faults.emplace_back("no \"Tags\" list");
        return faults;
    }
    for (size_t i = 0; i < entries->size(); ++i) {
        const engine::Json& item = (*entries)[i];
        DataEntry entry;
        from_json(item, entry);
        if (!item.is_object() || entry.Tag.empty()) {
            faults.push_back(fmt::format("entry {} has no tag", i));
            continue;
        }
        if (!data.emplace(entry.Tag, entry.Text).second)
            faults.push_back(fmt::format("tag \"{}\" is given twice; the first text is kept", entry.Tag));
    }
    return faults;
}

bool Localization::IsLoaded()
{
    return TheState().loaded;
}

const std::string& Localization::CurrentLangTag()
{
    return TheState().langTag;
}

void Localization::Unload()
{
    State& s = TheState();
    s.currentLang.clear();
    s.fallbackLang.clear();
    s.loaded = false;
    s.langTag = "en";
}

} // namespace klondike
