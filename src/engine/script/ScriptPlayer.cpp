#include "engine/script/ScriptPlayer.h"

#include "engine/app/Application.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/script/ScriptGameBridge.h"
#include "engine/script/ScriptTargets.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>

namespace engine {
namespace {

// The input of "-": standard input, read as the script goes, never closed by us.
class StandardInput : public std::istream {
public:
    StandardInput() : std::istream(std::cin.rdbuf()) {}
};

void Push(SDL_Event& event)
{
    event.common.timestamp = SDL_GetTicks();
    if (SDL_PushEvent(&event) < 0)
        throw ScriptError(fmt::format("SDL did not take the event: {}", SDL_GetError()));
}

// Window pixels (origin top-left) as SDL's window coordinates (points).
SDL_Point WindowPoint(Vec2 windowPixels)
{
    const float perPoint = Screen::PixelsPerPoint();
    return {static_cast<int>(std::lround(windowPixels.x / perPoint)), static_cast<int>(std::lround(windowPixels.y / perPoint))};
}

void PushMouseButton(Application& app, Uint32 type, Vec2 windowPixels)
{
    const SDL_Point p = WindowPoint(windowPixels);
    SDL_Event event{};
    event.button.type = type;
    event.button.windowID = app.GetWindow().Id();
    event.button.which = ScriptPlayer::MouseId;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = p.x;
    event.button.y = p.y;
    Push(event);
}

void PushMouseMotion(Application& app, Vec2 windowPixels, Vec2 previousPixels)
{
    const SDL_Point p = WindowPoint(windowPixels);
    const SDL_Point before = WindowPoint(previousPixels);
    SDL_Event event{};
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.windowID = app.GetWindow().Id();
    event.motion.which = ScriptPlayer::MouseId;
    event.motion.state = SDL_BUTTON_LMASK;
    event.motion.x = p.x;
    event.motion.y = p.y;
    event.motion.xrel = p.x - before.x;
    event.motion.yrel = p.y - before.y;
    Push(event);
}

void PushBackKey(Uint32 type)
{
    SDL_Event event{};
    event.key.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    event.key.keysym.sym = SDLK_AC_BACK;
    Push(event);
}

void PushFocus(Application& app, bool gained)
{
    SDL_Event event{};
    event.window.type = SDL_WINDOWEVENT;
    event.window.windowID = app.GetWindow().Id();
    event.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    Push(event);
}

ScriptGameBridge& Bridge(const ScriptCommand& command)
{
    ScriptGameBridge* bridge = ScriptGameBridge::Registered();
    if (!bridge)
        throw ScriptError(fmt::format("{} needs the game's answers, and no game has registered a ScriptGameBridge",
            command.text.substr(0, command.text.find(' '))));
    return *bridge;
}

void WriteDump(const std::string& path, const std::string& line)
{
    if (path == "-") {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
        return;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << line << '\n';
    out.close();
    if (!out)
        throw ScriptError(fmt::format("the dump cannot be written to '{}'", path));
}

} // namespace

ScriptPlayer::ScriptPlayer(std::unique_ptr<std::istream> scriptInput, std::string scriptName)
    : input(std::move(scriptInput)), name(std::move(scriptName))
{
}

void ScriptPlayer::Install(Application& application)
{
    const std::optional<std::string>& script = application.Options().script;
    if (!script)
        return;
    std::unique_ptr<std::istream> input;
    if (*script == "-") {
        input = std::make_unique<StandardInput>();
    } else {
        auto file = std::make_unique<std::ifstream>(*script);
        if (!*file) {
            Log::Error(fmt::format("script {}: the file cannot be read", *script));
            application.Quit(FailureExitCode);
            return;
        }
        input = std::move(file);
    }
    auto player = std::make_shared<ScriptPlayer>(std::move(input), *script == "-" ? "stdin" : *script);
    Input::SetExclusiveMouse(MouseId);
    application.SetFrameDriver([player](Application& app) { player->RunFrame(app); });
}

std::optional<ScriptCommand> ScriptPlayer::ReadCommand()
{
    std::string line;
    while (std::getline(*input, line)) {
        ++lineNumber;
        if (std::optional<ScriptCommand> command = ScriptCommand::Parse(line, lineNumber))
            return command;
    }
    return std::nullopt;
}

void ScriptPlayer::RunFrame(Application& application)
{
    if (finished)
        return;
    bool reading = false;
    try {
        while (!finished && !application.IsQuitting()) {
            if (!steps.empty()) {
                const Step::Result result = steps.front().run(application);
                if (result == Step::Result::Continue)
                    return;
                steps.pop_front();
                if (result == Step::Result::Last)
                    return;
                continue;
            }
            reading = true;
            current = ReadCommand();
            reading = false;
            if (!current) {
                finished = true;
                application.Quit(0);
                return;
            }
            Start(*current, application);
        }
    } catch (const std::exception& error) {
        Fail(reading || !current ? error.what() : fmt::format("line {} '{}': {}", current->line, current->text, error.what()),
            application);
    }
}

void ScriptPlayer::Fail(const std::string& problem, Application& application)
{
    Log::Error(fmt::format("script {}: {}", name, problem));
    steps.clear();
    finished = true;
    application.Quit(FailureExitCode);
}

void ScriptPlayer::QueueTap(Vec2 windowPixels)
{
    steps.push_back({[windowPixels](Application& app) {
        PushMouseMotion(app, windowPixels, windowPixels);
        PushMouseButton(app, SDL_MOUSEBUTTONDOWN, windowPixels);
        return Step::Result::Last;
    }});
    steps.push_back({[windowPixels](Application& app) {
        PushMouseButton(app, SDL_MOUSEBUTTONUP, windowPixels);
        return Step::Result::Last;
    }});
}

void ScriptPlayer::QueueDrag(Vec2 from, Vec2 to, int moves)
{
    steps.push_back({[from](Application& app) {
        PushMouseMotion(app, from, from);
        PushMouseButton(app, SDL_MOUSEBUTTONDOWN, from);
        return Step::Result::Last;
    }});
    for (int i = 1; i <= moves; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        const float s = static_cast<float>(i - 1) / static_cast<float>(moves);
        const Vec2 point = from + (to - from) * t;
        const Vec2 previous = from + (to - from) * s;
        steps.push_back({[point, previous](Application& app) {
            PushMouseMotion(app, point, previous);
            return Step::Result::Last;
        }});
    }
    steps.push_back({[to](Application& app) {
        PushMouseButton(app, SDL_MOUSEBUTTONUP, to);
        return Step::Result::Last;
    }});
}

void ScriptPlayer::Start(const ScriptCommand& command, Application& application)
{
    using Kind = ScriptCommand::Kind;
    switch (command.kind) {
    case Kind::Frames:
        if (command.count > 0) {
            auto left = std::make_shared<int>(command.count);
            steps.push_back({[left](Application&) { return --*left > 0 ? Step::Result::Continue : Step::Result::Last; }});
        }
        break;
    case Kind::Seconds:
        if (command.seconds > 0) {
            // Game time when this frame began: the clock has already advanced it.
            const double start = Time::TimeSinceStart() - Time::DeltaTime();
            const double seconds = command.seconds;
            steps.push_back({[start, seconds](Application&) {
                const double elapsed = Time::TimeSinceStart() - start;
                return elapsed + 1e-6 >= seconds ? Step::Result::Last : Step::Result::Continue;
            }});
        }
        break;
    case Kind::Tap:
        QueueTap(command.from);
        break;
    case Kind::Drag:
        QueueDrag(command.from, command.to, command.count);
        break;
    case Kind::TapCard: {
        const ScriptGameBridge::Target target = Bridge(command).CardTarget(command.name);
        QueueTap(ScriptTargets::CheckedPress(target, "the card " + command.name));
        break;
    }
    case Kind::DragCard: {
        ScriptGameBridge& bridge = Bridge(command);
        const Vec2 from = ScriptTargets::CheckedPress(bridge.CardTarget(command.name), "the card " + command.name);
        const Vec2 to = ScriptTargets::ToWindowPixels(bridge.PileTarget(command.pile).screen);
        QueueDrag(from, to, ScriptCommand::DefaultDragSteps);
        break;
    }
    case Kind::TapPile:
        QueueTap(ScriptTargets::CheckedPress(Bridge(command).PileTarget(command.name), "the pile " + command.name));
        break;
    case Kind::Idle: {
        ScriptGameBridge* bridge = &Bridge(command);
        const double start = Time::TimeSinceStart() - Time::DeltaTime();
        steps.push_back({[bridge, start](Application&) {
            if (ScriptGameBridge::Registered() != bridge)
                throw ScriptError("the game's ScriptGameBridge went away while waiting");
            if (bridge->IsIdle())
                return Step::Result::Done;
            if (Time::TimeSinceStart() - start > IdleLimitSeconds)
                throw ScriptError(fmt::format("the table is still busy after {} seconds of game time", IdleLimitSeconds));
            return Step::Result::Continue;
        }});
        break;
    }
    case Kind::Press:
        QueueTap(ScriptTargets::ButtonPress(command.name));
        break;
    case Kind::KeyBack:
        steps.push_back({[](Application&) {
            PushBackKey(SDL_KEYDOWN);
            return Step::Result::Last;
        }});
        steps.push_back({[](Application&) {
            PushBackKey(SDL_KEYUP);
            return Step::Result::Last;
        }});
        break;
    case Kind::FocusLost:
    case Kind::FocusGained: {
        const bool gained = command.kind == Kind::FocusGained;
        steps.push_back({[gained](Application& app) {
            PushFocus(app, gained);
            return Step::Result::Last;
        }});
        break;
    }
    case Kind::Resize: {
        // W and H are pixels, like the script's coordinates; the window is sized in points.
        const float perPoint = Screen::PixelsPerPoint();
        application.GetWindow().SetSize(static_cast<int>(std::lround(static_cast<float>(command.width) / perPoint)),
            static_cast<int>(std::lround(static_cast<float>(command.height) / perPoint)));
        break;
    }
    case Kind::Rotate: {
        if (!Bridge(command).CanRotate()) {
            Log::Info("rotate: the permitted orientations keep the screen as it is");
            break;
        }
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(application.GetWindow().Handle(), &width, &height);
        application.GetWindow().SetSize(height, width);
        break;
    }
    case Kind::Screenshot:
        if (!application.SaveScreenshot(command.path))
            throw ScriptError(fmt::format("the screenshot cannot be written to '{}'", command.path));
        break;
    case Kind::Dump:
        WriteDump(command.path, DumpCompact(Bridge(command).Dump()));
        break;
    case Kind::Quit:
        finished = true;
        application.Quit(0);
        break;
    }
}

} // namespace engine
