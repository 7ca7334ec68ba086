#include "logic/CommonHelper.h"

#include <cmath>

#include <fmt/format.h>

namespace klondike {
namespace {

// At least two digits, the sign in front of them: 5 -> "05", -5 -> "-05".
std::string TwoDigits(double value)
{
    const auto whole = static_cast<int32_t>(std::fabs(value));
    return fmt::format("{}{:02}", value < 0 ? "-" : "", whole);
}

} // namespace

std::string CommonHelper::ToTimeText(float seconds)
{
    if (!std::isfinite(seconds))
        return "00:00";
    // Rounded half away from zero to whole milliseconds first, so 59.9996 reads 01:00. The components
    // keep the sign of a negative time, as a time span's do.
    const double milliseconds = std::round(static_cast<double>(seconds) * 1000.0);
    const double wholeSeconds = std::trunc(milliseconds / 1000.0);
    const double secondsPart = std::fmod(wholeSeconds, 60.0);
    const double minutesPart = std::fmod(std::trunc(wholeSeconds / 60.0), 60.0);
    const std::string minutesAndSeconds = TwoDigits(minutesPart) + ":" + TwoDigits(secondsPart);
    const double hours = std::trunc(wholeSeconds / 3600.0);
    if (hours == 0)
        return minutesAndSeconds;
    // Written from the double, which holds any float's whole hours exactly; an integer might not.
    return fmt::format("{:.0f}:", hours) + minutesAndSeconds;
}

} // namespace klondike
