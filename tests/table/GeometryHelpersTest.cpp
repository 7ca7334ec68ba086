// WorldRect, RectHelper, TransformHelper and Vector3Helper.
#include "support/FixedFrames.h"

#include "table/RectHelper.h"
#include "table/TransformHelper.h"
#include "table/Vector3Helper.h"
#include "table/WorldRect.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Rect;
using engine::Vec2;
using engine::Vec3;

class WorldRectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Screen::SetSize(1080, 1920);
        camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    }

    testing_support::FixedFrames frames;
    engine::Camera* camera = nullptr;
};

TEST_F(WorldRectTest, TheVisibleWorldIsCentredOnTheOrigin)
{
    camera->SetOrthographicSize(8);
    EXPECT_EQ(klondike::WorldRect::GetScreenRectWorld(), (Rect{-4.5f, -8, 9, 16}));
    EXPECT_EQ(klondike::WorldRect::GetScreenRectPixels(), (Rect{0, 0, 1080, 1920}));
}

TEST_F(WorldRectTest, TheVisibleWidthIsNeverBelowOneUnit)
{
    klondike::WorldRect::SetScreenWidthWorld(0.5f);
    EXPECT_NEAR(klondike::WorldRect::GetScreenRectWorld().width, 1, 1e-5f);
    klondike::WorldRect::SetScreenWidthWorld(15.6f);
    EXPECT_NEAR(klondike::WorldRect::GetScreenRectWorld().width, 15.6f, 1e-5f);
}

TEST_F(WorldRectTest, PixelsMapOntoTheVisibleWorld)
{
    camera->SetOrthographicSize(8);
    EXPECT_EQ(klondike::WorldRect::FromPixelsToWorld({0, 0}), Vec2(-4.5f, -8));
    EXPECT_EQ(klondike::WorldRect::FromPixelsToWorld({1080, 1920}), Vec2(4.5f, 8));
    EXPECT_EQ(klondike::WorldRect::FromPixelsToWorld({540, 960}), Vec2(0, 0));
    const Vec2 back = klondike::WorldRect::FromWorldToPixels({-4.5f, 8, 0});
    EXPECT_NEAR(back.x, 0, 1e-3f);
    EXPECT_NEAR(back.y, 1920, 1e-3f);
}

TEST_F(WorldRectTest, ANewCameraIsFoundOnceTheOldOneHasGone)
{
    EXPECT_EQ(klondike::WorldRect::GetCamera(), camera);
    engine::GameObject::DestroyImmediate(&camera->Owner());
    EXPECT_EQ(klondike::WorldRect::GetCamera(), nullptr);
    auto* next = engine::GameObject::Create("Camera 2")->AddComponent<engine::Camera>();
    EXPECT_EQ(klondike::WorldRect::GetCamera(), next);
}

TEST_F(WorldRectTest, TheUiRootMeasuresTheScreenInItsOwnUnits)
{
    EXPECT_EQ(klondike::WorldRect::GetScreenRectUi(), (Rect{}));
    auto* canvas = engine::GameObject::Create("Hud")->AddComponent<engine::Canvas>();
    canvas->SetReferenceResolution({540, 960});
    canvas->SetMatchWidthOrHeight(0);
    canvas->UpdateLayout();
    EXPECT_EQ(klondike::WorldRect::GetScreenRectUi(), (Rect{0, 0, 540, 960}));
    EXPECT_EQ(klondike::WorldRect::FromPixelsToUi({1080, 480}), Vec2(540, 240));
    camera->SetOrthographicSize(8);
    const Vec2 ui = klondike::WorldRect::FromWorldToUi({4.5f, 0, 0});
    EXPECT_NEAR(ui.x, 540, 1e-3f);
    EXPECT_NEAR(ui.y, 480, 1e-3f);
}

TEST(RectHelperTest, ARectangleContainsItselfAndGrowsToTakeAPoint)
{
    const Rect rect{1, 2, 3, 4};
    EXPECT_TRUE(klondike::RectHelper::Contains(rect, rect));
    EXPECT_FALSE(klondike::RectHelper::Contains(rect, Rect{1, 2, 3.5f, 4}));
    EXPECT_TRUE(klondike::RectHelper::Contains(rect, Rect{2, 3, 1, 1}));
    EXPECT_EQ(klondike::RectHelper::Occupy(rect, {0, 7}), (Rect{0, 2, 4, 5}));
    EXPECT_EQ(klondike::RectHelper::Occupy(rect, {2, 3}), rect);
}

TEST(RectHelperTest, OccupiedRectSpansThePoints)
{
    const std::vector<Vec2> one{{3, 4}};
    EXPECT_EQ(klondike::RectHelper::OccupiedRect(one), (Rect{3, 4, 0, 0}));
    const std::vector<Vec2> many{{3, 4}, {-1, 6}, {2, -2}};
    EXPECT_EQ(klondike::RectHelper::OccupiedRect(many), (Rect{-1, -2, 4, 8}));
}

TEST(TransformHelperTest, FindRecursivelyLooksLevelByLevel)
{
    testing_support::FixedFrames frames;
    engine::GameObject* root = engine::GameObject::Create("Root");
    engine::GameObject* first = engine::GameObject::Create("First", root);
    engine::GameObject* deep = engine::GameObject::Create("Target", first);
    engine::GameObject* shallow = engine::GameObject::Create("Target", root);
    EXPECT_EQ(klondike::TransformHelper::FindRecursively(root->GetTransform(), "Target"), &shallow->GetTransform());
    EXPECT_EQ(klondike::TransformHelper::FindRecursively(first->GetTransform(), "Target"), &deep->GetTransform());
    EXPECT_EQ(klondike::TransformHelper::FindRecursively(root->GetTransform(), "Root"), &root->GetTransform());
    EXPECT_EQ(klondike::TransformHelper::FindRecursively(root->GetTransform(), "target"), nullptr);
}

TEST(TransformHelperTest, SetZKeepsTheWorldPlaceInTheTable)
{
    testing_support::FixedFrames frames;
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    parent->GetTransform().SetPosition({1, 2, 3});
    engine::GameObject* child = engine::GameObject::Create("Child", parent);
    child->GetTransform().SetLocalPosition({1, 1, 1});
    klondike::TransformHelper::SetZ(child->GetTransform(), -0.5f);
    EXPECT_EQ(child->GetTransform().Position(), (Vec3{2, 3, -0.5f}));
}

TEST(Vector3HelperTest, RightIsAQuarterTurnClockwiseInTheTable)
{
    EXPECT_EQ(klondike::Vector3Helper::GetRight({0, 1, 0}), (Vec3{1, 0, 0}));
    EXPECT_EQ(klondike::Vector3Helper::GetLeft({0, 1, 0}), (Vec3{-1, 0, 0}));
    EXPECT_EQ(klondike::Vector3Helper::GetAbs({-1, 2, -3}), (Vec3{1, 2, 3}));
}

} // namespace
