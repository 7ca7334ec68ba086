#pragma once

#include "data/ComponentSingleton.h"
#include "platform/AdSdk.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace klondike {

class HouseAds;

// The game's ads: a banner at the bottom of the screen while some panels are open, an interstitial before
// some new deals and replays (see Interstitials and AdsHelper), and a rewarded video that doubles the coins
// of a won round. It owns the ad SDK and keeps one ad of each enabled kind loaded: each is requested again
// at once after it was shown, and a failed load is repeated after RetrySeconds, without end (a banner's
// failure is not repeated).
//
//     AdsManager::Instance()->ShowRewardedVideo([](bool earned) { if (earned) DoubleTheCoins(); });
//
// Nothing of the SDK is touched before the player's consent to the privacy terms (GameData::Consent): until
// then there is no ad, so ShowInterstitial finishes at once, ShowRewardedVideo at once with "not earned",
// ShowBanner only records that the banner is wanted, and the interstitial pacing is not consulted. The
// manager sets the SDK up in the first frame that finds the consent given.
//
// The SDK may report on its own threads. Every report reaches the manager on the main thread, through
// MainThread::Run, holding a handle that finds the manager gone when it was destroyed meanwhile (the report
// is then dropped); the callers' completions and the retries run there. A completion runs exactly once:
// after a close, after a show that failed, or at once when there is nothing to show. A reward counts only
// when the SDK reported it between the start of the show and its close.
//
// The first manager created keeps itself across scene loads (it sits on a root object); a later one
// destroys its own object at once. Main thread.
class AdsManager : public ComponentSingleton<AdsManager> {
public:
    enum class TestingType : int32_t {
        TestAdUnits = 0, // the ad units meant for testing
        None = 1,        // the production ad units
    };

    struct AdUnits {
        std::string Banner;
        std::string Interstitial;
        std::string RewardedVideo;
    };

    struct PlatformSettings {
        std::string AppId; // the application's identifier for the ad SDK
        AdUnits Units;     // production
        AdUnits TestUnits;
    };

    static constexpr float RetrySeconds = 10;

    // Set in the scene.
    TestingType Testing = TestingType::TestAdUnits;
    PlatformSettings Android; // the settings in use
    PlatformSettings IOS;     // another platform's, not used by this game
    bool IsBanner = true;
    bool IsInterstitial = true;
    bool IsRewardedVideo = true;
    engine::Ref<klondike::HouseAds> HouseAds; // where the desktop SDK draws its ads

    // Show or hide the banner, when there is one.
    void ShowBanner();
    void HideBanner();
    // False without a rewarded video, else whether one is loaded.
    bool IsRewardedVideoLoaded() const;
    // Shows the rewarded video; onFinish(earned) once it closed, or at once (not earned) when none is loaded.
    void ShowRewardedVideo(std::function<void(bool earned)> onFinish);
    // Shows the interstitial; onFinish once it closed, or at once when none is loaded.
    void ShowInterstitial(std::function<void()> onFinish);
    // Test units or production units, by Testing.
    const AdUnits& GetAdUnits() const;
    static AdRequest CreateAdRequest() { return {}; }
    // The SDK is set up (the player gave consent).
    bool IsInitialized() const { return sdk != nullptr; }

    // What makes the SDK at set-up: the platform's SDK by default (empty), another in tests.
    using SdkFactory = std::function<std::unique_ptr<AdSdk>(AdSdkSettings)>;
    static void SetSdkFactory(SdkFactory factory);

protected:
    void OnInitSingleton() override;
    void OnDestroySingleton() override;
    void Update() override;

private:
    void InitializeAds();
    void CreateBanner(const AdEvents& events);
    void CreateInterstitial(const AdEvents& events);
    void TakeRewardedVideo();
    void RequestRewardedVideo();
    void RequestInterstitial();
    void OnInterstitialOver();
    void OnRewardedVideoOver(bool earned);
    void RetryLater(void (AdsManager::*request)());
    engine::Routine RequestAfterDelay(void (AdsManager::*request)());
    // An SDK handler that runs `report` on the main thread while this manager is alive.
    std::function<void()> OnMainThread(std::function<void(AdsManager&)> report);

    std::unique_ptr<AdSdk> sdk;
    std::unique_ptr<BannerAd> bannerView;
    RewardedVideoAd* rewardedVideo = nullptr; // the SDK's, borrowed
    std::unique_ptr<InterstitialAd> interstitialAd;
    // Set by the SDK's reward report, on its thread; cleared when a video starts, read at its close.
    std::shared_ptr<std::atomic<bool>> giveReward = std::make_shared<std::atomic<bool>>(false);
    std::function<void(bool)> rewardedVideoFinish;
    std::function<void()> interstitialFinish;
    bool bannerWanted = false;
};

} // namespace klondike
