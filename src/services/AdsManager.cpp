/*
 * Sets up the ad SDK once consent is found and takes each full-screen ad through load, show, close
 * and reload. InitializeAds gives the SDK handlers that pass to the main thread, where
 * OnInterstitialOver and OnRewardedVideoOver request the next ad and then run the waiting
 * completion. The stored completions also mark that an ad is showing: while one is set, another
 * request of that kind finishes at once. Interstitials reaches the manager through two free
 * functions installed in OnInitSingleton, which look the instance up on each call.
 */
#include "services/AdsManager.h"

#include "data/GameData.h"
#include "services/AdsHelper.h"
#include "services/HouseAds.h"
#include "services/Interstitials.h"
#include "services/MainThread.h"

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"

#include <fmt/format.h>

#include <utility>

namespace klondike {
namespace {

AdsManager::SdkFactory& Factory()
{
    // Built on first use, so a factory can be set before any manager exists. An empty one makes
    // InitializeAds fall back to CreatePlatformAdSdk.
    static AdsManager::SdkFactory factory;
    return factory;
}

const char* TestingName(AdsManager::TestingType testing)
{
    return testing == AdsManager::TestingType::TestAdUnits ? "TestAdUnits" : "None";
}

// The house-ad panels as the desktop SDK's screen. Panels that are gone show nothing, and a full-screen
// ad that cannot be drawn counts as closed at once, so its caller goes on.
class HouseAdsOnScreen : public HouseAdScreen {
public:
    explicit HouseAdsOnScreen(engine::Ref<HouseAds> ads) : ads(std::move(ads)) {}

    void SetBannerShown(bool shown) override
    {
        if (ads)
            ads->SetBannerShown(shown);
    }
    void ShowInterstitial(std::function<void()> onClosed) override
    {
        if (ads)
            ads->ShowInterstitial(std::move(onClosed));
        else
            onClosed();
    }
    void ShowRewardedVideo(std::function<void()> onWatched, std::function<void()> onClosed) override
    {
        // Without the panels onWatched is not called, so a video that could not be drawn earns
        // nothing.
        if (ads)
            ads->ShowRewardedVideo(std::move(onWatched), std::move(onClosed));
        else
            onClosed();
    }

private:
    engine::Ref<HouseAds> ads;
};

void ShowInterstitialIfAny(std::function<void()> onFinish)
{
    // With no manager the completion still runs, so the caller's new deal or replay is not left
    // waiting.
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowInterstitial(std::move(onFinish));
    else if (onFinish)
        onFinish();
}

// No attempt is counted while there can be no ad: before the player's consent.
bool InterstitialDue()
{
    const AdsManager* ads = AdsManager::Instance();
    // The order matters: InterstitialAttempt may raise the stored skip count, and it is reached
    // only when the first two tests pass.
    return ads && ads->IsInitialized() && AdsHelper::InterstitialAttempt();
}

} // namespace

void AdsManager::SetSdkFactory(SdkFactory factory) { Factory() = std::move(factory); }

void AdsManager::OnInitSingleton()
{
    engine::GameObject::DontDestroyOnLoad(&Owner());
    Interstitials::Install(&InterstitialDue, &ShowInterstitialIfAny);
    if (GameData::Consent())
        InitializeAds();
}

void AdsManager::OnDestroySingleton()
{
    Interstitials::Install({}, {});
    // The ads are released before the SDK that made them. The rewarded video is borrowed, so it
    // only loses its handlers and the pointer is cleared.
    bannerView.reset();
    interstitialAd.reset();
    if (rewardedVideo)
        rewardedVideo->SetEvents({});
    rewardedVideo = nullptr;
    sdk.reset();
}

void AdsManager::Update()
{
    // Checked every frame until the SDK exists; after that the first operand ends the test, so
    // set-up is not repeated.
    if (!sdk && GameData::Consent())
        InitializeAds();
}

const AdsManager::AdUnits& AdsManager::GetAdUnits() const
{
    return Testing == TestingType::TestAdUnits ? Android.TestUnits : Android.Units;
}

std::function<void()> AdsManager::OnMainThread(std::function<void(AdsManager&)> report)
{
    // The outer function runs on the SDK's thread and only posts. Whether the manager still lives
    // is asked inside the posted action, as it may be destroyed between the report and its turn.
    return [self = engine::Ref<AdsManager>(this), report = std::move(report)] {
        MainThread::Run([self, report] {
            if (AdsManager* manager = self.Get())
                report(*manager);
        });
    };
}

void AdsManager::InitializeAds()
{
    AdSdkSettings settings;
    if (const engine::Application* application = engine::Application::Current()) {
        settings.dataFolder = application->DataFolder();
        settings.failLoads = application->Options().adsFail;
    }
    settings.runOnMainThread = [](std::function<void()> action) { MainThread::Run(std::move(action)); };
    settings.houseAds = std::make_shared<HouseAdsOnScreen>(HouseAds);
    sdk = Factory() ? Factory()(std::move(settings)) : CreatePlatformAdSdk(std::move(settings));
    sdk->Initialize(Android.AppId);
    engine::Log::Info(fmt::format("Ads: the ad SDK is initialised, testing {}", TestingName(Testing)));

    // Both failed loads are repeated later; a failed show ends like a close.
    auto retry = [this](const char* kind, void (AdsManager::*request)()) {
        // The member pointer lets one helper serve both kinds of ad. `kind` is kept as a bare
        // pointer, which holds because the callers pass string literals.
        std::function<void()> report = OnMainThread([request](AdsManager& manager) { manager.RetryLater(request); });
        return [kind, report](std::string reason) {
            MainThread::Run([kind, reason] {
                engine::Log::Info(fmt::format("Ads: the {} failed to load ({}), again in {} s", kind, reason, RetrySeconds));
            });
            report();
        };
    };
    if (IsBanner)
        CreateBanner({});
    if (IsRewardedVideo) {
        AdEvents events;
        // The handlers share ownership of the flag, so a report that arrives after the manager is
        // gone still writes to live memory.
        events.OnRewarded = [reward = giveReward] { reward->store(true); };
        events.OnClosed = [reward = giveReward, self = engine::Ref<AdsManager>(this)] {
            // Read and cleared on the reporting thread, before posting, so the result belongs to
            // this show whatever happens before the action runs.
            const bool earned = reward->exchange(false);
            MainThread::Run([self, earned] {
                if (AdsManager* manager = self.Get())
                    manager->OnRewardedVideoOver(earned);
            });
        };
        events.OnFailedToShow = [over = OnMainThread([](AdsManager& manager) { manager.OnRewardedVideoOver(false); })](
                                    std::string) { over(); };
        events.OnFailedToLoad = retry("rewarded video", &AdsManager::RequestRewardedVideo);
        rewardedVideo = &sdk->RewardedVideo();
        // Handlers are attached before the first request, so a load that fails at once still
        // reaches the retry.
        rewardedVideo->SetEvents(std::move(events));
        RequestRewardedVideo();
    }
    if (IsInterstitial) {
        AdEvents events;
        std::function<void()> over = OnMainThread([](AdsManager& manager) { manager.OnInterstitialOver(); });
        events.OnClosed = over;
        events.OnFailedToShow = [over](std::string) { over(); };
        events.OnFailedToLoad = retry("interstitial", &AdsManager::RequestInterstitial);
        CreateInterstitial(events);
    }
}

void AdsManager::CreateBanner(const AdEvents& events)
{
    bannerView = sdk->CreateBanner(GetAdUnits().Banner, events);
    bannerView->Load(CreateAdRequest());
    // Applies a ShowBanner or HideBanner call made before the banner existed.
    if (bannerWanted)
        bannerView->Show();
    else
        bannerView->Hide();
}

void AdsManager::CreateInterstitial(const AdEvents& events)
{
    interstitialAd = sdk->CreateInterstitial(GetAdUnits().Interstitial, events);
    RequestInterstitial();
}

void AdsManager::RequestRewardedVideo()
{
    if (rewardedVideo)
        rewardedVideo->Load(CreateAdRequest(), GetAdUnits().RewardedVideo);
}

void AdsManager::RequestInterstitial()
{
    if (interstitialAd)
        interstitialAd->Load(CreateAdRequest());
}

void AdsManager::RetryLater(void (AdsManager::*request)()) { StartRoutine(RequestAfterDelay(request)); }

engine::Routine AdsManager::RequestAfterDelay(void (AdsManager::*request)())
{
    // Each failure starts one routine, which waits 10 seconds and requests once. A further failure
    // comes back through the same handler, so the repetition is a chain and not a loop.
    co_await engine::WaitSeconds(RetrySeconds);
    (this->*request)();
}

void AdsManager::ShowBanner()
{
    bannerWanted = true;
    if (bannerView)
        bannerView->Show();
}

void AdsManager::HideBanner()
{
    bannerWanted = false;
    if (bannerView)
        bannerView->Hide();
}

bool AdsManager::IsRewardedVideoLoaded() const { return rewardedVideo && rewardedVideo->IsLoaded(); }

void AdsManager::ShowRewardedVideo(std::function<void(bool earned)> onFinish)
{
    // A second request while a video shows gets no video of its own.
    if (!IsRewardedVideoLoaded() || rewardedVideoFinish) {
        if (onFinish)
            onFinish(false);
        return;
    }
    // Drops a reward reported outside a show, so it cannot count for this video.
    giveReward->store(false);
    // A missing callback is replaced by an empty action, because the member must be non-empty for
    // the test above to turn away a second request. It is stored before Show, so a report made
    // during that call finds it.
    rewardedVideoFinish = onFinish ? std::move(onFinish) : [](bool) {};
    rewardedVideo->Show();
}

void AdsManager::ShowInterstitial(std::function<void()> onFinish)
{
    if (!interstitialAd || !interstitialAd->IsLoaded() || interstitialFinish) {
        if (onFinish)
            onFinish();
        return;
    }
    // Kept non-empty for the same reason as rewardedVideoFinish.
    interstitialFinish = onFinish ? std::move(onFinish) : [] {};
    interstitialAd->Show();
}

void AdsManager::OnInterstitialOver()
{
    RequestInterstitial();
    // The member is emptied before the call, so the completion may itself ask for another
    // interstitial, and a second report for the same show finds nothing to run.
    if (std::function<void()> finish = std::exchange(interstitialFinish, {}))
        finish();
}

void AdsManager::OnRewardedVideoOver(bool earned)
{
    // The next video is requested whether or not this one was earned, and before the completion
    // runs.
    RequestRewardedVideo();
    if (std::function<void(bool)> finish = std::exchange(rewardedVideoFinish, {}))
        finish(earned);
}

} // namespace klondike
