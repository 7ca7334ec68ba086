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

} // namespace klondike::StoredRecord
