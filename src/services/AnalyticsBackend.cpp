#include "services/AnalyticsBackend.h"

#include "services/MainThread.h"

#include "engine/app/Application.h"
#include "engine/base/Log.h"

#include <fmt/format.h>

#include <atomic>
#include <optional>
#include <utility>

namespace klondike {
namespace {

struct BackendState {
    // Written by the SDK's completion, on its thread.
    std::atomic<int> generation{0};    // counts Reset, so a report of an SDK gone since is ignored
    std::atomic<bool> reported{false}; // the completion came; a second one is ignored
    std::atomic<bool> ready{false};
    std::atomic<bool> error{false};
    std::atomic<const AnalyticsApp*> app{nullptr};
    // Main thread only.
    bool initialized = false;
    std::optional<std::filesystem::path> dataFolder;
    std::unique_ptr<AnalyticsSdk> sdk;
};

BackendState& State()
{
    static BackendState state;
    return state;
}

std::filesystem::path DataFolder()
{
    const BackendState& state = State();
    if (state.dataFolder)
        return *state.dataFolder;
    if (const engine::Application* application = engine::Application::Current())
        return application->DataFolder();
    return {};
}

// Runs on the SDK's thread: only the flags and App change here; the log line goes to the main thread.
void OnDependenciesChecked(int generation, const AnalyticsApp* app, AnalyticsDependencyStatus status)
{
    BackendState& state = State();
    if (generation != state.generation.load() || state.reported.exchange(true))
        return;
    if (status == AnalyticsDependencyStatus::Available) {
        state.app.store(app);
        state.ready.store(true);
        MainThread::Run([] { engine::Log::Info("Analytics: the analytics backend is ready"); });
        return;
    }
    state.error.store(true);
    MainThread::Run([status] {
        engine::Log::Error(
            fmt::format("Analytics: the SDK's dependencies are not all resolved: {}", StatusName(status)));
    });
}

} // namespace

void AnalyticsBackend::Initialize()
{
    BackendState& state = State();
    if (state.initialized)
        return;
    state.initialized = true;
    if (!state.sdk)
        state.sdk = CreatePlatformAnalyticsSdk({DataFolder(), [](std::function<void()> action) {
            MainThread::Run(std::move(action));
        }});
    const AnalyticsApp* app = &state.sdk->DefaultApp();
    const int generation = state.generation.load();
    state.sdk->CheckAndFixDependencies([generation, app](AnalyticsDependencyStatus status) {
        OnDependenciesChecked(generation, app, status);
    });
}

bool AnalyticsBackend::Ready() { return State().ready.load(); }
bool AnalyticsBackend::Error() { return State().error.load(); }
const AnalyticsApp* AnalyticsBackend::App() { return State().app.load(); }
AnalyticsSdk* AnalyticsBackend::Sdk() { return State().initialized ? State().sdk.get() : nullptr; }

void AnalyticsBackend::SetDataFolder(std::filesystem::path folder) { State().dataFolder = std::move(folder); }

void AnalyticsBackend::SetSdk(std::unique_ptr<AnalyticsSdk> sdk) { State().sdk = std::move(sdk); }

void AnalyticsBackend::Reset()
{
    BackendState& state = State();
    state.generation.fetch_add(1);
    state.sdk.reset(); // waits for the SDK's threads
    state.initialized = false;
    state.dataFolder.reset();
    state.reported.store(false);
    state.ready.store(false);
    state.error.store(false);
    state.app.store(nullptr);
}

} // namespace klondike
