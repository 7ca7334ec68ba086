// Taps on the table through the event system: on cards (CardViewDrag) and on the stock's empty place
// (ResetHandButton).
#include "support/GameSceneFixture.h"
#include "support/LogicPrinters.h"
#include "support/StateText.h"

#include "table/ResetHandButton.h"
#include "table/WorldRect.h"

#include "engine/core/Scene.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerEventData.h"

#include <gtest/gtest.h>

namespace {

using testing_support::CardOf;

class CardTapTest : public testing_support::GameSceneFixture {
protected:
    void SetUp() override
    {
        GameSceneFixture::SetUp();
        StartGame();
        RunUntilIdle();
    }

    static void TapWorld(engine::Vec3 world)
    {
        const engine::Vec2 at = klondike::WorldRect::FromWorldToPixels(world);
        engine::EventSystem::PointerDown(engine::PointerEventData::MouseId, at);
        engine::EventSystem::PointerUp(engine::PointerEventData::MouseId, at);
    }
};

TEST_F(CardTapTest, ATapOnTheStockDrawsItsTopCard)
{
    const klondike::Card top = round().State.Hand.PeekLast();
    TapWorld(view(top).GetTransform().Position());
    EXPECT_EQ(round().State.Waste.PeekLast(), top);
}

TEST_F(CardTapTest, ATapOnTheEmptyStockTurnsTheWasteOver)
{
    round().State = testing_support::StateFromText("Tableau0: AC..KC; Tableau1: AS..KS; Tableau2: AD..KD; Waste: AH..KH");
    round().MoveCardViews();
    RunUntilIdle();
    auto* button = engine::SceneManager::FindObjectOfType<klondike::ResetHandButton>();
    ASSERT_TRUE(button);
    TapWorld(button->GetTransform().Position());
    EXPECT_EQ(round().State.Hand.Count(), 13);
    EXPECT_EQ(round().GetMovesCount(), 1);
}

TEST_F(CardTapTest, AMovingCardLetsTheTapThrough)
{
    const klondike::Card top = round().State.Hand.PeekLast();
    round().ClickOnCard(top); // now flying to the waste
    ASSERT_EQ(view(top).State(), klondike::CardViewState::Moving);
    const klondike::Card next = round().State.Hand.PeekLast();
    // The card under the pointer at the stock is the next one, not the one leaving.
    TapWorld(table().GetHandPos(round().State.Hand.Count() - 1));
    EXPECT_EQ(round().State.Waste.PeekLast(), next);
}

} // namespace
