#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace klondike {

// A request for an ad: no targeting and no extras, the same for every ad the game asks for.
struct AdRequest {};

// What an ad object reports. Each report may come on a thread of the SDK's choosing; a handler that is
// empty is not called. OnRewarded comes from a rewarded video only, OnShown when an ad went on screen.
struct AdEvents {
    std::function<void()> OnLoaded;
    std::function<void(std::string reason)> OnFailedToLoad;
    std::function<void()> OnShown;
    std::function<void(std::string reason)> OnFailedToShow; // Show found nothing to show, or it broke off
    std::function<void()> OnClosed;
    std::function<void()> OnRewarded;
};

// A strip at the bottom of the screen, loaded once.
class BannerAd {
public:
    virtual ~BannerAd() = default;
    virtual void Load(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

// A full-screen ad between two steps of play. Load again after each close: one load shows once.
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    // Reports OnShown, later OnClosed; or OnFailedToShow when nothing is loaded.
    virtual void Show() = 0;
};

// A video the player may watch for a reward: OnRewarded when it was watched to its end, OnClosed when the
// player closes it (with or without a reward before). The SDK holds one, shared by all its callers.
class RewardedVideoAd {
public:
    virtual ~RewardedVideoAd() = default;
    virtual void SetEvents(AdEvents events) = 0;
    virtual void Load(const AdRequest& request, std::string_view unit) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

// An ad SDK as the game uses it. The game calls it on the main thread only; the SDK's reports may come on
// threads of its own. The ad objects it creates report until they are destroyed, and none reports after the
// SDK itself is gone.
class AdSdk {
public:
    virtual ~AdSdk() = default;

    virtual void Initialize(std::string_view appId) = 0;
    // A banner for the unit at the bottom of the screen, of the SDK's standard size, shown until hidden.
    virtual std::unique_ptr<BannerAd> CreateBanner(std::string_view unit, AdEvents events) = 0;
    virtual std::unique_ptr<InterstitialAd> CreateInterstitial(std::string_view unit, AdEvents events) = 0;
    // The SDK's shared rewarded video; valid for as long as the SDK lives.
    virtual RewardedVideoAd& RewardedVideo() = 0;
};

// Where an SDK that draws its ads through the game (the desktop's house ads) puts them on the screen. Its
// calls come on the main thread, and so do the reports it makes.
class HouseAdScreen {
public:
    virtual ~HouseAdScreen() = default;

    virtual void SetBannerShown(bool shown) = 0;
    // Shows the full-screen ad; onClosed when the player closed it.
    virtual void ShowInterstitial(std::function<void()> onClosed) = 0;
    // Shows the video; onWatched once it ran to its end, onClosed when the player closed it (after its end
    // or before).
    virtual void ShowRewardedVideo(std::function<void()> onWatched, std::function<void()> onClosed) = 0;
};

// What the platform's SDK gets from the game.
struct AdSdkSettings {
    // The game's data folder, where the desktop SDK keeps its log of requests and outcomes; empty while
    // the game keeps its data in memory.
    std::filesystem::path dataFolder;
    // Every load fails (--ads fail), so the game's failure paths can be seen.
    bool failLoads = false;
    // Hands work to the main thread, from any thread (MainThread::Run).
    std::function<void(std::function<void()>)> runOnMainThread;
    // Where house ads are drawn; an SDK that draws its own ignores it.
    std::shared_ptr<HouseAdScreen> houseAds;
};

// The ad SDK of the platform this build is for.
std::unique_ptr<AdSdk> CreatePlatformAdSdk(AdSdkSettings settings);

} // namespace klondike
