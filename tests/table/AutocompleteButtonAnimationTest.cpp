// The autocomplete button breathing on the real HUD: its label fades and returns, the button pulses and a
// light runs along its arrows for as long as it is shown; hiding it stops all of that and showing it again
// starts afresh.
#include "support/GameSceneFixture.h"
#include "support/SceneScreenshot.h"
#include "support/StateText.h"

#include "round/Hud.h"
#include "table/AutocompleteButtonAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Tween.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Every card in four columns, each a run from a King down to an Ace: autocomplete may start.
constexpr const char* FourRuns =
    "Tableau0: KH QS JH TS 9H 8S 7H 6S 5H 4S 3H 2S AH; Tableau1: KS QH JS TH 9S 8H 7S 6H 5S 4H 3S 2H AS; "
    "Tableau2: KD QC JD TC 9D 8C 7D 6C 5D 4C 3D 2C AD; Tableau3: KC QD JC TD 9C 8D 7C 6D 5C 4D 3C 2D AC";

// One frame of the button as a player sees it.
struct Sample {
    float scale = 0;
    float labelAlpha = 0;
    float drawnWidth = 0; // screen pixels
    std::vector<float> arrowAlphas;
};

class AutocompleteButtonAnimationTest : public testing_support::GameSceneFixture {
protected:
    void SetUp() override
    {
        GameSceneFixture::SetUp();
        StartGame();
        RunUntilIdle();
    }

    // Puts a round on the table and runs the frame in which the HUD looks at it (the cards are still on
    // their way).
    void SetRound(const char* text)
    {
        round().State = testing_support::StateFromText(text);
        round().MoveCardViews();
        RunFrames(1);
    }

    static engine::GameObject& Button()
    {
        return engine::SceneManager::FindObjectOfType<klondike::Hud>()->AutoComplete->Owner();
    }
    static klondike::AutocompleteButtonAnimation& Animation()
    {
        return *Button().GetComponent<klondike::AutocompleteButtonAnimation>();
    }
    static bool Shown() { return Button().ActiveInHierarchy(); }

    static engine::RectTransform& Rect() { return *Button().GetComponent<engine::RectTransform>(); }

    static Sample Now()
    {
        Rect().GetCanvas()->UpdateLayout(); // as before a frame is drawn
        Sample sample;
        sample.scale = Button().GetTransform().LocalScale().x;
        sample.labelAlpha = Animation().Text->Alpha();
        const auto corners = Rect().ScreenCorners();
        sample.drawnWidth = corners ? (*corners)[1].x - (*corners)[0].x : 0;
        for (const engine::Ref<engine::Image>& arrow : Animation().Arrows)
            sample.arrowAlphas.push_back(arrow->Alpha());
        return sample;
    }

    // The button in each of the next `frames` frames.
    std::vector<Sample> Watch(int frames)
    {
        std::vector<Sample> samples;
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            samples.push_back(Now());
        }
        return samples;
    }

    static int Frames(float seconds) { return static_cast<int>(std::lround(seconds / FrameStep)); }

    // A tap on the button's middle through the event system.
    static void TapButton()
    {
        Rect().GetCanvas()->UpdateLayout();
        const auto centre = Rect().ScreenCenter();
        ASSERT_TRUE(centre);
        engine::EventSystem::PointerDown(engine::PointerEventData::MouseId, *centre);
        engine::EventSystem::PointerUp(engine::PointerEventData::MouseId, *centre);
    }

    // The change of a linear value loop in one frame, the tolerance of the checks below.
    static float Step(float from, float to, float seconds) { return std::abs(to - from) * FrameStep / seconds * 1.5f; }
};

TEST_F(AutocompleteButtonAnimationTest, WhileShownTheButtonPulsesAndItsLabelBreathes)
{
    SetRound(FourRuns);
    ASSERT_TRUE(Shown());
    const klondike::AutocompleteButtonAnimation& a = Animation();
    ASSERT_GT(a.TargetScale, 1.01f);
    const Sample first = Now();
    const float scaleStep = Step(1, a.TargetScale, a.ScaleTime);
    const float alphaStep = Step(1, a.LowAlpha, a.TextAlphaTime);
    EXPECT_NEAR(first.scale, 1, scaleStep);
    EXPECT_NEAR(first.labelAlpha, 1, alphaStep);

    // Two whole pulses: up to the target and back to 1, twice.
    const std::vector<Sample> samples = Watch(Frames(4 * a.ScaleTime));
    const auto scaleAt = [&](float seconds) { return samples[static_cast<size_t>(Frames(seconds) - 1)].scale; };
    EXPECT_NEAR(scaleAt(a.ScaleTime), a.TargetScale, scaleStep);
    EXPECT_NEAR(scaleAt(2 * a.ScaleTime), 1, scaleStep);
    EXPECT_NEAR(scaleAt(3 * a.ScaleTime), a.TargetScale, scaleStep);
    EXPECT_NEAR(scaleAt(4 * a.ScaleTime), 1, scaleStep);
    for (const Sample& s : samples) {
        EXPECT_GE(s.scale, 1 - 1e-4f);
        EXPECT_LE(s.scale, a.TargetScale + 1e-4f);
    }
    // The pulse is what the player sees: the drawn button grows with the scale.
    const Sample& peak = samples[static_cast<size_t>(Frames(a.ScaleTime) - 1)];
    EXPECT_NEAR(peak.drawnWidth / first.drawnWidth, peak.scale / first.scale, 1e-3f);

    const auto alphaAt = [&](float seconds) { return samples[static_cast<size_t>(Frames(seconds) - 1)].labelAlpha; };
    EXPECT_NEAR(alphaAt(a.TextAlphaTime), a.LowAlpha, alphaStep);
    EXPECT_NEAR(alphaAt(2 * a.TextAlphaTime), 1, alphaStep);
}

TEST_F(AutocompleteButtonAnimationTest, TheLightRestsAQuarterOnTheFirstArrowHalfOnTheSecondAndAQuarterOnTheThird)
{
    SetRound(FourRuns);
    ASSERT_TRUE(Shown());
    const klondike::AutocompleteButtonAnimation& a = Animation();
    ASSERT_EQ(a.Arrows.size(), 3u);
    constexpr int Cycles = 4;
    const int frames = Frames(Cycles * a.ArrowsChangeTime);
    std::vector<int> lit(3, 0);
    bool firstWentDark = false;
    for (const Sample& s : Watch(frames)) {
        const auto brightest = std::max_element(s.arrowAlphas.begin(), s.arrowAlphas.end());
        EXPECT_GT(*brightest, 0.9f); // the light is always on one arrow
        ++lit[static_cast<size_t>(brightest - s.arrowAlphas.begin())];
        firstWentDark = firstWentDark || s.arrowAlphas[0] == 0;
    }
    EXPECT_NEAR(static_cast<float>(lit[0]) / static_cast<float>(frames), 0.25f, 0.03f);
    EXPECT_NEAR(static_cast<float>(lit[1]) / static_cast<float>(frames), 0.5f, 0.03f);
    EXPECT_NEAR(static_cast<float>(lit[2]) / static_cast<float>(frames), 0.25f, 0.03f);
    EXPECT_TRUE(firstWentDark) << "an arrow the light has left fades out";
}

TEST_F(AutocompleteButtonAnimationTest, HidingTheButtonStopsItAndShowingItAgainStartsAfresh)
{
    SetRound(FourRuns);
    RunFrames(Frames(Animation().ScaleTime / 2)); // half way up a pulse, the label half faded
    testing_support::SaveSceneScreenshot(GetWindow(), "autocomplete-button-portrait.png");
    TapButton();
    RunFrames(1);
    ASSERT_TRUE(round().IsAutoCompleteActive);
    ASSERT_FALSE(Shown());
    const Sample hidden = Now();
    EXPECT_GT(hidden.scale, 1.01f);
    EXPECT_FALSE(engine::Tweens::IsTweening(&Button()));
    for (const Sample& s : Watch(20)) {
        EXPECT_FLOAT_EQ(s.scale, hidden.scale);
        EXPECT_FLOAT_EQ(s.labelAlpha, hidden.labelAlpha);
    }

    for (int i = 0; i < 600 && round().IsAutoCompleteActive; ++i)
        RunFrames(1);
    ASSERT_TRUE(round().IsGameFinished());
    SetRound(FourRuns);
    ASSERT_TRUE(Shown());
    const klondike::AutocompleteButtonAnimation& a = Animation();
    const Sample again = Now();
    EXPECT_NEAR(again.scale, 1, Step(1, a.TargetScale, a.ScaleTime));
    EXPECT_NEAR(again.labelAlpha, 1, Step(1, a.LowAlpha, a.TextAlphaTime));
    RunFrames(Frames(a.ScaleTime / 2));
    EXPECT_GT(Now().scale, 1.01f);
}

} // namespace
