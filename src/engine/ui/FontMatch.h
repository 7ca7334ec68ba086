#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace engine {

// The font files of a family as the platform finds them: fontconfig's matches on the desktop
// (FontMatchFontconfig.cpp), the fonts bundled with the page in a browser, which has no fontconfig
// (FontMatchBundled.cpp).
struct FontMatch {
    std::vector<std::filesystem::path> files; // the main file first, then fallbacks; empty: none found
    bool trulyBold = false;                    // the main file is a bold face
};

// The files for the family's regular or bold face; the main one has Font::RequiredCharacters if any has.
FontMatch MatchFontFamily(std::string_view family, bool bold);

} // namespace engine
