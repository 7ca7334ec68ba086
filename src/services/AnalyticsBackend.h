#pragma once

#include "platform/AnalyticsSdk.h"

#include <filesystem>
#include <memory>

namespace klondike {

// Starts the analytics SDK and records how its set-up ended. Ready and Error start false, each is set at
// most once and never goes back, and never both are true. The SDK's completion (on a thread of its own)
// only sets them and App; its log line goes through MainThread, so it appears on the main thread's next
// run of the queue.
class AnalyticsBackend {
public:
    // Starts the SDK's set-up: the platform's SDK over the data folder, unless SetSdk gave another. The game
    // scene calls it on every entry; only the first call of the process starts anything. Main thread.
    static void Initialize();

    // The SDK reported that everything it needs is available; events may be sent. Any thread.
    static bool Ready();
    // The SDK reported that something it needs is not available; no event will be sent. Any thread.
    static bool Error();
    // The SDK's application, once Ready; nullptr before. Any thread.
    static const AnalyticsApp* App();

    // The SDK events go to; nullptr before Initialize. Main thread.
    static AnalyticsSdk* Sdk();

    // Where the platform's SDK keeps its data: this folder when set, else the running application's data
    // folder, else none. Read by Initialize.
    static void SetDataFolder(std::filesystem::path folder);
    // An SDK to use instead of the platform's (tests); read by Initialize.
    static void SetSdk(std::unique_ptr<AnalyticsSdk> sdk);
    // Back to the state of a fresh process: the SDK is destroyed (its threads waited for), the flags
    // cleared, the data folder forgotten (tests).
    static void Reset();
};

} // namespace klondike
