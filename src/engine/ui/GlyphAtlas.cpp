#include "engine/ui/GlyphAtlas.h"

#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SdlHandles.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

constexpr int Padding = 1; // transparent texels around each glyph, so filtering never bleeds a neighbour in

RectInt Union(const std::optional<RectInt>& a, const RectInt& b)
{
    if (!a)
        return b;
    const int x = std::min(a->x, b.x);
    const int y = std::min(a->y, b.y);
    return {x, y, std::max(a->XMax(), b.XMax()) - x, std::max(a->YMax(), b.YMax()) - y};
}

} // namespace

GlyphAtlas& GlyphAtlas::Instance()
{
    static GlyphAtlas atlas;
    return atlas;
}

std::optional<RectInt> GlyphAtlas::Place(Page& page, int width, int height)
{
    const int w = width + Padding;
    const int h = height + Padding;
    if (page.cursorX + w > PageSize) {
        page.shelfY += page.shelfHeight;
        page.shelfHeight = 0;
        page.cursorX = 0;
    }
    if (page.shelfY + h > PageSize)
        return std::nullopt;
    const RectInt place{page.cursorX + Padding, page.shelfY + Padding, width, height};
    page.cursorX += w;
    page.shelfHeight = std::max(page.shelfHeight, h);
    return place;
}

std::optional<GlyphSlot> GlyphAtlas::Add(SDL_Surface& glyph, RectInt crop)
{
    if (crop.width <= 0 || crop.height <= 0 || crop.x < 0 || crop.y < 0 || crop.XMax() > glyph.w
        || crop.YMax() > glyph.h || crop.width + 2 * Padding > PageSize || crop.height + 2 * Padding > PageSize)
        return std::nullopt;
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(&glyph, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        Log::Error(fmt::format("A glyph could not be converted: {}", SDL_GetError()));
        return std::nullopt;
    }

    std::optional<RectInt> place;
    int pageIndex = static_cast<int>(pages.size()) - 1;
    if (pageIndex >= 0)
        place = Place(pages.back(), crop.width, crop.height);
    if (!place) {
        Page fresh;
        fresh.coverage.assign(static_cast<size_t>(PageSize) * PageSize, 0);
        pages.push_back(std::move(fresh));
        pageIndex = static_cast<int>(pages.size()) - 1;
        place = Place(pages.back(), crop.width, crop.height);
    }
    Page& page = pages.back();

    SDL_LockSurface(rgba.get());
    for (int y = 0; y < crop.height; ++y) {
        const auto* source = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(crop.y + y) * rgba->pitch
            + static_cast<ptrdiff_t>(crop.x) * 4;
        uint8_t* target = page.coverage.data() + static_cast<size_t>(place->y + y) * PageSize + static_cast<size_t>(place->x);
        for (int x = 0; x < crop.width; ++x)
            target[x] = source[x * 4 + 3];
    }
    SDL_UnlockSurface(rgba.get());
    page.dirty = Union(page.dirty, *place);
    return GlyphSlot{pageIndex, *place};
}

std::vector<uint8_t> GlyphAtlas::WhiteTexels(const Page& page, const RectInt& area)
{
    // White, with the glyph's coverage as alpha: the label's colour tints it when drawn.
    std::vector<uint8_t> texels(static_cast<size_t>(area.width) * static_cast<size_t>(area.height) * 4, 255);
    for (int y = 0; y < area.height; ++y) {
        const uint8_t* source = page.coverage.data() + static_cast<size_t>(area.y + y) * PageSize + static_cast<size_t>(area.x);
        uint8_t* target = texels.data() + static_cast<size_t>(y) * static_cast<size_t>(area.width) * 4;
        for (int x = 0; x < area.width; ++x)
            target[x * 4 + 3] = source[x];
    }
    return texels;
}

int GlyphAtlas::TextureRows(const Page& page)
{
    // Whole shelves and the padding row under the lowest, rounded up to a step of MinTextureRows, so a
    // growing page is made again at most PageSize / MinTextureRows times.
    const int used = page.shelfY + page.shelfHeight + Padding;
    const int rows = (used + MinTextureRows - 1) / MinTextureRows * MinTextureRows;
    return std::clamp(rows, MinTextureRows, PageSize);
}

const Texture* GlyphAtlas::PageTexture(int index)
{
    if (index < 0 || index >= static_cast<int>(pages.size()))
        return nullptr;
    RenderDevice* device = RenderDevice::Current();
    if (!device)
        return nullptr;
    ReleaseRetired();
    Page& page = pages[static_cast<size_t>(index)];
    const int rows = TextureRows(page);
    const bool sameDevice = page.texture && page.texture->IsValid() && page.device == device;
    if (!sameDevice || page.texture->Height() < rows) {
        if (sameDevice) // this frame's drawing may have taken the old one already
            retired.push_back({std::move(page.texture), Time::FrameCount()});
        page.texture = std::make_unique<Texture>(Texture::CreateBlank(PageSize, rows, fmt::format("Glyphs{}", index)));
        page.device = device;
        if (!page.texture->IsValid())
            return nullptr;
        page.dirty = RectInt{0, 0, PageSize, rows}; // a new texture's texels are undefined until uploaded
    }
    if (page.dirty) {
        if (!Upload(page, *page.dirty))
            Log::Error(fmt::format("The glyph page {} could not be updated: {}", index, SDL_GetError()));
        page.texture->MarkContentChanged();
        page.dirty.reset();
    }
    return page.texture.get();
}

void GlyphAtlas::ReleaseRetired()
{
    const int64_t frame = Time::FrameCount();
    std::erase_if(retired, [frame](const Retired& old) { return old.frame != frame; });
}

bool GlyphAtlas::Upload(const Page& page, const RectInt& area)
{
    // A band of rows at a time: a whole page staged at once would be 4 MB held for the moment of its upload.
    constexpr int BandRows = 64;
    // SDL_UpdateTexture takes texels in the texture's own format.
    Uint32 format = 0;
    SDL_QueryTexture(page.texture->Handle(), &format, nullptr, nullptr, nullptr);
    std::vector<uint8_t> converted(static_cast<size_t>(area.width) * BandRows * 4);
    for (int top = area.y; top < area.YMax(); top += BandRows) {
        const RectInt band{area.x, top, area.width, std::min(BandRows, area.YMax() - top)};
        const std::vector<uint8_t> white = WhiteTexels(page, band);
        SDL_ConvertPixels(band.width, band.height, SDL_PIXELFORMAT_RGBA32, white.data(), band.width * 4, format,
            converted.data(), band.width * 4);
        const SDL_Rect rect{band.x, band.y, band.width, band.height};
        if (SDL_UpdateTexture(page.texture->Handle(), &rect, converted.data(), band.width * 4) != 0)
            return false;
    }
    return true;
}

} // namespace engine
