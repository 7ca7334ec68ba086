#include "engine/script/ScriptPlayer.h"

#include "engine/app/Application.h"
#include "engine/base/DateTime.h"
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
#include <variant>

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

// Reads the next line of input into line, keeping at most limit bytes of it and passing over the rest, so
// that a line of any length holds no more memory than that. False at the end of the input.
bool ReadLine(std::istream& input, std::string& line, size_t limit)
{
    line.clear();
    std::streambuf& buffer = *input.rdbuf();
    using Traits = std::streambuf::traits_type;
    bool any = false;
    for (Traits::int_type c = buffer.sbumpc(); c != Traits::eof(); c = buffer.sbumpc()) {
        if (c == '\n')
            return true;
        any = true;
        if (line.size() < limit)
            line.push_back(Traits::to_char_type(c));
    }
    input.setstate(std::ios::eofbit);
    return any;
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
        throw ScriptError(fmt::format("the dump cannot be written to {}", ScriptQuote(path)));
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
    // One byte past the longest line lets Parse tell a line that is too long.
    while (ReadLine(*input, line, ScriptCommand::MaxLineLength + 1)) {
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
        Fail(reading || !current ? error.what() : fmt::format("{}: {}", current->Where(), error.what()), application);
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
    // One step makes every move, one a frame, working out each point as it goes.
    steps.push_back({[from, to, moves, made = 0](Application& app) mutable {
        const Vec2 previous = from + (to - from) * (static_cast<float>(made) / static_cast<float>(moves));
        ++made;
        const Vec2 point = from + (to - from) * (static_cast<float>(made) / static_cast<float>(moves));
        PushMouseMotion(app, point, previous);
        return made < moves ? Step::Result::Continue : Step::Result::Last;
    }});
    steps.push_back({[to](Application& app) {
        PushMouseButton(app, SDL_MOUSEBUTTONUP, to);
        return Step::Result::Last;
    }});
}

void ScriptPlayer::Start(const ScriptCommand& command, Application& application)
{
    std::visit([&](const auto& action) { Start(action, application); }, command.action);
}

ScriptGameBridge& ScriptPlayer::Bridge() const
{
    ScriptGameBridge* bridge = ScriptGameBridge::Registered();
    if (!bridge)
        throw ScriptError(
            fmt::format("{} needs the game's answers, and no game has registered a ScriptGameBridge", current->Verb()));
    return *bridge;
}

void ScriptPlayer::Start(const ScriptCommand::Frames& frames, Application&)
{
    if (frames.count <= 0)
        return;
    steps.push_back({[left = frames.count](Application&) mutable {
        return --left > 0 ? Step::Result::Continue : Step::Result::Last;
    }});
}

void ScriptPlayer::Start(const ScriptCommand::Seconds& wait, Application&)
{
    if (wait.seconds <= 0)
        return;
    // Game time when this frame began: the clock has already advanced it.
    const double start = Time::TimeSinceStart() - Time::DeltaTime();
    const double seconds = wait.seconds;
    steps.push_back({[start, seconds](Application&) {
        const double elapsed = Time::TimeSinceStart() - start;
        return elapsed + 1e-6 >= seconds ? Step::Result::Last : Step::Result::Continue;
    }});
}

void ScriptPlayer::Start(const ScriptCommand::Tap& tap, Application&)
{
    QueueTap(tap.at);
}

void ScriptPlayer::Start(const ScriptCommand::Drag& drag, Application&)
{
    QueueDrag(drag.from, drag.to, drag.steps);
}

void ScriptPlayer::Start(const ScriptCommand::TapCard& tap, Application&)
{
    QueueTap(ScriptTargets::CheckedPress(Bridge().CardTarget(tap.card), "the card " + tap.card));
}

void ScriptPlayer::Start(const ScriptCommand::DragCard& drag, Application&)
{
    ScriptGameBridge& bridge = Bridge();
    const Vec2 from = ScriptTargets::CheckedPress(bridge.CardTarget(drag.card), "the card " + drag.card);
    const Vec2 to = ScriptTargets::ToWindowPixels(bridge.PileTarget(drag.pile).screen);
    QueueDrag(from, to, ScriptCommand::DefaultDragSteps);
}

void ScriptPlayer::Start(const ScriptCommand::TapPile& tap, Application&)
{
    QueueTap(ScriptTargets::CheckedPress(Bridge().PileTarget(tap.pile), "the pile " + tap.pile));
}

void ScriptPlayer::Start(const ScriptCommand::Idle&, Application&)
{
    ScriptGameBridge* bridge = &Bridge();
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
}

void ScriptPlayer::Start(const ScriptCommand::Press& press, Application&)
{
    QueueTap(ScriptTargets::ButtonPress(press.object));
}

void ScriptPlayer::Start(const ScriptCommand::KeyBack&, Application&)
{
    steps.push_back({[](Application&) {
        PushBackKey(SDL_KEYDOWN);
        return Step::Result::Last;
    }});
    steps.push_back({[](Application&) {
        PushBackKey(SDL_KEYUP);
        return Step::Result::Last;
    }});
}

void ScriptPlayer::Start(const ScriptCommand::Focus& focus, Application&)
{
    steps.push_back({[gained = focus.gained](Application& app) {
        PushFocus(app, gained);
        return Step::Result::Last;
    }});
}

void ScriptPlayer::Start(const ScriptCommand::Resize& resize, Application& application)
{
    // W and H are pixels, like the script's coordinates; the window is sized in points.
    const float perPoint = Screen::PixelsPerPoint();
    application.GetWindow().SetSize(static_cast<int>(std::lround(static_cast<float>(resize.width) / perPoint)),
        static_cast<int>(std::lround(static_cast<float>(resize.height) / perPoint)));
}

void ScriptPlayer::Start(const ScriptCommand::Rotate&, Application& application)
{
    if (!Bridge().CanRotate()) {
        Log::Info("rotate: the permitted orientations keep the screen as it is");
        return;
    }
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(application.GetWindow().Handle(), &width, &height);
    application.GetWindow().SetSize(height, width);
}

void ScriptPlayer::Start(const ScriptCommand::Screenshot& screenshot, Application& application)
{
    if (!application.SaveScreenshot(screenshot.path))
        throw ScriptError(fmt::format("the screenshot cannot be written to {}", ScriptQuote(screenshot.path)));
}

void ScriptPlayer::Start(const ScriptCommand::Dump& dump, Application&)
{
    WriteDump(dump.path, DumpCompact(Bridge().Dump()));
}

void ScriptPlayer::Start(const ScriptCommand::MoveClock& move, Application&)
{
    // As a phone's clock after the player changed the date, or after the app slept: the game sees the new
    // time when it next reads the clock. A set clock then runs on with game time.
    if (move.localTime)
        Clock::SetReading(Clock::ToUtc(move.localTime->WithKind(DateTimeKind::Local)));
    else
        Clock::Advance(move.minutes * DateTime::MillisecondsPerMinute);
    Log::Info(fmt::format("clock: now {}", Clock::LocalNow().ToString()));
}

void ScriptPlayer::Start(const ScriptCommand::Quit&, Application& application)
{
    finished = true;
    application.Quit(0);
}

} // namespace engine
