#include "data/ConfigFile.h"

#include <fmt/format.h>

namespace klondike::ConfigFile {
namespace {

std::string Place(const std::string& parent, const std::string& key)
{
    return parent.empty() ? key : parent + "." + key;
}

std::string Shortened(std::string text)
{
    if (text.size() > 40) {
        text.resize(37);
        text += "...";
    }
    return text;
}

// A value of the record, floats in their shortest float form.
std::string Shown(const engine::Json& value)
{
    return Shortened(engine::DumpCompact(value));
}

// A value of the file as it is written there: 1e+40, not the float it becomes.
std::string ShownAsWritten(const engine::Json& value)
{
    return Shortened(value.dump(-1, ' ', false, engine::Json::error_handler_t::replace));
}

bool SameNumber(const engine::Json& file, const engine::Json& echo)
{
    if (echo.is_number_float()) // a float field: the file's number as the float it becomes
        return static_cast<float>(file.get<double>()) == static_cast<float>(echo.get<double>());
    if (file.is_number_float()) // 3.0 for an integer field is fine, 3.5 is not
        return file.get<double>() == echo.get<double>();
    return file.dump() == echo.dump();
}

void Compare(const engine::Json& file, const engine::Json& echo, const std::string& place, std::vector<std::string>& out)
{
    if (file.is_object()) {
        if (!echo.is_object()) {
            out.push_back(fmt::format("{}: an object where none is expected", place));
            return;
        }
        for (auto it = file.begin(); it != file.end(); ++it) {
            const std::string child = Place(place, it.key());
            auto found = echo.find(it.key());
            if (found == echo.end())
                out.push_back(fmt::format("{}: unknown key", child));
            else
                Compare(it.value(), *found, child, out);
        }
        return;
    }
    if (file.is_array()) {
        if (!echo.is_array() || echo.size() != file.size()) {
            out.push_back(fmt::format("{}: the list was not read (an entry of the wrong type?)", place));
            return;
        }
        for (size_t i = 0; i < file.size(); ++i)
            Compare(file[i], echo[i], fmt::format("{}[{}]", place, i), out);
        return;
    }
    if (file.is_number() && echo.is_number()) {
        if (!SameNumber(file, echo))
            out.push_back(fmt::format("{}: {} was read as {}", place, ShownAsWritten(file), Shown(echo)));
        return;
    }
    if (file != echo)
        out.push_back(fmt::format("{}: {} is of the wrong type (kept {})", place, ShownAsWritten(file), Shown(echo)));
}

} // namespace

std::vector<std::string> UnreadValues(const engine::Json& file, const engine::Json& echo)
{
    std::vector<std::string> out;
    Compare(file, echo, "", out);
    return out;
}

} // namespace klondike::ConfigFile
