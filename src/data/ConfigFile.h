#pragma once

#include "engine/base/Json.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace klondike {

// Reading of a configuration file (a JSON object) into its record type T (a plain record with
// ENGINE_JSON_RECORD). Reading is lenient like every record of the game; on top of that the result names
// every value of the file that did not reach the record (an unknown or misspelt key, a value of the wrong
// JSON type, a number out of the field's range), which the start-up check reports.
namespace ConfigFile {

template <class T>
struct Result {
    std::optional<T> Record;         // none when the text is not a JSON object
    std::string Error;               // why there is no record
    std::vector<std::string> Unread; // "<place>: <what>" for each value that was not taken
};

// The values of `file` that `echo` (the record read from it, written back) does not hold, as
// "<place>: <what>" lines. Keys of the record that the file leaves out are not listed: they keep their
// defaults on purpose.
std::vector<std::string> UnreadValues(const engine::Json& file, const engine::Json& echo);

template <class T>
Result<T> Parse(std::string_view text)
{
    Result<T> result;
    std::optional<engine::Json> json = engine::ParseJson(text, &result.Error);
    if (!json)
        return result;
    if (!json->is_object()) {
        result.Error = "the text is not a JSON object";
        return result;
    }
    T record{};
    from_json(*json, record);
    engine::Json echo;
    to_json(echo, record);
    result.Unread = UnreadValues(*json, echo);
    result.Record = std::move(record);
    return result;
}

} // namespace ConfigFile
} // namespace klondike
