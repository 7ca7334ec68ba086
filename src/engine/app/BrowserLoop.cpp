// The frame loop in a browser: the page cannot be held inside a loop of our own, so the browser calls one
// frame per display refresh (requestAnimationFrame) and main returns at once. The application lives as
// long as the page, or until the game quits.
#if defined(__EMSCRIPTEN__)
#include "engine/app/Application.h"

#include "engine/base/Log.h"

#include <emscripten.h>

#include <exception>
#include <memory>

namespace engine {
namespace {

std::unique_ptr<Application>& RunningApplication()
{
    static std::unique_ptr<Application> application;
    return application;
}

// Tells the page the game has ended (it shows the exit code in place of the canvas).
EM_JS(void, ReportExit, (int exitCode), {
    if (Module.onGameExit)
        Module.onGameExit(exitCode);
});

void RunBrowserFrame(void*)
{
    Application& application = *RunningApplication();
    int exitCode = 0;
    try {
        if (application.RunFrame())
            return;
        exitCode = application.Finish();
    } catch (const std::exception& error) {
        Log::Error(error.what());
        exitCode = 1;
    }
    emscripten_cancel_main_loop();
    RunningApplication().reset();
    ReportExit(exitCode);
}

} // namespace

int RunInBrowser(AppOptions options, Application::Config config)
{
    RunningApplication() = std::make_unique<Application>(std::move(options), std::move(config));
    if (!RunningApplication()->Start()) {
        RunningApplication().reset();
        ReportExit(2);
        return 2;
    }
    // Zero frames a second: the browser's own pace, one frame per display refresh.
    emscripten_set_main_loop_arg(&RunBrowserFrame, nullptr, 0, false);
    return 0;
}

} // namespace engine
#endif
