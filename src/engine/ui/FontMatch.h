#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace engine {

// The font files of a family as the platform finds them: fontconfig's matches on the desktop
// (FontMatchFontconfig.cpp), the system's font folder on Android (FontMatchAndroid.cpp), and the fonts
// bundled with the page in a browser (FontMatchBundled.cpp); neither of the last two has fontconfig.
struct FontMatch {
    std::vector<std::filesystem::path> files; // the main file first, then fallbacks; empty: none found
    bool trulyBold = false;                    // the main file is a bold face
};

// The files for the family's regular or bold face; the main one has Font::RequiredCharacters if any has.
FontMatch MatchFontFamily(std::string_view family, bool bold);

} // namespace engine
