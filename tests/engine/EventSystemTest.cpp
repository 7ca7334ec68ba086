#include "engine/input/EventSystem.h"

#include "engine/input/BoxCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "support/MathPrinters.h"
#include "support/PointerRecorder.h"
#include "support/UiScene.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace testing_support;

namespace {

using Journal = std::vector<std::string>;

// The window is 200 x 200 pixels; the camera shows 2 x 2 world units around the origin.
class EventSystemTest : public UiScene {
protected:
    PointerRecorder* Record(GameObject& object, const std::string& label)
    {
        auto* recorder = object.AddComponent<PointerRecorder>();
        recorder->journal = &journal;
        recorder->label = label;
        return recorder;
    }

    // A world square with a collider, one world unit wide, centred at x, y (world units).
    GameObject* MakeBox(const std::string& name, Vec2 centre, Rgba color = Red)
    {
        GameObject* box = GameObject::Create(name);
        box->GetTransform().SetPosition({centre, 0});
        box->AddComponent<SpriteRenderer>()->SetSprite(SolidSprite(color, 100, 100));
        box->AddComponent<BoxCollider2D>();
        return box;
    }

    void Tap(Vec2 at, int64_t pointer = PointerEventData::MouseId)
    {
        EventSystem::PointerDown(pointer, at);
        EventSystem::PointerUp(pointer, at);
    }

    Journal journal;
};

} // namespace

TEST_F(EventSystemTest, ATapIsDownUpAndClick)
{
    Image* image = MakeImage(&MakeCanvas("Canvas")->Owner(), "Button", {0, 0}, {100, 100}, White);
    Record(image->Owner(), "button");
    Tap({50, 50});
    EXPECT_EQ(journal, (Journal{"button.down", "button.up", "button.click"}));
}

TEST_F(EventSystemTest, AMoveShorterThanTheThresholdStillClicks)
{
    EventSystem::SetDragThreshold(10);
    Record(MakeImage(&MakeCanvas("Canvas")->Owner(), "Button", {0, 0}, {100, 100}, White)->Owner(), "button");
    EventSystem::PointerDown(PointerEventData::MouseId, {50, 50});
    EventSystem::PointerMove(PointerEventData::MouseId, {56, 50});
    EventSystem::PointerUp(PointerEventData::MouseId, {59, 50});
    EXPECT_EQ(journal, (Journal{"button.down", "button.up", "button.click"}));
}

TEST_F(EventSystemTest, AMovePastTheThresholdIsADragAndNoClick)
{
    EventSystem::SetDragThreshold(10);
    PointerRecorder* card = Record(*MakeBox("Card", {0, 0}), "card");
    const int64_t finger = 7;
    EventSystem::PointerDown(finger, {100, 100});
    EventSystem::PointerMove(finger, {105, 100});
    EXPECT_EQ(journal, (Journal{"card.down"}));
    EventSystem::PointerMove(finger, {112, 100});
    EXPECT_EQ(journal, (Journal{"card.down", "card.begin", "card.drag"}));
    EXPECT_TRUE(card->last.Dragging);
    EXPECT_EQ(card->last.Delta, (Vec2{7, 0}));
    EXPECT_EQ(card->last.PressPosition, (Vec2{100, 100}));
    EventSystem::PointerMove(finger, {150, 130});
    EXPECT_NEAR(card->last.WorldPosition.x, 0.5f, 1e-4) << "150 px is half a unit right of the centre";
    EXPECT_NEAR(card->last.WorldPosition.y, 0.3f, 1e-4);
    EXPECT_EQ(card->last.PointerId, finger);
    EventSystem::PointerUp(finger, {150, 130});
    EXPECT_EQ(journal, (Journal{"card.down", "card.begin", "card.drag", "card.drag", "card.up", "card.end"}));
    EXPECT_FALSE(EventSystem::IsPressed(finger));
}

TEST_F(EventSystemTest, AReleaseOverSomethingElseIsNoClick)
{
    EventSystem::SetDragThreshold(1000);
    Canvas* canvas = MakeCanvas("Canvas");
    Record(MakeImage(&canvas->Owner(), "A", {0, 0}, {100, 100}, White)->Owner(), "a");
    Record(MakeImage(&canvas->Owner(), "B", {100, 0}, {100, 100}, White)->Owner(), "b");
    EventSystem::PointerDown(PointerEventData::MouseId, {50, 50});
    EventSystem::PointerUp(PointerEventData::MouseId, {150, 50});
    EXPECT_EQ(journal, (Journal{"a.down", "a.up"}));
}

TEST_F(EventSystemTest, RoutesToFrontUiThenWorldThenBackUi)
{
    // Left: a collider under a front panel. Middle: a collider alone. Right: only the back canvas.
    Record(*MakeBox("Covered", {-0.5f, 0}), "covered");
    Record(*MakeBox("Beside", {0.5f, 0}), "beside");
    Canvas* front = MakeCanvas("Front", 0);
    Image* panel = MakeImage(&front->Owner(), "Panel", {0, 50}, {100, 100}, White);
    Canvas* back = MakeCanvas("Back", -5);
    Record(MakeImage(&back->Owner(), "Table", {0, 0}, {200, 200}, Green)->Owner(), "table");

    EXPECT_EQ(EventSystem::Raycast({50, 100}).layer, PointerHit::Layer::FrontUi);
    EXPECT_EQ(EventSystem::Raycast({50, 100}).object, &panel->Owner());
    EXPECT_EQ(EventSystem::Raycast({150, 100}).layer, PointerHit::Layer::World);
    EXPECT_EQ(EventSystem::Raycast({150, 20}).layer, PointerHit::Layer::BackUi);

    Tap({50, 100});
    EXPECT_TRUE(journal.empty()) << "the panel swallows the tap: it has no handler, and nothing behind gets it";
    Tap({150, 100});
    Tap({150, 20});
    EXPECT_EQ(journal, (Journal{"beside.down", "beside.up", "beside.click", "table.down", "table.up", "table.click"}));
}

TEST_F(EventSystemTest, TheFrontMostColliderIsTheOneDrawnInFront)
{
    struct Case {
        const char* what;
        std::function<void(GameObject& first, GameObject& second)> arrange;
    };
    const Case cases[] = {
        {"a later sorting layer", [](GameObject& a, GameObject&) { a.GetComponent<SpriteRenderer>()->SetSortingLayerName("Cards"); }},
        {"a higher order in the layer", [](GameObject&, GameObject& b) { b.GetComponent<SpriteRenderer>()->SetSortingOrder(3); }},
        {"a smaller z", [](GameObject& a, GameObject&) { a.GetTransform().SetPosition({0, 0, -0.1f}); }},
        {"a sorting group on a higher layer", [](GameObject& a, GameObject&) {
             GameObject* group = GameObject::Create("Group");
             group->AddComponent<SortingGroup>()->SetSortingLayerName("CardsMoving");
             a.GetTransform().SetParent(&group->GetTransform());
         }},
        {"created later, all else equal", [](GameObject&, GameObject&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* first = MakeBox("First", {0, 0}, Red);
        GameObject* second = MakeBox("Second", {0, 0}, Blue);
        c.arrange(*first, *second);
        Draw();
        const GameObject* hit = EventSystem::Raycast({100, 100}).object;
        ASSERT_TRUE(hit);
        const Rgba drawn = PixelAtScreen({100.5f, 100.5f});
        EXPECT_EQ(drawn, hit == first ? Red : Blue) << "the hit is " << hit->Name();
        GameObject::DestroyImmediate(first->Parent() ? first->Parent() : first);
        GameObject::DestroyImmediate(second);
    }
}

TEST_F(EventSystemTest, DisabledAndInactiveReceiversGetNothing)
{
    GameObject* box = MakeBox("Box", {0, 0});
    PointerRecorder* recorder = Record(*box, "box");
    recorder->SetEnabled(false);
    Tap({100, 100});
    EXPECT_TRUE(journal.empty());

    recorder->SetEnabled(true);
    box->GetComponent<BoxCollider2D>()->SetEnabled(false);
    Tap({100, 100});
    EXPECT_TRUE(journal.empty()) << "a disabled collider catches nothing";

    box->GetComponent<BoxCollider2D>()->SetEnabled(true);
    box->SetActive(false);
    Tap({100, 100});
    EXPECT_TRUE(journal.empty());

    box->SetActive(true);
    EventSystem::PointerDown(PointerEventData::MouseId, {100, 100});
    recorder->SetEnabled(false); // switched off between press and release
    EventSystem::PointerUp(PointerEventData::MouseId, {100, 100});
    EXPECT_EQ(journal, (Journal{"box.down"}));
}

TEST_F(EventSystemTest, EventsGoUpToTheNearestParentThatHandlesThem)
{
    Canvas* canvas = MakeCanvas("Canvas");
    Image* button = MakeImage(&canvas->Owner(), "Button", {0, 0}, {200, 200}, White);
    PointerRecorder* recorder = Record(button->Owner(), "button");
    Image* icon = MakeImage(&button->Owner(), "Icon", {50, 50}, {50, 50}, Red);
    Tap({60, 60});
    EXPECT_EQ(journal, (Journal{"button.down", "button.up", "button.click"}));
    EXPECT_EQ(recorder->last.CurrentTarget, &icon->Owner());
    EXPECT_EQ(recorder->last.PointerPress, &button->Owner());
}

TEST_F(EventSystemTest, GraphicsThatLetThePointerThroughAreSkipped)
{
    Record(*MakeBox("Box", {0, 0}), "box");
    Canvas* canvas = MakeCanvas("Canvas");
    Image* overlay = MakeImage(&canvas->Owner(), "Overlay", {0, 0}, {200, 200}, White);
    overlay->SetRaycastTarget(false);
    Tap({100, 100});
    overlay->SetRaycastTarget(true);
    canvas->Owner().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    Tap({100, 100});
    EXPECT_EQ(journal, (Journal{"box.down", "box.up", "box.click", "box.down", "box.up", "box.click"}));
}

TEST_F(EventSystemTest, EachFingerHasItsOwnGesture)
{
    EventSystem::SetDragThreshold(10);
    Canvas* canvas = MakeCanvas("Canvas");
    Record(MakeImage(&canvas->Owner(), "Left", {0, 0}, {100, 200}, White)->Owner(), "left");
    Record(MakeImage(&canvas->Owner(), "Right", {100, 0}, {100, 200}, White)->Owner(), "right");
    EventSystem::PointerDown(1, {50, 100});
    EventSystem::PointerDown(2, {150, 100});
    EventSystem::PointerMove(2, {150, 150});
    EventSystem::PointerUp(1, {50, 100});
    EventSystem::PointerUp(2, {150, 150});
    EXPECT_EQ(journal, (Journal{"left.down", "right.down", "right.begin", "right.drag", "left.up", "left.click", "right.up",
                           "right.end"}));
}

TEST_F(EventSystemTest, CancellingEndsTheGestureWithoutAClick)
{
    EventSystem::SetDragThreshold(10);
    Record(*MakeBox("Box", {0, 0}), "box");
    EventSystem::PointerDown(PointerEventData::MouseId, {100, 100});
    EventSystem::PointerMove(PointerEventData::MouseId, {130, 100});
    EventSystem::CancelAll();
    EXPECT_EQ(journal, (Journal{"box.down", "box.begin", "box.drag", "box.up", "box.end"}));
    EXPECT_FALSE(EventSystem::IsPressed(PointerEventData::MouseId));
}

TEST_F(EventSystemTest, TheDefaultThresholdIsTenPointsOrMore)
{
    EXPECT_GE(EventSystem::DragThreshold(), 10);
    EventSystem::SetDragThreshold(3);
    EXPECT_EQ(EventSystem::DragThreshold(), 3);
    EventSystem::SetDragThreshold(0);
    EXPECT_GE(EventSystem::DragThreshold(), 10);
}

TEST_F(EventSystemTest, TellsWhoWouldReceiveAPress)
{
    GameObject* box = MakeBox("Box", {0, 0});
    EXPECT_EQ(EventSystem::PressReceiverAt({100, 100}), nullptr) << "a collider without handlers";
    Record(*box, "box");
    EXPECT_EQ(EventSystem::PressReceiverAt({100, 100}), box);
    EXPECT_EQ(EventSystem::ClickReceiverAt({100, 100}), box);
    EXPECT_EQ(EventSystem::PressReceiverAt({10, 10}), nullptr);
}
