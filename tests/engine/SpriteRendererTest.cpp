#include "engine/render/SpriteRenderer.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "support/HeadlessRender.h"

#include <cmath>

using namespace engine;
using namespace testing_support;

namespace {

// The window is 200 x 200 pixels showing world x and y from -1 to 1 (100 pixels per unit); window pixel
// (100, 100) is the world origin, and window y grows downward.
class SpriteRendererTest : public HeadlessScene {
protected:
    SpriteRenderer* Add(std::shared_ptr<Sprite> sprite, Vec3 position = {}, GameObject* parent = nullptr)
    {
        GameObject* object = GameObject::Create("Sprite", parent);
        object->GetTransform().SetLocalPosition(position);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(std::move(sprite));
        return renderer;
    }

    // A picture whose left half is red and right half blue.
    std::shared_ptr<Sprite> HalvesSprite()
    {
        std::vector<uint8_t> texels(100 * 100 * 4);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                uint8_t* t = &texels[static_cast<size_t>((y * 100 + x) * 4)];
                t[0] = x < 50 ? 255 : 0;
                t[2] = x < 50 ? 0 : 255;
                t[3] = 255;
            }
        auto texture = std::make_shared<Texture>(Texture::FromPixels(100, 100, texels, "Halves"));
        return Sprite::FromTexture(texture);
    }
};

TEST_F(SpriteRendererTest, PlacesThePivotAtTheObjectsPosition)
{
    Add(SolidSprite(Red), {0.25f, 0.25f, 0});                         // covers x 75..175, y 25..125
    Add(SolidSprite(Green, 50, 50, {0, 0}), {-1, -1, 0});             // bottom-left corner of the screen
    Draw();
    EXPECT_EQ(Pixel(170, 30), Red);
    EXPECT_EQ(Pixel(80, 120), Red);
    EXPECT_EQ(Pixel(70, 120), Black);
    EXPECT_EQ(Pixel(170, 130), Black);
    EXPECT_EQ(Pixel(5, 195), Green);
    EXPECT_EQ(Pixel(45, 155), Green);
    EXPECT_EQ(Pixel(55, 195), Black);
}

TEST_F(SpriteRendererTest, RotatedCornerLandsWhereTheTurnTakesIt)
{
    // 1 x 0.4 units, pivot at the bottom-left corner at the origin, turned 30 degrees counterclockwise:
    // the corner (1, 0) goes to (0.866, 0.5).
    SpriteRenderer* r = Add(SolidSprite(Red, 100, 40, {0, 0}));
    r->GetTransform().SetLocalRotation(30);
    Draw();
    auto windowPixel = [](float localX, float localY) {
        const float c = std::cos(30 * DegreesToRadians);
        const float s = std::sin(30 * DegreesToRadians);
        const Vec2 world{localX * c - localY * s, localX * s + localY * c};
        return std::pair<int, int>(static_cast<int>(100 + world.x * 100), static_cast<int>(100 - world.y * 100));
    };
    const auto [insideX, insideY] = windowPixel(0.95f, 0.05f);
    const auto [beyondX, beyondY] = windowPixel(1.05f, 0.05f);
    const auto [belowX, belowY] = windowPixel(0.5f, -0.05f);
    EXPECT_EQ(Pixel(insideX, insideY), Red);
    EXPECT_EQ(Pixel(beyondX, beyondY), Black);
    EXPECT_EQ(Pixel(belowX, belowY), Black);
    // Where the unturned corner would be, nothing.
    EXPECT_EQ(Pixel(195, 95), Black);
}

TEST_F(SpriteRendererTest, ScaleXNarrowsInTheObjectsOwnAxes)
{
    // Narrowed alone: 0.3 units wide.
    SpriteRenderer* upright = Add(SolidSprite(Red), {0, 0.5f, 0});
    upright->GetTransform().SetLocalScale({0.3f, 0.5f, 1});
    // Narrowed under a parent turned 90 degrees: the narrow side now runs along world y.
    GameObject* turned = GameObject::Create("Turned");
    turned->GetTransform().SetLocalPosition({0, -0.5f, 0});
    turned->GetTransform().SetLocalRotation(90);
    SpriteRenderer* child = Add(SolidSprite(Green), {}, turned);
    child->GetTransform().SetLocalScale({0.3f, 0.8f, 1});
    Draw();

    // Upright: x from 85 to 115, y (window) from 25 to 75.
    EXPECT_EQ(Pixel(90, 50), Red);
    EXPECT_EQ(Pixel(110, 30), Red);
    EXPECT_EQ(Pixel(80, 50), Black);
    EXPECT_EQ(Pixel(120, 50), Black);
    // Turned child: world x from -0.4 to 0.4, world y from -0.65 to -0.35 (window y 135 to 165).
    EXPECT_EQ(Pixel(65, 150), Green);
    EXPECT_EQ(Pixel(135, 140), Green);
    EXPECT_EQ(Pixel(100, 130), Black);
    EXPECT_EQ(Pixel(100, 170), Black);
    EXPECT_EQ(Pixel(55, 150), Black);
}

TEST_F(SpriteRendererTest, ASkewedPictureIsDrawnAsItsParallelogram)
{
    // Turned 45 degrees under a parent stretched twice along x: a rhombus with corners (+-0.71, 0) and
    // (0, +-0.35), which no turned rectangle matches.
    GameObject* stretched = GameObject::Create("Stretched");
    stretched->GetTransform().SetLocalScale({2, 1, 1});
    SpriteRenderer* child = Add(SolidSprite(Red, 50, 50), {}, stretched);
    child->GetTransform().SetLocalRotation(45);
    Draw();
    EXPECT_EQ(Pixel(150, 100), Red);
    EXPECT_EQ(Pixel(150, 80), Black);
    EXPECT_EQ(Pixel(100, 70), Red);
    EXPECT_EQ(Pixel(100, 60), Black);
    EXPECT_EQ(Pixel(165, 100), Red);
    EXPECT_EQ(Pixel(175, 100), Black);
}

TEST_F(SpriteRendererTest, FlipXMirrorsAboutThePivot)
{
    SpriteRenderer* plain = Add(HalvesSprite(), {0, 0.5f, 0});
    plain->GetTransform().SetLocalScale({1, 0.5f, 1});
    SpriteRenderer* flipped = Add(HalvesSprite(), {0, -0.5f, 0});
    flipped->GetTransform().SetLocalScale({1, 0.5f, 1});
    flipped->SetFlipX(true);
    Draw();
    EXPECT_EQ(Pixel(60, 50), Red);
    EXPECT_EQ(Pixel(140, 50), Blue);
    EXPECT_EQ(Pixel(60, 150), Blue);
    EXPECT_EQ(Pixel(140, 150), Red);
}

TEST_F(SpriteRendererTest, ColourTintsAndItsAlphaBlends)
{
    SpriteRenderer* tinted = Add(SolidSprite(White), {-0.5f, 0, 0});
    tinted->GetTransform().SetLocalScale({0.8f, 0.8f, 1});
    tinted->SetColor({0, 1, 0, 1});
    SpriteRenderer* halfSeen = Add(SolidSprite(White), {0.5f, 0, 0});
    halfSeen->GetTransform().SetLocalScale({0.8f, 0.8f, 1});
    halfSeen->SetColor({1, 0, 0, 0.5f});
    Draw();
    EXPECT_EQ(Pixel(50, 100), Green);
    const Rgba blended = Pixel(150, 100);
    EXPECT_NEAR(blended.r, 128, 3);
    EXPECT_EQ(blended.g, 0);
    EXPECT_EQ(blended.b, 0);
}

TEST_F(SpriteRendererTest, FadesThroughItsAlpha)
{
    SpriteRenderer* r = Add(SolidSprite(White));
    r->SetColor({1, 0, 0, 1});
    Time::SetFixedDeltaTime(0.1f);
    Tweens::Fade(*r, 0.0f, 1.0f);
    for (int frame = 0; frame < 5; ++frame)
        FrameLoop::Step(0);
    EXPECT_NEAR(r->Alpha(), 0.5f, 1e-4f);
    EXPECT_EQ(r->Color().r, 1) << "only the alpha fades";
    Draw();
    EXPECT_NEAR(Pixel(100, 100).r, 128, 3);
    for (int frame = 0; frame < 5; ++frame)
        FrameLoop::Step(0);
    Draw();
    EXPECT_EQ(Pixel(100, 100), Black);
    Time::Reset();
}

// A picture without an alpha channel (a background read from an RGB file) is copied without blending at
// full opacity, which the software renderer does much faster; faded, it still blends.
TEST_F(SpriteRendererTest, APictureWithoutAlphaCoversWhatIsUnderItAndStillFades)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 255));
    auto texture = std::make_shared<Texture>(Texture::FromSurface(*surface, "OpaqueBlue"));
    SDL_FreeSurface(surface);
    Uint32 format = 0;
    SDL_QueryTexture(texture->Handle(), &format, nullptr, nullptr, nullptr);
    ASSERT_FALSE(SDL_ISPIXELFORMAT_ALPHA(format)) << "the case under test: a texture without alpha";

    Add(SolidSprite(White))->SetColor({1, 0, 0, 1});
    SpriteRenderer* cover = Add(Sprite::FromTexture(texture), {0, 0, -1});
    Draw();
    EXPECT_EQ(Pixel(100, 100), Blue);

    cover->SetColor({1, 1, 1, 0.5f});
    Draw();
    const Rgba blended = Pixel(100, 100);
    EXPECT_NEAR(blended.r, 128, 3) << "half the red under it still shows";
    EXPECT_NEAR(blended.b, 128, 3);
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(texture->Handle(), &mode);
    EXPECT_EQ(mode, SDL_BLENDMODE_BLEND) << "drawing leaves the texture's own blend mode";
}

TEST_F(SpriteRendererTest, NothingIsDrawnWhenDisabledInactiveOrWithoutSprite)
{
    SpriteRenderer* disabled = Add(SolidSprite(Red), {-0.5f, 0.5f, 0});
    disabled->SetEnabled(false);
    SpriteRenderer* inactive = Add(SolidSprite(Red), {0.5f, 0.5f, 0});
    inactive->Owner().SetActive(false);
    Add(nullptr, {-0.5f, -0.5f, 0});
    SpriteRenderer* invisible = Add(SolidSprite(Red), {0.5f, -0.5f, 0});
    invisible->SetColor(Color::Clear());
    Draw();
    for (auto [x, y] : {std::pair{50, 50}, {150, 50}, {50, 150}, {150, 150}})
        EXPECT_EQ(Pixel(x, y), Black) << x << ", " << y;

    disabled->SetEnabled(true);
    inactive->Owner().SetActive(true);
    Draw();
    EXPECT_EQ(Pixel(50, 50), Red);
    EXPECT_EQ(Pixel(150, 50), Red);
}

TEST_F(SpriteRendererTest, WorldCornersFollowTheTransform)
{
    SpriteRenderer* r = Add(SolidSprite(Red, 200, 100), {1, 2, 0});
    r->GetTransform().SetLocalRotation(90);
    const auto corners = r->WorldCorners();
    // 2 x 1 units turned a quarter: the picture's bottom-left (-1, -0.5) goes to (0.5, -1) around (1, 2).
    EXPECT_NEAR(corners[0].x, 1.5f, 1e-5f);
    EXPECT_NEAR(corners[0].y, 1.0f, 1e-5f);
    EXPECT_NEAR(corners[2].x, 0.5f, 1e-5f);
    EXPECT_NEAR(corners[2].y, 3.0f, 1e-5f);
}

} // namespace
