// The result screen in the real game scene: what it shows after a win in each language and orientation
// (KLONDIKE_SCREENSHOTS=DIR saves each for a person to look at), the HUD refusing its buttons behind it,
// a rewarded video's report that comes after Continue, the coin's pop, the rays' steady turn and their
// picture, held only while the screen shows.
#include "support/GameSceneFixture.h"
#include "support/SceneScreenshot.h"

#include "celebration/AllCardsAnimManager.h"
#include "celebration/ResultScreenPanel.h"
#include "celebration/ResultScreenRays.h"
#include "data/GameData.h"
#include "retention/AppRatePopups.h"
#include "retention/AppRateSystem.h"
#include "round/Hud.h"
#include "screens/SettingsPanel.h"
#include "services/AdsManager.h"
#include "services/HouseAds.h"
#include "ui/PanelShowActive.h"
#include "ui/PanelShowBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

namespace {

using klondike::AllCardsAnimManager;
using klondike::ResultScreenPanel;

// Each test drives the loaded game scene to a real win and then works on the panel that follows.
// The deal below leaves 51 cards home and the king of clubs on the table, so one click finishes
// the round, the card show plays out, and the result panel is offered. From there the tests press
// buttons or call the panel's handlers, run a counted number of frames, and read the outcome from
// the panel, the round and the stored coins. StartGame has to come before the win, and consent,
// where a test needs ads, before StartGame.
constexpr const char* OneMoveFromTheWin =
    "Foundation0: AC..QC; Foundation1: AS..KS; Foundation2: AD..KD; Foundation3: AH..KH; Tableau0: KC";
// At 60 frames a second this is 1200 frames. It is a ceiling for the waiting loops, so a show that
// never ends fails an assertion instead of hanging the run.
constexpr int LongestShowFrames = 20 * 60;

class ResultScreenScene {
public:
    static ResultScreenPanel& Panel()
    {
        // The result is dereferenced at once, so call this only after StartGame has loaded a scene
        // that holds the panel.
        return *engine::SceneManager::FindObjectOfType<ResultScreenPanel>(true);
    }
};

// The rating prompt's counter is cached for the process: each test counts its wins from a new record, so
// no test's win meets the question.
void ForgetTheRatingPrompt()
{
    klondike::AppRateSystem::Forget();
    klondike::AppRatePopups::Reset();
}

class ResultScreenTest : public testing_support::GameSceneFixture {
protected:
    void SetUp() override
    {
        GameSceneFixture::SetUp();
        // Runs before the test body calls StartGame, so the scene already starts with the counter
        // cleared.
        ForgetTheRatingPrompt();
    }

    // Needs a started game. A failed ASSERT here returns from this helper only; the calling test
    // carries on with its next line.
    void WinAndShowTheResult()
    {
        ShowRound(OneMoveFromTheWin);
        round().ClickOnCard(klondike::Card{klondike::CardRank::King, klondike::CardSuit::Clubs});
        ASSERT_TRUE(round().IsGameFinished());
        for (int frame = 0; frame < LongestShowFrames && AllCardsAnimManager::Instance()->IsPlaying(); ++frame)
            RunFrames(1);
        // Half a second for the panel to come up once the cards are done; the check below reads
        // its state after that.
        RunFrames(30);
        ASSERT_TRUE(ResultScreenScene::Panel().IsOffered());
    }

    // A tap on the button's middle through the event system, and no frame after it.
    static void Click(engine::Button* button)
    {
        ASSERT_TRUE(button && button->Owner().ActiveInHierarchy());
        // No frame runs between the caller's last change and this tap, so the layout is brought up
        // to date by hand before the button's place is read.
        for (engine::Canvas* canvas : engine::SceneManager::FindObjectsOfType<engine::Canvas>())
            canvas->UpdateLayout();
        const std::optional<engine::Vec2> centre = button->Owner().GetComponent<engine::RectTransform>()->ScreenCenter();
        ASSERT_TRUE(centre);
        // The topmost receiver must be the button itself. If another element lies over it, the
        // test stops here rather than tapping the wrong thing.
        ASSERT_EQ(engine::EventSystem::ClickReceiverAt(*centre), &button->Owner()) << "covered";
        engine::EventSystem::PointerDown(engine::PointerEventData::MouseId, *centre);
        engine::EventSystem::PointerUp(engine::PointerEventData::MouseId, *centre);
    }
};

TEST_F(ResultScreenTest, TheHudRefusesItsButtonsBehindTheResultScreen)
{
    StartGame();
    WinAndShowTheResult();
    klondike::Hud& hud = *engine::SceneManager::FindObjectOfType<klondike::Hud>();
    // The handlers are called directly, past any hit test, so this checks that the HUD itself
    // refuses and not merely that the panel covers its buttons.
    hud.OnSettings();
    hud.OnUndo();
    hud.OnHint();
    RunFrames(30);
    EXPECT_FALSE(hud.SettingsPanel->IsOpen()) << "a new deal from the menu would leave the result behind";
    // Still finished means the undo above did not take the winning move back.
    EXPECT_TRUE(round().IsGameFinished());
    EXPECT_TRUE(ResultScreenScene::Panel().IsOffered());
}

TEST_F(ResultScreenTest, AVideoReportThatComesAfterContinueChangesNothing)
{
    klondike::GameData::SetConsent(true);
    StartGame();
    RunFrames(2); // the ads' loads
    WinAndShowTheResult();
    ResultScreenPanel& panel = ResultScreenScene::Panel();
    klondike::HouseAds& ads = *klondike::AdsManager::Instance()->HouseAds.Get();
    // The offer must be open first, or the press below would prove nothing about a late report.
    ASSERT_TRUE(panel.Coins2x->IsInteractable());
    panel.OnCoins2x();
    EXPECT_TRUE(panel.IsVideoPending());
    // The video's length plus half a second of slack, in frames: a 5 s video would give 330.
    RunFrames(static_cast<int>((klondike::HouseAds::RewardedSeconds + 0.5f) * 60));
    // The video closes earned; its report reaches the screen on the next frame, after Continue.
    Click(ads.RewardedClose.Get());
    // Called in the same frame as the tap on the close button, before RunFrames can deliver the
    // report. A frame between the two would turn this into the ordinary doubled case.
    panel.OnContinue();
    RunFrames(30);
    EXPECT_EQ(klondike::GameData::Coins(), 20) << "a random deal's coins, not doubled";
    EXPECT_EQ(klondike::GameData::PendingCoins(), 0) << "a late report would have left coins for the next start";
    EXPECT_FALSE(panel.IsOffered());
    EXPECT_FALSE(round().IsGameFinished());
}

TEST_F(ResultScreenTest, AWatchedVideoDoublesTheCoinsAndPopsTheCoinOutAndBack)
{
    klondike::GameData::SetConsent(true);
    StartGame();
    RunFrames(2); // the ads' loads
    WinAndShowTheResult();
    ResultScreenPanel& panel = ResultScreenScene::Panel();
    klondike::HouseAds& ads = *klondike::AdsManager::Instance()->HouseAds.Get();
    engine::Transform& coin = panel.CoinIcon->GetTransform();
    panel.OnCoins2x();
    RunFrames(static_cast<int>((klondike::HouseAds::RewardedSeconds + 0.5f) * 60));
    Click(ads.RewardedClose.Get());
    RunFrames(1); // the report
    EXPECT_TRUE(panel.bonusRewarded);
    EXPECT_EQ(panel.giveCoins, 40) << "a random deal's 20, doubled";
    // Continue has not been pressed yet, so the doubled sum is still pending and not yet in the
    // player's coins.
    EXPECT_EQ(klondike::GameData::PendingCoins(), 40);
    EXPECT_FALSE(panel.Coins2x->IsInteractable()) << "doubled once per result";
    // CoinsPopTime covers one way of the pop. With 0.25 s this runs 14 frames, close to the top,
    // hence the tolerance below; the second run of 17 brings the total to 31, past the 30 that the
    // way out and back take.
    RunFrames(static_cast<int>(panel.CoinsPopTime * 60) - 1);
    EXPECT_NEAR(coin.LocalScale().x, panel.CoinsPopScale, 0.02f) << "at the top of the pop";
    RunFrames(static_cast<int>(panel.CoinsPopTime * 60) + 2);
    EXPECT_FLOAT_EQ(coin.LocalScale().x, 1);
    EXPECT_FLOAT_EQ(coin.LocalScale().y, 1);
}

TEST_F(ResultScreenTest, TheRaysTurnAtTheirSpeedWhateverTheFrameRate)
{
    StartGame();
    WinAndShowTheResult();
    auto* rays = engine::SceneManager::FindObjectOfType<klondike::ResultScreenRays>();
    ASSERT_TRUE(rays);
    // A known speed in degrees per second, so the expected angle does not depend on the scene's
    // own setting.
    rays->RotationSpeed = 30;
    for (const float step : {1.0f / 60, 1.0f / 20}) {
        SCOPED_TRACE(step);
        engine::Time::SetFixedDeltaTime(step);
        const float before = rays->Rays->LocalRotation();
        // One second of game time: 60 frames of 0.5 degrees, or 20 frames of 1.5. Rounding matters
        // because 1 / step may fall just under a whole number, and truncation would then drop a
        // frame.
        RunFrames(static_cast<int>(std::lround(1 / step)));
        // Adding 360 before the remainder handles the wrap: from 350 to 20 gives 20 - 350 + 360 =
        // 30. A turn the other way would give 330 and fail.
        EXPECT_NEAR(std::fmod(rays->Rays->LocalRotation() - before + 360, 360.0f), 30, 0.05f);
    }
}

TEST_F(ResultScreenTest, TheRaysPictureIsHeldOnlyWhileTheScreenShows)
{
    StartGame();
    auto* rays = engine::SceneManager::FindObjectOfType<klondike::ResultScreenRays>(true);
    ASSERT_TRUE(rays);
    const engine::Image& picture = *rays->Owner().GetComponent<engine::Image>();
    EXPECT_EQ(picture.Sprite(), nullptr) << "loaded with the scene, long before any win";
    WinAndShowTheResult();
    ASSERT_NE(picture.Sprite(), nullptr);
    // A weak pointer on purpose: a shared one would keep the picture alive itself, and the last
    // check could not pass.
    const std::weak_ptr<engine::Sprite> shown = picture.Sprite();
    ResultScreenScene::Panel().OnContinue();
    RunFrames(30); // the screen's motion away
    EXPECT_EQ(picture.Sprite(), nullptr);
    // The check above shows that the image let go of the picture; this one shows that no other
    // owner still holds it.
    EXPECT_TRUE(shown.expired()) << "the picture stays in memory after the screen closed";
}

// This fixture has a different base from ResultScreenTest, so it must clear the rating prompt
// itself.
class ResultScreenLookTest : public testing_support::LanguageScreenFixture {
protected:
    void SetUp() override
    {
        LanguageScreenFixture::SetUp();
        ForgetTheRatingPrompt();
    }
};

TEST_P(ResultScreenLookTest, TheResultScreenFitsTheScreen)
{
    klondike::GameData::SetConsent(true);
    StartGame();
    RunFrames(2); // the ads' loads
    ShowRound(OneMoveFromTheWin);
    // 3600 + 2 x 60 + 5 seconds, which must read 1:02:05 at the end: an hour, with minutes and
    // seconds padded to two digits. It is set before the winning click so that the result takes
    // it.
    round().State.TimeInSeconds = 3725;
    round().ClickOnCard(klondike::Card{klondike::CardRank::King, klondike::CardSuit::Clubs});
    ASSERT_TRUE(round().IsGameFinished());
    for (int frame = 0; frame < LongestShowFrames && AllCardsAnimManager::Instance()->IsPlaying(); ++frame)
        RunFrames(1);
    ASSERT_FALSE(AllCardsAnimManager::Instance()->IsPlaying());
    RunFrames(40);
    ResultScreenPanel& panel = ResultScreenScene::Panel();
    ASSERT_TRUE(panel.IsOffered()) << klondike::GameData::PendingCoins();
    // Every button lies on the screen and answers a press at its middle.
    for (engine::Canvas* canvas : engine::SceneManager::FindObjectsOfType<engine::Canvas>())
        canvas->UpdateLayout();
    for (engine::Button* button : {panel.Share.Get(), panel.Continue.Get()}) {
        SCOPED_TRACE(button->Owner().Name());
        const std::optional<engine::Vec2> centre = button->Owner().GetComponent<engine::RectTransform>()->ScreenCenter();
        ASSERT_TRUE(centre);
        EXPECT_TRUE(centre->x > 0 && centre->x < static_cast<float>(Width()) && centre->y > 0
            && centre->y < static_cast<float>(Height()));
        EXPECT_EQ(engine::EventSystem::ClickReceiverAt(*centre), &button->Owner());
    }
    // The window stands whole on the screen, above the ads' banner that shows with it.
    const engine::GameObject& window = *panel.Continue->Owner().Parent();
    // The window is taken to be the direct parent of the Continue button; moving the button in the
    // hierarchy changes what is measured. Screen y grows upwards, with corner 0 at the bottom and
    // corner 2 at the top.
    const auto windowCorners = window.GetComponent<engine::RectTransform>()->ScreenCorners();
    ASSERT_TRUE(windowCorners);
    EXPECT_LE((*windowCorners)[2].y, static_cast<float>(Height())) << "cut off at the top";
    const auto* banner = dynamic_cast<const klondike::PanelShowActive*>(
        klondike::AdsManager::Instance()->HouseAds->BannerPanel.Get());
    // The cast gives null for a missing panel as well as for one of another type, so this stops
    // both before Content is read.
    ASSERT_TRUE(banner && banner->IsShown()) << "the banner shows with the result screen";
    const auto bannerCorners = banner->Content->GetComponent<engine::RectTransform>()->ScreenCorners();
    ASSERT_TRUE(bannerCorners);
    EXPECT_GE((*windowCorners)[0].y, (*bannerCorners)[2].y) << "the banner covers the window's foot";
    // The banner's own text keeps inside its room, clear of the mark beside it.
    for (engine::Text* label : banner->Content->GetComponentsInChildren<engine::Text>()) {
        SCOPED_TRACE(label->Owner().Name());
        const engine::Rect room = label->Owner().GetComponent<engine::RectTransform>()->Rect();
        // The size the text wants is compared with the size of its box, with half a unit of slack
        // for rounding. A longer translation would show up here.
        EXPECT_LE(label->PreferredSize().x, room.width + 0.5f) << label->GetText();
        EXPECT_LE(label->PreferredSize().y, room.height + 0.5f) << label->GetText();
    }
    EXPECT_EQ(panel.TimeValue->GetText(), "1:02:05");
    // The parameter is a pair of language and screen shape, which keeps the file names apart, as
    // in result_de_1080x1920.png.
    const testing_support::ScreenShape screen = std::get<1>(GetParam());
    testing_support::SaveSceneScreenshot(GetWindow(), std::string("result_") + std::get<0>(GetParam()) + "_"
        + std::to_string(screen.width) + "x" + std::to_string(screen.height) + ".png");
}

// Three languages by two orientations make six runs; each added language adds two more.
INSTANTIATE_TEST_SUITE_P(Languages, ResultScreenLookTest,
    testing::Combine(testing::Values("en", "de", "ru"),
        testing::Values(testing_support::ScreenShape{1080, 1920}, testing_support::ScreenShape{1920, 1080})),
    testing_support::LanguageScreenName);

} // namespace
