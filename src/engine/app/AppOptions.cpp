#include "engine/app/AppOptions.h"

#include "engine/base/compat/CharConv.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

[[noreturn]] void Fail(std::string_view option, std::string_view problem)
{
    throw std::invalid_argument(fmt::format("{}: {}", option, problem));
}

template <class T>
T ParseNumber(std::string_view option, std::string_view text)
{
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end)
        Fail(option, fmt::format("'{}' is not a number", text));
    return value;
}

} // namespace

AppOptions AppOptions::Parse(std::span<const std::string> arguments)
{
    AppOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size())
                Fail(option, "needs a value");
            return arguments[++i];
        };

        if (option == "--headless") {
            options.headless = true;
        } else if (option == "--size") {
            const std::string& text = value();
            const size_t x = text.find('x');
            if (x == std::string::npos)
                Fail(option, fmt::format("'{}' is not WIDTHxHEIGHT", text));
            options.width = ParseNumber<int>(option, std::string_view(text).substr(0, x));
            options.height = ParseNumber<int>(option, std::string_view(text).substr(x + 1));
            if (options.width < 1 || options.height < 1 || options.width > 16384 || options.height > 16384)
                Fail(option, fmt::format("'{}' is not a usable window size", text));
        } else if (option == "--fixed-dt") {
            options.fixedDeltaTime = ParseNumber<float>(option, value());
            if (!std::isfinite(options.fixedDeltaTime) || options.fixedDeltaTime <= 0 || options.fixedDeltaTime > 1)
                Fail(option, "needs seconds above 0 and at most 1");
        } else if (option == "--frames") {
            options.frames = ParseNumber<int64_t>(option, value());
            if (options.frames < 1)
                Fail(option, "needs a frame count of at least 1");
        } else if (option == "--data-dir") {
            options.dataDir = value();
        } else if (option == "--resources") {
            options.resourcesDir = value();
        } else if (option == "--lang") {
            options.language = value();
            if (options.language->empty())
                Fail(option, "needs a language tag");
        } else if (option == "--seed") {
            options.seed = ParseNumber<uint64_t>(option, value());
        } else if (option == "--script") {
            options.script = value();
            if (options.script->empty())
                Fail(option, "needs a file, or - for standard input");
        } else if (option == "--screenshot") {
            options.screenshot = value();
        } else if (option == "--scene") {
            options.scene = value();
        } else if (option == "--dev") {
            options.dev = true;
        } else if (option == "--ads") {
            if (value() != "fail")
                Fail(option, "the only mode is 'fail'");
            options.adsFail = true;
        } else if (option == "--now") {
            const std::string& text = value();
            options.now = WallClockTime::Parse(text);
            if (!options.now)
                Fail(option, fmt::format("'{}' is not a time as YYYY-MM-DDTHH:MM[:SS], with an optional +HH:MM", text));
        } else if (option == "--tz") {
            options.timeZone = value();
            if (options.timeZone->empty())
                Fail(option, "needs a zone name such as Europe/Berlin");
        } else if (option == "--help" || option == "-h") {
            options.help = true;
        } else {
            Fail(option, "unknown option (--help lists them)");
        }
    }
    if (options.now && options.now->utcOffsetMinutes && options.timeZone)
        Fail("--now", "takes no offset together with --tz (the zone gives it)");
    return options;
}

std::string AppOptions::Usage(std::string_view program)
{
    return fmt::format(
        "usage: {} [options]\n"
        "  --headless           no window: dummy video and audio, software drawing\n"
        "  --size WxH           window size (default 540x960)\n"
        "  --fixed-dt S         every frame advances S seconds; headless frames then run back to back\n"
        "                       unless the game waits for work done in real time\n"
        "  --frames N           stop after N frames\n"
        "  --data-dir DIR       folder of the stored data\n"
        "  --resources DIR      folder of the resources\n"
        "  --lang TAG           language instead of the system's\n"
        "  --seed N             fixed random seed\n"
        "  --script FILE|-      scripted play from a file or standard input\n"
        "  --screenshot PATH    write the last frame as PNG\n"
        "  --scene NAME         first scene\n"
        "  --dev                development build\n"
        "  --ads fail           every ad load fails\n"
        "  --now TIME           the date-time clock starts at this local time and runs with game time:\n"
        "                       YYYY-MM-DDTHH:MM[:SS], with an optional offset from UTC +HH:MM or -HH:MM\n"
        "  --tz ZONE            local time of a zone of the system's time-zone data (Europe/Berlin)\n",
        program);
}

} // namespace engine
