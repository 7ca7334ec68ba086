#include "engine/ui/Font.h"

#include "engine/base/Log.h"

#include <fmt/format.h>
#if !defined(__ANDROID__)
#include <fontconfig/fontconfig.h>
#endif

#include <array>
#include <cstdlib>

namespace engine {
namespace {

constexpr std::string_view DefaultFamily = "DejaVu Sans";
constexpr size_t MaxFallbacks = 6;

struct Match {
    std::vector<std::filesystem::path> files; // the main file first, then fallbacks
    bool trulyBold = false;                    // the main file is a bold face
};

#if defined(__ANDROID__)

// Android has no fontconfig; its fonts lie in /system/fonts under names that have stayed across versions.
// The device's sans-serif (Roboto, earlier Droid Sans) has the letters, the symbol fonts the card suits.
// Every family asked for gets the device's sans-serif; a device with a real bold file gets it for bold.
Match MatchFamily(std::string_view, bool bold)
{
    constexpr std::array<std::string_view, 3> regularNames{"Roboto-Regular.ttf", "DroidSans.ttf", "NotoSans-Regular.ttf"};
    constexpr std::array<std::string_view, 2> boldNames{"Roboto-Bold.ttf", "DroidSans-Bold.ttf"};
    constexpr std::array<std::string_view, 3> symbolNames{"NotoSansSymbols-Regular-Subsetted2.ttf",
        "NotoSansSymbols-Regular-Subsetted.ttf", "DroidSansFallback.ttf"};
    const std::filesystem::path folder = "/system/fonts";
    Match match;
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

#else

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

// The fonts fontconfig offers for the family, best first, the main one covering the required characters.
Match MatchFamily(std::string_view family, bool bold)
{
    Match match;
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

#endif

} // namespace

std::shared_ptr<Font> Font::Default()
{
    static std::shared_ptr<Font> font;
    static bool searched = false;
    if (!searched) {
        searched = true;
        font = Find(DefaultFamily);
        if (font && !font->Covers(RequiredCharacters))
            Log::Error(fmt::format("The font '{}' lacks some letters or card suits; they may not show",
                font->Files(false).front().string()));
    }
    return font;
}

std::shared_ptr<Font> Font::Find(std::string_view family)
{
    Match regular = MatchFamily(family, false);
    if (regular.files.empty()) {
        Log::Error(fmt::format("fontconfig finds no font for '{}'", family));
        return nullptr;
    }
    Match bold = MatchFamily(family, true);
    // Without a real bold face the regular one is emboldened when drawn.
    if (!bold.trulyBold)
        bold.files.clear();
    Log::Info(fmt::format("Font '{}': {}{}", family, regular.files.front().string(),
        bold.files.empty() ? "" : fmt::format(", bold {}", bold.files.front().string())));
    return FromFiles(std::string(family), std::move(regular.files), std::move(bold.files));
}

std::shared_ptr<Font> Font::FromFiles(std::string family, std::vector<std::filesystem::path> regular,
    std::vector<std::filesystem::path> bold)
{
    if (regular.empty())
        return nullptr;
    return std::shared_ptr<Font>(new Font(std::move(family), std::move(regular), std::move(bold)));
}

FontFace* Font::Face(bool bold, size_t fileIndex, int pixelSize)
{
    const auto key = std::make_tuple(bold, fileIndex, pixelSize);
    if (auto it = faces.find(key); it != faces.end())
        return it->second.get();
    const auto& files = Files(bold);
    std::unique_ptr<FontFace> face;
    if (fileIndex < files.size())
        face = FontFace::Open(files[fileIndex], pixelSize, bold && boldFiles.empty());
    return faces.emplace(key, std::move(face)).first->second.get();
}

FontFace* Font::MainFace(bool bold, int pixelSize)
{
    return Face(bold, 0, pixelSize);
}

FontFace* Font::FaceFor(char32_t code, bool bold, int pixelSize)
{
    FontFace* main = MainFace(bold, pixelSize);
    if (main && main->Provides(code))
        return main;
    for (size_t i = 1; i < Files(bold).size(); ++i)
        if (FontFace* fallback = Face(bold, i, pixelSize); fallback && fallback->Provides(code))
            return fallback;
    return main;
}

bool Font::Covers(std::u32string_view text)
{
    FontFace* face = MainFace(false, 16);
    if (!face)
        return false;
    for (char32_t code : text)
        if (!face->Provides(code))
            return false;
    return true;
}

} // namespace engine
