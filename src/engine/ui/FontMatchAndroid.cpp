// Android's font files: Android has no fontconfig; its fonts lie in /system/fonts under names that have
// stayed across versions. The device's sans-serif (Roboto, earlier Droid Sans) has the letters, the
// symbol fonts the card suits. Every family asked for gets the device's sans-serif; a device with a real
// bold file gets it for bold.
#if defined(__ANDROID__)
#include "engine/ui/FontMatch.h"

#include <array>
#include <string_view>
#include <system_error>

namespace engine {
namespace {

constexpr size_t MaxFallbacks = 6;

} // namespace

FontMatch MatchFontFamily(std::string_view, bool bold)
{
    constexpr std::array<std::string_view, 3> regularNames{"Roboto-Regular.ttf", "DroidSans.ttf", "NotoSans-Regular.ttf"};
    constexpr std::array<std::string_view, 2> boldNames{"Roboto-Bold.ttf", "DroidSans-Bold.ttf"};
    constexpr std::array<std::string_view, 3> symbolNames{"NotoSansSymbols-Regular-Subsetted2.ttf",
        "NotoSansSymbols-Regular-Subsetted.ttf", "DroidSansFallback.ttf"};
    const std::filesystem::path folder = "/system/fonts";
    FontMatch match;
    auto add = [&](std::string_view name) {
        std::error_code error;
        if (std::filesystem::is_regular_file(folder / name, error) && match.files.size() < MaxFallbacks + 1)
            match.files.push_back(folder / name);
    };
    if (bold)
        for (std::string_view name : boldNames)
            add(name);
    match.trulyBold = !match.files.empty();
    for (std::string_view name : regularNames)
        add(name);
    for (std::string_view name : symbolNames)
        add(name);
    return match;
}

} // namespace engine
#endif
