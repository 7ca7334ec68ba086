#include "platform/DesktopAnalyticsSdk.h"

#include "platform/BoundedLineFile.h"

#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/core/AppServices.h"
#include "engine/core/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <utility>

namespace klondike {
namespace {

using Status = AnalyticsDependencyStatus;

// The set-up's check, on its own thread: the folder is made where it is missing, and the event file must
// open for appending.
Status CheckEventFile(const std::filesystem::path& folder, const std::filesystem::path& file)
{
    if (folder.empty())
        return Status::Available;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder, error))
        return Status::UnavailableMissing;
    std::ofstream out(file, std::ios::binary | std::ios::app);
    return out ? Status::Available : Status::UnavailablePermission;
}

std::string EventLine(const std::string& user, std::string_view name, const std::vector<AnalyticsParameter>& parameters)
{
    engine::Json params = engine::Json::object();
    for (const AnalyticsParameter& parameter : parameters)
        params[parameter.Name] = parameter.Value;
    engine::Json line = engine::Json::object();
    line["time"] = engine::Clock::UtcNow().ToIso8601();
    line["user"] = user;
    line["event"] = std::string(name);
    line["params"] = std::move(params);
    return engine::DumpCompact(line);
}

// A report of the check that waits on the main thread for its frame (fixed frame step only). It holds
// nothing of the SDK, so a report still queued when the SDK goes away does no harm.
struct PendingReport {
    std::future<Status> status;
    AnalyticsSdk::Completion onComplete;
    int64_t dueFrame = 0;
    std::function<void(std::function<void()>)> runOnMainThread;
};

void ReportWhenDue(const std::shared_ptr<PendingReport>& report)
{
    if (engine::Time::FrameCount() < report->dueFrame) {
        report->runOnMainThread([report] { ReportWhenDue(report); });
        return;
    }
    report->onComplete(report->status.get()); // waits for the check's thread if it is still running
}

} // namespace

DesktopAnalyticsSdk::DesktopAnalyticsSdk(AnalyticsSdkSettings sdkSettings)
    : settings(std::move(sdkSettings)), app{std::string(engine::AppServices::PackageId)}
{
}

DesktopAnalyticsSdk::~DesktopAnalyticsSdk()
{
    for (std::thread& check : checks)
        if (check.joinable())
            check.join();
}

std::filesystem::path DesktopAnalyticsSdk::EventFile() const
{
    return settings.dataFolder.empty() ? std::filesystem::path() : settings.dataFolder / FileName;
}

void DesktopAnalyticsSdk::CheckAndFixDependencies(Completion onComplete)
{
    std::filesystem::path folder = settings.dataFolder;
    std::filesystem::path file = EventFile();
    const bool fixedStep = engine::Time::FixedDeltaTime() > 0 && settings.runOnMainThread;
    if (!fixedStep) {
        checks.emplace_back([folder = std::move(folder), file = std::move(file), onComplete = std::move(onComplete)] {
            onComplete(CheckEventFile(folder, file));
        });
        return;
    }

    std::promise<Status> result;
    auto report = std::make_shared<PendingReport>();
    report->status = result.get_future();
    report->onComplete = std::move(onComplete);
    report->dueFrame = std::max(ReadyFrame, engine::Time::FrameCount() + 1);
    report->runOnMainThread = settings.runOnMainThread;
    checks.emplace_back([folder = std::move(folder), file = std::move(file), result = std::move(result)]() mutable {
        result.set_value(CheckEventFile(folder, file));
    });
    settings.runOnMainThread([report] { ReportWhenDue(report); });
}

void DesktopAnalyticsSdk::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters)
{
    const std::filesystem::path file = EventFile();
    if (file.empty())
        return;
    if (!AppendBoundedLine(file, EventLine(user, name, parameters), MaxFileBytes, KeptBytes))
        LogWriteFailure(file);
}

void DesktopAnalyticsSdk::LogWriteFailure(const std::filesystem::path& file)
{
    if (writeFailureLogged)
        return;
    writeFailureLogged = true;
    engine::Log::Error(fmt::format("Analytics: cannot write the event file {}", file.string()));
}

std::unique_ptr<AnalyticsSdk> CreatePlatformAnalyticsSdk(AnalyticsSdkSettings settings)
{
    return std::make_unique<DesktopAnalyticsSdk>(std::move(settings));
}

} // namespace klondike
