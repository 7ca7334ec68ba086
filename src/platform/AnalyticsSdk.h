#pragma once

#include "engine/base/Json.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace klondike {

// How the SDK's check of what it needs came out.
enum class AnalyticsDependencyStatus : int32_t {
    Available = 0,
    UnavailableMissing = 1,    // something it needs is not there and could not be made
    UnavailablePermission = 2, // something it needs is there but may not be used
    UnavailableOther = 3,
};

// "Available", "UnavailableMissing", ...
std::string_view StatusName(AnalyticsDependencyStatus status);

// The application the SDK reports for; handed out once the SDK is ready.
struct AnalyticsApp {
    std::string Name; // the app's package identifier
};

// One named value sent with an event.
struct AnalyticsParameter {
    std::string Name;
    engine::Json Value;
};

// An analytics service as the game uses it. The game calls it on the main thread only; the SDK may do its
// own work, and report the end of its set-up, on threads of its own.
class AnalyticsSdk {
public:
    using Completion = std::function<void(AnalyticsDependencyStatus)>;

    virtual ~AnalyticsSdk() = default;

    // Checks, and fixes where it can, what the SDK needs to send events. Returns at once; onComplete is
    // called once, later, on a thread of the SDK's choosing.
    virtual void CheckAndFixDependencies(Completion onComplete) = 0;
    // The application events are reported for; valid for as long as the SDK lives.
    virtual const AnalyticsApp& DefaultApp() const = 0;
    // Names the player in every event from now on.
    virtual void SetUserId(std::string userId) = 0;
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

// What the platform's SDK gets from the game.
struct AnalyticsSdkSettings {
    // The game's data folder; empty while the game keeps its data in memory.
    std::filesystem::path dataFolder;
    // Hands work to the main thread, from any thread (MainThread::Run).
    std::function<void(std::function<void()>)> runOnMainThread;
};

// The analytics SDK of the platform this build is for.
std::unique_ptr<AnalyticsSdk> CreatePlatformAnalyticsSdk(AnalyticsSdkSettings settings);

} // namespace klondike
