#pragma once

#include "engine/ui/FontFace.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace engine {

// A typeface: font files for regular and bold text, each list led by the main file and followed by
// fallbacks for the characters the main one lacks. Faces are opened per pixel size on first use and kept.
//
// The files come from the platform (FontMatch.h; fontconfig on the desktop): Find asks for a family and for
// the characters the game writes (Latin, the German letters, Cyrillic and the card suits ♠♥♦♣), and takes
// the best match that has them all as the main file. Shared by the labels that use it; main thread only.
class Font {
public:
    // The characters every label of the game may hold; Find prefers a file that has each of them.
    static constexpr std::u32string_view RequiredCharacters =
        U"AZaz09ÄÖÜäöüßАЯаяЁёЖж♠♥♦♣";

    // The game's font: "DejaVu Sans", or the closest family the platform has with the required characters.
    // nullptr (and an error line, once) when no font can be found at all.
    static std::shared_ptr<Font> Default();
    // The family as the platform matches the name; nullptr (and an error line) when it finds no file.
    static std::shared_ptr<Font> Find(std::string_view family);
    // Given files (the first of each list is the main one); an empty bold list makes bold from regular.
    static std::shared_ptr<Font> FromFiles(std::string family, std::vector<std::filesystem::path> regular,
        std::vector<std::filesystem::path> bold = {});

    const std::string& Family() const { return family; }
    const std::vector<std::filesystem::path>& Files(bool bold) const { return bold && !boldFiles.empty() ? boldFiles : regularFiles; }

    // The face for the main file at that size; nullptr when it cannot be opened.
    FontFace* MainFace(bool bold, int pixelSize);
    // The first face, main file first, that has the character; the main face (which draws its
    // missing-character box) when none has it.
    FontFace* FaceFor(char32_t code, bool bold, int pixelSize);
    // Whether the main regular file has every character of text.
    bool Covers(std::u32string_view text);

private:
    Font(std::string familyName, std::vector<std::filesystem::path> regular, std::vector<std::filesystem::path> bold)
        : family(std::move(familyName)), regularFiles(std::move(regular)), boldFiles(std::move(bold)) {}

    FontFace* Face(bool bold, size_t fileIndex, int pixelSize);

    std::string family;
    std::vector<std::filesystem::path> regularFiles;
    std::vector<std::filesystem::path> boldFiles;
    // Keyed by (bold, file index, pixel size); a file that failed to open keeps a nullptr entry.
    std::map<std::tuple<bool, size_t, int>, std::unique_ptr<FontFace>> faces;
};

} // namespace engine
