// The ads in the real game scene with the desktop's SDK: the rewarded video as the result screen will ask
// for it, and the house ads on a portrait and a landscape screen (KLONDIKE_SCREENSHOTS=DIR saves each for a
// person to look at).
#include "support/GameSceneFixture.h"
#include "support/SceneScreenshot.h"

#include "data/GameData.h"
#include "services/AdsManager.h"
#include "services/HouseAds.h"
#include "ui/PanelShowBase.h"

#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using klondike::AdsManager;
using klondike::HouseAds;

// Drives the ads through AdsManager as the game does, and reads the outcome from the HouseAds it
// holds: SetUp fetches that object once, the tests request an ad from the manager, run frames to
// let time pass, then tap the ad's own close button. Time moves only through RunFrames, so how
// long an ad was watched is a number of frames.
class AdsSceneTest : public testing_support::ScreenShapeFixture {
protected:
    void SetUp() override
    {
        ScreenShapeFixture::SetUp();
        // Given before StartGame, so that the answer is already in place when the scene and its
        // ads start.
        klondike::GameData::SetConsent(true);
        StartGame();
        RunFrames(2); // the loads' reports
        ASSERT_TRUE(AdsManager::Instance());
        ads = AdsManager::Instance()->HouseAds.Get();
        ASSERT_TRUE(ads);
    }

    // Counts sixty frames to a second and drops the fraction: 0.5 seconds are 30 frames.
    static int Frames(float seconds) { return static_cast<int>(seconds * 60); }

    // A tap on the button's middle through the event system, then a frame.
    void Tap(engine::Button* button)
    {
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->Owner().ActiveInHierarchy()) << button->Owner().Name() << " is hidden";
        // The button may have been shown or moved since the last layout, and its screen centre is
        // read right below.
        for (engine::Canvas* canvas : engine::SceneManager::FindObjectsOfType<engine::Canvas>())
            canvas->UpdateLayout();
        const std::optional<engine::Vec2> centre = button->Owner().GetComponent<engine::RectTransform>()->ScreenCenter();
        ASSERT_TRUE(centre);
        // Makes sure that the tap lands on this very button: with something lying over it, the
        // press would go elsewhere and later checks would fail for a misleading reason.
        ASSERT_EQ(engine::EventSystem::ClickReceiverAt(*centre), &button->Owner()) << "covered";
        engine::EventSystem::PointerDown(engine::PointerEventData::MouseId, *centre);
        engine::EventSystem::PointerUp(engine::PointerEventData::MouseId, *centre);
        RunFrames(1);
    }

    // Goes into the screenshot names, such as 1080x1920, so that the two screens don't overwrite
    // each other's pictures.
    std::string Screen() const { return std::to_string(Width()) + "x" + std::to_string(Height()); }

    HouseAds* ads = nullptr;
};

TEST_P(AdsSceneTest, TheRewardedVideoIsEarnedOnlyWhenItsCountdownRanOutBeforeTheClose)
{
    AdsManager& manager = *AdsManager::Instance();
    const struct {
        const char* name;
        float watchedSeconds;
        bool earned;
    } cases[] = {{"closed after the countdown", HouseAds::RewardedSeconds + 0.5f, true},
        {"closed a second before its end", HouseAds::RewardedSeconds - 1, false}, {"closed at once", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one manager, so each needs the video that was loaded after the case
        // before it closed.
        ASSERT_TRUE(manager.IsRewardedVideoLoaded());
        // Collects every call instead of the last one, so the comparison with a one-element vector
        // also catches a callback that comes twice or not at all.
        std::vector<bool> results;
        manager.ShowRewardedVideo([&](bool earned) { results.push_back(earned); });
        // The extra frame gives the label time to be written even when nothing is watched.
        RunFrames(Frames(c.watchedSeconds) + 1);
        EXPECT_TRUE(ads->IsRewardedVideoShown());
        // The label has to round up: one frame after the start slightly less than RewardedSeconds
        // is left, yet the full number is expected, and in the second case just under one second
        // still reads "Reward in 1".
        EXPECT_EQ(ads->RewardedCountdown->GetText(), c.earned ? "Reward earned!" : "Reward in " + std::to_string(static_cast<int>(HouseAds::RewardedSeconds - c.watchedSeconds)));
        Tap(ads->RewardedClose.Get());
        // A third of a second for the video to close, report its result and load the next one; the
        // callback refers to `results`, which lives only for this case.
        RunFrames(20);
        EXPECT_EQ(results, std::vector<bool>{c.earned});
        EXPECT_FALSE(ads->IsRewardedVideoShown());
        EXPECT_TRUE(manager.IsRewardedVideoLoaded()) << "the next video is loaded";
    }
}

TEST_P(AdsSceneTest, EachHouseAdOnTheScreen)
{
    AdsManager& manager = *AdsManager::Instance();
    manager.ShowBanner();
    RunFrames(1);
    EXPECT_TRUE(ads->BannerPanel->IsShown());
    testing_support::SaveSceneScreenshot(GetWindow(), "ads_banner_" + Screen() + ".png");
    manager.HideBanner();
    EXPECT_FALSE(ads->BannerPanel->IsShown());

    int closed = 0;
    manager.ShowInterstitial([&] { ++closed; });
    RunFrames(30);
    EXPECT_TRUE(ads->IsInterstitialShown());
    // Half a second in, the countdown is still running and the close button must not be there to
    // tap.
    EXPECT_FALSE(ads->InterstitialClose->Owner().ActiveSelf());
    testing_support::SaveSceneScreenshot(GetWindow(), "ads_interstitial_countdown_" + Screen() + ".png");
    // Together with the 30 frames above, this ends half a second past the countdown, so the button
    // is shown by now.
    RunFrames(Frames(HouseAds::InterstitialSeconds));
    testing_support::SaveSceneScreenshot(GetWindow(), "ads_interstitial_close_" + Screen() + ".png");
    Tap(ads->InterstitialClose.Get());
    RunFrames(20);
    EXPECT_EQ(closed, 1);

    manager.ShowRewardedVideo([](bool) {});
    RunFrames(30);
    testing_support::SaveSceneScreenshot(GetWindow(), "ads_rewarded_" + Screen() + ".png");
    Tap(ads->RewardedClose.Get());
}

INSTANTIATE_TEST_SUITE_P(Screens, AdsSceneTest,
    testing::Values(testing_support::ScreenShape{1080, 1920}, testing_support::ScreenShape{1920, 1080}),
    testing_support::ScreenShapeName);

} // namespace
