#pragma once

#include "engine/app/AppOptions.h"
#include "engine/render/Window.h"

#include <SDL2/SDL.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The window, the frame loop and the seams the rest of the game plugs into. Each frame, in order:
//   1. the clock advances (FrameLoop::BeginFrame)
//   2. the frame driver runs (scripted play: it may push SDL events, resize, take screenshots, quit)
//   3. input: every pending SDL event goes to the application (quit, resize, expose, focus), then to each
//      event handler in the order they were added
//   4. components, routines, tweens, destruction, scene switch (FrameLoop::Update)
//   5. drawing, only when the picture changed (Renderer2D; screen overlays such as UI canvases draw there);
//      headless, the frame is built and compared but only drawn for a screenshot
//   6. store writes (FrameLoop::FinishFrame)
// In a window it then sleeps until the next frame is due at the target frame rate (waiting on SDL's event
// queue, never spinning); headless with a fixed step, frames run back to back, except while the game
// waits for work that runs in real time (Time::IsRealTimeHeld): they then keep the target frame rate.
class Application {
public:
    struct Config {
        std::string title = "Klondike";
        std::string defaultScene;          // the first scene unless --scene names another
        std::string prefOrganization;      // with prefApplication: SDL's preference folder is the data
        std::string prefApplication;       // folder unless --data-dir; both empty: data kept in memory
        // Runs once the window is open, before the first scene loads: register scenes, event handlers,
        // overlays and the frame driver here.
        std::function<void(Application&)> setup;
    };
    using EventHandler = std::function<void(const SDL_Event&)>;
    using FrameDriver = std::function<void(Application&)>;

    // Applies the options (clock, seed, data folder and store, resources folder, language, development
    // flag) and opens the window; throws std::runtime_error when that fails.
    Application(AppOptions options, Config config);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The running application, or nullptr.
    static Application* Current();

    // Loads the first scene and runs frames until Quit, the window closes or --frames is reached; then
    // writes the --screenshot, destroys the scenes (their destruction hooks run) and writes the store.
    // Returns the exit code: the one given to Quit, 2 for an unknown first scene, 1 for a failed screenshot.
    int Run();
    // Run's parts, for a host that calls the frames itself (the browser calls one per display refresh):
    // Start loads the first scene (false for an unknown one), RunFrame runs one frame and returns whether
    // another is wanted, Finish does what follows the last frame and returns the exit code.
    bool Start();
    bool RunFrame();
    int Finish();

    // ---- seams
    // Handlers see every SDL event of the input phase. The id removes one.
    int AddEventHandler(EventHandler handler);
    void RemoveEventHandler(int id);
    // Called at the start of every frame, before input is delivered; one driver at a time (empty: none).
    void SetFrameDriver(FrameDriver driver);
    // Ends the loop after the current phase (AppServices::Quit does the same with exit code 0).
    void Quit(int exitCode = 0);
    bool IsQuitting() const { return quitting; }
    // Draws the current state and writes it as PNG now. False (with an error line) when that fails.
    bool SaveScreenshot(const std::filesystem::path& path);

    Window& GetWindow() { return *window; }
    const AppOptions& Options() const { return options; }
    // The folder of the stored data, or empty when data is kept in memory.
    const std::filesystem::path& DataFolder() const { return dataFolder; }

private:
    // Quit was called here or through AppServices::Quit.
    bool StopRequested();
    void DeliverEvents();
    void HandleOwnEvent(const SDL_Event& event);
    void WaitForNextFrame();
    static bool MovedThisFrame();

    AppOptions options;
    Config config;
    std::filesystem::path dataFolder;
    std::unique_ptr<Window> window;
    std::vector<std::pair<int, EventHandler>> handlers;
    int nextHandlerId = 1;
    FrameDriver driver;
    std::vector<SDL_Event> pendingEvents; // arrived while waiting for the next frame
    uint64_t previousFrameStart = 0;      // performance-counter ticks
    uint64_t nextFrameDue = 0;            // performance-counter ticks
    int64_t framesRun = 0;                // counted against --frames
    int restingFrames = 0;                // frames in a row that changed nothing and ran no motion
    bool quitting = false;
    int exitCode = 0;
};

// The whole of a main(): parses the command line (printing the usage for --help or a bad option), runs the
// application and reports a failure to start. Returns the process exit code.
int RunApplication(int argc, char** argv, Application::Config config);

#if defined(__EMSCRIPTEN__)
// The browser's frame loop (BrowserLoop.cpp): opens the application, hands its frames to the browser, one
// per display refresh, and returns at once; the page stays alive with it. Returns 2 for an unknown scene.
int RunInBrowser(AppOptions options, Application::Config config);
#endif

} // namespace engine
