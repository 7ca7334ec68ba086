#pragma once

#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class RenderDevice;

// Where a glyph's picture lies: a page of the atlas and its texels there (origin top-left).
struct GlyphSlot {
    int page = -1;
    RectInt texels;
};

// The pictures of every glyph any label has drawn, white with the coverage in alpha, packed on shelves into
// pages of 1024 x 1024 texels, so the text of a whole canvas draws from one or two textures. The pages are
// kept in memory as coverage alone, a byte a texel (a quarter of their texture), so a texture can be made
// again on a new render device; their textures are made, or brought up to date, only when drawing asks for
// them. A page's texture is only as tall as its shelves need (the labels of a table fill some 120 rows:
// half a megabyte, not the 4 MB of a whole page); it is made again, taller, when a glyph lands below it.
// The texture it replaces lives on to the end of the frame, whose drawing may have taken it already.
// Process-wide; main thread only.
class GlyphAtlas {
public:
    static constexpr int PageSize = 1024;
    static constexpr int MinTextureRows = 128;

    static GlyphAtlas& Instance();

    // Copies the part `crop` of a rendered glyph (any SDL pixel format; its alpha is the coverage) into a
    // free place. Nothing for an empty or oversized part.
    std::optional<GlyphSlot> Add(SDL_Surface& glyph, RectInt crop);

    // The texture of a page, uploaded as it is now; nullptr without a render device.
    const Texture* PageTexture(int page);
    int PageCount() const { return static_cast<int>(pages.size()); }

private:
    struct Page {
        std::vector<uint8_t> coverage; // PageSize x PageSize texels, a byte each
        int shelfY = 0;            // top of the open shelf
        int shelfHeight = 0;
        int cursorX = 0;
        std::optional<RectInt> dirty; // changed since the texture was last uploaded
        std::unique_ptr<Texture> texture;
        RenderDevice* device = nullptr; // the device the texture was made on
    };

    struct Retired {
        std::unique_ptr<Texture> texture;
        int64_t frame = 0; // Time::FrameCount() when it was replaced
    };

    std::optional<RectInt> Place(Page& page, int width, int height);
    // The height of the page's texture: enough for its shelves.
    static int TextureRows(const Page& page);
    // Frees the replaced textures of earlier frames.
    void ReleaseRetired();
    // Brings the texels of `area` of the page's texture up to date.
    static bool Upload(const Page& page, const RectInt& area);
    // The texels of `area` of a page as white RGBA with the coverage in alpha, rows packed.
    static std::vector<uint8_t> WhiteTexels(const Page& page, const RectInt& area);

    std::vector<Page> pages;
    std::vector<Retired> retired;
};

} // namespace engine
