#include "support/GameSceneFixture.h"
#include "support/StateText.h"

#include "round/Hud.h"

#include "engine/core/Scene.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class HudTest : public testing_support::GameSceneFixture {
protected:
    void SetUp() override
    {
        GameSceneFixture::SetUp();
        StartGame();
        hud = engine::SceneManager::FindObjectOfType<klondike::Hud>();
        ASSERT_TRUE(hud);
    }

    // A tap on the button's middle through the event system, as a finger would give it.
    void Tap(engine::Button& button)
    {
        hud->Owner().GetComponent<engine::Canvas>()->UpdateLayout(); // as before a frame is drawn
        const std::optional<engine::Vec2> centre = button.Owner().GetComponent<engine::RectTransform>()->ScreenCenter();
        ASSERT_TRUE(centre);
        engine::EventSystem::PointerDown(engine::PointerEventData::MouseId, *centre);
        engine::EventSystem::PointerUp(engine::PointerEventData::MouseId, *centre);
    }

    klondike::Hud* hud = nullptr;
};

TEST_F(HudTest, TheMoveCountHasAtLeastTwoDigits)
{
    EXPECT_EQ(klondike::Hud::MovesText(0), "Moves 00");
    EXPECT_EQ(klondike::Hud::MovesText(7), "Moves 07");
    EXPECT_EQ(klondike::Hud::MovesText(123), "Moves 123");
}

TEST_F(HudTest, TheTimeShowsMinutesAndSecondsAndFromAnHourOnItsHours)
{
    struct Case {
        float seconds;
        const char* text;
    };
    for (const Case& c : {Case{0, "Time 00:00"}, Case{59.5f, "Time 00:59"}, Case{60, "Time 01:00"},
             Case{3599, "Time 59:59"}, Case{3600, "Time 1:00:00"}, Case{3725, "Time 1:02:05"}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(klondike::Hud::TimeText(c.seconds), c.text);
    }
}

TEST_F(HudTest, ANewDealShowsNoMovesAndNoTime)
{
    RunFrames(1);
    EXPECT_EQ(hud->Moves->GetText(), "Moves 00");
    EXPECT_EQ(hud->Time->GetText(), "Time 00:00");
    RunFrames(61);
    EXPECT_EQ(hud->Time->GetText(), "Time 00:01");
}

TEST_F(HudTest, UndoTakesBackTheLastStepAndTheCountFollows)
{
    RunUntilIdle();
    round().ClickOnCard(round().State.Hand.PeekLast());
    RunFrames(1);
    EXPECT_EQ(hud->Moves->GetText(), "Moves 01");
    Tap(*hud->Undo);
    RunFrames(1);
    EXPECT_EQ(round().GetMovesCount(), 0);
    EXPECT_EQ(hud->Moves->GetText(), "Moves 00");
    // With nothing left to undo the button changes nothing.
    Tap(*hud->Undo);
    EXPECT_EQ(round().GetMovesCount(), 0);
}

TEST_F(HudTest, HintPerformsTheHintedMove)
{
    RunUntilIdle();
    round().State = testing_support::StateFromText("Tableau0: KD | 5C; Tableau1: 6H; Rest: Hand");
    round().MoveCardViews();
    RunUntilIdle();
    Tap(*hud->Hint);
    EXPECT_EQ(round().State.Tableau[1].PeekLast(), testing_support::CardOf("5C"));
}

TEST_F(HudTest, TheButtonsCarryTheirNames)
{
    EXPECT_EQ(hud->Undo->Owner().Name(), "Undo");
    EXPECT_EQ(hud->Hint->Owner().Name(), "Hint");
    EXPECT_EQ(hud->Moves->Owner().Name(), "Moves");
    EXPECT_EQ(hud->Time->Owner().Name(), "Time");
}

} // namespace
