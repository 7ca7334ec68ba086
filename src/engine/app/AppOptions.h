#pragma once

#include "engine/base/DateTime.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// The command line of the game (and of the engine's demo):
//   [--headless] [--size WxH] [--fixed-dt S] [--frames N] [--data-dir DIR] [--resources DIR] [--lang TAG]
//   [--seed N] [--script FILE|-] [--screenshot PATH] [--scene NAME] [--dev] [--ads fail]
//   [--now YYYY-MM-DDTHH:MM[:SS][+-HH:MM]] [--tz ZONE] [--help]
// The application applies what the engine knows (window, clock, seed, data folder, screenshot, scene) and
// hands the rest on through Options() to the subsystems that use them.
struct AppOptions {
    bool headless = false;                          // dummy video and audio drivers, software renderer
    int width = 540;                                // window size (points; pixels when headless)
    int height = 960;
    float fixedDeltaTime = 0;                       // seconds per frame; 0: the real clock
    int64_t frames = 0;                             // stop after this many frames; 0: run until quit
    std::optional<std::filesystem::path> dataDir;   // instead of the system's folder for the game's data
    std::optional<std::filesystem::path> resourcesDir;
    std::optional<std::string> language;            // a language tag overriding the system language
    std::optional<uint64_t> seed;                   // fixes engine::Random
    std::optional<std::string> script;              // a script file, or "-" for standard input
    std::optional<std::filesystem::path> screenshot; // the last frame as PNG, written at exit
    std::optional<std::string> scene;               // the first scene instead of the default one
    bool dev = false;                               // development build flag
    bool adsFail = false;                           // every ad load fails
    std::optional<WallClockTime> now;          // the date-time clock starts at this local time
    std::optional<std::string> timeZone;            // local time of this zone of the system's data
    bool help = false;

    // Parses the arguments after the program name. Throws std::invalid_argument with a message naming
    // the option for an unknown option, a missing value or a value out of range.
    static AppOptions Parse(std::span<const std::string> arguments);
    static std::string Usage(std::string_view program);
};

} // namespace engine
