#include "support/FixedFrames.h"
#include "support/MathMatchers.h"

#include "table/OrientationManager.h"
#include "table/TableView.h"
#include "table/TableViewLandscapeLayout.h"
#include "table/TableViewLayout.h"
#include "table/WorldRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Vec3;
using testing_support::IsNear;

// World units, per component.
constexpr double Near = 1e-4;

// A camera, the orientation manager, a table view with its anchors and both layouts, on a screen of the
// given size.
class TableViewLayoutTest : public ::testing::Test {
protected:
    void Build(int width, int height)
    {
        engine::Screen::SetSize(width, height);
        engine::BuildScope scope;
        engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        engine::GameObject::Create("Orientation")->AddComponent<klondike::OrientationManager>();
        engine::GameObject* object = engine::GameObject::Create("TableView");
        view = object->AddComponent<klondike::TableView>();
        for (int f = 0; f < 4; ++f)
            view->FoundationAnchors.push_back(&engine::GameObject::Create("F", object)->GetTransform());
        for (int c = 0; c < 7; ++c)
            view->TableauAnchors.push_back(&engine::GameObject::Create("T", object)->GetTransform());
        view->HandAnchor = &engine::GameObject::Create("Hand", object)->GetTransform();
        view->WasteAnchor = &engine::GameObject::Create("Waste", object)->GetTransform();

        portrait = object->AddComponent<klondike::TableViewLayout>();
        portrait->CardWidth = 1.2f;
        portrait->CardHeight = 1.6f;
        portrait->TableauSpacing = 0.2f;
        portrait->TableauPadding = 0.2f;
        portrait->HandWasteSpacing = 0.3f;
        portrait->FoundationTopPadding = 1;
        portrait->TableauTopPadding = 3;
        portrait->TableauBottomPadding = 1.5f;
        portrait->View = view;

        landscape = object->AddComponent<klondike::TableViewLandscapeLayout>();
        landscape->CardWidth = 1.2f;
        landscape->CardHeight = 1.6f;
        landscape->TableauTopPadding = 0.5f;
        landscape->TableauSpacing = 0.2f;
        landscape->TableauPadding = 2;
        landscape->FoundationTopPadding = 0.4f;
        landscape->FoundationLeftPadding = 0.3f;
        landscape->FoundationSpacing = 0.1f;
        landscape->HandWasteRightPadding = 0.4f;
        landscape->HandBottomPadding = 0.6f;
        landscape->TableauBottomPadding = 0.2f;
        landscape->View = view;
    }

    std::vector<Vec3> Anchors() const
    {
        std::vector<Vec3> all;
        for (const engine::Ref<engine::Transform>& t : view->FoundationAnchors)
            all.push_back(t->Position());
        for (const engine::Ref<engine::Transform>& t : view->TableauAnchors)
            all.push_back(t->Position());
        all.push_back(view->HandAnchor->Position());
        all.push_back(view->WasteAnchor->Position());
        return all;
    }

    testing_support::FixedFrames frames;
    klondike::TableView* view = nullptr;
    klondike::TableViewLayout* portrait = nullptr;
    klondike::TableViewLandscapeLayout* landscape = nullptr;
};

TEST_F(TableViewLayoutTest, PortraitFitsTheTableWidthAndPlacesTheRows)
{
    Build(100, 200); // twice as tall as wide
    frames.Run(1);
    EXPECT_NEAR(klondike::WorldRect::GetScreenRectWorld().width, 10, 1e-4f);
    EXPECT_NEAR(klondike::WorldRect::GetScreenRectWorld().height, 20, 1e-4f);
    EXPECT_THAT(view->TableauAnchors[0]->Position(), IsNear(Vec3{-4.2f, 6.2f, 0}, Near));
    EXPECT_THAT(view->TableauAnchors[6]->Position(), IsNear(Vec3{4.2f, 6.2f, 0}, Near));
    EXPECT_THAT(view->FoundationAnchors[3]->Position(), IsNear(Vec3{-4.2f + 3 * 1.4f, 8.2f, 0}, Near));
    EXPECT_THAT(view->HandAnchor->Position(), IsNear(Vec3{4.2f, 8.2f, 0}, Near));
    EXPECT_THAT(view->WasteAnchor->Position(), IsNear(Vec3{5 - 0.2f - 1.8f - 0.3f, 8.2f, 0}, Near));
    EXPECT_NEAR(view->TableauBottom, -10 + 1.5f + 0.8f, 1e-4f);
}

TEST_F(TableViewLayoutTest, LandscapePutsTheFoundationsLeftAndTheStockAndWasteRight)
{
    Build(160, 100);
    frames.Run(1);
    // W = 7 x 1.2 + 6 x 0.2 + 2 x 2 = 13.6, H = 8.5.
    const float w = 6.8f;
    const float h = 4.25f;
    EXPECT_NEAR(klondike::WorldRect::GetScreenRectWorld().width, 2 * w, 1e-4f);
    EXPECT_THAT(view->TableauAnchors[0]->Position(), IsNear(Vec3{-w + 2 + 0.6f, h - 0.5f - 0.8f, 0}, Near));
    EXPECT_THAT(view->FoundationAnchors[0]->Position(), IsNear(Vec3{-w + 0.3f + 0.6f, h - 0.4f - 0.8f, 0}, Near));
    EXPECT_THAT(view->FoundationAnchors[2]->Position(),
        IsNear(Vec3{-w + 0.3f + 0.6f, h - 0.4f - 2 * 1.7f - 0.8f, 0}, Near));
    EXPECT_THAT(view->HandAnchor->Position(), IsNear(Vec3{w - 0.4f - 0.6f, -h + 0.6f + 0.8f, 0}, Near));
    EXPECT_THAT(view->WasteAnchor->Position(), IsNear(Vec3{w - 0.4f - 0.6f, h - 0.5f - 0.8f, 0}, Near));
}

TEST_F(TableViewLayoutTest, AVeryWideScreenWidensTheViewUntilTheFoundationColumnFits)
{
    Build(400, 100); // H would be 13.6 / 4 = 3.4, the column needs 2 x 0.4 + 4 x 1.6 + 3 x 0.1 = 7.5
    frames.Run(1);
    const engine::Rect visible = klondike::WorldRect::GetScreenRectWorld();
    EXPECT_NEAR(visible.height, 7.5f, 1e-4f);
    EXPECT_NEAR(visible.width, 30, 1e-4f);
    // The columns keep their places around the middle; the side piles move out to the edges.
    EXPECT_THAT(view->TableauAnchors[0]->Position(), IsNear(Vec3{-6.8f + 2 + 0.6f, 3.75f - 0.5f - 0.8f, 0}, Near));
    EXPECT_THAT(view->FoundationAnchors[3]->Position(),
        IsNear(Vec3{-15 + 0.3f + 0.6f, 3.75f - 0.4f - 3 * 1.7f - 0.8f, 0}, Near));
    EXPECT_THAT(view->HandAnchor->Position(), IsNear(Vec3{15 - 0.4f - 0.6f, -3.75f + 0.6f + 0.8f, 0}, Near));
}

TEST_F(TableViewLayoutTest, TurningToLandscapeAndBackRestoresThePortraitTableExactly)
{
    Build(100, 200);
    frames.Run(1);
    const std::vector<Vec3> before = Anchors();
    const float size = klondike::WorldRect::GetCamera()->OrthographicSize();
    engine::Screen::SetSize(200, 100);
    frames.Run(1);
    EXPECT_NE(Anchors(), before);
    engine::Screen::SetSize(100, 200);
    frames.Run(1);
    EXPECT_EQ(Anchors(), before);
    EXPECT_EQ(klondike::WorldRect::GetCamera()->OrthographicSize(), size);
}

TEST_F(TableViewLayoutTest, AResizeWithinAnOrientationRefitsTheCameraAtOnce)
{
    Build(100, 200);
    frames.Run(1);
    engine::Screen::SetSize(100, 250);
    frames.Run(1);
    EXPECT_NEAR(klondike::WorldRect::GetScreenRectWorld().width, 10, 1e-4f);
    EXPECT_NEAR(view->TableauAnchors[0]->Position().y, 12.5f - 3 - 0.8f, 1e-4f);
}

TEST_F(TableViewLayoutTest, ALayoutWithoutItsViewDoesNothing)
{
    Build(100, 200);
    portrait->View = nullptr;
    frames.Run(1);
    EXPECT_EQ(view->TableauAnchors[0]->Position(), Vec3{});
}

} // namespace
