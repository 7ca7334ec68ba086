#pragma once

#include "engine/base/DateTime.h"
#include "engine/core/Math.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// A script command that cannot be read or carried out; the message says which and why.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One line of a play script (see ScriptPlayer): its verb's arguments as one small type per verb. The verbs,
// their usage and their parsers are the table in ScriptCommand.cpp; a new verb is a type here, a row there
// and a ScriptPlayer::Start for it. Coordinates are window pixels, origin top-left.
struct ScriptCommand {
    static constexpr int DefaultDragSteps = 10;

    // The bounds of what a line may ask for. Each lies far beyond what a test of the game needs, and keeps a
    // mistyped or hostile script from holding the game for days or taking all memory.
    static constexpr int MaxFrames = 216000;      // frames N: an hour of game time at 60 frames a second
    static constexpr double MaxSeconds = 3600;    // seconds S: an hour of game time
    static constexpr int MaxDragSteps = 3600;     // drag STEPS, one a frame: a minute at 60 frames a second
    static constexpr int MaxWindowSize = 16384;   // resize W H, in pixels each way
    static constexpr double MaxCoordinate = 1e5;  // pixels either way: some six of the largest windows
    static constexpr size_t MaxNameLength = 80;   // a card, a pile or an object name, in bytes
    static constexpr size_t MaxLineLength = 8192; // bytes; room for a path of the system's longest (4096)
    static constexpr int MaxClockDays = 36500;    // clock +Nd, either way: a century

    struct Frames {     // frames N
        int count = 0;
        bool operator==(const Frames&) const = default;
    };
    struct Seconds {    // seconds S (of game time)
        float seconds = 0;
        bool operator==(const Seconds&) const = default;
    };
    struct Tap {        // tap X Y
        Vec2 at;
        bool operator==(const Tap&) const = default;
    };
    struct Drag {       // drag X1 Y1 X2 Y2 [STEPS]
        Vec2 from;
        Vec2 to;
        int steps = DefaultDragSteps;
        bool operator==(const Drag&) const = default;
    };
    struct TapCard {    // tap-card CARD
        std::string card;
        bool operator==(const TapCard&) const = default;
    };
    struct DragCard {   // drag-card CARD PILE
        std::string card;
        std::string pile;
        bool operator==(const DragCard&) const = default;
    };
    struct Idle {       // idle
        bool operator==(const Idle&) const = default;
    };
    struct TapPile {    // tap-pile PILE
        std::string pile;
        bool operator==(const TapPile&) const = default;
    };
    struct Press {      // press NAME (the object's name, which may hold blanks)
        std::string object;
        bool operator==(const Press&) const = default;
    };
    struct KeyBack {    // key back
        bool operator==(const KeyBack&) const = default;
    };
    struct Focus {      // focus lost | focus gained
        bool gained = false;
        bool operator==(const Focus&) const = default;
    };
    struct Resize {     // resize W H (pixels)
        int width = 0;
        int height = 0;
        bool operator==(const Resize&) const = default;
    };
    struct Rotate {     // rotate
        bool operator==(const Rotate&) const = default;
    };
    struct Screenshot { // screenshot PATH
        std::string path;
        bool operator==(const Screenshot&) const = default;
    };
    struct Dump {       // dump PATH | dump - (standard output)
        std::string path;
        bool operator==(const Dump&) const = default;
    };
    struct MoveClock {  // clock +2d | clock -5h | clock +30m | clock set YYYY-MM-DDTHH:MM[:SS]
        int64_t minutes = 0;                   // how far the date-time clock moves
        std::optional<DateTime> localTime;     // or the local time it is set to
        bool operator==(const MoveClock&) const = default;
    };
    struct Quit {       // quit
        bool operator==(const Quit&) const = default;
    };

    using Action = std::variant<Frames, Seconds, Tap, Drag, TapCard, DragCard, Idle, TapPile, Press, KeyBack, Focus,
        Resize, Rotate, Screenshot, Dump, MoveClock, Quit>;

    int line = 0;     // 1 for the first line of the script
    std::string text; // the line as written, without surrounding blanks
    Action action;

    // The command's first word ("tap-card").
    std::string_view Verb() const;
    // ScriptLineLabel of the command's line: how a message about it begins.
    std::string Where() const;

    // The command on a line; none for a blank line or a comment (from '#'). Throws ScriptError naming the
    // line, what is wrong and the verb's usage for anything it cannot read, and for a line longer than
    // MaxLineLength.
    static std::optional<ScriptCommand> Parse(std::string_view line, int lineNumber);
};

// Text of the script as a message quotes it: in single quotes, and cut after its first 80 bytes (at a whole
// UTF-8 character) with "..." when it is longer, so a runaway line never floods the log.
std::string ScriptQuote(std::string_view text);
// "line 4 'tap-card KH'": how messages name a line of the script.
std::string ScriptLineLabel(int number, std::string_view text);

} // namespace engine
