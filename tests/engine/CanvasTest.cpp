#include "engine/ui/Canvas.h"

#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "support/UiScene.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using namespace testing_support;

namespace {

class CanvasTest : public UiScene {};

} // namespace

TEST_F(CanvasTest, ScaleFollowsTheReferenceResolution)
{
    Canvas* canvas = MakeCanvas("Canvas");
    EXPECT_EQ(canvas->ScaleFactor(), 1) << "no reference: a UI unit is a pixel";

    struct Case {
        int width, height;
        float match;
        float scale;
    };
    const Case cases[] = {
        {540, 960, 0.5f, 0.5f},   // half the reference both ways
        {1080, 960, 0, 1},        // width only
        {1080, 960, 1, 0.5f},     // height only
        {1080, 960, 0.5f, std::sqrt(0.5f)},
    };
    canvas->SetReferenceResolution({1080, 1920});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
        Screen::SetSize(c.width, c.height);
        canvas->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-5);
        EXPECT_NEAR(canvas->Size().x * canvas->ScaleFactor(), c.width, 1e-2);
        EXPECT_NEAR(canvas->ScreenToCanvas({100, 100}).x, 100 / c.scale, 1e-2);
    }
    Screen::SetSize(Width, Height);
}

TEST_F(CanvasTest, DrawsInFrontOfOrBehindTheWorldBySortOrder)
{
    // A red world square over the whole middle, a green UI square behind it and a blue one in front.
    auto* square = GameObject::Create("Square")->AddComponent<SpriteRenderer>();
    square->SetSprite(SolidSprite(Red, 100, 100));
    MakeImage(&MakeCanvas("Back", -1)->Owner(), "Green", {0, 0}, {120, 200}, Green);
    MakeImage(&MakeCanvas("Front", 0)->Owner(), "Blue", {80, 0}, {120, 200}, Blue);
    Draw();
    EXPECT_EQ(PixelAtScreen({10.5f, 100.5f}), Green) << "behind the table, where nothing covers it";
    EXPECT_EQ(PixelAtScreen({60.5f, 100.5f}), Red) << "the world covers the back canvas";
    EXPECT_EQ(PixelAtScreen({100.5f, 100.5f}), Blue) << "the front canvas covers the world";
}

TEST_F(CanvasTest, LaterSiblingsAndChildrenDrawOnTop)
{
    Canvas* canvas = MakeCanvas("Canvas");
    Image* parent = MakeImage(&canvas->Owner(), "Parent", {0, 0}, {100, 100}, Red);
    MakeImage(&parent->Owner(), "Child", {0, 0}, {50, 50}, Green);
    MakeImage(&canvas->Owner(), "Sibling", {25, 25}, {50, 50}, Blue);
    Draw();
    EXPECT_EQ(PixelAtScreen({10.5f, 10.5f}), Green);
    EXPECT_EQ(PixelAtScreen({40.5f, 40.5f}), Blue);
    EXPECT_EQ(PixelAtScreen({90.5f, 90.5f}), Red);

    parent->Owner().GetTransform().SetAsLastSibling();
    Draw();
    EXPECT_EQ(PixelAtScreen({60.5f, 60.5f}), Red) << "the parent's subtree now comes last";
}

TEST_F(CanvasTest, CanvasGroupsMultiplyTheOpacityOfEverythingBelow)
{
    Canvas* canvas = MakeCanvas("Canvas");
    Image* panel = MakeImage(&canvas->Owner(), "Panel", {0, 0}, {200, 200}, White);
    auto* outer = canvas->Owner().AddComponent<CanvasGroup>();
    outer->SetAlpha(0.5f);
    auto* inner = panel->Owner().AddComponent<CanvasGroup>();
    inner->SetAlpha(0.5f);
    Draw();
    const Rgba quarter = PixelAtScreen({100, 100});
    EXPECT_NEAR(quarter.r, 64, 2) << "white at a quarter over black";

    inner->SetEnabled(false);
    Draw();
    EXPECT_NEAR(PixelAtScreen({100, 100}).r, 128, 2) << "a disabled group has no effect";
    outer->SetAlpha(0);
    Draw();
    EXPECT_EQ(PixelAtScreen({100, 100}), Black);
}

TEST_F(CanvasTest, InactiveObjectsAndDisabledCanvasesDrawNothing)
{
    Canvas* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage(&canvas->Owner(), "Image", {0, 0}, {200, 200}, White);
    image->Owner().SetActive(false);
    Draw();
    EXPECT_EQ(PixelAtScreen({100, 100}), Black);
    image->Owner().SetActive(true);
    canvas->SetEnabled(false);
    Draw();
    EXPECT_EQ(PixelAtScreen({100, 100}), Black);
    canvas->SetEnabled(true);
    Draw();
    EXPECT_EQ(PixelAtScreen({100, 100}), White);
}

TEST_F(CanvasTest, ANestedCanvasDrawsWithItsOwnSortOrder)
{
    // The inner canvas sorts behind the world, though its object lies under a front canvas.
    auto* square = GameObject::Create("Square")->AddComponent<SpriteRenderer>();
    square->SetSprite(SolidSprite(Red, 200, 200));
    Canvas* front = MakeCanvas("Front", 1);
    auto* inner = GameObject::Create("Inner", &front->Owner())->AddComponent<Canvas>();
    inner->SetSortOrder(-1);
    MakeImage(&inner->Owner(), "Hidden", {0, 0}, {200, 200}, Blue);
    Draw();
    EXPECT_EQ(PixelAtScreen({100, 100}), Red);
}
