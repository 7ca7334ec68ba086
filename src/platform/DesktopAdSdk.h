#pragma once

#include "platform/AdSdk.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>

namespace klondike {

struct DesktopAdLog;
struct DesktopAdState;

// The ad SDK of a desktop build: house ads drawn by the game on the HouseAdScreen of its settings. A load
// succeeds (or, with failLoads, fails) after a moment, as over a network; an ad shown is drawn by the game
// until the player closes it. Every request and outcome is one line of ads.jsonl in the data folder, a
// compact JSON object:
//
//     {"time":"2024-03-05T21:15:00.000Z","kind":"interstitial","unit":"test-interstitial","event":"request"}
//
// kind is "sdk", "banner", "interstitial" or "rewarded"; event is "initialize", "request", "loaded",
// "failed", "show", "shown", "show_failed", "rewarded", "closed" or "hide". The outcome of a load comes from
// the SDK's own thread on the real clock, LoadSeconds after the request. On a fixed frame step (scripted
// play, tests) it comes on the main thread through the main-thread queue instead, so a scripted run logs
// the same lines in the same order every time. The reports of a shown ad come on the main thread, from the
// game's house-ad panels. The file is bounded as analytics.jsonl is (see AppendBoundedLine).
class DesktopAdSdk : public AdSdk {
public:
    static constexpr std::string_view FileName = "ads.jsonl";
    static constexpr uintmax_t MaxFileBytes = 256 * 1024;
    static constexpr uintmax_t KeptBytes = MaxFileBytes / 2;
    static constexpr float LoadSeconds = 0.2f;

    explicit DesktopAdSdk(AdSdkSettings settings);
    // Waits for the SDK's thread; loads still pending then are never reported.
    ~DesktopAdSdk() override;
    DesktopAdSdk(const DesktopAdSdk&) = delete;
    DesktopAdSdk& operator=(const DesktopAdSdk&) = delete;

    void Initialize(std::string_view appId) override;
    std::unique_ptr<BannerAd> CreateBanner(std::string_view unit, AdEvents events) override;
    std::unique_ptr<InterstitialAd> CreateInterstitial(std::string_view unit, AdEvents events) override;
    RewardedVideoAd& RewardedVideo() override { return *rewardedVideo; }

    // Where the lines go; empty without a data folder.
    std::filesystem::path LogFile() const;

    // Reports the outcome of a load of `state`: on the main thread under a fixed step, else from the SDK's
    // thread after LoadSeconds. For the ad objects.
    void FinishLoad(const std::shared_ptr<DesktopAdState>& state);

private:
    void RunWorker();
    // The state of a new ad object of this kind and unit, drawn and reported as this SDK's settings say.
    std::shared_ptr<DesktopAdState> NewState(std::string kind, std::string_view unit, AdEvents events) const;

    AdSdkSettings settings;
    std::shared_ptr<DesktopAdLog> log;
    std::unique_ptr<RewardedVideoAd> rewardedVideo;

    std::mutex jobsLock;
    std::condition_variable jobsChanged;
    std::deque<std::shared_ptr<DesktopAdState>> jobs; // loads waiting for the SDK's thread
    bool stopping = false;
    std::thread worker;
};

} // namespace klondike
