#pragma once

#include "engine/base/DateTime.h"

#include <cstdint>
#include <optional>

namespace klondike {

// Date-times as the stored records keep them: milliseconds since 1970-01-01 00:00 UTC.
struct DateTimeHelper {
    // Milliseconds from 1970-01-01 00:00 to dateTime on its own clock, without any zone conversion
    // (callers pass UTC values).
    static int64_t ToUnixTimestamp(engine::DateTime dateTime) { return dateTime.UnixMilliseconds(); }
    // The UTC date-time that many milliseconds after 1970-01-01 00:00 UTC.
    static engine::DateTime FromUnixTimestampUtc(int64_t timestampMilliseconds)
    {
        return engine::DateTime::FromUnixMilliseconds(timestampMilliseconds, engine::DateTimeKind::Utc);
    }
    // The UTC date-time of a stored timestamp, or none for one that cannot name a moment of the calendar
    // (0, which the records use for "never", a negative one, or one past the year 9999).
    static std::optional<engine::DateTime> ReadTimestamp(int64_t timestampMilliseconds);

    // Whole days from the local calendar date of `from` to that of `to` (both taken as UTC moments, read
    // on the clock's local time). A day of 23 or 25 hours at a daylight-saving change is one day like any
    // other, so this is not the elapsed time divided by 24 hours.
    static int64_t LocalDaysBetween(engine::DateTime from, engine::DateTime to);
};

} // namespace klondike
