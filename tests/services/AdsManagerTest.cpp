// The AdsManager over an SDK of the test's own, whose reports the test sends, from other threads where an
// SDK may send them.
#include "services/AdsManager.h"

#include "support/DataSandbox.h"
#include "support/FixedFrames.h"
#include "support/LogCapture.h"

#include "data/GameData.h"
#include "services/Interstitials.h"
#include "services/MainThread.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using klondike::AdEvents;
using klondike::AdRequest;
using klondike::AdsManager;
using klondike::GameData;

// One ad object of the fake SDK as the test sees it.
struct FakeAd {
    // The reports the manager handed over; a test calls them to play the SDK's part.
    AdEvents events;
    // Set by the tests alone, as the fakes' Load only counts the request.
    bool loaded = false;
    bool showFails = false; // Show reports that it failed
    int loads = 0;
    int shows = 0;

    void Show()
    {
        // The ad is used up before the failure is reported, so a manager that looks at it during
        // the report finds nothing loaded. The report comes from inside Show, on the caller's own
        // thread.
        ++shows;
        loaded = false;
        if (showFails && events.OnFailedToShow)
            events.OnFailedToShow("broken");
    }
};

// The state behind all the fakes. The fixture and each fake share its ownership, so a test can
// still read the counts and send reports after the manager and its SDK have gone.
struct FakeAds {
    int initializations = 0;
    bool bannerShown = false;
    FakeAd banner;
    FakeAd interstitial;
    FakeAd rewarded;
};

class FakeBanner : public klondike::BannerAd {
public:
    explicit FakeBanner(std::shared_ptr<FakeAds> ads) : ads(std::move(ads)) {}
    // Requests are counted and nothing is reported back: a test decides itself when a load
    // succeeds or fails.
    void Load(const AdRequest&) override { ++ads->banner.loads; }
    void Show() override { ads->bannerShown = true; }
    void Hide() override { ads->bannerShown = false; }

private:
    std::shared_ptr<FakeAds> ads;
};

class FakeInterstitial : public klondike::InterstitialAd {
public:
    explicit FakeInterstitial(std::shared_ptr<FakeAds> ads) : ads(std::move(ads)) {}
    void Load(const AdRequest&) override { ++ads->interstitial.loads; }
    bool IsLoaded() const override { return ads->interstitial.loaded; }
    void Show() override { ads->interstitial.Show(); }

private:
    std::shared_ptr<FakeAds> ads;
};

class FakeRewardedVideo : public klondike::RewardedVideoAd {
public:
    explicit FakeRewardedVideo(std::shared_ptr<FakeAds> ads) : ads(std::move(ads)) {}
    // The video object belongs to the SDK and is not created per request, so its reports arrive
    // here and not through a Create call.
    void SetEvents(AdEvents events) override { ads->rewarded.events = std::move(events); }
    void Load(const AdRequest&, std::string_view) override { ++ads->rewarded.loads; }
    bool IsLoaded() const override { return ads->rewarded.loaded; }
    void Show() override { ads->rewarded.Show(); }

private:
    std::shared_ptr<FakeAds> ads;
};

class FakeAdSdk : public klondike::AdSdk {
public:
    // The pointer is copied and not moved, because the video member needs it as well.
    explicit FakeAdSdk(std::shared_ptr<FakeAds> ads) : ads(ads), video(ads) {}
    void Initialize(std::string_view) override { ++ads->initializations; }
    std::unique_ptr<klondike::BannerAd> CreateBanner(std::string_view, AdEvents events) override
    {
        // The reports are kept in the shared state and not in the banner, where the test could not
        // reach them.
        ads->banner.events = std::move(events);
        return std::make_unique<FakeBanner>(ads);
    }
    std::unique_ptr<klondike::InterstitialAd> CreateInterstitial(std::string_view, AdEvents events) override
    {
        ads->interstitial.events = std::move(events);
        return std::make_unique<FakeInterstitial>(ads);
    }
    // A reference to a member, valid only as long as the SDK object itself.
    klondike::RewardedVideoAd& RewardedVideo() override { return video; }

private:
    std::shared_ptr<FakeAds> ads;
    FakeRewardedVideo video;
};

// Runs the report on a thread of its own, as an SDK may.
void FromSdkThread(const std::function<void()>& report)
{
    // Joining at once means the report has returned before the test goes on. The test thus needs
    // no locks, yet the manager is called from a thread that is not the main one.
    std::thread(report).join();
}

class AdsManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to be in place before a manager is spawned. The count of calls shows whether and how
        // often an SDK was asked for.
        AdsManager::SetSdkFactory([this](klondike::AdSdkSettings) {
            ++sdksMade;
            return std::make_unique<FakeAdSdk>(ads);
        });
        // Reports from other threads wait in this component's queue until a frame runs it; without
        // it no completion would arrive.
        engine::GameObject::Create("MainThread")->AddComponent<klondike::MainThread>();
    }

    void TearDown() override
    {
        // The scene goes first, while the fixture is still whole. The factory is then cleared
        // because it captures this fixture, and the interstitial hooks because they would outlast
        // the test.
        engine::SceneManager::Shutdown();
        AdsManager::SetSdkFactory({});
        klondike::Interstitials::Install({}, {});
    }

    AdsManager& Spawn()
    {
        engine::GameObject* object = engine::GameObject::Create("AdsManager");
        managerObject = object; // before the component, which destroys its object at once when a duplicate
        auto* manager = object->AddComponent<AdsManager>();
        // One frame lets the new manager start; if consent has been given, the SDK is set up by
        // the time this returns.
        frames.Run();
        return *manager;
    }

    // With consent, and an interstitial and a video loaded.
    AdsManager& SpawnLoaded()
    {
        // Given before Spawn, so that its single frame already sets up the SDK and makes the first
        // requests. Each kind of ad therefore stands at one load when a test begins.
        GameData::SetConsent(true);
        AdsManager& manager = Spawn();
        ads->interstitial.loaded = true;
        ads->rewarded.loaded = true;
        return manager;
    }

    testing_support::FixedFrames frames;
    testing_support::DataSandbox sandbox;
    testing_support::LogCapture log;
    std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
    int sdksMade = 0;
    engine::Ref<engine::GameObject> managerObject;
};

TEST_F(AdsManagerTest, BeforeTheConsentNothingOfTheSdkIsTouchedAndEveryCallerGoesOnAtOnce)
{
    AdsManager& manager = Spawn();
    EXPECT_EQ(sdksMade, 0);
    EXPECT_FALSE(manager.IsInitialized());
    EXPECT_FALSE(manager.IsRewardedVideoLoaded());

    int dealt = 0;
    // Two ways to the same end: through the game's hook and straight at the manager. Both have to
    // call back within the call, as no frame runs before the check.
    klondike::Interstitials::ShowIfDue([&] { ++dealt; });
    manager.ShowInterstitial([&] { ++dealt; });
    std::optional<bool> earned;
    manager.ShowRewardedVideo([&](bool value) { earned = value; });
    // There is no banner yet, so the wish has to be remembered; it is fulfilled once the SDK is
    // set up below.
    manager.ShowBanner();
    EXPECT_EQ(dealt, 2);
    // The optional tells an answer of false from no answer at all.
    EXPECT_EQ(earned, false);
    EXPECT_EQ(GameData::InterstitialSkippedTimes(), 0) << "no attempt counted while there can be no ad";

    // The frame after the consent sets the SDK up: each kind requested once, the banner shown as wanted.
    GameData::SetConsent(true);
    frames.Run();
    EXPECT_EQ(sdksMade, 1);
    EXPECT_EQ(ads->initializations, 1);
    EXPECT_EQ(ads->banner.loads, 1);
    EXPECT_EQ(ads->interstitial.loads, 1);
    EXPECT_EQ(ads->rewarded.loads, 1);
    EXPECT_TRUE(ads->bannerShown);
    // Further frames must not set the SDK up a second time.
    frames.Run(3);
    EXPECT_EQ(sdksMade, 1);
}

TEST_F(AdsManagerTest, WithNoVideoLoadedTheRewardIsNotEarned)
{
    AdsManager& manager = SpawnLoaded();
    // Takes back the loaded video that SpawnLoaded provides.
    ads->rewarded.loaded = false;
    std::optional<bool> earned;
    manager.ShowRewardedVideo([&](bool value) { earned = value; });
    // Checked with no frame in between: the refusal comes within the call, and the SDK's Show is
    // not reached.
    EXPECT_EQ(earned, false);
    EXPECT_EQ(ads->rewarded.shows, 0);
}

TEST_F(AdsManagerTest, ARewardCountsOnlyWhenReportedBetweenTheStartOfTheShowAndItsClose)
{
    AdsManager& manager = SpawnLoaded();
    // The order of the cases matters. Every round ends with a reward reported after the close, and
    // the second and third rounds would count it as earned if it were kept for the next show.
    const struct {
        const char* name;
        bool rewardBeforeClose;
        bool earned;
    } cases[] = {{"watched to its end", true, true}, {"closed before its end", false, false},
        // A reward reported after the close of the first video must not count for this one.
        {"closed before its end after a late reward of the last one", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fake's Show used up the video of the round before.
        ads->rewarded.loaded = true;
        std::vector<bool> results;
        manager.ShowRewardedVideo([&](bool value) { results.push_back(value); });
        ASSERT_EQ(ads->rewarded.events.OnRewarded != nullptr, true);
        if (c.rewardBeforeClose)
            FromSdkThread(ads->rewarded.events.OnRewarded);
        // Read before the close, because the close is what triggers the next request.
        const int loadsBefore = ads->rewarded.loads;
        FromSdkThread(ads->rewarded.events.OnClosed);
        EXPECT_TRUE(results.empty()) << "the completion runs on the main thread's next run of its queue";
        frames.Run();
        // Comparing the whole list also proves that the completion ran exactly once.
        EXPECT_EQ(results, std::vector<bool>{c.earned});
        EXPECT_EQ(ads->rewarded.loads, loadsBefore + 1) << "the next video is requested";
        FromSdkThread(ads->rewarded.events.OnRewarded); // late: after the close
    }
}

TEST_F(AdsManagerTest, ARepeatedCloseRunsTheCompletionOnce)
{
    AdsManager& manager = SpawnLoaded();
    int interstitials = 0;
    int videos = 0;
    manager.ShowInterstitial([&] { ++interstitials; });
    manager.ShowRewardedVideo([&](bool) { ++videos; });
    // Both closes of each ad are queued before any frame runs, so the second one is handled when
    // the completion has already been used.
    for (int close = 0; close < 2; ++close) {
        FromSdkThread(ads->interstitial.events.OnClosed);
        FromSdkThread(ads->rewarded.events.OnClosed);
    }
    frames.Run();
    EXPECT_EQ(interstitials, 1);
    EXPECT_EQ(videos, 1);
}

TEST_F(AdsManagerTest, AShowThatFailsStillRunsTheCompletionAndRequestsAnotherAd)
{
    AdsManager& manager = SpawnLoaded();
    // The fakes now report the failure from inside Show, so the manager receives it while its own
    // call is still under way.
    ads->interstitial.showFails = true;
    ads->rewarded.showFails = true;
    int dealt = 0;
    std::optional<bool> earned;
    manager.ShowInterstitial([&] { ++dealt; });
    manager.ShowRewardedVideo([&](bool value) { earned = value; });
    frames.Run();
    EXPECT_EQ(dealt, 1);
    EXPECT_EQ(earned, false);
    // One load from the set-up and one after the failed show.
    EXPECT_EQ(ads->interstitial.loads, 2);
    EXPECT_EQ(ads->rewarded.loads, 2);
}

TEST_F(AdsManagerTest, AClosedInterstitialRequestsTheNextOneBeforeItsCallerGoesOn)
{
    AdsManager& manager = SpawnLoaded();
    std::vector<int> loadsSeen;
    // Notes the number of loads at the moment the caller goes on. It is 2 when the next ad was
    // requested first, and would be 1 if the caller came first.
    manager.ShowInterstitial([&] { loadsSeen.push_back(ads->interstitial.loads); });
    EXPECT_EQ(ads->interstitial.shows, 1);
    EXPECT_TRUE(loadsSeen.empty()) << "the caller waits for the close";
    FromSdkThread(ads->interstitial.events.OnClosed);
    frames.Run();
    EXPECT_EQ(loadsSeen, std::vector<int>{2});
}

TEST_F(AdsManagerTest, AReportQueuedForAManagerThatWentMeanwhileIsDropped)
{
    AdsManager& manager = SpawnLoaded();
    int dealt = 0;
    manager.ShowInterstitial([&] { ++dealt; });
    FromSdkThread(ads->interstitial.events.OnClosed);
    FromSdkThread([this] { ads->interstitial.events.OnFailedToLoad("no fill"); });
    // Destroyed at once and before a frame runs, so both reports are still in the queue when their
    // manager goes.
    engine::GameObject::DestroyImmediate(managerObject.Get());
    ASSERT_EQ(AdsManager::Instance(), nullptr);
    // A frame is 0.1 s, so 150 frames are 15 s, beyond the ten seconds after which a failed load
    // is requested again.
    frames.Run(150); // past a retry's delay too
    EXPECT_EQ(dealt, 0);
    // Only the load of the set-up: neither the close nor the failure led to another one.
    EXPECT_EQ(ads->interstitial.loads, 1);
}

TEST_F(AdsManagerTest, AFailedLoadIsRequestedAgainTenSecondsLater)
{
    SpawnLoaded();
    for (FakeAd* ad : {&ads->interstitial, &ads->rewarded})
        FromSdkThread([ad] { ad->events.OnFailedToLoad("no fill"); });
    frames.Run(99); // 9.9 s
    EXPECT_EQ(ads->interstitial.loads, 1);
    EXPECT_EQ(ads->rewarded.loads, 1);
    // Brings the time to 10.2 s, just past the delay, with a little room for the frame in which
    // the retry falls.
    frames.Run(3);
    EXPECT_EQ(ads->interstitial.loads, 2);
    EXPECT_EQ(ads->rewarded.loads, 2);
    EXPECT_EQ(ads->banner.loads, 1) << "a banner is requested once";
}

TEST_F(AdsManagerTest, ASecondManagerDestroysItsOwnObjectAndTheFirstStays)
{
    AdsManager& first = SpawnLoaded();
    // Kept apart because Spawn overwrites managerObject with the second object.
    engine::Ref<engine::GameObject> firstObject = managerObject;
    Spawn();
    // A Ref turns false when its object is destroyed, which is how the end of the duplicate shows.
    EXPECT_FALSE(managerObject);
    EXPECT_TRUE(firstObject);
    EXPECT_EQ(AdsManager::Instance(), &first);
    // The second manager went without asking the factory for an SDK of its own.
    EXPECT_EQ(sdksMade, 1);
}

} // namespace
