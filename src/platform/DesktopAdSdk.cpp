/*
 * Plays an ad network on the desktop: ad objects ask for loads, the loads finish later on a worker
 * thread or through the main-thread queue, and shown ads are handed to the game's screen. Each ad
 * object shares its state with the callbacks made for it, which may outlive the object; destroying
 * the object retires the state, and later reports are dropped. The ad objects hold a plain
 * reference to the SDK, so it must outlive their Load calls.
 */
#include "platform/DesktopAdSdk.h"

#include "platform/BoundedLineFile.h"

#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <string>
#include <utility>

namespace klondike {

// The lines of ads.jsonl, written from the main thread and from the SDK's thread.
struct DesktopAdLog {
    std::filesystem::path file; // empty: lines are kept nowhere
    // Held for the whole append, because trimming reads and replaces the file, and a line added by
    // another thread in between would be lost. It guards failureLogged too.
    std::mutex lock;
    bool failureLogged = false;

    void Write(std::string_view kind, std::string_view unit, std::string_view event)
    {
        if (file.empty())
            return;
        engine::Json line = engine::Json::object();
        line["time"] = engine::Clock::UtcNow().ToIso8601();
        line["kind"] = std::string(kind);
        // The rewarded video has no unit before its first load, so a Show that early writes a line
        // without one.
        if (!unit.empty())
            line["unit"] = std::string(unit);
        line["event"] = std::string(event);
        std::lock_guard guard(lock);
        // The append comes first in the condition, so writing is tried again for each line even
        // after a failure; only the first failure reaches the game's log.
        if (AppendBoundedLine(file, engine::DumpCompact(line), DesktopAdSdk::MaxFileBytes, DesktopAdSdk::KeptBytes)
            || failureLogged)
            return;
        failureLogged = true;
        engine::Log::Error(fmt::format("Ads: cannot write the ad log {}", file.string()));
    }
};

// One ad object's state, shared with the loads and the house-ad panels that report for it, so that a report
// arriving after the object was destroyed finds it gone and is dropped.
struct DesktopAdState {
    std::string kind;
    std::string unit; // written only while no load is pending
    std::shared_ptr<DesktopAdLog> log;
    std::shared_ptr<HouseAdScreen> screen;
    std::function<void(std::function<void()>)> runOnMainThread;
    bool failLoads = false;

    std::atomic<bool> loading{false};
    // Set by a load that succeeded. Show takes it back for a full-screen ad, while a banner keeps
    // it and so loads successfully only once.
    std::atomic<bool> loaded{false};
    // Banner only, main thread: the game wants it shown; it is drawn once it is loaded too.
    bool bannerWanted = false;

    std::mutex lock; // guards events and alive, held while a report runs
    AdEvents events;
    bool alive = true;

    template <class Call>
    void Report(const Call& call)
    {
        // The handler runs under this lock, which is not recursive: a handler must not destroy its
        // own ad object or call SetEvents, or it would wait for itself. Asking for a new load is
        // fine, as Load does not take this lock.
        std::lock_guard guard(lock);
        if (alive)
            call(events);
    }

    void Retire()
    {
        // Waits for a report under way on another thread, so once Retire returns no handler is
        // running and none will start.
        std::lock_guard guard(lock);
        alive = false;
    }

    bool IsAlive()
    {
        std::lock_guard guard(lock);
        return alive;
    }

    void Write(std::string_view event) const { log->Write(kind, unit, event); }
};

namespace {

void RefreshBanner(DesktopAdState& state)
{
    // A refresh queued by a load may run after its banner was destroyed; the alive test keeps it
    // from changing a strip that another banner may be using by then.
    if (state.screen && state.IsAlive())
        state.screen->SetBannerShown(state.bannerWanted && state.loaded);
}

// The end of a load, on whichever thread the SDK reports it.
void CompleteLoad(const std::shared_ptr<DesktopAdState>& state)
{
    if (state->failLoads) {
        // Logged while loading is still set, since the line reads unit, which BeginLoad may
        // replace once loading is cleared.
        state->Write("failed");
        // Cleared before the report, so that an OnFailedToLoad handler can ask for the next load
        // at once; BeginLoad would refuse it otherwise.
        state->loading = false;
        state->Report([](const AdEvents& events) {
            if (events.OnFailedToLoad)
                events.OnFailedToLoad("no ad to show (--ads fail)");
        });
        return;
    }
    state->loaded = true;
    state->loading = false;
    state->Write("loaded");
    state->Report([](const AdEvents& events) {
        if (events.OnLoaded)
            events.OnLoaded();
    });
    // This may be the SDK's thread, and the screen takes calls on the main thread only, so the
    // refresh is queued. The captured pointer keeps the state alive until it runs.
    if (state->kind == "banner" && state->runOnMainThread)
        state->runOnMainThread([state] { RefreshBanner(*state); });
}

// Starts a load unless one is pending or an ad is loaded already (a real SDK ignores such a request too).
bool BeginLoad(DesktopAdState& state, std::string_view unit)
{
    // The order matters: with an ad loaded, the exchange is not reached. The other way round, a
    // refused request would leave loading set with no load to clear it. A refused request is
    // neither logged nor reported.
    if (state.loaded || state.loading.exchange(true))
        return false;
    // Copied into a new string before the assignment, because banners and interstitials pass a
    // view of state.unit itself.
    state.unit = std::string(unit);
    state.Write("request");
    return true;
}

// What showing a full-screen ad that is not loaded reports.
void ReportNothingToShow(DesktopAdState& state)
{
    state.Write("show_failed");
    state.Report([](const AdEvents& events) {
        if (events.OnFailedToShow)
            events.OnFailedToShow("no ad is loaded");
    });
}

void ReportShown(DesktopAdState& state)
{
    state.Write("shown");
    state.Report([](const AdEvents& events) {
        if (events.OnShown)
            events.OnShown();
    });
}

// Makes the callback for the player closing a panel. It shares ownership of the state, so it may
// run after the ad object is gone: the line is still logged, but no handler is called.
std::function<void()> ReportClosed(std::shared_ptr<DesktopAdState> state)
{
    return [state = std::move(state)] {
        state->Write("closed");
        state->Report([](const AdEvents& events) {
            if (events.OnClosed)
                events.OnClosed();
        });
    };
}

class DesktopBanner : public BannerAd {
public:
    DesktopBanner(DesktopAdSdk& sdk, std::shared_ptr<DesktopAdState> state) : sdk(sdk), state(std::move(state)) {}
    ~DesktopBanner() override
    {
        // Retired before the strip is hidden, so that a refresh still in the queue cannot bring it
        // back.
        state->Retire();
        if (state->screen)
            state->screen->SetBannerShown(false);
    }

    void Load(const AdRequest&) override
    {
        if (BeginLoad(*state, state->unit))
            sdk.FinishLoad(state);
    }
    void Show() override
    {
        state->Write("show");
        // Only the wish is kept here, so Show and the end of the load may come in either order. A
        // banner reports neither OnShown nor OnFailedToShow.
        state->bannerWanted = true;
        RefreshBanner(*state);
    }
    void Hide() override
    {
        state->Write("hide");
        state->bannerWanted = false;
        RefreshBanner(*state);
    }

private:
    DesktopAdSdk& sdk;
    std::shared_ptr<DesktopAdState> state;
};

class DesktopInterstitial : public InterstitialAd {
public:
    DesktopInterstitial(DesktopAdSdk& sdk, std::shared_ptr<DesktopAdState> state) : sdk(sdk), state(std::move(state)) {}
    ~DesktopInterstitial() override { state->Retire(); }

    void Load(const AdRequest&) override
    {
        if (BeginLoad(*state, state->unit))
            sdk.FinishLoad(state);
    }
    bool IsLoaded() const override { return state->loaded; }
    void Show() override
    {
        state->Write("show");
        // The exchange uses up the loaded ad, so a second Show without a new load fails. Without a
        // screen it is not reached, and the ad stays loaded.
        if (!state->screen || !state->loaded.exchange(false)) {
            ReportNothingToShow(*state);
            return;
        }
        state->screen->ShowInterstitial(ReportClosed(state));
        ReportShown(*state);
    }

private:
    DesktopAdSdk& sdk;
    std::shared_ptr<DesktopAdState> state;
};

class DesktopRewardedVideo : public RewardedVideoAd {
public:
    DesktopRewardedVideo(DesktopAdSdk& sdk, std::shared_ptr<DesktopAdState> state) : sdk(sdk), state(std::move(state)) {}
    ~DesktopRewardedVideo() override { state->Retire(); }

    void SetEvents(AdEvents events) override
    {
        // The lock keeps the handlers from being replaced while one of them runs. The shared video
        // starts without handlers, so until this call its outcomes are only logged.
        std::lock_guard guard(state->lock);
        state->events = std::move(events);
    }
    void Load(const AdRequest&, std::string_view unit) override
    {
        if (BeginLoad(*state, unit))
            sdk.FinishLoad(state);
    }
    bool IsLoaded() const override { return state->loaded; }
    void Show() override
    {
        state->Write("show");
        if (!state->screen || !state->loaded.exchange(false)) {
            ReportNothingToShow(*state);
            return;
        }
        std::shared_ptr<DesktopAdState> watched = state;
        state->screen->ShowRewardedVideo(
            [watched] {
                watched->Write("rewarded");
                watched->Report([](const AdEvents& events) {
                    if (events.OnRewarded)
                        events.OnRewarded();
                });
            },
            ReportClosed(state));
        ReportShown(*state);
    }

private:
    DesktopAdSdk& sdk;
    std::shared_ptr<DesktopAdState> state;
};

} // namespace

DesktopAdSdk::DesktopAdSdk(AdSdkSettings sdkSettings) : settings(std::move(sdkSettings)), log(std::make_shared<DesktopAdLog>())
{
    log->file = LogFile();
    if (!settings.dataFolder.empty()) {
        // A failure here is not reported; it shows when the first line cannot be written.
        std::error_code error;
        std::filesystem::create_directories(settings.dataFolder, error);
    }
    rewardedVideo = std::make_unique<DesktopRewardedVideo>(*this, NewState("rewarded", {}, {}));
    // Started in the constructor's body, when the lock, the condition and the queue it uses have
    // all been constructed.
    worker = std::thread([this] { RunWorker(); });
}

DesktopAdSdk::~DesktopAdSdk()
{
    {
        // Set under the lock, so the worker cannot test the flag, miss the change and then sleep
        // through the notification. A completion already running is finished before join returns.
        std::lock_guard guard(jobsLock);
        stopping = true;
    }
    jobsChanged.notify_all();
    worker.join();
}

std::filesystem::path DesktopAdSdk::LogFile() const
{
    return settings.dataFolder.empty() ? std::filesystem::path() : settings.dataFolder / FileName;
}

// The app id goes into the line's unit field.
void DesktopAdSdk::Initialize(std::string_view appId) { log->Write("sdk", appId, "initialize"); }

std::unique_ptr<BannerAd> DesktopAdSdk::CreateBanner(std::string_view unit, AdEvents events)
{
    return std::make_unique<DesktopBanner>(*this, NewState("banner", unit, std::move(events)));
}

std::unique_ptr<InterstitialAd> DesktopAdSdk::CreateInterstitial(std::string_view unit, AdEvents events)
{
    return std::make_unique<DesktopInterstitial>(*this, NewState("interstitial", unit, std::move(events)));
}

std::shared_ptr<DesktopAdState> DesktopAdSdk::NewState(std::string kind, std::string_view unit, AdEvents events) const
{
    auto state = std::make_shared<DesktopAdState>();
    state->kind = std::move(kind);
    state->unit = std::string(unit);
    state->log = log;
    state->screen = settings.houseAds;
    state->runOnMainThread = settings.runOnMainThread;
    state->failLoads = settings.failLoads;
    state->events = std::move(events);
    return state;
}

void DesktopAdSdk::FinishLoad(const std::shared_ptr<DesktopAdState>& state)
{
    // Without a way to the main thread, a fixed step falls back to the worker as well.
    if (engine::Time::FixedDeltaTime() > 0 && settings.runOnMainThread) {
        settings.runOnMainThread([state] { CompleteLoad(state); });
        return;
    }
    {
        std::lock_guard guard(jobsLock);
        jobs.push_back(state);
    }
    jobsChanged.notify_all();
}

void DesktopAdSdk::RunWorker()
{
    std::unique_lock guard(jobsLock);
    for (;;) {
        jobsChanged.wait(guard, [this] { return stopping || !jobs.empty(); });
        if (stopping)
            return;
        // The delay starts when the worker takes up the job, and jobs go one at a time: two loads
        // requested together finish after about 0.2 and 0.4 seconds.
        const auto due = std::chrono::steady_clock::now() + std::chrono::duration<float>(LoadSeconds);
        // Waiting on the condition instead of sleeping lets the destructor cut the delay short. A
        // job added meanwhile wakes the wait but does not end it.
        if (jobsChanged.wait_until(guard, due, [this] { return stopping; }))
            return;
        std::shared_ptr<DesktopAdState> job = std::move(jobs.front());
        jobs.pop_front();
        // Released for the completion, because a handler may call Load, whose FinishLoad takes
        // this same lock.
        guard.unlock();
        CompleteLoad(job);
        guard.lock();
    }
}

std::unique_ptr<AdSdk> CreatePlatformAdSdk(AdSdkSettings settings)
{
    return std::make_unique<DesktopAdSdk>(std::move(settings));
}

} // namespace klondike
