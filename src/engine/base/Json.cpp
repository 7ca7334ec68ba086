#include "engine/base/Json.h"

#include "engine/base/compat/CharConv.h"

#include <array>
#include <cmath>

namespace engine {

std::string FormatFloat(float value)
{
    if (!std::isfinite(value))
        return "0"; // JSON has no infinities or NaN; callers validate such values before storing them.
    std::array<char, 32> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    (void)ec; // 32 characters always hold a float
    return std::string(buffer.data(), end);
}

namespace {

void Dump(const Json& value, std::string& out)
{
    switch (value.type()) {
    case Json::value_t::object: {
        out += '{';
        bool first = true;
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (!first)
                out += ',';
            first = false;
            out += Json(it.key()).dump();
            out += ':';
            Dump(it.value(), out);
        }
        out += '}';
        break;
    }
    case Json::value_t::array: {
        out += '[';
        for (size_t i = 0; i < value.size(); ++i) {
            if (i > 0)
                out += ',';
            Dump(value[i], out);
        }
        out += ']';
        break;
    }
    case Json::value_t::number_float:
        out += FormatFloat(static_cast<float>(value.get<double>()));
        break;
    default:
        out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
        break;
    }
}

} // namespace

std::string DumpCompact(const Json& value)
{
    std::string out;
    Dump(value, out);
    return out;
}

Result<Json> ParseJson(std::string_view text)
{
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) { // a syntax error, or a number too large (1e400)
        return Failure(e.what());
    }
}

} // namespace engine
