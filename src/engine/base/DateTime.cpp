#include "engine/base/DateTime.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {
namespace {

struct CivilDate {
    int64_t year;
    int32_t month;
    int32_t day;
};

// Days from 1970-01-01 to the given date of the proleptic Gregorian calendar, and back (the well-known
// era-based conversion: 400-year eras of 146097 days, years counted from March so that the leap day is last).
constexpr int64_t DaysFromCivil(int64_t year, int32_t month, int32_t day)
{
    year -= month <= 2 ? 1 : 0;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

constexpr CivilDate CivilFromDays(int64_t days)
{
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const int32_t day = static_cast<int32_t>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    const int32_t month = static_cast<int32_t>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

static_assert(DaysFromCivil(1970, 1, 1) == 0);
static_assert(DaysFromCivil(2000, 3, 1) == 11017);
static_assert(CivilFromDays(11017).year == 2000 && CivilFromDays(11017).month == 3);

constexpr bool IsLeapYear(int64_t year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

constexpr int32_t DaysInMonth(int64_t year, int32_t month)
{
    constexpr int32_t days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// Floor division, so that times before 1970 fall into the right day.
constexpr int64_t FloorDiv(int64_t value, int64_t divisor)
{
    const int64_t q = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? q - 1 : q;
}

constexpr int64_t FloorMod(int64_t value, int64_t divisor)
{
    return value - FloorDiv(value, divisor) * divisor;
}

// A small cursor over ISO 8601 text.
class Reader {
public:
    explicit Reader(std::string_view value) : text(value) {}

    bool AtEnd() const { return position == text.size(); }
    char Peek() const { return AtEnd() ? '\0' : text[position]; }
    bool Skip(char c)
    {
        if (Peek() != c)
            return false;
        ++position;
        return true;
    }
    // Exactly `digits` decimal digits.
    std::optional<int32_t> Number(size_t digits)
    {
        if (text.size() - position < digits)
            return std::nullopt;
        int32_t value = 0;
        const char* begin = text.data() + position;
        const auto [end, error] = std::from_chars(begin, begin + digits, value);
        if (error != std::errc() || end != begin + digits)
            return std::nullopt;
        position += digits;
        return value;
    }
    // One or more digits of a fraction of a second, as milliseconds (truncated).
    std::optional<int32_t> Fraction()
    {
        int32_t millis = 0;
        size_t count = 0;
        while (Peek() >= '0' && Peek() <= '9') {
            if (count < 3)
                millis = millis * 10 + (Peek() - '0');
            ++count;
            ++position;
        }
        if (count == 0 || count > 9)
            return std::nullopt;
        for (size_t i = count; i < 3; ++i)
            millis *= 10;
        return millis;
    }

private:
    std::string_view text;
    size_t position = 0;
};

bool FieldsValid(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second, int32_t millisecond)
{
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month)
        && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59 && millisecond >= 0
        && millisecond <= 999;
}

} // namespace

DateTime DateTime::FromCivil(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
    int32_t millisecond, DateTimeKind kind)
{
    if (!FieldsValid(year, month, day, hour, minute, second, millisecond))
        throw std::invalid_argument(fmt::format("DateTime::FromCivil: {:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03} is not a valid date and time",
            year, month, day, hour, minute, second, millisecond));
    const int64_t days = DaysFromCivil(year, month, day);
    return DateTime(days * MillisecondsPerDay + hour * MillisecondsPerHour + minute * MillisecondsPerMinute
            + second * MillisecondsPerSecond + millisecond,
        kind);
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text)
{
    Reader in(text);
    const auto year = in.Number(4);
    if (!year || !in.Skip('-'))
        return std::nullopt;
    const auto month = in.Number(2);
    if (!month || !in.Skip('-'))
        return std::nullopt;
    const auto day = in.Number(2);
    if (!day)
        return std::nullopt;
    int32_t hour = 0, minute = 0, second = 0, millisecond = 0;
    if (in.Skip('T') || in.Skip(' ')) {
        const auto h = in.Number(2);
        if (!h || !in.Skip(':'))
            return std::nullopt;
        const auto m = in.Number(2);
        if (!m)
            return std::nullopt;
        hour = *h;
        minute = *m;
        if (in.Skip(':')) {
            const auto s = in.Number(2);
            if (!s)
                return std::nullopt;
            second = *s;
            if (in.Skip('.') || in.Skip(',')) {
                const auto f = in.Fraction();
                if (!f)
                    return std::nullopt;
                millisecond = *f;
            }
        }
    }
    if (!FieldsValid(*year, *month, *day, hour, minute, second, millisecond))
        return std::nullopt;
    DateTime value = FromCivil(*year, *month, *day, hour, minute, second, millisecond, DateTimeKind::Unspecified);

    if (in.Skip('Z')) {
        value.kind = DateTimeKind::Utc;
    } else if (const char sign = in.Peek(); sign == '+' || sign == '-') {
        in.Skip(sign);
        const auto offsetHours = in.Number(2);
        if (!offsetHours)
            return std::nullopt;
        in.Skip(':');
        const auto offsetMinutes = in.Number(2);
        if (!offsetMinutes || *offsetHours > 23 || *offsetMinutes > 59)
            return std::nullopt;
        const int64_t offset = *offsetHours * MillisecondsPerHour + *offsetMinutes * MillisecondsPerMinute;
        value = DateTime(value.milliseconds - (sign == '+' ? offset : -offset), DateTimeKind::Utc);
    }
    if (!in.AtEnd())
        return std::nullopt;
    return value;
}

int32_t DateTime::Year() const
{
    return static_cast<int32_t>(CivilFromDays(FloorDiv(milliseconds, MillisecondsPerDay)).year);
}

int32_t DateTime::Month() const
{
    return CivilFromDays(FloorDiv(milliseconds, MillisecondsPerDay)).month;
}

int32_t DateTime::Day() const
{
    return CivilFromDays(FloorDiv(milliseconds, MillisecondsPerDay)).day;
}

int32_t DateTime::Hour() const
{
    return static_cast<int32_t>(FloorMod(milliseconds, MillisecondsPerDay) / MillisecondsPerHour);
}

int32_t DateTime::Minute() const
{
    return static_cast<int32_t>(FloorMod(milliseconds, MillisecondsPerHour) / MillisecondsPerMinute);
}

int32_t DateTime::Second() const
{
    return static_cast<int32_t>(FloorMod(milliseconds, MillisecondsPerMinute) / MillisecondsPerSecond);
}

int32_t DateTime::Millisecond() const
{
    return static_cast<int32_t>(FloorMod(milliseconds, MillisecondsPerSecond));
}

DayOfWeek DateTime::DayOfWeek() const
{
    // 1970-01-01 was a Thursday.
    return static_cast<engine::DayOfWeek>(FloorMod(FloorDiv(milliseconds, MillisecondsPerDay) + 4, 7));
}

int32_t DateTime::DayOfYear() const
{
    const int64_t days = FloorDiv(milliseconds, MillisecondsPerDay);
    return static_cast<int32_t>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1) + 1);
}

DateTime DateTime::Date() const
{
    return DateTime(FloorDiv(milliseconds, MillisecondsPerDay) * MillisecondsPerDay, kind);
}

int64_t DateTime::DaysBetween(DateTime from, DateTime to)
{
    return FloorDiv(to.milliseconds, MillisecondsPerDay) - FloorDiv(from.milliseconds, MillisecondsPerDay);
}

std::string DateTime::ToIso8601() const
{
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}{}", Year(), Month(), Day(), Hour(), Minute(), Second(),
        Millisecond(), kind == DateTimeKind::Utc ? "Z" : "");
}

std::string DateTime::ToString() const
{
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

std::optional<WallClockTime> WallClockTime::Parse(std::string_view text)
{
    // Digits at [at, at + count) as a number, or -1.
    const auto number = [&text](size_t at, size_t count) {
        int32_t value = 0;
        for (size_t i = at; i < at + count; ++i) {
            if (i >= text.size() || text[i] < '0' || text[i] > '9')
                return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const auto at = [&text](size_t i, char c) { return i < text.size() && text[i] == c; };
    if (!at(4, '-') || !at(7, '-') || !at(10, 'T') || !at(13, ':'))
        return std::nullopt;
    const int32_t year = number(0, 4), month = number(5, 2), day = number(8, 2);
    const int32_t hour = number(11, 2), minute = number(14, 2);
    size_t next = 16;
    int32_t second = 0;
    if (at(next, ':')) {
        second = number(next + 1, 2);
        next += 3;
    }
    std::optional<int32_t> offset;
    if (at(next, '+') || at(next, '-')) {
        const int32_t hours = number(next + 1, 2), minutes = number(next + 4, 2);
        if (!at(next + 3, ':') || hours < 0 || hours > 14 || minutes < 0 || minutes > 59)
            return std::nullopt;
        offset = (text[next] == '-' ? -1 : 1) * (hours * 60 + minutes);
        next += 6;
    }
    if (next != text.size() || year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0)
        return std::nullopt;
    try {
        return WallClockTime{DateTime::FromCivil(year, month, day, hour, minute, second), offset};
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

} // namespace engine
