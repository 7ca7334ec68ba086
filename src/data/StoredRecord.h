#pragma once

#include "data/ConfigFile.h"

#include "engine/base/Json.h"
#include "engine/base/SettingsStore.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace klondike {

// Reading of the records that live as JSON text under a key of the settings store.
//
// Reading is lenient (a missing key or a value of the wrong JSON type keeps the field's default, a number
// is clamped into its field's range), so only text that is not a JSON object at all is refused. Such text
// is not thrown away: it is kept in the store under the key with ".bad" appended and logged, so a damaged
// record can still be recovered by hand.
namespace StoredRecord {

// The key under which unreadable text of `key` is kept.
std::string BadKey(std::string_view key);

// Keeps `text` under BadKey(key) and logs why it could not be read.
void KeepAside(engine::SettingsStore& store, std::string_view key, std::string_view text, std::string_view reason);

// The text stored under `key` as a JSON object; none when there is no entry, or when its text is not a JSON
// object (then the text is kept aside as above).
std::optional<engine::Json> ReadObject(engine::SettingsStore& store, std::string_view key);

// Logs each "<place>: <what>" line of the record under `key` that did not read as written.
void LogUnread(std::string_view key, const std::vector<std::string>& unread);

// The record stored under `key`; none when there is no entry, or when its text is unreadable.
template <class T>
std::optional<T> Read(engine::SettingsStore& store, std::string_view key)
{
    const std::optional<engine::Json> json = ReadObject(store, key);
    if (!json)
        return std::nullopt;
    T record{};
    from_json(*json, record);
    return record;
}

// Read, and the damage of a readable text reported: `limit`, when given, brings the fields it knows into
// the range that makes sense for them (a count that cannot be negative), and each value of the text that
// the record does not hold as written (of the wrong type, out of range, changed by limit, an unknown key)
// is logged with its place in the record.
template <class T>
std::optional<T> ReadChecked(
    engine::SettingsStore& store, std::string_view key, const std::function<void(T&)>& limit = {})
{
    const std::optional<engine::Json> json = ReadObject(store, key);
    if (!json)
        return std::nullopt;
    T record{};
    from_json(*json, record);
    if (limit)
        limit(record);
    engine::Json echo;
    to_json(echo, record);
    LogUnread(key, ConfigFile::UnreadValues(*json, echo));
    return record;
}

template <class T>
void Write(engine::SettingsStore& store, std::string_view key, const T& record)
{
    store.SetString(key, engine::RecordToText(record));
}

} // namespace StoredRecord
} // namespace klondike
