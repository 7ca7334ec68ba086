#include "support/DataSandbox.h"
#include "support/FixedFrames.h"

#include "table/OrientationLayout.h"
#include "table/OrientationManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

using klondike::OrientationLayout;

class OrientationLayoutTest : public ::testing::Test {
protected:
    void Build()
    {
        engine::Screen::SetSize(100, 200);
        engine::BuildScope scope;
        engine::GameObject::Create("Orientation")->AddComponent<klondike::OrientationManager>();
        engine::GameObject* root = engine::GameObject::Create("Hud");
        root->AddComponent<engine::RectTransform>();
        canvas = root->AddComponent<engine::Canvas>();
        bar = engine::GameObject::Create("Bar", root)->AddComponent<engine::RectTransform>();
        button = engine::GameObject::Create("Button", root)->AddComponent<engine::RectTransform>();
        layout = root->AddComponent<OrientationLayout>();
        layout->Canvas = canvas;
        layout->PortraitReference = {1080, 1920};
        layout->LandscapeReference = {1920, 1080};
        layout->Entries = {
            {bar, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 150}}, {}, OrientationLayout::Shown::PortraitOnly},
            {button, {{0.3f, 0}, {0.3f, 0}, {0.5f, 0.5f}, {0, 90}, {100, 100}},
                {{1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-150, 0}, {120, 120}}},
        };
    }

    testing_support::DataSandbox data;
    testing_support::FixedFrames frames;
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* bar = nullptr;
    engine::RectTransform* button = nullptr;
    OrientationLayout* layout = nullptr;
};

TEST_F(OrientationLayoutTest, EachOrientationHasItsPlacesAndReference)
{
    Build();
    frames.Run(1);
    EXPECT_EQ(canvas->ReferenceResolution(), engine::Vec2(1080, 1920));
    EXPECT_EQ(button->AnchorMin(), engine::Vec2(0.3f, 0));
    EXPECT_EQ(button->SizeDelta(), engine::Vec2(100, 100));
    engine::Screen::SetSize(200, 100);
    frames.Run(1);
    EXPECT_EQ(canvas->ReferenceResolution(), engine::Vec2(1920, 1080));
    EXPECT_EQ(button->AnchorMin(), engine::Vec2(1, 0.5f));
    EXPECT_EQ(button->AnchoredPosition(), engine::Vec2(-150, 0));
    EXPECT_EQ(button->SizeDelta(), engine::Vec2(120, 120));
}

TEST_F(OrientationLayoutTest, TheCanvasKeepsTheWholeReferenceOnTheScreen)
{
    Build();
    frames.Run(1);
    const struct {
        int width, height;
        engine::Vec2 size; // the canvas, in UI units
    } cases[] = {
        {100, 200, {1080, 2160}},  // portrait, narrower than 1080 x 1920
        {150, 200, {1440, 1920}},  // portrait, wider: as tall as the reference
        {160, 100, {1920, 1200}},  // landscape, narrower than 1920 x 1080
        {300, 100, {3240, 1080}},  // landscape, wider
        {108, 108, {1920, 1920}},  // square counts as landscape
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        engine::Screen::SetSize(c.width, c.height);
        frames.Run(1);
        EXPECT_NEAR(canvas->Size().x, c.size.x, 0.5f);
        EXPECT_NEAR(canvas->Size().y, c.size.y, 0.5f);
    }
}

TEST_F(OrientationLayoutTest, OnlyEntriesOfOneOrientationAreShownAndHiddenByIt)
{
    Build();
    button->Owner().SetActive(false); // hidden by whoever owns it, in every orientation
    frames.Run(1);
    EXPECT_TRUE(bar->Owner().ActiveSelf());
    engine::Screen::SetSize(200, 100);
    frames.Run(1);
    EXPECT_FALSE(bar->Owner().ActiveSelf());
    EXPECT_FALSE(button->Owner().ActiveSelf());
    engine::Screen::SetSize(100, 200);
    frames.Run(1);
    EXPECT_TRUE(bar->Owner().ActiveSelf());
    EXPECT_FALSE(button->Owner().ActiveSelf());
}

} // namespace
