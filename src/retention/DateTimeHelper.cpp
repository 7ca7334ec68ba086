#include "retention/DateTimeHelper.h"

namespace klondike {
namespace {

// 9999-12-31 23:59:59.999 UTC, the last moment a DateTime holds.
constexpr int64_t LastTimestamp = 253402300799999;

} // namespace

std::optional<engine::DateTime> DateTimeHelper::ReadTimestamp(int64_t timestampMilliseconds)
{
    if (timestampMilliseconds <= 0 || timestampMilliseconds > LastTimestamp)
        return std::nullopt;
    return FromUnixTimestampUtc(timestampMilliseconds);
}

int64_t DateTimeHelper::LocalDaysBetween(engine::DateTime from, engine::DateTime to)
{
    return engine::DateTime::DaysBetween(engine::Clock::ToLocal(from), engine::Clock::ToLocal(to));
}

} // namespace klondike
