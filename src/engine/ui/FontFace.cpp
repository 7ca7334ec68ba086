#include "engine/ui/FontFace.h"

#include "engine/base/Log.h"
#include "engine/render/SdlHandles.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

uint64_t& DrawnCounter()
{
    static uint64_t drawn = 0;
    return drawn;
}

bool EnsureTtf()
{
    if (TTF_WasInit() > 0)
        return true;
    if (TTF_Init() != 0) {
        Log::Error(fmt::format("The font library could not start: {}", TTF_GetError()));
        return false;
    }
    return true;
}

// The rectangle of the surface's texels that are not fully transparent; empty when there are none.
RectInt CoveredTexels(SDL_Surface& surface)
{
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba)
        return {};
    int x0 = rgba->w;
    int y0 = rgba->h;
    int x1 = -1;
    int y1 = -1;
    SDL_LockSurface(rgba.get());
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            if (row[x * 4 + 3] == 0)
                continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    SDL_UnlockSurface(rgba.get());
    if (x1 < 0)
        return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

} // namespace

std::unique_ptr<FontFace> FontFace::Open(const std::filesystem::path& file, int pixelSize, bool syntheticBold)
{
    if (!EnsureTtf())
        return nullptr;
    TTF_Font* font = TTF_OpenFont(file.c_str(), std::max(pixelSize, 1));
    if (!font) {
        Log::Error(fmt::format("The font '{}' could not be opened: {}", file.string(), TTF_GetError()));
        return nullptr;
    }
    if (syntheticBold)
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    TTF_SetFontKerning(font, 1);
    return std::unique_ptr<FontFace>(new FontFace(font, std::max(pixelSize, 1)));
}

FontFace::~FontFace()
{
    TTF_CloseFont(font);
}

int FontFace::Ascent() const { return TTF_FontAscent(font); }
int FontFace::Descent() const { return -TTF_FontDescent(font); }
int FontFace::LineSkip() const { return TTF_FontLineSkip(font); }

bool FontFace::Provides(char32_t code) const
{
    return TTF_GlyphIsProvided32(font, static_cast<Uint32>(code)) != 0;
}

int FontFace::Kerning(char32_t previous, char32_t code) const
{
    return TTF_GetFontKerningSizeGlyphs32(font, static_cast<Uint32>(previous), static_cast<Uint32>(code));
}

uint64_t FontFace::GlyphsDrawn()
{
    return DrawnCounter();
}

const Glyph& FontFace::GetGlyph(char32_t code)
{
    if (auto it = glyphs.find(code); it != glyphs.end())
        return it->second;

    Glyph glyph;
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    TTF_GlyphMetrics32(font, static_cast<Uint32>(code), &minX, &maxX, &minY, &maxY, &glyph.advance);
    ++DrawnCounter();
    SurfacePtr picture(TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(code), SDL_Color{255, 255, 255, 255}));
    if (picture) {
        // SDL_ttf puts the top of the line at the surface's first row, and the pen at its first column, or
        // further right by the glyph's overhang when it reaches left of the pen.
        const RectInt covered = CoveredTexels(*picture);
        if (covered.width > 0) {
            if (std::optional<GlyphSlot> slot = GlyphAtlas::Instance().Add(*picture, covered)) {
                glyph.slot = *slot;
                glyph.left = covered.x + std::min(minX, 0);
                glyph.top = covered.y;
                glyph.width = covered.width;
                glyph.height = covered.height;
            }
        }
    }
    return glyphs.emplace(code, glyph).first->second;
}

} // namespace engine
