#pragma once

#include "engine/script/ScriptCommand.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Application;
class ScriptGameBridge;

// Scripted play (--script FILE|-): one command per line, read from a file or, with "-", from standard input
// line by line as the script goes, so another program can drive the game and read the answers of dump -.
// It runs as the application's frame driver, at the start of each frame before input is delivered; the
// pointer and key commands push real SDL events, which the frame then delivers like any other.
//
//   frames N / seconds S     run N frames / frames until S seconds of game time have passed
//   tap X Y                  a press in one frame, its release in the next (window pixels, origin top-left)
//   drag X1 Y1 X2 Y2 [STEPS] a press, one move a frame (STEPS, 10 by default), a release
//   tap-card C, drag-card C P, tap-pile P, idle, dump PATH|-, rotate
//                            asked of the game's ScriptGameBridge
//   press NAME               a tap at the centre of the UI button of that object name
//   key back                 the back key goes down in one frame and up in the next
//   focus lost|gained        the app loses or gains focus
//   resize W H               a new window size in pixels
//   screenshot PATH          the current frame as PNG
//   quit                     an orderly end; the end of the script is one too
//
// Commands never wait for animations on their own. Counts, durations and lengths are bounded (the Max...
// of ScriptCommand); a line is read no further than ScriptCommand::MaxLineLength, so one of any length costs
// no more memory than that. A command that cannot be carried out writes "script NAME: line N 'COMMAND':
// PROBLEM" to standard error (a long line quoted by its start) and ends the run with FailureExitCode.
class ScriptPlayer {
public:
    static constexpr int FailureExitCode = 3;
    // The mouse id of the pointer events the script pushes.
    static constexpr uint32_t MouseId = 0x5C121;
    // The longest idle waits, in seconds of game time.
    static constexpr double IdleLimitSeconds = 10;

    // Plays the lines of input; name is the script's name for messages.
    ScriptPlayer(std::unique_ptr<std::istream> input, std::string name);
    ScriptPlayer(const ScriptPlayer&) = delete;
    ScriptPlayer& operator=(const ScriptPlayer&) = delete;

    // When the application's options name a script, plays it as the frame driver (and lets only the
    // script's pointer events through). A script file that cannot be opened ends the run.
    static void Install(Application& application);

    // One frame's share of the script.
    void RunFrame(Application& application);
    bool Finished() const { return finished; }

private:
    // What the current command still has to do: one step a frame.
    struct Step {
        enum class Result {
            Continue, // this frame is the step's; more steps follow
            Last,     // this frame is the step's, and the command is done
            Done,     // the command is done without this frame: read the next one now
        };
        std::function<Result(Application&)> run;
    };

    std::optional<ScriptCommand> ReadCommand();
    // Starts the command: does what takes no frame at once and queues the steps of the rest.
    void Start(const ScriptCommand& command, Application& application);
    void Start(const ScriptCommand::Frames& frames, Application& application);
    void Start(const ScriptCommand::Seconds& wait, Application& application);
    void Start(const ScriptCommand::Tap& tap, Application& application);
    void Start(const ScriptCommand::Drag& drag, Application& application);
    void Start(const ScriptCommand::TapCard& tap, Application& application);
    void Start(const ScriptCommand::DragCard& drag, Application& application);
    void Start(const ScriptCommand::Idle& idle, Application& application);
    void Start(const ScriptCommand::TapPile& tap, Application& application);
    void Start(const ScriptCommand::Press& press, Application& application);
    void Start(const ScriptCommand::KeyBack& key, Application& application);
    void Start(const ScriptCommand::Focus& focus, Application& application);
    void Start(const ScriptCommand::Resize& resize, Application& application);
    void Start(const ScriptCommand::Rotate& rotate, Application& application);
    void Start(const ScriptCommand::Screenshot& screenshot, Application& application);
    void Start(const ScriptCommand::Dump& dump, Application& application);
    void Start(const ScriptCommand::MoveClock& move, Application& application);
    void Start(const ScriptCommand::Quit& quit, Application& application);
    // The game's bridge for the current command; throws when no game has registered one.
    ScriptGameBridge& Bridge() const;
    void QueueTap(Vec2 windowPixels);
    void QueueDrag(Vec2 from, Vec2 to, int steps);
    void Fail(const std::string& problem, Application& application);

    std::unique_ptr<std::istream> input;
    std::string name;
    int lineNumber = 0;
    std::optional<ScriptCommand> current;
    std::deque<Step> steps;
    bool finished = false;
};

} // namespace engine
