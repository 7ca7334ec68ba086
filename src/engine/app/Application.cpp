#include "engine/app/Application.h"

#include "engine/base/DateTime.h"
#include "engine/base/LastingStorage.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/SettingsStore.h"
#include "engine/core/AppServices.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/FramePace.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SystemInfo.h"
#include "engine/core/Routine.h"
#include "engine/render/ScreenOrientation.h"
#include "engine/core/Time.h"
#include "engine/render/ImageLoader.h"
#include "engine/render/Renderer2D.h"

#include <fmt/format.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace engine {
namespace {

// The date-time clock of --tz and --now: a zone of the system's data, a start time that then runs on with
// game time (FrameLoop moves it).
void StartDateTimeClock(const AppOptions& options)
{
    if (options.timeZone && !Clock::UseZone(*options.timeZone))
        throw std::invalid_argument(fmt::format("--tz: '{}' is no zone of the system's time-zone data", *options.timeZone));
    if (!options.now)
        return;
    const WallClockTime& now = *options.now;
    if (now.utcOffsetMinutes) {
        const DateTime utc = now.time.AddMinutes(-*now.utcOffsetMinutes).WithKind(DateTimeKind::Utc);
        Clock::SetFixed(utc, now.utcOffsetMinutes);
    } else {
        Clock::SetFixed(Clock::ToUtc(now.time.WithKind(DateTimeKind::Local)), std::nullopt);
    }
    Log::Info(fmt::format("Date-time clock from {}", Clock::LocalNow().ToString()));
}

Application*& CurrentApplication()
{
    static Application* application = nullptr;
    return application;
}

std::filesystem::path ResolveDataFolder(const AppOptions& options, const Application::Config& config)
{
    if (options.dataDir) {
        std::error_code error;
        std::filesystem::create_directories(*options.dataDir, error);
        if (error)
            throw std::runtime_error(fmt::format("The data folder '{}' cannot be created: {}", options.dataDir->string(),
                error.message()));
        return *options.dataDir;
    }
    if (config.prefApplication.empty())
        return {};
    if (std::filesystem::path browser = LastingStorage::BrowserDataFolder(); !browser.empty())
        return browser;
    char* path = SDL_GetPrefPath(config.prefOrganization.c_str(), config.prefApplication.c_str());
    if (!path) {
        Log::Error(fmt::format("No folder for the stored data ({}); it is kept in memory", SDL_GetError()));
        return {};
    }
    std::filesystem::path folder = path;
    SDL_free(path);
    return folder;
}

// --resources, else the first "resources" folder beside the program or one or two folders up (the build
// tree keeps the program in build/src and the assembled resources in build/resources).
std::optional<std::filesystem::path> ResolveResourcesFolder(const AppOptions& options)
{
    if (options.resourcesDir)
        return options.resourcesDir;
    char* base = SDL_GetBasePath();
    if (!base)
        return std::nullopt;
    std::filesystem::path folder = std::filesystem::path(base).lexically_normal();
    SDL_free(base);
    if (!folder.has_filename())
        folder = folder.parent_path(); // the base path ends with a separator
    for (int up = 0; up < 3; ++up) {
        std::error_code error;
        if (std::filesystem::is_directory(folder / "resources", error))
            return folder / "resources";
        folder = folder.parent_path();
    }
    return std::nullopt;
}

} // namespace

Application::Application(AppOptions appOptions, Config appConfig)
    : options(std::move(appOptions)), config(std::move(appConfig))
{
    if (CurrentApplication())
        throw std::logic_error("Only one Application can run at a time");
    StartDateTimeClock(options);
    if (options.headless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    // Every hint the game sets while it runs is added here, before SDL starts a thread of its own (see
    // ScreenOrientation::DeclareHint). Android sends the back key to the app only when asked to.
    ScreenOrientation::DeclareHint();
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
        throw std::runtime_error(fmt::format("SDL could not start: {}", SDL_GetError()));

    Time::SetFixedDeltaTime(options.fixedDeltaTime);
    if (options.seed)
        Random::Seed(*options.seed);
    AppServices::SetDevelopmentBuild(options.dev);
    SystemInfo::SetLanguageOverride(options.language);
    if (const auto resources = ResolveResourcesFolder(options))
        Resources::SetRoot(*resources);
    Log::Info(fmt::format("Resources from {}", Resources::Root().string()));
    ImageLoader::RegisterResourceLoaders();
    dataFolder = ResolveDataFolder(options, config);
    if (!dataFolder.empty())
        SettingsStore::OpenMain(dataFolder);

    try {
        window = std::make_unique<Window>(Window::Settings{config.title, options.width, options.height, options.headless});
        CurrentApplication() = this;
        if (config.setup)
            config.setup(*this);
    } catch (...) {
        // No destructor runs for an object whose constructor failed: undo what was done here.
        CurrentApplication() = nullptr;
        window.reset();
        SDL_Quit();
        throw;
    }
}

Application::~Application()
{
    window.reset();
    if (CurrentApplication() == this)
        CurrentApplication() = nullptr;
    SDL_Quit();
}

Application* Application::Current()
{
    return CurrentApplication();
}

int Application::AddEventHandler(EventHandler handler)
{
    handlers.emplace_back(nextHandlerId, std::move(handler));
    return nextHandlerId++;
}

void Application::RemoveEventHandler(int id)
{
    std::erase_if(handlers, [id](const auto& entry) { return entry.first == id; });
}

void Application::SetFrameDriver(FrameDriver frameDriver)
{
    driver = std::move(frameDriver);
}

void Application::Quit(int code)
{
    if (!quitting)
        exitCode = code;
    quitting = true;
}

bool Application::SaveScreenshot(const std::filesystem::path& path)
{
    Renderer2D::DrawNow(window->Device());
    const bool saved = window->Device().SavePng(path);
    // What the device holds now was never presented; the next frame draws afresh.
    Renderer2D::RequestRedraw();
    return saved;
}

int Application::Run()
{
    if (!Start())
        return 2;
    const bool backToBack = options.headless && options.fixedDeltaTime > 0;
    while (RunFrame()) {
        if (!backToBack || Time::IsRealTimeHeld())
            WaitForNextFrame();
    }
    return Finish();
}

bool Application::Start()
{
    const std::string firstScene = options.scene.value_or(config.defaultScene);
    if (!SceneManager::IsRegistered(firstScene)) {
        Log::Error(fmt::format("There is no scene named '{}'", firstScene));
        return false;
    }
    // The first scene is built before the first frame, so that frame already starts and updates it.
    SceneManager::LoadScene(firstScene);
    Lifecycle::EndFrame();
    previousFrameStart = SDL_GetPerformanceCounter();
    nextFrameDue = previousFrameStart;
    return true;
}

bool Application::RunFrame()
{
    if (StopRequested())
        return false;
    const uint64_t now = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    FrameLoop::BeginFrame(static_cast<float>(static_cast<double>(now - previousFrameStart) / frequency));
    previousFrameStart = now;

    if (driver)
        driver(*this);
    if (StopRequested())
        return false;
    DeliverEvents();
    if (StopRequested())
        return false;
    FrameLoop::Update();
    // Headless, no one sees a frame until a screenshot is taken; it is built and compared all the same.
    Renderer2D::RenderFrame(window->Device(),
        window->IsHeadless() ? Renderer2D::Output::CompareOnly : Renderer2D::Output::Present);
    FrameLoop::FinishFrame();
    restingFrames = MovedThisFrame() ? 0 : restingFrames + 1;
    return options.frames <= 0 || ++framesRun < options.frames;
}

int Application::Finish()
{
    if (options.screenshot && !SaveScreenshot(*options.screenshot) && exitCode == 0)
        exitCode = 1;
    SceneManager::Shutdown();
    SettingsStore::Main().WaitForBackgroundWrites();
    SettingsStore::Main().WriteIfChanged();
    AppServices::ResetQuit();
    return exitCode;
}

bool Application::StopRequested()
{
    if (AppServices::IsQuitRequested())
        Quit(0);
    return quitting;
}

void Application::DeliverEvents()
{
    std::vector<SDL_Event> events = std::move(pendingEvents);
    pendingEvents.clear();
    SDL_Event event;
    while (SDL_PollEvent(&event))
        events.push_back(event);
    for (const SDL_Event& e : events) {
        HandleOwnEvent(e);
        // A handler may add or remove handlers; call those present now and still present at their turn.
        std::vector<int> ids;
        for (const auto& entry : handlers)
            ids.push_back(entry.first);
        for (int id : ids) {
            auto it = std::find_if(handlers.begin(), handlers.end(), [id](const auto& h) { return h.first == id; });
            if (it == handlers.end())
                continue;
            const EventHandler handler = it->second;
            handler(e);
        }
    }
}

void Application::HandleOwnEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        Quit(0);
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            window->UpdateScreen();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
            Renderer2D::RequestRedraw();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            Lifecycle::BroadcastFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Lifecycle::BroadcastFocus(false);
            break;
        default:
            break;
        }
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        Log::Error("The render device lost its drawing targets; the frame is drawn again");
        Renderer2D::RequestRedraw();
        break;
    default:
        break;
    }
}

// Motion that wants the full frame rate: a tween or routine other than an ambient one, or a changed
// picture while no ambient motion runs (with one, the picture changes by itself at its own pace).
bool Application::MovedThisFrame()
{
    const bool changed = Renderer2D::LastFrameChanged() && FramePace::AmbientRate() == 0;
    return changed || FramePace::ForegroundTweenCount() > 0 || Routines::RunningCount() > 0;
}

// A table at rest changes only its clock label once a second; after a few frames without change or motion
// the loop runs at the slowest step the frame clock allows, or at the pace ambient motion asks for
// (FramePace), and any event ends the wait at once.
constexpr int RestingFramesBeforeSlowing = 3;

void Application::WaitForNextFrame()
{
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    const bool resting = !window->IsHeadless() && restingFrames >= RestingFramesBeforeSlowing;
    const int target = Time::TargetFrameRate();
    const int ambient = std::min(FramePace::AmbientRate(), target);
    const uint64_t period = !resting  ? frequency / static_cast<uint64_t>(target)
                            : ambient ? frequency / static_cast<uint64_t>(ambient)
                                      : static_cast<uint64_t>(frequency * Time::MaxDeltaTime);
    nextFrameDue += period;
    uint64_t now = SDL_GetPerformanceCounter();
    if (now > nextFrameDue + period)
        nextFrameDue = now; // fell behind by more than a frame: start the schedule anew, no catching up

    while (now < nextFrameDue) {
        // Rounded up: a frame may start up to a millisecond late, never early, and the loop never spins.
        const auto milliseconds = static_cast<int>(((nextFrameDue - now) * 1000 + frequency - 1) / frequency);
        if (window->IsHeadless()) {
            SDL_Delay(static_cast<Uint32>(milliseconds));
        } else {
            SDL_Event event;
            if (SDL_WaitEventTimeout(&event, milliseconds)) {
                pendingEvents.push_back(event); // keep it for the next frame's input phase
                if (resting) {
                    nextFrameDue = SDL_GetPerformanceCounter(); // a touch on a resting table is served now
                    restingFrames = 0;
                    return;
                }
            }
        }
        now = SDL_GetPerformanceCounter();
    }
}

namespace {

// The C library's allocator, set for a game that holds a few large pictures and runs a few threads:
// glibc gives every thread that allocates an arena of its own, whose touched pages stay resident, and
// after the first large block is freed it serves large blocks from the heap, where freed ones need not go
// back to the system. Measured headless at 1080 x 1920 after the first deal: 62.5 MB resident as glibc
// starts, 56.8 MB with one arena and large blocks (the card pictures packed into the atlas) mapped on
// their own; no frame got slower.
void TuneAllocator()
{
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

} // namespace

int RunApplication(int argc, char** argv, Application::Config config)
{
    TuneAllocator();
    const std::string program = argc > 0 ? argv[0] : "klondike";
    AppOptions options;
    try {
        options = AppOptions::Parse(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "%s\n%s", error.what(), AppOptions::Usage(program).c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(AppOptions::Usage(program).c_str(), stdout);
        return 0;
    }
    try {
#if defined(__EMSCRIPTEN__)
        return RunInBrowser(std::move(options), std::move(config));
#else
        Application application(std::move(options), std::move(config));
        return application.Run();
#endif
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return 1;
    }
}

} // namespace engine
