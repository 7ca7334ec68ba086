#pragma once

// JSON for stored records and configuration files, on nlohmann::ordered_json so keys keep the order in
// which a record declares its fields.
//
// A record lists its fields once:
//
//     struct Statistics {
//         int32_t GamesWon = 0;
//         float TimeTotal = 0;
//     };
//     ENGINE_JSON_RECORD(Statistics, GamesWon, TimeTotal)
//
// Writing gives every field under its own name, in that order. Reading is lenient: a missing key, or a
// value of the wrong JSON type, keeps the field's default instead of rejecting the whole record; a number
// outside the range of its field's type is clamped into it (1e30 for an int32_t field reads as 2147483647),
// an enumeration's number into the range of its underlying type.
// Floats are written in the shortest text that reads back to the same 32-bit float ("0.1", not
// "0.10000000149011612"); the records hold no doubles.

#include "engine/base/Result.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

// The shortest text that reads back to the same float: 0 -> "0", 42.5 -> "42.5", 1e-5f -> "1e-05".
std::string FormatFloat(float value);

// Compact JSON text (no blanks) with every floating-point number written by FormatFloat.
std::string DumpCompact(const Json& value);

// Parses the text; a failure naming the fault when it is not JSON.
Result<Json> ParseJson(std::string_view text);

// A JSON number as the number type T, clamped into T's range; a fraction for an integer type is cut off
// towards zero. nlohmann's own conversion leaves a number out of range to the C++ cast, which makes 1e30
// an int32_t of -2147483648 and 1e40 a float infinity.
template <class T>
T ClampedNumber(const Json& number)
{
    using Limits = std::numeric_limits<T>;
    if constexpr (std::is_floating_point_v<T>) {
        const double value = number.get<double>();
        return static_cast<T>(
            std::clamp(value, static_cast<double>(Limits::lowest()), static_cast<double>(Limits::max())));
    } else if (number.is_number_float()) {
        const double value = std::trunc(number.get<double>());
        if (value <= static_cast<double>(Limits::min()))
            return Limits::min();
        if (value >= static_cast<double>(Limits::max()))
            return Limits::max();
        return static_cast<T>(value);
    } else if (number.is_number_unsigned()) {
        const uint64_t value = number.get<uint64_t>();
        return value > static_cast<uint64_t>(Limits::max()) ? Limits::max() : static_cast<T>(value);
    } else {
        const int64_t value = number.get<int64_t>();
        if (value < 0)
            return value < static_cast<int64_t>(Limits::min()) ? Limits::min() : static_cast<T>(value);
        if (static_cast<uint64_t>(value) > static_cast<uint64_t>(Limits::max()))
            return Limits::max();
        return static_cast<T>(value);
    }
}

// Reads object[key] into field when present and of a fitting type (a number clamped into the field's
// range); otherwise leaves field alone. Returns whether field was set.
template <class T>
bool ReadField(const Json& object, const char* key, T& field)
{
    if (!object.is_object())
        return false;
    auto it = object.find(key);
    if (it == object.end())
        return false;
    // nlohmann turns true into 1 for a number; a record reads that as the wrong type instead.
    if constexpr ((std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>)
        if (!it->is_number())
            return false;
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        field = ClampedNumber<T>(*it);
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        // nlohmann casts the number to the underlying type, which is undefined for 1e30.
        field = static_cast<T>(ClampedNumber<std::underlying_type_t<T>>(*it));
        return true;
    } else {
        try {
            T value = it->template get<T>();
            field = std::move(value);
            return true;
        } catch (const nlohmann::json::exception&) {
            return false;
        }
    }
}

// A record from JSON text; a failure when the text is not a JSON object.
template <class T>
Result<T> RecordFromText(std::string_view text)
{
    Result<Json> parsed = ParseJson(text);
    if (!parsed)
        return Failure(parsed.error());
    if (!parsed->is_object())
        return Failure("the text is not a JSON object");
    T record{};
    from_json(parsed.value(), record);
    return record;
}

template <class T>
std::string RecordToText(const T& record)
{
    Json json;
    to_json(json, record);
    return DumpCompact(json);
}

} // namespace engine

// std::optional as a JSON value or null.
namespace nlohmann {
template <class T>
struct adl_serializer<std::optional<T>> {
    template <class BasicJson>
    static void to_json(BasicJson& json, const std::optional<T>& value)
    {
        if (value)
            json = *value;
        else
            json = nullptr;
    }
    template <class BasicJson>
    static void from_json(const BasicJson& json, std::optional<T>& value)
    {
        if (json.is_null())
            value.reset();
        else
            value = json.template get<T>();
    }
};
} // namespace nlohmann

#define ENGINE_JSON_WRITE_FIELD(field) json[#field] = record.field;
#define ENGINE_JSON_READ_FIELD(field) ::engine::ReadField(json, #field, record.field);

// Defines to_json and from_json for a record type; use at namespace scope, in the record's namespace.
#define ENGINE_JSON_RECORD(Type, ...)                                                            \
    inline void to_json(::engine::Json& json, const Type& record)                                \
    {                                                                                            \
        json = ::engine::Json::object();                                                         \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_WRITE_FIELD, __VA_ARGS__))          \
    }                                                                                            \
    inline void from_json(const ::engine::Json& json, Type& record)                              \
    {                                                                                            \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_READ_FIELD, __VA_ARGS__))           \
    }
