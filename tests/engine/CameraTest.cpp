#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "support/MathMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using testing_support::IsNear;

namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Screen::SetSize(1080, 1920);
        camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
        camera->SetOrthographicSize(8);
    }
    void TearDown() override
    {
        SceneManager::Shutdown();
        Screen::SetSize(540, 960);
    }

    Camera* camera = nullptr;
};

// Pixels or world units, per component.
constexpr double Near = 1e-3;

TEST_F(CameraTest, ShowsTwiceItsSizeInHeightAndTheScreensAspectInWidth)
{
    EXPECT_FLOAT_EQ(camera->Aspect(), 1080.0f / 1920.0f);
    EXPECT_EQ(camera->VisibleWorldRect(), (Rect{-4.5f, -8, 9, 16}));
}

TEST_F(CameraTest, WorldToScreenPutsTheOriginBottomLeft)
{
    struct Case {
        Vec3 world;
        Vec3 screen;
    };
    const Case cases[] = {
        {{0, 0, 0}, {540, 960, 0}},
        {{-4.5f, -8, 0}, {0, 0, 0}},
        {{4.5f, 8, 0}, {1080, 1920, 0}},
        {{1, 2, 3}, {660, 1200, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.world));
        EXPECT_THAT(camera->WorldToScreenPoint(c.world), IsNear(c.screen, Near));
        EXPECT_THAT(camera->ScreenToWorldPoint(c.screen), IsNear(c.world, Near));
    }
}

TEST_F(CameraTest, FollowsItsTransform)
{
    camera->GetTransform().SetLocalPosition({2, -1, -10});
    EXPECT_THAT(camera->WorldToScreenPoint({2, -1, 0}), IsNear(Vec3{540, 960, 10}, Near));
    EXPECT_THAT(camera->ScreenToWorldPoint({0, 0, 10}), IsNear(Vec3{-2.5f, -9, 0}, Near));
    EXPECT_EQ(camera->VisibleWorldRect(), (Rect{-2.5f, -9, 9, 16}));

    // Turned a quarter counterclockwise, what lies to the camera's right (world up) is at the screen's right.
    camera->GetTransform().SetLocalPosition({});
    camera->GetTransform().SetLocalRotation(90);
    EXPECT_THAT(camera->WorldToScreenPoint({0, 1, 0}), IsNear(Vec3{660, 960, 0}, Near));
}

TEST_F(CameraTest, RefitsAtOnceWhenTheScreenChanges)
{
    Screen::SetSize(1920, 1080);
    EXPECT_EQ(camera->VisibleWorldRect(), (Rect{-8 * 16.0f / 9, -8, 16 * 16.0f / 9, 16}));
    EXPECT_THAT(camera->WorldToScreenPoint({0, 0, 0}), IsNear(Vec3{960, 540, 0}, Near));
}

TEST_F(CameraTest, WindowPixelsAreFlippedForTheRenderer)
{
    const Vec2 topLeft = camera->WorldToWindow().Apply({-4.5f, 8});
    EXPECT_NEAR(topLeft.x, 0, 1e-3f);
    EXPECT_NEAR(topLeft.y, 0, 1e-3f);
    const Vec2 bottomRight = camera->WorldToWindow().Apply({4.5f, -8});
    EXPECT_NEAR(bottomRight.x, 1080, 1e-3f);
    EXPECT_NEAR(bottomRight.y, 1920, 1e-3f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCamera)
{
    Camera* second = GameObject::Create("Second")->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    camera->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), second);
    GameObject::DestroyImmediate(&second->Owner());
    EXPECT_EQ(Camera::Main(), camera);
    camera->Owner().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

} // namespace
