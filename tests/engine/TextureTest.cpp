#include "engine/render/Texture.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/Window.h"
#include "support/HeadlessRender.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace testing_support;

namespace {

Window::Settings Headless()
{
    return {"test", 64, 64, true};
}

TEST(TextureTest, KeepsItsSizeNameAndPixels)
{
    Window window(Headless());
    const std::vector<uint8_t> texels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
    Texture texture = Texture::FromPixels(2, 2, texels, "Four");
    ASSERT_TRUE(texture.IsValid());
    EXPECT_EQ(texture.Width(), 2);
    EXPECT_EQ(texture.Height(), 2);
    EXPECT_EQ(texture.Name(), "Four");

    // Copied unblended onto the whole output, each texel shows as it was given.
    SDL_Renderer* renderer = window.Device().Handle();
    SDL_SetTextureBlendMode(texture.Handle(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, texture.Handle(), nullptr, nullptr);
    SurfacePtr pixels = window.Device().ReadPixels();
    ASSERT_TRUE(pixels);
    EXPECT_EQ(PixelAt(*pixels, 10, 10), Red);
    EXPECT_EQ(PixelAt(*pixels, 50, 10), Green);
    EXPECT_EQ(PixelAt(*pixels, 10, 50), Blue);
}

TEST(TextureTest, MovesButDoesNotCopy)
{
    static_assert(!std::is_copy_constructible_v<Texture>);
    static_assert(!std::is_copy_assignable_v<Texture>);
    Window window(Headless());
    Texture first = Texture::CreateRenderTarget(8, 4, "Target");
    const uint64_t serial = first.Serial();
    SDL_Texture* handle = first.Handle();

    Texture second = std::move(first);
    EXPECT_FALSE(first.IsValid());
    EXPECT_EQ(first.Width(), 0);
    EXPECT_EQ(second.Handle(), handle);
    EXPECT_EQ(second.Serial(), serial);
    EXPECT_EQ(second.Width(), 8);

    Texture third = Texture::CreateRenderTarget(2, 2);
    third = std::move(second);
    EXPECT_EQ(third.Handle(), handle);
    EXPECT_FALSE(second.IsValid());
}

TEST(TextureTest, SerialsAreUniqueAndRenewedWhenTheContentChanges)
{
    Window window(Headless());
    Texture a = Texture::CreateRenderTarget(2, 2);
    Texture b = Texture::CreateRenderTarget(2, 2);
    EXPECT_NE(a.Serial(), b.Serial());
    const uint64_t before = a.Serial();
    a.MarkContentChanged();
    EXPECT_NE(a.Serial(), before);
    EXPECT_NE(a.Serial(), b.Serial());
}

TEST(TextureTest, ATextureOutlivingItsDeviceIsEmptiedNotFreedTwice)
{
    auto window = std::make_unique<Window>(Headless());
    auto kept = std::make_shared<Texture>(Texture::CreateRenderTarget(4, 4, "Cached"));
    ASSERT_TRUE(kept->IsValid());
    window.reset();
    EXPECT_FALSE(kept->IsValid());
    EXPECT_EQ(kept->Name(), "Cached");
    kept.reset(); // must not touch the freed renderer
}

TEST(TextureTest, CreationWithoutADeviceOrWithBadPixelsIsReported)
{
    LogCapture log;
    EXPECT_FALSE(Texture::CreateRenderTarget(4, 4).IsValid());
    EXPECT_TRUE(log.HasErrorContaining("no render device"));

    Window window(Headless());
    const std::vector<uint8_t> tooFew(12);
    EXPECT_FALSE(Texture::FromPixels(2, 2, tooFew).IsValid());
    EXPECT_TRUE(log.HasErrorContaining("do not make 2 x 2"));
}

} // namespace
