#include "engine/render/Sprite.h"

#include "engine/render/Window.h"
#include "support/HeadlessRender.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace testing_support;

namespace {

class SpriteTest : public ::testing::Test {
protected:
    Window window{Window::Settings{"test", 16, 16, true}};
    std::shared_ptr<Texture> texture = SolidTexture(White, 300, 200, "Sheet");
};

TEST_F(SpriteTest, SizeAndBoundsFollowPixelsPerUnitAndPivot)
{
    auto centred = Sprite::Create(texture, {0, 0, 200, 280 - 80}, {0.5f, 0.5f}, 100, "Card");
    ASSERT_TRUE(centred);
    EXPECT_EQ(centred->Size(), (Vec2{2, 2}));
    EXPECT_EQ(centred->LocalBounds(), (Rect{-1, -1, 2, 2}));
    EXPECT_EQ(centred->Name(), "Card");

    auto corner = Sprite::Create(texture, {100, 50, 50, 100}, {0, 1}, 50);
    ASSERT_TRUE(corner);
    EXPECT_EQ(corner->LocalBounds(), (Rect{0, -2, 1, 2}));
}

TEST_F(SpriteTest, AWholeTextureSpriteIsNamedAfterIt)
{
    auto whole = Sprite::FromTexture(texture);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->Rect(), (RectInt{0, 0, 300, 200}));
    EXPECT_EQ(whole->Pivot(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(whole->PixelsPerUnit(), 100);
    EXPECT_EQ(whole->Name(), "Sheet");
    EXPECT_EQ(whole->Texture(), texture);
}

TEST_F(SpriteTest, RectanglesOutsideTheTextureAreRefused)
{
    LogCapture log;
    const RectInt bad[] = {{-1, 0, 10, 10}, {0, 0, 301, 10}, {250, 150, 51, 10}, {0, 0, 0, 10}, {0, 190, 10, 11}};
    for (const RectInt& rect : bad)
        EXPECT_EQ(Sprite::Create(texture, rect), nullptr) << rect.x << " " << rect.y << " " << rect.width << " " << rect.height;
    EXPECT_EQ(Sprite::Create(nullptr, {0, 0, 1, 1}), nullptr);
    EXPECT_EQ(Sprite::Create(texture, {0, 0, 1, 1}, {0.5f, 0.5f}, 0), nullptr);
    EXPECT_TRUE(log.HasErrorContaining("does not lie inside"));
    EXPECT_TRUE(log.HasErrorContaining("has no texture"));
}

} // namespace
