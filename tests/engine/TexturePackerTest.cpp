#include "engine/render/TexturePacker.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/Window.h"
#include "support/HeadlessRender.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
using namespace testing_support;

namespace {

// No two places overlap, and between any two lie at least padding texels; all lie inside the atlas.
void ExpectApartAndInside(const TexturePacker::Layout& layout, int padding)
{
    std::vector<RectInt> placed;
    for (const auto& place : layout.places)
        if (place)
            placed.push_back(*place);
    for (size_t i = 0; i < placed.size(); ++i) {
        const RectInt& a = placed[i];
        EXPECT_GE(a.x, 0);
        EXPECT_GE(a.y, 0);
        EXPECT_LE(a.XMax(), layout.width);
        EXPECT_LE(a.YMax(), layout.height);
        const RectInt grown{a.x - padding, a.y - padding, a.width + 2 * padding, a.height + 2 * padding};
        for (size_t j = i + 1; j < placed.size(); ++j)
            EXPECT_FALSE(grown.Overlaps(placed[j])) << "places " << i << " and " << j << " are closer than the padding";
    }
}

TEST(TexturePackerTest, FiftyFourCardsFitOneAtlasOf2048WithPadding)
{
    const std::vector<TexturePacker::Size> cards(54, {200, 280});
    const TexturePacker::Layout layout = TexturePacker::Arrange(cards, 4, 2048);
    EXPECT_TRUE(layout.unplaced.empty());
    EXPECT_LE(layout.width, 2048);
    EXPECT_LE(layout.height, 2048);
    for (const auto& place : layout.places) {
        ASSERT_TRUE(place);
        EXPECT_EQ(place->width, 200);
        EXPECT_EQ(place->height, 280);
    }
    ExpectApartAndInside(layout, 4);
}

// The width is the power of two the packing reached; the height ends below the lowest row, padding
// included (three rows of 10 + 2 and a padding of 2 are 38).
TEST(TexturePackerTest, StartsSmallAndDoublesUntilEverythingFitsThenEndsBelowItsLowestRow)
{
    struct Case {
        std::vector<TexturePacker::Size> sizes;
        int width;
        int height;
    };
    const Case cases[] = {
        {{{30, 30}}, 32, 32},
        {{{30, 30}, {30, 30}, {30, 30}, {30, 30}}, 64, 64},
        {{{100, 10}, {100, 10}, {100, 10}}, 128, 38},
        {{{33, 17}}, 64, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sizes.size() << " inputs, the first " << c.sizes[0].width << " x "
                                        << c.sizes[0].height);
        const TexturePacker::Layout layout = TexturePacker::Arrange(c.sizes, 2, 2048);
        EXPECT_TRUE(layout.unplaced.empty());
        EXPECT_EQ(layout.width, c.width);
        EXPECT_EQ(layout.height, c.height);
        ExpectApartAndInside(layout, 2);
    }
}

TEST(TexturePackerTest, InputsThatDoNotFitAreReportedNotDropped)
{
    // Too large on its own, among inputs that fit.
    const std::vector<TexturePacker::Size> sizes = {{200, 280}, {3000, 10}, {200, 280}, {0, 5}};
    const TexturePacker::Layout layout = TexturePacker::Arrange(sizes, 4, 2048);
    EXPECT_EQ(layout.unplaced, (std::vector<size_t>{1, 3}));
    EXPECT_TRUE(layout.places[0] && layout.places[2]);
    EXPECT_FALSE(layout.places[1] || layout.places[3]);

    // More than the largest atlas holds: 10 x 7 cards of 204 x 284 fit 2048 x 2048, the rest are reported;
    // the atlas ends below the seventh row (7 x 284 + 4).
    const std::vector<TexturePacker::Size> many(75, {200, 280});
    const TexturePacker::Layout full = TexturePacker::Arrange(many, 4, 2048);
    EXPECT_EQ(full.width, 2048);
    EXPECT_EQ(full.height, 1992);
    EXPECT_EQ(full.unplaced.size(), 5u);
    size_t placed = 0;
    for (const auto& place : full.places)
        placed += place.has_value();
    EXPECT_EQ(placed + full.unplaced.size(), many.size());
    ExpectApartAndInside(full, 4);
}

class TexturePackerPixelsTest : public ::testing::Test {
protected:
    Window window{Window::Settings{"test", 16, 16, true}};
};

TEST_F(TexturePackerPixelsTest, CopiesEachPictureToItsPlaceAndKeepsThePaddingClear)
{
    std::vector<std::shared_ptr<Texture>> textures;
    std::vector<Rgba> colours;
    for (int i = 0; i < 54; ++i) {
        const Rgba colour{static_cast<uint8_t>(40 + i * 4), static_cast<uint8_t>(255 - i * 3), static_cast<uint8_t>(i * 2), 255};
        colours.push_back(colour);
        textures.push_back(SolidTexture(colour, 200, 280, "Card" + std::to_string(i)));
    }
    std::vector<const Texture*> inputs;
    for (const auto& t : textures)
        inputs.push_back(t.get());

    const TexturePacker::Result result = TexturePacker::Pack(inputs, 4, 2048);
    ASSERT_TRUE(result.Complete());
    EXPECT_LE(result.atlas->Width(), 2048);
    EXPECT_LE(result.atlas->Height(), 2048);

    SDL_Renderer* renderer = window.Device().Handle();
    SDL_SetRenderTarget(renderer, result.atlas->Handle());
    SurfacePtr atlas = window.Device().ReadPixels();
    SDL_SetRenderTarget(renderer, nullptr);
    ASSERT_TRUE(atlas);
    for (size_t i = 0; i < inputs.size(); ++i) {
        SCOPED_TRACE("input " + std::to_string(i));
        const Rect& normalised = result.rects[i];
        EXPECT_GE(normalised.x, 0);
        EXPECT_LE(normalised.XMax(), 1);
        const RectInt place = result.PixelRect(i);
        EXPECT_EQ(place.width, 200);
        EXPECT_EQ(place.height, 280);
        EXPECT_EQ(PixelAt(*atlas, place.x, place.y), colours[i]);
        EXPECT_EQ(PixelAt(*atlas, place.XMax() - 1, place.YMax() - 1), colours[i]);
        if (place.XMax() + 2 < atlas->w) {
            EXPECT_EQ(PixelAt(*atlas, place.XMax() + 1, place.y + 10).a, 0) << "padding right of it";
        }
        if (place.YMax() + 2 < atlas->h) {
            EXPECT_EQ(PixelAt(*atlas, place.x + 10, place.YMax() + 1).a, 0) << "padding below it";
        }
    }
}

TEST_F(TexturePackerPixelsTest, MissingAndOversizedInputsAreLoggedAndLeftEmpty)
{
    LogCapture log;
    auto fits = SolidTexture(Red, 20, 20, "Fits");
    auto huge = SolidTexture(Red, 300, 20, "Huge");
    const std::vector<const Texture*> inputs = {fits.get(), nullptr, huge.get()};
    const TexturePacker::Result result = TexturePacker::Pack(inputs, 4, 256);
    EXPECT_FALSE(result.Complete());
    ASSERT_TRUE(result.atlas);
    EXPECT_EQ(result.unplaced, (std::vector<size_t>{1, 2}));
    EXPECT_EQ(result.rects[2], Rect{});
    EXPECT_EQ(result.PixelRect(0).width, 20);
    EXPECT_TRUE(log.HasErrorContaining("input 1 has no pixels"));
    EXPECT_TRUE(log.HasErrorContaining("'Huge' (300 x 20) does not fit an atlas of at most 256 x 256"));
}

// Pictures read one at a time: each is read when its turn comes and let go before the next is read, lands
// in its place with its texels, and one that reads with another size than it said is left out.
TEST_F(TexturePackerPixelsTest, PackEachReadsOnePictureAtATimeAndLetsItGo)
{
    LogCapture log;
    const std::vector<Rgba> colours = {Red, Green, Blue, White};
    std::vector<std::weak_ptr<Texture>> read;
    int heldAtOnce = 0;
    std::vector<TexturePacker::Source> sources;
    for (size_t i = 0; i < colours.size(); ++i) {
        const int height = i == 3 ? 30 : 28; // the last says 28 rows and reads with 30
        sources.push_back({{20, 28}, "Picture" + std::to_string(i), [&, i, height] {
                               auto texture = SolidTexture(colours[i], 20, height);
                               read.push_back(texture);
                               int held = 0;
                               for (const auto& r : read)
                                   held += !r.expired();
                               heldAtOnce = std::max(heldAtOnce, held);
                               return texture;
                           }});
    }
    const TexturePacker::Result result = TexturePacker::PackEach(sources, 4, 256);
    ASSERT_TRUE(result.atlas);
    EXPECT_EQ(read.size(), colours.size());
    EXPECT_EQ(heldAtOnce, 1) << "each picture is let go before the next is read";
    for (const auto& r : read)
        EXPECT_TRUE(r.expired());
    EXPECT_EQ(result.unplaced, (std::vector<size_t>{3}));
    EXPECT_TRUE(log.HasErrorContaining("'Picture3' did not read as a picture of 20 x 28"));

    SDL_Renderer* renderer = window.Device().Handle();
    SDL_SetRenderTarget(renderer, result.atlas->Handle());
    SurfacePtr atlas = window.Device().ReadPixels();
    SDL_SetRenderTarget(renderer, nullptr);
    ASSERT_TRUE(atlas);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE("input " + std::to_string(i));
        const RectInt place = result.PixelRect(i);
        EXPECT_EQ(place.width, 20);
        EXPECT_EQ(place.height, 28);
        EXPECT_EQ(PixelAt(*atlas, place.x + 10, place.y + 14), colours[i]);
    }
}

// An earlier atlas of the new one's size is taken over (cleared, drawn anew, and left empty for whatever
// still holds it); one of another size is left as it is and a new atlas made.
TEST_F(TexturePackerPixelsTest, PackEachTakesOverAnEarlierAtlasOfItsSize)
{
    auto source = [](Rgba colour) {
        return TexturePacker::Source{{20, 28}, "Picture", [colour] { return SolidTexture(colour, 20, 28); }};
    };
    const std::vector<TexturePacker::Source> red = {source(Red), source(Red)};
    const std::vector<TexturePacker::Source> green = {source(Green)};
    const TexturePacker::Result first = TexturePacker::PackEach(red, 4, 256);
    ASSERT_TRUE(first.Complete());
    SDL_Texture* const firstHandle = first.atlas->Handle();
    const uint64_t firstSerial = first.atlas->Serial();

    const TexturePacker::Result again = TexturePacker::PackEach(red, 4, 256, first.atlas.get());
    ASSERT_TRUE(again.Complete());
    EXPECT_EQ(again.atlas->Handle(), firstHandle) << "the same texture, taken over";
    EXPECT_NE(again.atlas->Serial(), firstSerial) << "its content is new";
    EXPECT_FALSE(first.atlas->IsValid()) << "the earlier atlas is left empty";

    const TexturePacker::Result smaller = TexturePacker::PackEach(green, 4, 256, again.atlas.get());
    ASSERT_TRUE(smaller.Complete());
    EXPECT_TRUE(again.atlas->IsValid()) << "an atlas of another size is left as it is";
    EXPECT_NE(smaller.atlas->Handle(), again.atlas->Handle());

    SDL_Renderer* renderer = window.Device().Handle();
    SDL_SetRenderTarget(renderer, again.atlas->Handle());
    SurfacePtr texels = window.Device().ReadPixels();
    SDL_SetRenderTarget(renderer, nullptr);
    ASSERT_TRUE(texels);
    const RectInt place = again.PixelRect(1);
    EXPECT_EQ(PixelAt(*texels, place.x + 10, place.y + 14), Red);
}

} // namespace
