// The autocomplete run on the real scene: offered by the HUD, played step by step with its pauses, and
// ending in the win, which is announced, recorded and sent once.
#include "support/GameSceneFixture.h"
#include "support/LogicPrinters.h"
#include "support/RecordingAnalyticsSdk.h"
#include "support/StateText.h"

#include "celebration/ResultScreenPanel.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "logic/GameAutoComplete.h"
#include "round/Hud.h"
#include "services/AnalyticsBackend.h"
#include "ui/ButtonShake.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using klondike::RoundController;
using testing_support::CardOf;

// Every card in four columns, each a run from a King down to an Ace: all 52 cards still to go home.
constexpr const char* FourRuns =
    "Tableau0: KH QS JH TS 9H 8S 7H 6S 5H 4S 3H 2S AH; Tableau1: KS QH JS TH 9S 8H 7S 6H 5S 4H 3S 2H AS; "
    "Tableau2: KD QC JD TC 9D 8C 7D 6C 5D 4C 3D 2C AD; Tableau3: KC QD JC TD 9C 8D 7C 6D 5C 4D 3C 2D AC";

class AutoCompleteTest : public testing_support::GameSceneFixture {
protected:
    void SetUp() override
    {
        GameSceneFixture::SetUp();
        klondike::GameData::SetConsent(true); // analytics sends nothing without it
        klondike::AnalyticsBackend::Reset();
        klondike::AnalyticsBackend::SetSdk(std::make_unique<testing_support::RecordingAnalyticsSdk>(journal));
        StartGame();
        RunUntilIdle();
    }

    void TearDown() override
    {
        GameSceneFixture::TearDown();
        klondike::AnalyticsBackend::Reset();
    }

    void SetRound(const std::string& text)
    {
        round().State = testing_support::StateFromText(text);
        round().MoveCardViews();
        RunUntilIdle();
        RunFrames(1); // the HUD looks at the new round
    }

    static klondike::Hud& hud() { return *engine::SceneManager::FindObjectOfType<klondike::Hud>(); }
    static bool ButtonShown() { return hud().AutoComplete->Owner().ActiveSelf(); }
    static void PressAutoComplete() { hud().AutoComplete->OnClick.Raise(); }

    // Runs frames until the run ends (at most ten seconds of them); the frames it took.
    int RunAutoComplete()
    {
        int frames = 0;
        while (round().IsAutoCompleteActive && frames < 600) {
            RunFrames(1);
            ++frames;
        }
        EXPECT_FALSE(round().IsAutoCompleteActive);
        return frames;
    }

    // Presses Continue on the result screen that follows the win's show, as the player does before the next
    // deal: the HUD takes no press while that screen shows.
    void ContinueAfterTheWin()
    {
        auto& result = *engine::SceneManager::FindObjectOfType<klondike::ResultScreenPanel>(true);
        for (int frame = 0; frame < 20 * 60 && !result.IsOffered(); ++frame)
            RunFrames(1);
        ASSERT_TRUE(result.IsOffered()) << "no result screen after the win";
        result.Continue->OnClick.Raise();
        RunUntilIdle();
    }

    testing_support::RecordingAnalyticsSdk::Journal journal;
};

TEST_F(AutoCompleteTest, TheButtonIsShownExactlyWhenARunMayStart)
{
    EXPECT_FALSE(ButtonShown()); // a fresh deal has face-down cards
    SetRound(FourRuns);
    EXPECT_TRUE(ButtonShown());
    PressAutoComplete();
    RunFrames(1);
    EXPECT_TRUE(round().IsAutoCompleteActive);
    EXPECT_FALSE(ButtonShown());
    RunAutoComplete();
    EXPECT_FALSE(ButtonShown()); // won
}

TEST_F(AutoCompleteTest, TheLongestRunFinishesByItselfAndWinsOnce)
{
    struct Case {
        const char* name;
        std::string state;
    };
    // With a waste: its cards go home or onto a column from the top down, before the columns follow.
    const std::vector<Case> cases{
        {"four runs", FourRuns},
        {"runs and a waste", "Tableau0: KH QS JH TS 9H 8S 7H 6S 5H 4S 3H; "
                             "Tableau1: KS QH JS TH 9S 8H 7S 6H 5S 4H 3S 2H; "
                             "Tableau2: KD QC JD TC 9D 8C 7D 6C 5D 4C 3D 2C AD; "
                             "Tableau3: KC QD JC TD 9C 8D 7C 6D 5C 4D 3C 2D AC; Waste: AS 2S AH"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetRound(c.state);
        ASSERT_TRUE(round().CanAutoComplete());
        int finishes = 0;
        const engine::EventToken counting = round().OnGameFinish.Subscribe([&] { ++finishes; });
        const int wonBefore = klondike::GameData::Stats().GamesWon;

        PressAutoComplete();
        PressAutoComplete(); // a second start while it runs is refused
        const int frames = RunAutoComplete();

        EXPECT_TRUE(round().IsGameFinished());
        EXPECT_EQ(finishes, 1);
        EXPECT_EQ(klondike::GameData::Stats().GamesWon, wonBefore + 1);
        EXPECT_LE(round().GetMovesCount(), RoundController::LongestAutoCompleteSteps);
        EXPECT_LE(static_cast<float>(frames) * FrameStep, RoundController::AutoCompleteSafeTimeout);
        round().OnGameFinish.Unsubscribe(counting);
        RunUntilIdle();
        ContinueAfterTheWin();
    }
}

TEST_F(AutoCompleteTest, PlayerInputIsIgnoredWhileItRuns)
{
    SetRound(FourRuns);
    PressAutoComplete();
    RunFrames(3);
    ASSERT_TRUE(round().IsAutoCompleteActive);
    const klondike::GameState during = round().State;
    round().Undo();
    round().ResetHand();
    round().NewGameRandom();
    round().ClickOnCard(CardOf("KD"));
    EXPECT_FALSE(round().DropCard(CardOf("KD"), table().GetTableauPos(round().State, 5, -1)));
    EXPECT_FALSE(round().IsCardDraggable(CardOf("KD")));
    EXPECT_EQ(round().State, during);
    RunAutoComplete();
}

TEST_F(AutoCompleteTest, UndoAndHintPressedWhileItRunsShakeTheirButtons)
{
    SetRound(FourRuns);
    PressAutoComplete();
    RunFrames(3);
    ASSERT_TRUE(round().IsAutoCompleteActive);
    const int32_t moves = round().GetMovesCount();
    for (engine::Button* button : {hud().Undo.Get(), hud().Hint.Get()}) {
        SCOPED_TRACE(button->Owner().Name());
        const klondike::ButtonShake* shake = button->Owner().GetComponent<klondike::ButtonShake>();
        ASSERT_TRUE(shake);
        EXPECT_FALSE(shake->IsShaking());
        button->OnClick.Raise();
        EXPECT_TRUE(shake->IsShaking());
    }
    EXPECT_EQ(round().GetMovesCount(), moves);
    RunAutoComplete();
}

TEST_F(AutoCompleteTest, TheTimeoutCountsPausesSoRoundingCannotEndARunEarly)
{
    struct Case {
        int steps;
        float stepTime;
        bool timedOut;
    };
    const std::vector<Case> cases{
        {50, 0.1f, false}, // 50 pauses of 0.1 s are 5 s exactly, not more
        {51, 0.1f, true},
        {66, 0.075f, false},
        {67, 0.075f, true},
        {RoundController::LongestAutoCompleteSteps, 0.075f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundController::AutoCompleteTimedOut(c.steps, c.stepTime), c.timedOut) << c.steps << " x " << c.stepTime;
}

TEST_F(AutoCompleteTest, TheShippedPauseLetsTheLongestRunFinish)
{
    const float stepTime = klondike::GameConfig::Config()->CardMoveTimeAutocomplete;
    EXPECT_FALSE(RoundController::AutoCompleteTimedOut(RoundController::LongestAutoCompleteSteps, stepTime));
    EXPECT_LE(static_cast<float>(RoundController::LongestAutoCompleteSteps) * stepTime, RoundController::AutoCompleteSafeTimeout);
}

TEST_F(AutoCompleteTest, AnalyticsSendsTheSessionsEventsInOrderAndNoneBeforeReady)
{
    // Before the SDK is ready an undo is pressed: its event is dropped.
    hud().OnUndo();
    ASSERT_TRUE(journal.completion);
    journal.Complete(klondike::AnalyticsDependencyStatus::Available);
    RunFrames(3);
    SetRound(FourRuns);
    round().State.WinningDeal = true;
    hud().OnUndo();
    PressAutoComplete();
    RunAutoComplete();
    ASSERT_TRUE(round().IsGameFinished());
    RunFrames(2);
    const std::vector<std::string> expected{"enter_game_scene", "use_undo", "finish_game_easy"};
    EXPECT_EQ(journal.Names(), expected);
    EXPECT_FALSE(journal.user.empty());
}

} // namespace
