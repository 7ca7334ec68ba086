#include "engine/render/Window.h"

#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "support/HeadlessRender.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace testing_support;

namespace {

class WindowTest : public HeadlessScene {};

TEST_F(WindowTest, TheScreenIsWhatTheDeviceDrawsInto)
{
    EXPECT_TRUE(window->IsHeadless());
    EXPECT_TRUE(window->Device().IsSoftware());
    EXPECT_EQ(Screen::Width(), Width);
    EXPECT_EQ(Screen::Height(), Height);
    EXPECT_EQ(window->Device().OutputWidth(), Width);
    EXPECT_FLOAT_EQ(Screen::PixelsPerPoint(), 1);
}

TEST_F(WindowTest, AResizeRefitsTheScreenAndTheCameraAtOnce)
{
    int raised = 0;
    const EventToken token = Screen::OnResize().Subscribe([&](int w, int h) {
        ++raised;
        EXPECT_EQ(w, 300);
        EXPECT_EQ(h, 100);
    });
    window->SetSize(300, 100);
    Screen::OnResize().Unsubscribe(token);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(window->Device().OutputWidth(), 300);
    EXPECT_EQ(window->Device().OutputHeight(), 100);

    // The camera now shows 6 x 2 units: a sprite at world (2.5, 0) lands near the right edge.
    camera->SetOrthographicSize(1);
    GameObject* object = GameObject::Create("Right");
    object->GetTransform().SetLocalPosition({2.5f, 0, 0});
    object->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    object->AddComponent<SpriteRenderer>()->SetSprite(SolidSprite(Red));
    Draw();
    EXPECT_EQ(pixels->w, 300);
    EXPECT_EQ(Pixel(275, 50), Red);
    EXPECT_EQ(Pixel(240, 50), Black);
}

} // namespace
