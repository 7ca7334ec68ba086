// The desktop's font files: fontconfig's matches for the family, best first, the main one covering the
// characters the game writes.
#if !defined(__EMSCRIPTEN__) && !defined(__ANDROID__)
#include "engine/ui/FontMatch.h"

#include "engine/base/Log.h"
#include "engine/ui/Font.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <string>

namespace engine {
namespace {

constexpr size_t MaxFallbacks = 6;

FcCharSet* RequiredCharset()
{
    FcCharSet* charset = FcCharSetCreate();
    for (char32_t code : Font::RequiredCharacters)
        FcCharSetAddChar(charset, static_cast<FcChar32>(code));
    return charset;
}

// Starts fontconfig once for the process. Its configuration stays loaded for later matches and is freed at
// exit, after the last one: nothing else in the game uses fontconfig.
bool StartFontconfig()
{
    static const bool started = [] {
        if (!FcInit())
            return false;
        std::atexit([] { FcFini(); });
        return true;
    }();
    return started;
}

} // namespace

FontMatch MatchFontFamily(std::string_view family, bool bold)
{
    FontMatch match;
    if (!StartFontconfig()) {
        Log::Error("fontconfig could not start; no font can be found");
        return match;
    }
    const std::string name(family);
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
    if (!pattern)
        return match;
    FcCharSet* required = RequiredCharset();
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcPatternAddCharSet(pattern, FC_CHARSET, required);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);

    FcResult result = FcResultNoMatch;
    FcFontSet* fonts = FcFontSort(nullptr, pattern, FcTrue, nullptr, &result);
    std::vector<std::filesystem::path> covering;
    std::vector<std::filesystem::path> others;
    bool firstCoveringBold = false;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file)
            continue;
        // SDL_ttf opens the first face of a file; faces further into a collection are left out.
        if (FcPatternGetInteger(font, FC_INDEX, 0, &index) == FcResultMatch && index != 0)
            continue;
        FcCharSet* charset = nullptr;
        const bool covers = FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) == FcResultMatch
            && FcCharSetIsSubset(required, charset);
        const std::filesystem::path path(reinterpret_cast<const char*>(file));
        if (covers && covering.empty()) {
            int weight = FC_WEIGHT_REGULAR;
            FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
            firstCoveringBold = weight >= FC_WEIGHT_DEMIBOLD;
        }
        (covers ? covering : others).push_back(path);
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    FcCharSetDestroy(required);
    FcPatternDestroy(pattern);

    // The main file is the best match that has every required character; the rest are fallbacks.
    for (auto* list : {&covering, &others})
        for (const auto& path : *list)
            if (match.files.size() < MaxFallbacks + 1)
                match.files.push_back(path);
    match.trulyBold = !covering.empty() ? firstCoveringBold : false;
    return match;
}

} // namespace engine
#endif
