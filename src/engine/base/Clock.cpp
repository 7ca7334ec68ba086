#include "engine/base/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

namespace engine {
namespace {

struct ClockState {
    std::mutex mutex;
    bool fixed = false;
    int64_t fixedUtcMilliseconds = 0;                    // the reading of a fixed clock
    double pendingMilliseconds = 0;                      // fractions of a millisecond RunOn has not added yet
    std::optional<int64_t> fixedOffsetMilliseconds;      // local time minus UTC; none: the zone's rules
    int64_t systemShiftMilliseconds = 0;                 // added to the system clock by Advance
    std::optional<std::string> systemZone;               // TZ as the process started, to restore it
    bool zoneChanged = false;
};

// A zone name of the time-zone data: words of letters, digits, '_', '+' and '-' joined by '/', so that it
// names a file under the data's folder and nothing outside it.
bool IsPlainZoneName(std::string_view zone)
{
    if (zone.empty() || zone.size() > 64 || zone.front() == '/' || zone.back() == '/')
        return false;
    char previous = '/';
    for (const char c : zone) {
        const bool word = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'
            || c == '+' || c == '-';
        if (!word && !(c == '/' && previous != '/'))
            return false;
        previous = c;
    }
    return zone.find("..") == std::string_view::npos;
}

std::filesystem::path ZoneDataFolder()
{
    const char* folder = std::getenv("TZDIR");
    return folder && *folder ? folder : "/usr/share/zoneinfo";
}

ClockState& TheClock()
{
    static ClockState state;
    return state;
}

int64_t SystemUtcMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t FloorDiv(int64_t value, int64_t divisor)
{
    const int64_t q = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? q - 1 : q;
}

// Local time of the system zone for a UTC reading, both in milliseconds since 1970.
int64_t SystemUtcToLocal(int64_t utcMilliseconds)
{
    const int64_t seconds = FloorDiv(utcMilliseconds, 1000);
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!::localtime_r(&t, &local))
        return utcMilliseconds;
    // tm_gmtoff is the zone's offset from UTC at that moment, daylight saving included.
    return utcMilliseconds + static_cast<int64_t>(local.tm_gmtoff) * 1000;
}

int64_t SystemLocalToUtc(DateTime local)
{
    std::tm fields{};
    fields.tm_year = local.Year() - 1900;
    fields.tm_mon = local.Month() - 1;
    fields.tm_mday = local.Day();
    fields.tm_hour = local.Hour();
    fields.tm_min = local.Minute();
    fields.tm_sec = local.Second();
    fields.tm_isdst = -1; // let the zone rules decide
    const std::time_t t = std::mktime(&fields);
    if (t == static_cast<std::time_t>(-1))
        return local.UnixMilliseconds();
    return static_cast<int64_t>(t) * 1000 + local.Millisecond();
}

} // namespace

DateTime Clock::UtcNow()
{
    ClockState& c = TheClock();
    std::lock_guard lock(c.mutex);
    const int64_t now = c.fixed ? c.fixedUtcMilliseconds : SystemUtcMilliseconds() + c.systemShiftMilliseconds;
    return DateTime::FromUnixMilliseconds(now, DateTimeKind::Utc);
}

DateTime Clock::LocalNow()
{
    return ToLocal(UtcNow());
}

DateTime Clock::ToLocal(DateTime value)
{
    if (value.Kind() == DateTimeKind::Local)
        return value;
    ClockState& c = TheClock();
    std::lock_guard lock(c.mutex);
    const int64_t utc = value.UnixMilliseconds();
    const int64_t local = c.fixedOffsetMilliseconds ? utc + *c.fixedOffsetMilliseconds : SystemUtcToLocal(utc);
    return DateTime::FromUnixMilliseconds(local, DateTimeKind::Local);
}

DateTime Clock::ToUtc(DateTime value)
{
    if (value.Kind() == DateTimeKind::Utc)
        return value;
    ClockState& c = TheClock();
    std::lock_guard lock(c.mutex);
    const int64_t utc = c.fixedOffsetMilliseconds ? value.UnixMilliseconds() - *c.fixedOffsetMilliseconds
                                                  : SystemLocalToUtc(value);
    return DateTime::FromUnixMilliseconds(utc, DateTimeKind::Utc);
}

void Clock::SetFixed(DateTime utcNow, std::optional<int32_t> utcOffsetMinutes)
{
    ClockState& c = TheClock();
    std::lock_guard lock(c.mutex);
    c.fixed = true;
    c.fixedUtcMilliseconds = utcNow.UnixMilliseconds();
    c.pendingMilliseconds = 0;
    if (utcOffsetMinutes)
        c.fixedOffsetMilliseconds = static_cast<int64_t>(*utcOffsetMinutes) * DateTime::MillisecondsPerMinute;
    else
        c.fixedOffsetMilliseconds.reset();
}

void Clock::SetReading(DateTime utcNow)
{
    ClockState& c = TheClock();
    std::lock_guard lock(c.mutex);
    c.fixed = true;
    c.fixedUtcMilliseconds = utcNow.UnixMilliseconds();
    c.pendingMilliseconds = 0;
}

bool Clock::UseZone(std::string_view zone)
{
    if (!IsPlainZoneName(zone))
        return false;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(ZoneDataFolder() / std::string(zone), ec))
        return false;
    ClockState& c = TheClock();
    std::lock_guard lock(c.mutex);
    if (!c.zoneChanged) {
        const char* original = std::getenv("TZ");
        c.systemZone = original ? std::optional<std::string>(original) : std::nullopt;
        c.zoneChanged = true;
    }
    ::setenv("TZ", std::string(zone).c_str(), 1);
    ::tzset();
    c.fixedOffsetMilliseconds.reset();
    return true;
}

void Clock::Advance(int64_t milliseconds)
{
    ClockState& c = TheClock();
    std::lock_guard lock(c.mutex);
    if (c.fixed)
        c.fixedUtcMilliseconds += milliseconds;
    else
        c.systemShiftMilliseconds += milliseconds;
}

void Clock::RunOn(double seconds)
{
    ClockState& c = TheClock();
    std::lock_guard lock(c.mutex);
    if (!c.fixed || !(seconds > 0))
        return;
    c.pendingMilliseconds += seconds * 1000.0;
    const double whole = std::floor(c.pendingMilliseconds);
    c.fixedUtcMilliseconds += static_cast<int64_t>(whole);
    c.pendingMilliseconds -= whole;
}

void Clock::UseSystemClock()
{
    ClockState& c = TheClock();
    std::lock_guard lock(c.mutex);
    c.fixed = false;
    c.fixedOffsetMilliseconds.reset();
    c.pendingMilliseconds = 0;
    c.systemShiftMilliseconds = 0;
    if (c.zoneChanged) {
        if (c.systemZone)
            ::setenv("TZ", c.systemZone->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
        c.zoneChanged = false;
    }
}

bool Clock::IsFixed()
{
    ClockState& c = TheClock();
    std::lock_guard lock(c.mutex);
    return c.fixed;
}

} // namespace engine
