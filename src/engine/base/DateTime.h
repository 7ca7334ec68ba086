#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DayOfWeek : int32_t { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// Which clock a DateTime is read on. Conversions between the two go through Clock, which knows the zone.
enum class DateTimeKind : int32_t { Unspecified = 0, Utc = 1, Local = 2 };

// A calendar date and time of day, to the millisecond, on the clock its kind names (proleptic Gregorian
// calendar, years 1 to 9999). Internally the milliseconds since 1970-01-01 00:00 on that same clock, so
// arithmetic and comparison never involve a time zone. A plain value: copy it freely.
class DateTime {
public:
    static constexpr int64_t MillisecondsPerSecond = 1000;
    static constexpr int64_t MillisecondsPerMinute = 60 * MillisecondsPerSecond;
    static constexpr int64_t MillisecondsPerHour = 60 * MillisecondsPerMinute;
    static constexpr int64_t MillisecondsPerDay = 24 * MillisecondsPerHour;

    // 1970-01-01 00:00:00, unspecified.
    constexpr DateTime() = default;

    // Throws std::invalid_argument when a field is out of its range (month 1-12, day within the month,
    // hour 0-23, minute and second 0-59, millisecond 0-999, year 1-9999).
    static DateTime FromCivil(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0,
        int32_t second = 0, int32_t millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);
    // The moment that many milliseconds after 1970-01-01 00:00 on the clock of the given kind.
    static constexpr DateTime FromUnixMilliseconds(int64_t milliseconds, DateTimeKind kind = DateTimeKind::Utc)
    {
        return DateTime(milliseconds, kind);
    }
    // "2024-03-05T21:15:00", with optional fraction ".5" to ".123456789" (kept to the millisecond) and an
    // optional zone: "Z" gives a UTC value, "+02:00" or "-0130" a UTC value moved by that offset, no zone an
    // unspecified one. A date alone ("2024-03-05") is midnight. None for anything else.
    static std::optional<DateTime> ParseIso8601(std::string_view text);

    int32_t Year() const;
    int32_t Month() const; // 1 to 12
    int32_t Day() const;   // 1 to 31
    int32_t Hour() const;
    int32_t Minute() const;
    int32_t Second() const;
    int32_t Millisecond() const;
    engine::DayOfWeek DayOfWeek() const;
    int32_t DayOfYear() const; // 1 to 366
    DateTimeKind Kind() const { return kind; }

    // Milliseconds since 1970-01-01 00:00 on this value's own clock: no zone conversion is made.
    constexpr int64_t UnixMilliseconds() const { return milliseconds; }

    // Midnight at the start of the same day, same kind.
    DateTime Date() const;
    DateTime AddDays(int64_t days) const { return Add(days * MillisecondsPerDay); }
    DateTime AddHours(int64_t hours) const { return Add(hours * MillisecondsPerHour); }
    DateTime AddMinutes(int64_t minutes) const { return Add(minutes * MillisecondsPerMinute); }
    DateTime AddSeconds(int64_t seconds) const { return Add(seconds * MillisecondsPerSecond); }
    DateTime AddMilliseconds(int64_t value) const { return Add(value); }
    DateTime WithKind(DateTimeKind newKind) const { return DateTime(milliseconds, newKind); }

    // Whole calendar days from the date of `from` to the date of `to`: 23:50 one day to 00:10 the next is 1,
    // a later `from` gives a negative count. Both are read on their own clocks.
    static int64_t DaysBetween(DateTime from, DateTime to);
    static int64_t MillisecondsBetween(DateTime from, DateTime to) { return to.milliseconds - from.milliseconds; }

    // Values compare by their reading on their own clocks; the kind does not take part, as for any two
    // readings of a wall clock.
    constexpr bool operator==(const DateTime& other) const { return milliseconds == other.milliseconds; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const { return milliseconds <=> other.milliseconds; }

    // "2024-03-05T21:15:00.000Z" for UTC; without the "Z" for local and unspecified values.
    std::string ToIso8601() const;
    // "2024-03-05 21:15:00", for log lines.
    std::string ToString() const;

private:
    constexpr DateTime(int64_t value, DateTimeKind valueKind) : milliseconds(value), kind(valueKind) {}
    DateTime Add(int64_t value) const { return DateTime(milliseconds + value, kind); }

    int64_t milliseconds = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

// A wall-clock time as a person writes one: "2027-03-28T01:30", seconds optional ("...T01:30:15"), then
// optionally the zone's offset from UTC ("+02:00", "-05:30"). The time is unspecified (a local reading).
struct WallClockTime {
    DateTime time;
    std::optional<int32_t> utcOffsetMinutes;

    // None for anything else than that form, or a date or time out of its range.
    static std::optional<WallClockTime> Parse(std::string_view text);
};

// The source of the current date and time, and the conversions between UTC and local time. It reads the
// system clock and zone unless a test (or a scripted run) sets them: a fixed clock stands still until moved
// by Advance (the frame loop moves it on with game time), and local time is UTC plus a fixed offset or the
// time of a zone from the system's time-zone data, with its daylight-saving changes. Safe to call from any
// thread; UseZone only before other threads read local time.
class Clock {
public:
    static DateTime UtcNow();
    static DateTime LocalNow();

    // A local value of the same moment. A local value is returned unchanged; an unspecified one is taken
    // as UTC.
    static DateTime ToLocal(DateTime value);
    // A UTC value of the same moment. A UTC value is returned unchanged; an unspecified one is taken as
    // local. A local time that occurs twice or never (at a daylight-saving change) is resolved as the
    // zone's rules resolve it.
    static DateTime ToUtc(DateTime value);

    // From now on the clock reads utcNow (whatever kind it has is taken as UTC), and local time is UTC
    // plus utcOffsetMinutes; with no offset, local time stays that of the zone in use.
    static void SetFixed(DateTime utcNow, std::optional<int32_t> utcOffsetMinutes = 0);
    // From now on the clock reads utcNow, with local time as it is (a fixed offset or a zone's rules).
    static void SetReading(DateTime utcNow);
    // Local time from now on is that of the named zone of the system's time-zone data ("Europe/Berlin"),
    // and a fixed offset set before no longer applies. False, changing nothing, for a name that is not a
    // plain zone name or that the data does not hold.
    static bool UseZone(std::string_view zone);
    // Moves the clock on: a fixed clock to a new reading, the system clock by an offset that stays.
    static void Advance(int64_t milliseconds);
    // Moves a fixed clock on by seconds of game time, keeping the fractions of a millisecond for the next
    // call, so a run of frames moves it by their sum; the system clock runs by itself and is not moved.
    static void RunOn(double seconds);
    // Back to the system clock and zone, without offset.
    static void UseSystemClock();
    static bool IsFixed();
};

} // namespace engine
