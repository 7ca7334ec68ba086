#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A script command that cannot be read or carried out; the message says which and why.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One line of a play script (see ScriptPlayer). Coordinates are window pixels, origin top-left.
struct ScriptCommand {
    enum class Kind {
        Frames,      // frames N
        Seconds,     // seconds S
        Tap,         // tap X Y
        Drag,        // drag X1 Y1 X2 Y2 [STEPS]
        TapCard,     // tap-card CARD
        DragCard,    // drag-card CARD PILE
        Idle,        // idle
        TapPile,     // tap-pile PILE
        Press,       // press NAME
        KeyBack,     // key back
        FocusLost,   // focus lost
        FocusGained, // focus gained
        Resize,      // resize W H
        Rotate,      // rotate
        Screenshot,  // screenshot PATH
        Dump,        // dump PATH | dump -
        Quit,        // quit
    };

    static constexpr int DefaultDragSteps = 10;

    Kind kind = Kind::Quit;
    int line = 0;         // 1 for the first line of the script
    std::string text;     // the line as written, without surrounding blanks
    int count = 0;        // frames N; drag STEPS
    float seconds = 0;    // seconds S
    Vec2 from;            // tap X Y; drag X1 Y1
    Vec2 to;              // drag X2 Y2
    int width = 0;        // resize W H
    int height = 0;
    std::string name;     // the card of tap-card and drag-card, the pile of tap-pile, the object of press
    std::string pile;     // the pile of drag-card
    std::string path;     // screenshot PATH, dump PATH ("-": standard output)

    // The command on a line; none for a blank line or a comment (from '#'). Throws ScriptError naming
    // the line for anything it cannot read.
    static std::optional<ScriptCommand> Parse(std::string_view line, int lineNumber);
};

} // namespace engine
