#pragma once

#include "engine/base/Json.h"
#include "engine/base/SettingsStore.h"

#include <optional>
#include <string>
#include <string_view>

namespace klondike {

// Reading of the records that live as JSON text under a key of the settings store.
//
// Reading is lenient (a missing key or a value of the wrong JSON type keeps the field's default), so only
// text that is not a JSON object at all is refused. Such text is not thrown away: it is kept in the store
// under the key with ".bad" appended and logged, so a damaged record can still be recovered by hand.
namespace StoredRecord {

// The key under which unreadable text of `key` is kept.
std::string BadKey(std::string_view key);

// Keeps `text` under BadKey(key) and logs why it could not be read.
void KeepAside(engine::SettingsStore& store, std::string_view key, std::string_view text, std::string_view reason);

// The record stored under `key`; none when there is no entry, or when its text is unreadable (then the
// text is kept aside as above).
template <class T>
std::optional<T> Read(engine::SettingsStore& store, std::string_view key)
{
    const std::optional<std::string> text = store.GetString(key);
    if (!text)
        return std::nullopt;
    engine::Result<T> record = engine::RecordFromText<T>(*text);
    if (!record) {
        KeepAside(store, key, *text, record.error());
        return std::nullopt;
    }
    return std::move(record).value();
}

template <class T>
void Write(engine::SettingsStore& store, std::string_view key, const T& record)
{
    store.SetString(key, engine::RecordToText(record));
}

} // namespace StoredRecord
} // namespace klondike
