#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "support/MathMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using testing_support::IsNear;

namespace {

// UI units, per component.
constexpr double Near = 1e-3;

// A canvas of 540 x 960 UI units on a screen of the same pixels.
class RectTransformTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Screen::SetSize(540, 960);
        canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
        canvas->UpdateLayout();
    }
    void TearDown() override
    {
        SceneManager::Shutdown();
        Renderer2D::Reset();
        Screen::SetSize(540, 960);
    }

    RectTransform* Child(GameObject* parent, const char* name = "Child")
    {
        return GameObject::Create(name, parent)->AddComponent<RectTransform>();
    }

    Canvas* canvas = nullptr;
};

} // namespace

TEST_F(RectTransformTest, PointAnchorsPlaceThePivotFromTheAnchor)
{
    RectTransform* rect = Child(&canvas->Owner());
    rect->SetSizeDelta({100, 50});
    rect->SetAnchoredPosition({10, 20});
    // Anchors and pivot default to the middle: the pivot lies 10, 20 from the canvas centre.
    EXPECT_THAT(rect->GetTransform().LocalPosition().XY(), IsNear(Vec2{280, 500}, Near)) << "local position";
    const Rect r = rect->Rect();
    EXPECT_EQ(r, (Rect{-50, -25, 100, 50}));
    EXPECT_THAT(*rect->ScreenCenter(), IsNear(Vec2{280, 500}, Near)) << "centre";

    rect->SetAnchors({1, 1}, {1, 1});
    rect->SetPivot({1, 1});
    rect->SetAnchoredPosition({-10, -10});
    const auto corners = *rect->ScreenCorners();
    EXPECT_THAT(corners[2], IsNear(Vec2{530, 950}, Near)) << "top-right corner 10 in from the canvas's";
    EXPECT_THAT(corners[0], IsNear(Vec2{430, 900}, Near)) << "bottom-left corner";
}

TEST_F(RectTransformTest, StretchedAnchorsFollowTheParentsSize)
{
    RectTransform* panel = Child(&canvas->Owner(), "Panel");
    panel->SetAnchors({0, 0}, {1, 1});
    panel->SetSizeDelta({-40, -100}); // 20 in from the sides, 50 from top and bottom
    EXPECT_THAT(panel->Size(), IsNear(Vec2{500, 860}, Near)) << "size";
    EXPECT_THAT(panel->GetTransform().LocalPosition().XY(), IsNear(Vec2{270, 480}, Near)) << "centred";

    RectTransform* bar = Child(&panel->Owner(), "Bar");
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1});
    bar->SetSizeDelta({0, 80});
    const auto corners = *bar->ScreenCorners();
    EXPECT_THAT(corners[3], IsNear(Vec2{20, 910}, Near)) << "the bar's top-left is the panel's";
    EXPECT_THAT(corners[1], IsNear(Vec2{520, 830}, Near)) << "80 high, as wide as the panel";
}

TEST_F(RectTransformTest, AResizedScreenMovesAnchoredObjectsWithIt)
{
    RectTransform* corner = Child(&canvas->Owner(), "Corner");
    corner->SetAnchors({1, 0}, {1, 0});
    corner->SetPivot({1, 0});
    corner->SetSizeDelta({60, 60});
    corner->SetAnchoredPosition({-5, 5});
    RectTransform* fill = Child(&canvas->Owner(), "Fill");
    fill->Stretch();

    Screen::SetSize(960, 540);
    canvas->UpdateLayout();
    EXPECT_THAT((*corner->ScreenCorners())[1], IsNear(Vec2{955, 5}, Near)) << "still 5 from the bottom-right corner";
    EXPECT_THAT(fill->Size(), IsNear(Vec2{960, 540}, Near)) << "the stretched one covers the new screen";
}

TEST_F(RectTransformTest, ADirectMoveOfTheTransformBecomesTheAnchoredPosition)
{
    RectTransform* rect = Child(&canvas->Owner());
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetAnchoredPosition({30, -30});
    Transform& transform = rect->GetTransform();
    transform.SetLocalPosition(transform.LocalPosition() + Vec3{5, -7, 0});
    EXPECT_THAT(rect->AnchoredPosition(), IsNear(Vec2{35, -37}, Near)) << "the move shows at once";

    Screen::SetSize(540, 1200);
    canvas->UpdateLayout();
    EXPECT_THAT(rect->AnchoredPosition(), IsNear(Vec2{35, -37}, Near)) << "and survives a layout";
    EXPECT_THAT(transform.LocalPosition().XY(), IsNear(Vec2{35, 1200 - 37}, Near)) << "from the new top-left corner";
}

TEST_F(RectTransformTest, TurnsAndScalesAboutThePivot)
{
    RectTransform* panel = Child(&canvas->Owner(), "Panel");
    panel->SetSizeDelta({200, 100});
    panel->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    auto corners = *panel->ScreenCorners();
    EXPECT_THAT(corners[0], IsNear(Vec2{270 - 50, 480 - 25}, Near)) << "half size about the centre";
    EXPECT_THAT(corners[2], IsNear(Vec2{270 + 50, 480 + 25}, Near)) << "half size about the centre";

    panel->GetTransform().SetLocalScale({1, 1, 1});
    panel->GetTransform().SetLocalRotation(90);
    corners = *panel->ScreenCorners();
    EXPECT_THAT(corners[0],
        IsNear(Vec2{270 + 50, 480 - 100}, Near)) << "a quarter turn left moves the bottom-left corner down-right";

    const Vec2 inside{275, 530};
    const Vec2 local = *panel->ScreenToLocal(inside);
    EXPECT_TRUE(panel->Rect().Contains(local));
    EXPECT_FALSE(panel->Rect().Contains(*panel->ScreenToLocal({370, 480})));
}

TEST_F(RectTransformTest, OffACanvasThereIsNoScreenPlace)
{
    RectTransform* loose = GameObject::Create("Loose")->AddComponent<RectTransform>();
    loose->SetSizeDelta({10, 10});
    EXPECT_FALSE(loose->ScreenCenter());
    EXPECT_EQ(loose->Rect(), (Rect{-5, -5, 10, 10}));
}

TEST_F(RectTransformTest, SetSizeAccountsForStretchedAnchors)
{
    RectTransform* rect = Child(&canvas->Owner());
    rect->SetAnchors({0, 0}, {0.5f, 1});
    rect->SetSize({300, 100});
    EXPECT_THAT(rect->Size(), IsNear(Vec2{300, 100}, Near)) << "size";
    EXPECT_THAT(rect->SizeDelta(), IsNear(Vec2{30, -860}, Near)) << "delta against 270 x 960 of anchors";
}
