#include "engine/ui/Font.h"

#include "engine/base/Log.h"
#include "engine/ui/FontMatch.h"

#include <fmt/format.h>

namespace engine {
namespace {

constexpr std::string_view DefaultFamily = "DejaVu Sans";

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
    FontMatch regular = MatchFontFamily(family, false);
    if (regular.files.empty()) {
        Log::Error(fmt::format("No font found for '{}'", family));
        return nullptr;
    }
    FontMatch bold = MatchFontFamily(family, true);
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
