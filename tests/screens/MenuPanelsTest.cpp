// The menu, the new-game popup and the quit popup in the real game scene, driven by taps through the
// event system and the back key through the input, as a player drives them.
#include "support/GameSceneFixture.h"
#include "support/StateText.h"
#include "support/UiInput.h"

#include "round/Hud.h"
#include "screens/NewGamePopup.h"
#include "screens/QuitGamePopup.h"
#include "screens/SettingsPanel.h"
#include "services/Interstitials.h"
#include "ui/BackButtonManager.h"
#include "ui/PanelShowBase.h"

#include "engine/core/AppServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <optional>
#include <string>

namespace {

using klondike::GameState;

// Drives the menu, the new-game popup and the quit popup as a player would, and checks which are
// shown, what the back key does next and what a choice does to the round. Tap sends a press and a
// release through the event system, the frames that follow play the motion, and Shown sums up the
// three panels in one string. A panel counts as shown until its hide motion ends, so checks made
// right after a tap and checks made after MotionFrames see different states. NewGameChoiceTest
// adds known deals and an advertisement that stays open until the test closes it.
class MenuPanelsTest : public testing_support::GameSceneFixture {
protected:
    static constexpr int MotionFrames = 20; // longer than a panel's show or hide motion

    // The scene must be running and idle before the panels are looked up. A failed ASSERT in SetUp
    // makes gtest skip the test body, so no test goes on with a null panel.
    void SetUp() override
    {
        GameSceneFixture::SetUp();
        engine::AppServices::ResetQuit();
        StartGame();
        RunUntilIdle();
        hud = engine::SceneManager::FindObjectOfType<klondike::Hud>();
        settings = engine::SceneManager::FindObjectOfType<klondike::SettingsPanel>(true);
        newGame = engine::SceneManager::FindObjectOfType<klondike::NewGamePopup>(true);
        quit = engine::SceneManager::FindObjectOfType<klondike::QuitGamePopup>(true);
        ASSERT_TRUE(hud && settings && newGame && quit);
    }

    // The presenter that AdvertisementDue installs captures the fixture, so it is taken out before
    // the fixture is destroyed. The quit request is global and would carry over to the next test.
    void TearDown() override
    {
        klondike::Interstitials::Install({}, {});
        engine::AppServices::ResetQuit();
        GameSceneFixture::TearDown();
    }

    // A tap on the button's middle through the event system, as a finger would give it, then a frame.
    void Tap(const engine::Ref<engine::Button>& button)
    {
        ASSERT_TRUE(button);
        // A hidden button fails the test here; otherwise the tap would go to whatever lies at that
        // point.
        ASSERT_TRUE(button->Owner().ActiveInHierarchy()) << button->Owner().Name() << " is hidden";
        // The button's centre on screen comes from the layout, and that may be out of date after a
        // panel was shown or changed in the same frame.
        for (engine::Canvas* canvas : engine::SceneManager::FindObjectsOfType<engine::Canvas>())
            canvas->UpdateLayout(); // as before a frame is drawn
        const std::optional<engine::Vec2> centre = button->Owner().GetComponent<engine::RectTransform>()->ScreenCenter();
        ASSERT_TRUE(centre);
        // A press and a release at the same point make a click. The single frame afterwards lets
        // the click take effect but leaves a panel's motion unfinished, so callers run
        // MotionFrames when they need its end.
        engine::EventSystem::PointerDown(engine::PointerEventData::MouseId, *centre);
        engine::EventSystem::PointerUp(engine::PointerEventData::MouseId, *centre);
        RunFrames(1);
    }

    // Which of the three panels are shown, as "settings newGame quit" with 1 for shown.
    std::string Shown() const
    {
        // A missing reference reads as "0", the same as a hidden panel.
        auto bit = [](const engine::Ref<klondike::PanelShowBase>& show) { return show && show->IsShown() ? "1" : "0"; };
        // The first digit becomes a std::string because two plain character pointers cannot be
        // added. With only the new-game popup open the result is "010".
        return std::string(bit(settings->PanelShow)) + bit(newGame->PanelShow) + bit(quit->PanelShow);
    }

    // Opens the menu from the HUD and lets its motion end.
    void OpenMenu()
    {
        Tap(hud->Settings);
        RunFrames(MotionFrames);
    }

    // Goes through the menu, as a player must; the menu closes on the way, so Shown() reads "010"
    // at the end.
    void OpenNewGamePopup()
    {
        OpenMenu();
        Tap(settings->NewGame);
        RunFrames(MotionFrames);
    }

    // Plain pointers that own nothing. They are looked up anew for each test, since gtest builds a
    // fresh fixture and SetUp starts the game again.
    klondike::Hud* hud = nullptr;
    klondike::SettingsPanel* settings = nullptr;
    klondike::NewGamePopup* newGame = nullptr;
    klondike::QuitGamePopup* quit = nullptr;
};

TEST_F(MenuPanelsTest, TheSettingsButtonOpensTheMenuWhichHidesUndoAndSettingsUntilItHasClosed)
{
    EXPECT_EQ(Shown(), "000");
    OpenMenu();
    EXPECT_EQ(Shown(), "100");
    EXPECT_FALSE(hud->Undo->Owner().ActiveSelf());
    EXPECT_FALSE(hud->Settings->Owner().ActiveSelf());

    // Tap runs one frame only, so the hide motion has begun but not ended. The HUD's buttons must
    // stay away until it has.
    Tap(settings->Close);
    EXPECT_EQ(Shown(), "100") << "shown until the hide motion has ended";
    EXPECT_FALSE(hud->Undo->Owner().ActiveSelf());
    RunFrames(MotionFrames);
    EXPECT_EQ(Shown(), "000");
    EXPECT_TRUE(hud->Undo->Owner().ActiveSelf());
    EXPECT_TRUE(hud->Settings->Owner().ActiveSelf());
}

// The flag is set by hand, with no autocomplete moves being played, and the handler is called
// directly, so the refusal is shown to come from behind the button.
TEST_F(MenuPanelsTest, TheMenuDoesNotOpenWhileAutocompleteRuns)
{
    round().IsAutoCompleteActive = true;
    hud->OnSettings();
    RunFrames(1);
    EXPECT_EQ(Shown(), "000");
    round().IsAutoCompleteActive = false;
}

// Starting from the new-game popup, the first press closes it and does not bring the menu back.
// The second finds the bare table and shows the quit popup, the third hides it and the fourth
// shows it again. None of them asks the app to quit.
TEST_F(MenuPanelsTest, TheBackKeyClosesThePanelsOneAtATimeAndOnTheBareTableTogglesTheQuitPopup)
{
    OpenNewGamePopup();
    EXPECT_EQ(Shown(), "010") << "the menu closes when it opens the new-game popup";

    const struct {
        const char* after;
    } presses[] = {{"000"}, {"001"}, {"000"}, {"001"}};
    for (size_t i = 0; i < std::size(presses); ++i) {
        SCOPED_TRACE(testing::Message() << "back key press " << i + 1);
        testing_support::PressBackKey();
        RunFrames(MotionFrames);
        EXPECT_EQ(Shown(), presses[i].after);
    }
    EXPECT_FALSE(engine::AppServices::IsQuitRequested());
}

// The tap on the close button leaves the popup shown but fading out. A press in that state must
// reverse it to shown, and the bookkeeping must still be right afterwards: the next press hides it
// and the one after shows it.
TEST_F(MenuPanelsTest, TheBackKeyDuringTheQuitPopupsHideMotionShowsItAgainAndTheNextOneHidesIt)
{
    testing_support::PressBackKey();
    RunFrames(MotionFrames);
    Tap(quit->CloseButtons.front());
    testing_support::PressBackKey(); // while it still fades out: the permanent entry is on top again
    RunFrames(MotionFrames);
    EXPECT_EQ(Shown(), "001");
    testing_support::PressBackKey();
    RunFrames(MotionFrames);
    EXPECT_EQ(Shown(), "000");
    // The quit popup's permanent entry is still there for the next press.
    testing_support::PressBackKey();
    RunFrames(MotionFrames);
    EXPECT_EQ(Shown(), "001");
}

// After closing, the back-button stack must hold one entry, the quit popup itself. Losing that
// entry would leave the back key dead on the bare table, and a surplus one would throw off the
// presses that follow.
TEST_F(MenuPanelsTest, EveryCloseButtonOfTheQuitPopupClosesItAndItsPermanentEntryStays)
{
    ASSERT_EQ(quit->CloseButtons.size(), 2u);
    for (const engine::Ref<engine::Button>& close : quit->CloseButtons) {
        SCOPED_TRACE(close->Owner().Name());
        testing_support::PressBackKey();
        RunFrames(MotionFrames);
        ASSERT_EQ(Shown(), "001");
        Tap(close);
        // Tap requires an active button, so this also shows that the button is still there during
        // the fade. The second click must not take the permanent entry off the stack.
        Tap(close); // a second tap while it fades out changes nothing
        RunFrames(MotionFrames);
        EXPECT_EQ(Shown(), "000");
        EXPECT_EQ(klondike::BackButtonManager::Instance()->Count(), 1u);
        EXPECT_EQ(klondike::BackButtonManager::Instance()->Top(), quit);
    }
    EXPECT_FALSE(engine::AppServices::IsQuitRequested());
}

TEST_F(MenuPanelsTest, YesOnTheQuitPopupHidesItAndEndsTheApp)
{
    testing_support::PressBackKey();
    RunFrames(MotionFrames);
    Tap(quit->Yes);
    // The request is made within the tap's own frame and does not wait for the popup to finish
    // hiding.
    EXPECT_TRUE(engine::AppServices::IsQuitRequested());
    RunFrames(MotionFrames);
    EXPECT_EQ(Shown(), "000");
}

TEST_F(MenuPanelsTest, TheSwitchesToggleThePlayersRecordAndShowItsState)
{
    // Ties a button to its two pictures and to a function that reads the stored value, so both
    // switches go through the same checks.
    struct Switch {
        const char* name;
        engine::Ref<engine::Button> button;
        engine::Ref<engine::GameObject> on;
        engine::Ref<engine::GameObject> off;
        std::function<bool()> stored;
    };
    const Switch switches[] = {
        {"sounds", settings->Sounds, settings->SoundOn, settings->SoundOff, [] { return klondike::GameData::IsSounds(); }},
        {"lock", settings->LockScreen, settings->LockScreenOn, settings->LockScreenOff,
            [] { return klondike::GameData::IsLockScreen(); }},
    };
    OpenMenu();
    for (const Switch& s : switches) {
        SCOPED_TRACE(s.name);
        const bool initially = s.stored();
        // Two toggles test both directions and leave the stored value as it was found. If sounds
        // start on, the first tap stores false and shows the off picture, and the second restores
        // true and the on picture.
        for (int toggle = 1; toggle <= 2; ++toggle) {
            Tap(s.button);
            const bool expected = toggle == 1 ? !initially : initially;
            EXPECT_EQ(s.stored(), expected) << "toggle " << toggle;
            EXPECT_EQ(s.on->ActiveSelf(), expected);
            EXPECT_EQ(s.off->ActiveSelf(), !expected);
            // The button's target graphic has to follow the picture that is visible; otherwise its
            // press effects would be applied to the hidden one.
            EXPECT_EQ(s.button->TargetGraphic(), (expected ? s.on : s.off)->GetComponent<engine::Graphic>());
        }
    }
    EXPECT_EQ(Shown(), "100") << "a switch leaves the menu open";
}

// The values are changed after the scene has started, so the menu passes only if it reads the
// record when it opens. The two switches get opposite values so that mixing them up would show.
TEST_F(MenuPanelsTest, TheMenuShowsTheStoredSwitchesWhenItOpens)
{
    klondike::GameData::SetIsSounds(false);
    klondike::GameData::SetIsLockScreen(true);
    OpenMenu();
    EXPECT_FALSE(settings->SoundOn->ActiveSelf());
    EXPECT_TRUE(settings->SoundOff->ActiveSelf());
    EXPECT_TRUE(settings->LockScreenOn->ActiveSelf());
    EXPECT_FALSE(settings->LockScreenOff->ActiveSelf());
}

// The deals the round sources give, told apart by the card on the first column.
GameState WinnableDeal()
{
    // The ace of hearts ends up last in the first column, which is how the tests recognise this
    // deal; the random one has the ace of spades there.
    GameState state = testing_support::StateFromText("Tableau0: | AH; Rest: Hand");
    // The text does not mark the deal as winnable, so the flag is set here. The tests compare it
    // with the choice that was tapped.
    state.WinningDeal = true;
    return state;
}

GameState RandomDeal()
{
    return testing_support::StateFromText("Tableau0: | AS; Rest: Hand");
}

// Replaces the round's deals with two fixed ones, so a test can tell from one card and one flag
// which source was used.
class NewGameChoiceTest : public MenuPanelsTest {
protected:
    void SetUp() override
    {
        MenuPanelsTest::SetUp();
        // Set after the base SetUp has already dealt, so the round on the table still comes from
        // the usual sources and the fixed deals first appear with the next new game.
        klondike::RoundSources::Set({WinnableDeal, RandomDeal, {}, {}});
    }

    // A pacing that always wants an interstitial and a presenter that keeps the advertisement open until
    // the test closes it.
    void AdvertisementDue()
    {
        klondike::Interstitials::Install([] { return true; },
            [this](std::function<void()> onFinish) {
                ++advertisements;
                // Kept and not called: this callback is what lets the waiting choice or replay go
                // ahead.
                closeAdvertisement = std::move(onFinish);
            });
    }

    int advertisements = 0;
    std::function<void()> closeAdvertisement;
};

TEST_F(NewGameChoiceTest, EachChoiceHidesThePopupAndDealsItsKindAtOnceWhenNoAdvertisementIsDue)
{
    const struct {
        const char* name;
        bool winnable;
    } choices[] = {{"winnable", true}, {"random", false}};
    for (const auto& choice : choices) {
        SCOPED_TRACE(choice.name);
        // Makes a move first, so that the count of 0 checked after the choice proves that a new
        // round began.
        round().ClickOnCard(round().State.Hand.PeekLast());
        OpenNewGamePopup();
        Tap(choice.winnable ? newGame->WinningGame : newGame->RandomGame);
        // Checked straight after the tap's single frame, before the popup has finished hiding: the
        // deal does not wait for the motion.
        EXPECT_EQ(round().State.WinningDeal, choice.winnable);
        EXPECT_EQ(round().State.Tableau[0].PeekLast(), testing_support::CardOf(choice.winnable ? "AH" : "AS"));
        EXPECT_EQ(round().GetMovesCount(), 0);
        RunFrames(MotionFrames);
        EXPECT_EQ(Shown(), "000");
        // Lets the new deal settle before the next pass clicks a card of its hand.
        RunUntilIdle();
    }
}

// While the advertisement is open, the popup stays up and the columns are untouched, even after
// enough frames for a hide motion. Closing it deals at once, within the callback and with no frame
// run in between.
TEST_F(NewGameChoiceTest, AChoiceWaitsForTheAdvertisementThatIsDue)
{
    AdvertisementDue();
    OpenNewGamePopup();
    const GameState before = round().State;
    Tap(newGame->WinningGame);
    RunFrames(MotionFrames);
    EXPECT_EQ(advertisements, 1);
    EXPECT_EQ(Shown(), "010") << "open until the advertisement is over";
    EXPECT_EQ(round().State.Tableau, before.Tableau);

    closeAdvertisement();
    EXPECT_EQ(round().State.Tableau[0].PeekLast(), testing_support::CardOf("AH"));
    RunFrames(MotionFrames);
    EXPECT_EQ(Shown(), "000");
}

TEST_F(NewGameChoiceTest, ReplayTakesTheDealBackToItsStartAndClosesTheMenu)
{
    // A copy, taken before the move, so the state after the replay can be compared pile by pile
    // with the original deal.
    const GameState dealt = round().State;
    round().ClickOnCard(round().State.Hand.PeekLast());
    RunUntilIdle();
    ASSERT_EQ(round().GetMovesCount(), 1);
    OpenMenu();
    Tap(settings->Replay);
    EXPECT_EQ(round().GetMovesCount(), 0);
    EXPECT_EQ(round().State.Hand, dealt.Hand);
    EXPECT_EQ(round().State.Tableau, dealt.Tableau);
    RunFrames(MotionFrames);
    EXPECT_EQ(Shown(), "000");
}

// The move made first is what shows the waiting: the count stays 1 and the menu stays open until
// the advertisement closes, and only then does the count return to 0.
TEST_F(NewGameChoiceTest, ReplayWaitsForTheAdvertisementThatIsDue)
{
    round().ClickOnCard(round().State.Hand.PeekLast());
    RunUntilIdle();
    AdvertisementDue();
    OpenMenu();
    Tap(settings->Replay);
    RunFrames(MotionFrames);
    EXPECT_EQ(Shown(), "100");
    EXPECT_EQ(round().GetMovesCount(), 1);
    closeAdvertisement();
    EXPECT_EQ(round().GetMovesCount(), 0);
    RunFrames(MotionFrames);
    EXPECT_EQ(Shown(), "000");
}

} // namespace
