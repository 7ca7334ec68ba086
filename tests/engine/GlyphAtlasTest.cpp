#include "engine/ui/GlyphAtlas.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/Window.h"
#include "support/HeadlessRender.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace testing_support;

namespace {

// A rendered glyph: fully covered, so its texels in the page are opaque white.
SurfacePtr SolidGlyph(int width, int height)
{
    SurfacePtr glyph(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(glyph.get(), nullptr, SDL_MapRGBA(glyph->format, 255, 255, 255, 255));
    return glyph;
}

Rgba TexelOf(RenderDevice& device, const Texture& page, int x, int y)
{
    SurfacePtr texels = device.ReadTexture(page);
    return texels ? PixelAt(*texels, x, y) : Rgba{};
}

// The page's texture holds the rows its shelves fill, not the whole page, and is made again taller, with
// every glyph placed so far, when a glyph lands below it.
TEST(GlyphAtlasTest, APageTextureIsAsTallAsItsShelvesAndGrowsWithThem)
{
    Window window({"test", 64, 64, true});
    GlyphAtlas& atlas = GlyphAtlas::Instance();
    SurfacePtr glyph = SolidGlyph(60, 60);
    const std::optional<GlyphSlot> first = atlas.Add(*glyph, {0, 0, 60, 60});
    ASSERT_TRUE(first);
    const Texture* page = atlas.PageTexture(first->page);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Width(), GlyphAtlas::PageSize);
    EXPECT_EQ(page->Height(), GlyphAtlas::MinTextureRows) << "one shelf of 61 rows";
    EXPECT_EQ(TexelOf(window.Device(), *page, first->texels.x + 30, first->texels.y + 30), White);

    // Sixteen glyphs of 61 texels with their padding fill a shelf of 1024; the third shelf ends at row 183.
    std::optional<GlyphSlot> last;
    for (int i = 0; i < 40; ++i)
        last = atlas.Add(*glyph, {0, 0, 60, 60});
    ASSERT_TRUE(last);
    ASSERT_EQ(last->page, first->page);
    ASSERT_GT(last->texels.YMax(), GlyphAtlas::MinTextureRows);
    page = atlas.PageTexture(first->page);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Height(), 2 * GlyphAtlas::MinTextureRows);
    EXPECT_EQ(TexelOf(window.Device(), *page, first->texels.x + 30, first->texels.y + 30), White)
        << "the first glyph is in the taller texture too";
    EXPECT_EQ(TexelOf(window.Device(), *page, last->texels.x + 30, last->texels.y + 30), White);
    EXPECT_EQ(TexelOf(window.Device(), *page, GlyphAtlas::PageSize - 1, page->Height() - 1).a, 0)
        << "the rows below the shelves are transparent";
}

} // namespace
