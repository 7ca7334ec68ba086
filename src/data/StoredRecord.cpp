#include "data/StoredRecord.h"

#include "engine/base/Log.h"

#include <fmt/format.h>

namespace klondike::StoredRecord {

std::string BadKey(std::string_view key)
{
    return std::string(key) + ".bad";
}

void KeepAside(engine::SettingsStore& store, std::string_view key, std::string_view text, std::string_view reason)
{
    const std::string badKey = BadKey(key);
    store.SetString(badKey, text);
    engine::Log::Error(fmt::format("Stored record \"{}\" cannot be read ({}); its text is kept under \"{}\" "
                                   "and a new record is used",
        key, reason, badKey));
}

std::optional<engine::Json> ReadObject(engine::SettingsStore& store, std::string_view key)
{
    const std::optional<std::string> text = store.GetString(key);
    if (!text)
        return std::nullopt;
    engine::Result<engine::Json> json = engine::ParseJson(*text);
    if (!json || !json->is_object()) {
        KeepAside(store, key, *text, json ? "the text is not a JSON object" : json.error());
        return std::nullopt;
    }
    return std::move(json).value();
}

void LogUnread(std::string_view key, const std::vector<std::string>& unread)
{
    for (const std::string& line : unread)
        engine::Log::Error(fmt::format("Stored record \"{}\": {}", key, line));
}

} // namespace klondike::StoredRecord
