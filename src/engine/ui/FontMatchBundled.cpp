// The browser's font files: a browser has no fontconfig, so the page's data carries the DejaVu Sans faces
// (which have Latin, Cyrillic and the card suits) in BundledFontFolder; every family is served by them.
#if defined(__EMSCRIPTEN__)
#include "engine/ui/FontMatch.h"

#include "engine/base/Log.h"

#include <fmt/format.h>

#include <string>

namespace engine {
namespace {

constexpr const char* BundledFontFolder = "/fonts";
constexpr std::string_view BundledFamily = "DejaVu Sans";

} // namespace

FontMatch MatchFontFamily(std::string_view family, bool bold)
{
    if (family != BundledFamily)
        Log::Info(fmt::format("The page carries no font '{}'; {} stands in", family, BundledFamily));
    const std::filesystem::path folder = BundledFontFolder;
    FontMatch match;
    match.files.push_back(folder / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf"));
    match.trulyBold = bold;
    std::error_code error;
    if (!std::filesystem::is_regular_file(match.files.front(), error)) {
        Log::Error(fmt::format("The page's data lacks the font {}", match.files.front().string()));
        match.files.clear();
    }
    return match;
}

} // namespace engine
#endif
