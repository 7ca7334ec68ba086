// The question and information popups and their queue in the real game scene, answered by taps through
// the event system and by the back key, as a player answers them.
#include "support/GameSceneFixture.h"
#include "support/LogCapture.h"
#include "support/SceneScreenshot.h"
#include "support/UiInput.h"

#include "round/GameScriptBridge.h"
#include "ui/BackButtonManager.h"
#include "ui/Localization.h"
#include "ui/PopupInformPanel.h"
#include "ui/PopupQuestionPanel.h"
#include "ui/PopupSystem.h"

#include "engine/core/Routine.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <tuple>

namespace {

using testing_support::PressBackKey;
using testing_support::TapButton;

constexpr int MotionFrames = 20; // longer than a popup's show or hide motion

// The popups of the scene and what their answers did.
struct Popups {
    // References into the live scene: a Popups is good only as long as the scene it was found in.
    klondike::PopupSystem& system;
    klondike::PopupQuestionPanel& question;
    klondike::PopupInformPanel& info;

    // Needs the popup system with both of its panels in place, so the tests call it only after
    // StartGame.
    static Popups Find()
    {
        klondike::PopupSystem* system = klondike::PopupSystem::Instance();
        EXPECT_TRUE(system && system->QuestionPanel && system->InformPanel);
        return {*system, *system->QuestionPanel, *system->InformPanel};
    }
};

class PopupsTest : public testing_support::GameSceneFixture {
protected:
    void SetUp() override
    {
        // The game runs until idle before a test asks anything, so the frame and routine counts in
        // the tests start from a table at rest.
        GameSceneFixture::SetUp();
        StartGame();
        RunUntilIdle();
    }

    // The answers given so far, one letter each: "Y", "N" of the first question, "y", "n" of the second,
    // "O" of an information.
    std::string answers;
    // Makes an answer action that appends its letter to the fixture's answers, so one string shows
    // which actions ran, in which order and how often. Only the pointer is captured, so the letter
    // has to outlive the action; the tests pass string literals.
    std::function<void()> Record(const char* letter)
    {
        return [this, letter] { answers += letter; };
    }
};

TEST_F(PopupsTest, TwoQuestionsAskedTogetherShowOneAfterTheOtherInTheirOrder)
{
    Popups popups = Popups::Find();
    // Both questions are asked before any frame runs, which makes the second one wait in the
    // queue. The different letters tell whose action ran.
    popups.system.Question("rate_first_text", "rate_first_yes", "rate_first_no", Record("Y"), Record("N"));
    popups.system.Question("rate_second_yes_text", "rate_second_yes_yes", "rate_second_yes_no", Record("y"), Record("n"));
    EXPECT_FALSE(popups.question.IsVisible()) << "nothing shows during the call";
    RunFrames(MotionFrames);
    ASSERT_TRUE(popups.question.IsVisible());
    EXPECT_EQ(popups.question.Title->GetText(), klondike::Localization::Get("rate_first_text"));
    // Two were asked and the first has been taken out to be shown, so one is left.
    EXPECT_EQ(popups.system.QueuedCount(), 1u);
    EXPECT_TRUE(klondike::GameScriptBridge().Dump()["Panels"]["QuestionPopup"].get<bool>());

    TapButton(*popups.question.NoButton);
    // No frame has run since the tap: the action is called by the tap itself and not at the end of
    // the hide motion.
    EXPECT_EQ(answers, "N");
    int hideFrames = 0;
    // The frame limit keeps a popup that never hides from hanging the test; the ASSERT after the
    // loop then reports it.
    while (popups.question.IsVisible() && hideFrames < MotionFrames) {
        EXPECT_EQ(popups.system.QueuedCount(), 1u) << "the second question waits for the first one's hide motion";
        RunFrames(1);
        ++hideFrames;
    }
    ASSERT_FALSE(popups.question.IsVisible());
    // A few frames for the queue to notice that the first popup has gone and to show the next; the
    // exact frame is left open.
    RunFrames(3);
    ASSERT_TRUE(popups.question.IsVisible()) << "the second question follows once the first one has gone";
    EXPECT_EQ(popups.question.Title->GetText(), klondike::Localization::Get("rate_second_yes_text"));
    EXPECT_EQ(popups.question.YesText->GetText(), klondike::Localization::Get("rate_second_yes_yes"));
    EXPECT_EQ(popups.system.QueuedCount(), 0u);

    // Lets the show motion of the second question end before its button is tapped.
    RunFrames(MotionFrames);
    TapButton(*popups.question.YesButton);
    RunFrames(MotionFrames);
    // "N" came from the first question and "y" from the second, so neither the other button's
    // action nor the first question's actions ran again.
    EXPECT_EQ(answers, "Ny");
    EXPECT_FALSE(popups.question.IsVisible());
    EXPECT_FALSE(klondike::GameScriptBridge().Dump()["Panels"]["QuestionPopup"].get<bool>());
}

TEST_F(PopupsTest, AnEmptyQueueRunsNoRoutineSoTheTableAtRestLetsTheWindowLoopRest)
{
    Popups popups = Popups::Find();
    EXPECT_EQ(engine::Routines::RunningCount(), 0) << "a routine running at rest keeps every frame at full rate";

    // Two rounds, because the routine has to start anew after the queue has once run empty. The
    // letter is the action of No and differs per round, so "Nn" proves one answer from each.
    for (const char* letter : {"N", "n"}) {
        SCOPED_TRACE(letter);
        popups.system.Question("rate_first_text", "rate_first_yes", "rate_first_no", Record("Y"), Record(letter));
        RunFrames(1);
        EXPECT_TRUE(popups.question.IsVisible()) << "a question asked between frames shows in the next one";
        RunFrames(MotionFrames);
        // The answer and the full hide motion have to be over before the count of routines is
        // read, as the queue's routine lives as long as its last popup.
        TapButton(*popups.question.NoButton);
        RunFrames(MotionFrames);
        EXPECT_FALSE(popups.question.IsVisible());
        EXPECT_EQ(engine::Routines::RunningCount(), 0) << "the queue's routine ends with the last popup";
    }
    EXPECT_EQ(answers, "Nn");
}

TEST_F(PopupsTest, TheBackKeyAnswersNoToAQuestionAndOkToAnInformationAndThenReachesTheQuitPopupAgain)
{
    Popups popups = Popups::Find();
    // Both are asked together, so the information waits behind the question and one run covers
    // both kinds of popup.
    popups.system.Question("rate_first_text", "rate_first_yes", "rate_first_no", Record("Y"), Record("N"));
    popups.system.Inform("rate_not_enjoy_thanks", "button_ok", Record("O"));
    RunFrames(MotionFrames);
    ASSERT_TRUE(popups.question.IsVisible());
    // A popup that shows stands on top of the back-key stack, which is why the key reaches it
    // before the quit popup.
    EXPECT_EQ(klondike::BackButtonManager::Instance()->Top(), &popups.question);
    PressBackKey();
    EXPECT_EQ(answers, "N");
    // These frames cover the end of the question's hide motion and the start of the information
    // that follows it.
    RunFrames(MotionFrames);
    ASSERT_TRUE(popups.info.IsVisible());
    EXPECT_EQ(popups.info.OkText->GetText(), klondike::Localization::Get("button_ok"));
    EXPECT_EQ(klondike::BackButtonManager::Instance()->Top(), &popups.info);
    PressBackKey();
    // The back key ran the action of the OK button, for an information has no other answer.
    EXPECT_EQ(answers, "NO");
    RunFrames(MotionFrames);
    EXPECT_FALSE(popups.info.IsVisible());
    EXPECT_EQ(klondike::BackButtonManager::Instance()->Count(), 1u) << "only the quit popup's permanent entry is left";
}

TEST_F(PopupsTest, AnAnswerCountsOnceThoughThePlayerTapsOrPressesBackAgainDuringTheHideMotion)
{
    Popups popups = Popups::Find();
    // Each case is a second input made while the popup is still fading out after Yes. The back key
    // comes last because it opens the quit popup, which nothing here closes again; a case after it
    // would start with that popup open.
    const struct {
        const char* name;
        std::function<void(const Popups&)> again;
    } seconds[] = {
        {"the same button", [](const Popups& p) { TapButton(*p.question.YesButton); }},
        {"the other button", [](const Popups& p) { TapButton(*p.question.NoButton); }},
        // The popup has left the back-key stack: the key goes on to the quit popup, which shows.
        {"the back key", [](const Popups&) { PressBackKey(); }},
    };
    for (const auto& second : seconds) {
        SCOPED_TRACE(second.name);
        // The string belongs to the fixture and would otherwise carry the "Y" of the case before
        // into this one.
        answers.clear();
        popups.system.Question("rate_first_text", "rate_first_yes", "rate_first_no", Record("Y"), Record("N"));
        RunFrames(MotionFrames);
        ASSERT_TRUE(popups.question.IsVisible());
        TapButton(*popups.question.YesButton);
        ASSERT_TRUE(popups.question.IsVisible()) << "still fading out";
        // No frame has run since the first tap, so this input falls at the very start of the hide
        // motion.
        second.again(popups);
        RunFrames(MotionFrames);
        // A second answer would show here as "YY" for the same button or "YN" for the other one.
        EXPECT_EQ(answers, "Y");
        EXPECT_FALSE(popups.question.IsVisible());
        EXPECT_NE(klondike::BackButtonManager::Instance()->Top(), &popups.question);
    }
}

TEST_F(PopupsTest, AnInformationIsConfirmedOnceThoughItsButtonIsTappedAgainDuringTheHideMotion)
{
    Popups popups = Popups::Find();
    popups.system.Inform("rate_not_enjoy_thanks", "button_ok", Record("O"));
    RunFrames(MotionFrames);
    TapButton(*popups.info.OkButton);
    // With no frame between the two taps, the second one meets a popup that is still visible but
    // already answered; "OO" would mean that it counted.
    TapButton(*popups.info.OkButton);
    RunFrames(MotionFrames);
    EXPECT_EQ(answers, "O");
    EXPECT_FALSE(popups.info.IsVisible());
}

TEST_F(PopupsTest, AnAnswerWhoseActionFailsIsLoggedAndTheQueueGoesOn)
{
    Popups popups = Popups::Find();
    // Created before the question is answered, so that it is listening when the action throws.
    testing_support::LogCapture log;
    // Yes throws instead of recording a letter, so a failed action leaves no trace in answers.
    popups.system.Question("rate_first_text", "rate_first_yes", "rate_first_no",
        [] { throw std::runtime_error("the store is closed"); }, Record("N"));
    popups.system.Inform("rate_not_enjoy_thanks", "button_ok", Record("O"));
    RunFrames(MotionFrames);
    // The exception must not come out of the tap, where it would end the test; it is expected as
    // an error in the log instead.
    TapButton(*popups.question.YesButton);
    EXPECT_TRUE(log.HasErrorContaining("the store is closed"));
    RunFrames(MotionFrames);
    EXPECT_FALSE(popups.question.IsVisible());
    ASSERT_TRUE(popups.info.IsVisible()) << "the next popup still comes";
    TapButton(*popups.info.OkButton);
    // Only the information's letter is there: the failed Yes recorded nothing, and No was not run
    // in its place.
    EXPECT_EQ(answers, "O");
}

// Both popups on each screen and in each language: the texts of their tags, the window whole on the
// screen, each button reached by a tap on its middle. With KLONDIKE_SCREENSHOTS set, a picture of each.
class PopupsOnScreenTest : public testing_support::LanguageScreenFixture {};

TEST_P(PopupsOnScreenTest, BothPopupsShowTheirTextsWholeOnTheScreenWithEveryButtonReachable)
{
    StartGame();
    RunUntilIdle();
    Popups popups = Popups::Find();
    // The test parameter is the pair of language and screen shape that the suite below combines.
    const testing_support::ScreenShape screen = std::get<1>(GetParam());
    // Keeps the pictures of the runs apart, for example "en_1080x1920".
    const std::string suffix = fmt::format("{}_{}x{}", std::get<0>(GetParam()), screen.width, screen.height);
    // The actions are empty functions, since only the look matters here. The tap on No further
    // down still answers this question, so an answer without an action has to be accepted.
    popups.system.Question("rate_second_no_text", "rate_second_no_yes", "rate_second_no_no", {}, {});
    popups.system.Inform("rate_not_enjoy_thanks", "button_ok", {});

    // Checks one popup that is already at rest. An ASSERT in here leaves only the lambda, so the
    // second popup is still checked after the first has failed.
    auto check = [&](const klondike::PopupPanelBase& popup, const engine::Text& title, const std::string& tag,
                     std::initializer_list<const engine::Button*> buttons) {
        SCOPED_TRACE(popup.Owner().Name());
        ASSERT_TRUE(popup.IsVisible());
        EXPECT_EQ(title.GetText(), klondike::Localization::Get(tag));
        for (engine::Canvas* canvas : engine::SceneManager::FindObjectsOfType<engine::Canvas>())
            canvas->UpdateLayout(); // as before a frame is drawn
        const engine::GameObject* window = popup.Owner().FindChild("Content/Window");
        ASSERT_TRUE(window);
        const auto corners = window->GetComponent<engine::RectTransform>()->ScreenCorners();
        ASSERT_TRUE(corners);
        // The bounds are exact, with no tolerance: on a screen 1080 wide, a corner at 1080 passes
        // and one at 1080.5 does not.
        for (const engine::Vec2 corner : *corners) {
            EXPECT_GE(corner.x, 0);
            EXPECT_GE(corner.y, 0);
            EXPECT_LE(corner.x, static_cast<float>(engine::Screen::Width()));
            EXPECT_LE(corner.y, static_cast<float>(engine::Screen::Height()));
        }
        // Asks the event system who would receive a click on the middle of the button. This fails
        // when something lies over the button, which its position alone would not tell.
        for (const engine::Button* button : buttons) {
            const std::optional<engine::Vec2> centre = button->Owner().GetComponent<engine::RectTransform>()->ScreenCenter();
            ASSERT_TRUE(centre);
            EXPECT_EQ(engine::EventSystem::ClickReceiverAt(*centre), &button->Owner()) << button->Owner().Name();
        }
        testing_support::SaveSceneScreenshot(GetWindow(), popup.Owner().Name() + "_" + suffix + ".png");
    };

    RunFrames(MotionFrames);
    check(popups.question, *popups.question.Title, "rate_second_no_text",
        {popups.question.YesButton.Get(), popups.question.NoButton.Get()});
    // The information was queued behind the question, so the question has to be answered before
    // the information can show.
    TapButton(*popups.question.NoButton);
    // Twice the motion: one part for the question to hide and one for the information to show, 40
    // frames in all.
    RunFrames(2 * MotionFrames);
    check(popups.info, *popups.info.Title, "rate_not_enjoy_thanks", {popups.info.OkButton.Get()});
}

// Three languages by four shapes make 12 runs. The shapes are an upright and a lying 9 : 16
// screen, a narrow one of 1 : 3 and a wide one of 20 : 9.
INSTANTIATE_TEST_SUITE_P(Screens, PopupsOnScreenTest,
    testing::Combine(testing::Values("en", "de", "ru"),
        testing::Values(testing_support::ScreenShape{1080, 1920}, testing_support::ScreenShape{1920, 1080},
            testing_support::ScreenShape{600, 1800}, testing_support::ScreenShape{2400, 1080})),
    testing_support::LanguageScreenName);

} // namespace
