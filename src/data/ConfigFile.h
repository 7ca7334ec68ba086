#pragma once

#include "engine/base/Json.h"
#include "engine/base/Result.h"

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
struct Parsed {
    T Record;
    std::vector<std::string> Unread; // "<place>: <what>" for each value that was not taken
};

// The values of `file` that `echo` (the record read from it, written back) does not hold, as
// "<place>: <what>" lines. Keys of the record that the file leaves out are not listed: they keep their
// defaults on purpose.
std::vector<std::string> UnreadValues(const engine::Json& file, const engine::Json& echo);

// The record of the text; a failure when the text is not a JSON object.
template <class T>
engine::Result<Parsed<T>> Parse(std::string_view text)
{
    const engine::Result<engine::Json> json = engine::ParseJson(text);
    if (!json)
        return engine::Failure(json.error());
    if (!json->is_object())
        return engine::Failure("the text is not a JSON object");
    Parsed<T> parsed{};
    from_json(json.value(), parsed.Record);
    engine::Json echo;
    to_json(echo, parsed.Record);
    parsed.Unread = UnreadValues(json.value(), echo);
    return parsed;
}

} // namespace ConfigFile
} // namespace klondike
