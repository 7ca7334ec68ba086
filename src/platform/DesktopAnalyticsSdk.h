#pragma once

#include "platform/AnalyticsSdk.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace klondike {

// The analytics SDK of a desktop build. Every event is one line of analytics.jsonl in the data folder, a
// compact JSON object:
//
//     {"time":"2024-03-05T21:15:00.000Z","user":"<user id>","event":"use_undo","params":{}}
//
// Its set-up runs on a thread of its own: it makes the data folder where it is missing and checks that
// the event file can be appended to. On the real clock it reports from that thread as soon as the check is
// done. On a fixed frame step (scripted play, tests) it reports on the main thread, through the main-thread
// queue, in frame ReadyFrame, or in the frame after the one the check was asked in when that is later, and
// waits for its thread if need be: a scripted run sees the same events every time, however fast the
// machine. Without a data folder events are not kept anywhere.
//
// The file stays under MaxFileBytes: when an event takes it past that, the oldest lines go and the newest
// that fit in KeptBytes stay. So the file is rewritten once per some 128 KiB of events (about 1200 lines of
// 110 bytes), not on every event, and after a trim still holds the newest 128 KiB of lines.
class DesktopAnalyticsSdk : public AnalyticsSdk {
public:
    static constexpr std::string_view FileName = "analytics.jsonl";
    static constexpr int64_t ReadyFrame = 2;
    static constexpr uintmax_t MaxFileBytes = 256 * 1024;
    static constexpr uintmax_t KeptBytes = MaxFileBytes / 2;

    explicit DesktopAnalyticsSdk(AnalyticsSdkSettings settings);
    // Waits for the set-up thread.
    ~DesktopAnalyticsSdk() override;
    DesktopAnalyticsSdk(const DesktopAnalyticsSdk&) = delete;
    DesktopAnalyticsSdk& operator=(const DesktopAnalyticsSdk&) = delete;

    // A second call while the first check runs, or after it, reports the same way again.
    void CheckAndFixDependencies(Completion onComplete) override;
    const AnalyticsApp& DefaultApp() const override { return app; }
    void SetUserId(std::string userId) override { user = std::move(userId); }
    // Appends the event's line to the event file, trimmed to its newest lines when it grew too long; a
    // file that cannot be written is logged once.
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;

    const std::string& UserId() const { return user; }
    // Where the events go; empty without a data folder.
    std::filesystem::path EventFile() const;

private:
    void LogWriteFailure(const std::filesystem::path& file);

    AnalyticsSdkSettings settings;
    AnalyticsApp app;
    std::string user;
    std::vector<std::thread> checks;
    bool writeFailureLogged = false;
};

} // namespace klondike
