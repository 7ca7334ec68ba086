#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "support/MathPrinters.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

void ExpectNear(Vec2 actual, Vec2 expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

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
    ExpectNear(rect->GetTransform().LocalPosition().XY(), {280, 500}, "local position");
    const Rect r = rect->Rect();
    EXPECT_EQ(r, (Rect{-50, -25, 100, 50}));
    ExpectNear(*rect->ScreenCenter(), {280, 500}, "centre");

    rect->SetAnchors({1, 1}, {1, 1});
    rect->SetPivot({1, 1});
    rect->SetAnchoredPosition({-10, -10});
    const auto corners = *rect->ScreenCorners();
    ExpectNear(corners[2], {530, 950}, "top-right corner 10 in from the canvas's");
    ExpectNear(corners[0], {430, 900}, "bottom-left corner");
}

TEST_F(RectTransformTest, StretchedAnchorsFollowTheParentsSize)
{
    RectTransform* panel = Child(&canvas->Owner(), "Panel");
    panel->SetAnchors({0, 0}, {1, 1});
    panel->SetSizeDelta({-40, -100}); // 20 in from the sides, 50 from top and bottom
    ExpectNear(panel->Size(), {500, 860}, "size");
    ExpectNear(panel->GetTransform().LocalPosition().XY(), {270, 480}, "centred");

    RectTransform* bar = Child(&panel->Owner(), "Bar");
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1});
    bar->SetSizeDelta({0, 80});
    const auto corners = *bar->ScreenCorners();
    ExpectNear(corners[3], {20, 910}, "the bar's top-left is the panel's");
    ExpectNear(corners[1], {520, 830}, "80 high, as wide as the panel");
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
    ExpectNear((*corner->ScreenCorners())[1], {955, 5}, "still 5 from the bottom-right corner");
    ExpectNear(fill->Size(), {960, 540}, "the stretched one covers the new screen");
}

TEST_F(RectTransformTest, ADirectMoveOfTheTransformBecomesTheAnchoredPosition)
{
    RectTransform* rect = Child(&canvas->Owner());
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetAnchoredPosition({30, -30});
    Transform& transform = rect->GetTransform();
    transform.SetLocalPosition(transform.LocalPosition() + Vec3{5, -7, 0});
    ExpectNear(rect->AnchoredPosition(), {35, -37}, "the move shows at once");

    Screen::SetSize(540, 1200);
    canvas->UpdateLayout();
    ExpectNear(rect->AnchoredPosition(), {35, -37}, "and survives a layout");
    ExpectNear(transform.LocalPosition().XY(), {35, 1200 - 37}, "from the new top-left corner");
}

TEST_F(RectTransformTest, TurnsAndScalesAboutThePivot)
{
    RectTransform* panel = Child(&canvas->Owner(), "Panel");
    panel->SetSizeDelta({200, 100});
    panel->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    auto corners = *panel->ScreenCorners();
    ExpectNear(corners[0], {270 - 50, 480 - 25}, "half size about the centre");
    ExpectNear(corners[2], {270 + 50, 480 + 25}, "half size about the centre");

    panel->GetTransform().SetLocalScale({1, 1, 1});
    panel->GetTransform().SetLocalRotation(90);
    corners = *panel->ScreenCorners();
    ExpectNear(corners[0], {270 + 50, 480 - 100}, "a quarter turn left moves the bottom-left corner down-right");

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
    ExpectNear(rect->Size(), {300, 100}, "size");
    ExpectNear(rect->SizeDelta(), {30, -860}, "delta against 270 x 960 of anchors");
}
