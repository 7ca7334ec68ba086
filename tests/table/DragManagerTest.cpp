// Dragging cards on the real table through the event system: a press, moves past the drag threshold, a
// release, as a finger would.
#include "support/GameSceneFixture.h"
#include "support/LogicPrinters.h"
#include "support/StateText.h"

#include "logic/CardHelper.h"
#include "logic/GameContainer.h"
#include "round/GameScriptBridge.h"
#include "table/DragManager.h"
#include "table/WorldRect.h"

#include "engine/input/EventSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/SortingGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using klondike::Card;
using klondike::CardViewState;
using testing_support::CardOf;

// Column 0 ends in a run (9H 8C) over a face-down 5S; column 1 ends in the Ten of Spades, which takes it.
constexpr const char* RunOverHiddenCard = "Tableau0: 5S | 9H 8C; Tableau1: TS; Tableau2: KD; Rest: Hand";

class DragManagerTest : public testing_support::GameSceneFixture {
protected:
    void SetUp() override
    {
        GameSceneFixture::SetUp();
        StartGame();
        RunUntilIdle();
        round().State = testing_support::StateFromText(RunOverHiddenCard);
        round().MoveCardViews();
        RunUntilIdle();
    }

    static engine::Vec3 PositionOf(Card card) { return view(card).GetTransform().Position(); }

    // Where a finger presses the card: the middle of its uncovered part.
    static engine::Vec2 PressPoint(Card card)
    {
        klondike::GameScriptBridge bridge;
        return bridge.CardTarget(klondike::CardHelper::ToShortName(card)).screen;
    }

    // Presses on the card, moves in steps to the world point `to` and, unless told not to, releases there.
    static void DragCard(Card card, engine::Vec3 to, bool release = true)
    {
        const engine::Vec2 from = PressPoint(card);
        const engine::Vec2 target = klondike::WorldRect::FromWorldToPixels(to);
        engine::EventSystem::PointerDown(engine::PointerEventData::MouseId, from);
        constexpr int Steps = 10;
        for (int i = 1; i <= Steps; ++i) {
            const float t = static_cast<float>(i) / Steps;
            engine::EventSystem::PointerMove(engine::PointerEventData::MouseId, from + (target - from) * t);
        }
        if (release)
            engine::EventSystem::PointerUp(engine::PointerEventData::MouseId, target);
    }

    static std::vector<engine::Vec3> Positions(const std::vector<Card>& cards)
    {
        std::vector<engine::Vec3> positions;
        for (Card card : cards)
            positions.push_back(PositionOf(card));
        return positions;
    }

    static void ExpectAllAtRest()
    {
        for (const klondike::CardView* v : views().All())
            EXPECT_EQ(v->State(), CardViewState::None) << v->Card().ToString();
    }

    // Every card stands where the layout of the screen it now has puts it, in x and y.
    static void ExpectEveryCardInItsPlace()
    {
        const klondike::GameState& state = round().State;
        for (const klondike::CardView* v : views().All()) {
            const klondike::ContainerRef pile = klondike::GameContainer::FindContainerRefFor(state, v->Card());
            const int32_t index = klondike::GameContainer::GetContainer(state, pile)->IndexOf(v->Card());
            const engine::Vec3 place = table().GetContainerPos(state, pile, index);
            EXPECT_NEAR(PositionOf(v->Card()).x, place.x, 1e-4f) << v->Card().ToString();
            EXPECT_NEAR(PositionOf(v->Card()).y, place.y, 1e-4f) << v->Card().ToString();
        }
    }
};

TEST_F(DragManagerTest, TheRunFollowsThePointerOnTheUpperLayerKeepingItsFanAndDepths)
{
    const Card nine = CardOf("9H");
    const Card eight = CardOf("8C");
    const engine::Vec3 nineStart = PositionOf(nine);
    const engine::Vec3 eightStart = PositionOf(eight);
    const engine::Vec3 to{nineStart.x + 0.7f, nineStart.y - 1.9f, 0};

    DragCard(nine, to, false);
    ASSERT_TRUE(klondike::DragManager::Instance()->IsDragging());
    for (Card card : {nine, eight}) {
        EXPECT_EQ(view(card).State(), CardViewState::Dragging);
        EXPECT_EQ(view(card).Sorting->SortingLayerName(), "CardsMoving");
    }
    EXPECT_EQ(view(CardOf("5S")).State(), CardViewState::None); // the card below stays
    // The dragged card's centre is under the pointer; the card above keeps its offset and both their depths.
    EXPECT_NEAR(PositionOf(nine).x, to.x, 0.02f);
    EXPECT_NEAR(PositionOf(nine).y, to.y, 0.02f);
    EXPECT_NEAR(PositionOf(eight).x - PositionOf(nine).x, eightStart.x - nineStart.x, 1e-4f);
    EXPECT_NEAR(PositionOf(eight).y - PositionOf(nine).y, eightStart.y - nineStart.y, 1e-4f);
    EXPECT_EQ(PositionOf(nine).z, nineStart.z);
    EXPECT_EQ(PositionOf(eight).z, eightStart.z);
    engine::EventSystem::PointerUp(engine::PointerEventData::MouseId, klondike::WorldRect::FromWorldToPixels(to));
}

TEST_F(DragManagerTest, ARunDroppedOnALegalColumnMovesAndTurnsUpTheCardItUncovered)
{
    const Card nine = CardOf("9H");
    DragCard(nine, PositionOf(CardOf("TS")));
    EXPECT_FALSE(klondike::DragManager::Instance()->IsDragging());
    EXPECT_EQ(round().GetMovesCount(), 1);
    EXPECT_EQ(round().State.Tableau[1].Count(), 3);
    EXPECT_EQ(round().State.Tableau[1].PeekLast(), CardOf("8C"));
    EXPECT_TRUE(round().IsCardOpen(CardOf("5S")));

    RunUntilIdle();
    ExpectAllAtRest();
    EXPECT_TRUE(view(CardOf("5S")).IsOpen());
    for (int i = 0; i < 3; ++i) {
        const engine::Vec3 place = table().GetTableauPos(round().State, 1, i);
        const engine::Vec3 at = PositionOf(round().State.Tableau[1][i]);
        EXPECT_NEAR(at.x, place.x, 1e-4f);
        EXPECT_NEAR(at.y, place.y, 1e-4f);
    }
}

TEST_F(DragManagerTest, ADropFarFromAnyPileGlidesBackAndCountsNoMove)
{
    const std::vector<Card> run{CardOf("9H"), CardOf("8C")};
    const std::vector<engine::Vec3> start = Positions(run);
    const klondike::GameState before = round().State;

    const engine::Rect world = klondike::WorldRect::GetScreenRectWorld();
    DragCard(run[0], {world.x + world.width * 0.9f, world.y + world.height * 0.3f, 0});
    EXPECT_EQ(round().State, before);
    EXPECT_EQ(round().GetMovesCount(), 0);
    EXPECT_EQ(view(run[0]).State(), CardViewState::Moving); // gliding back

    RunUntilIdle();
    ExpectAllAtRest();
    EXPECT_EQ(Positions(run), start);
    EXPECT_FALSE(view(run[0]).IsShaking());
}

TEST_F(DragManagerTest, ADragBackOntoItsOwnPlaceLeavesEveryCardAtRestAndDraggable)
{
    const Card nine = CardOf("9H");
    const std::vector<Card> run{nine, CardOf("8C")};
    const std::vector<engine::Vec3> start = Positions(run);

    // Out and back until the card is exactly where it started: the drop is refused, and no return move
    // is needed.
    const engine::Vec2 from = PressPoint(nine);
    const engine::Vec2 home = klondike::WorldRect::FromWorldToPixels(start[0]);
    engine::EventSystem::PointerDown(engine::PointerEventData::MouseId, from);
    engine::EventSystem::PointerMove(engine::PointerEventData::MouseId, from + engine::Vec2{0, 120});
    engine::EventSystem::PointerMove(engine::PointerEventData::MouseId, home);
    ASSERT_EQ(view(nine).State(), CardViewState::Dragging);
    engine::EventSystem::PointerUp(engine::PointerEventData::MouseId, home);

    EXPECT_EQ(round().GetMovesCount(), 0);
    for (size_t i = 0; i < run.size(); ++i) {
        EXPECT_NEAR(PositionOf(run[i]).x, start[i].x, 1e-4f);
        EXPECT_NEAR(PositionOf(run[i]).y, start[i].y, 1e-4f);
    }
    ExpectAllAtRest();
    RunFrames(2);
    ExpectAllAtRest();

    // The same run can be dragged again at once.
    DragCard(nine, PositionOf(CardOf("TS")));
    EXPECT_EQ(round().GetMovesCount(), 1);
    EXPECT_EQ(round().State.Tableau[1].PeekLast(), CardOf("8C"));
}

TEST_F(DragManagerTest, AFaceDownCardIsNotLifted)
{
    round().State = testing_support::StateFromText("Tableau0: 6H |; Tableau1: 7S; Rest: Hand");
    round().MoveCardViews();
    RunUntilIdle();
    DragCard(CardOf("6H"), PositionOf(CardOf("7S")), false);
    EXPECT_FALSE(klondike::DragManager::Instance()->IsDragging());
    EXPECT_EQ(view(CardOf("6H")).State(), CardViewState::None);
    engine::EventSystem::PointerUp(engine::PointerEventData::MouseId, {0, 0});
    EXPECT_EQ(round().GetMovesCount(), 0);
}

TEST_F(DragManagerTest, AStackStillMovingIsNotLiftedUntilItArrives)
{
    const Card nine = CardOf("9H");
    const engine::Vec3 start = PositionOf(nine);
    view(CardOf("8C")).Move(PositionOf(CardOf("8C")) + engine::Vec3{0.5f, 0, 0}, false);
    klondike::DragManager::Instance()->CreateContext(view(nine));
    EXPECT_FALSE(klondike::DragManager::Instance()->IsDragging());
    EXPECT_EQ(view(nine).State(), CardViewState::None);

    RunUntilIdle();
    klondike::DragManager::Instance()->CreateContext(view(nine));
    EXPECT_TRUE(klondike::DragManager::Instance()->IsDragging());
    klondike::DragManager::Instance()->ReleaseContext(true);
    EXPECT_EQ(PositionOf(nine), start);
    ExpectAllAtRest();
}

TEST_F(DragManagerTest, AScreenTurnedOrResizedDuringADragEndsItAsARefusedDropOnTheNewLayout)
{
    struct Case {
        const char* change;
        int width;
        int height;
        bool liftOverTen; // else where the finger held the run
    };
    const Case cases[] = {
        {"turned, lifted where held", 1920, 1080, false},
        {"turned, lifted over the Ten", 1920, 1080, true},
        {"resized, lifted where held", 900, 1800, false},
        {"resized, lifted over the Ten", 900, 1800, true},
    };
    const Card nine = CardOf("9H");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Resize(Width(), Height());
        RunFrames(1);
        RunUntilIdle();
        const auto columns = round().State.Tableau;

        // Held half-way between its column and the Ten, then the screen changes under the finger.
        const engine::Vec3 held = (PositionOf(nine) + PositionOf(CardOf("TS"))) * 0.5f + engine::Vec3{0, -1, 0};
        DragCard(nine, held, false);
        ASSERT_TRUE(klondike::DragManager::Instance()->IsDragging());
        const engine::Vec2 heldPixels = klondike::WorldRect::FromWorldToPixels(held);
        Resize(c.width, c.height);
        RunFrames(1);
        EXPECT_FALSE(klondike::DragManager::Instance()->IsDragging());
        RunUntilIdle();

        // The drag the finger began is over, wherever it goes on to and lifts: over the pile that would
        // take the run (at its new place), or where it held the run.
        const engine::Vec2 lift = c.liftOverTen ? klondike::WorldRect::FromWorldToPixels(PositionOf(CardOf("TS"))) : heldPixels;
        engine::EventSystem::PointerMove(engine::PointerEventData::MouseId, (heldPixels + lift) * 0.5f);
        engine::EventSystem::PointerMove(engine::PointerEventData::MouseId, lift);
        engine::EventSystem::PointerUp(engine::PointerEventData::MouseId, lift);
        EXPECT_EQ(round().State.Tableau, columns);
        EXPECT_EQ(round().GetMovesCount(), 0);

        RunUntilIdle();
        ExpectAllAtRest();
        ExpectEveryCardInItsPlace();
        EXPECT_FALSE(view(nine).IsShaking());
    }
    // The run can be lifted again at once on the new layout.
    DragCard(nine, PositionOf(CardOf("TS")));
    EXPECT_EQ(round().GetMovesCount(), 1);
    EXPECT_EQ(round().State.Tableau[1].PeekLast(), CardOf("8C"));
}

} // namespace
