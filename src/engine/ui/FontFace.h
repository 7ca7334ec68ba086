#pragma once

#include "engine/ui/GlyphAtlas.h"

#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>

namespace engine {

// One character of a face at one size, in pixels. The picture lies `left` to the right of the pen and `top`
// below the top of the line (y down); a glyph without a picture (a space) has slot.page -1.
struct Glyph {
    int advance = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    GlyphSlot slot;
};

// One font file opened at one pixel size (SDL_ttf), with the glyphs it has drawn so far: each character is
// drawn once, into the GlyphAtlas, and kept. Owns its TTF_Font; held by pointer, never copied.
class FontFace {
public:
    // nullptr (and an error line) when the file cannot be opened as a font.
    static std::unique_ptr<FontFace> Open(const std::filesystem::path& file, int pixelSize, bool syntheticBold = false);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    int PixelSize() const { return pixelSize; }
    // Pixels from the top of a line to the baseline, from the baseline to the bottom, and between baselines.
    int Ascent() const;
    int Descent() const;
    int LineSkip() const;

    bool Provides(char32_t code) const;
    // The glyph, drawn into the atlas the first time it is asked for.
    const Glyph& GetGlyph(char32_t code);
    // The pen's extra move between two characters (usually 0 or negative).
    int Kerning(char32_t previous, char32_t code) const;

    // How many glyphs this process has drawn so far, over all faces.
    static uint64_t GlyphsDrawn();

private:
    FontFace(TTF_Font* font, int size) : font(font), pixelSize(size) {}

    TTF_Font* font;
    int pixelSize;
    std::unordered_map<char32_t, Glyph> glyphs;
};

} // namespace engine
