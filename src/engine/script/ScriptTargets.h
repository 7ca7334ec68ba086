#pragma once

#include "engine/core/Math.h"
#include "engine/script/ScriptGameBridge.h"

#include <string>

namespace engine {

class Button;

// Where the script's named presses go, checked against what would really receive them. Each throws
// ScriptError with the reason when the press cannot be made.
struct ScriptTargets {
    // Screen pixels (origin bottom-left) as window pixels (origin top-left).
    static Vec2 ToWindowPixels(Vec2 screenPixels);

    // The target's point in window pixels, once it is on the screen and a press there reaches the
    // target's receiver (when it names one). what names the target in messages ("the card KH").
    static Vec2 CheckedPress(const ScriptGameBridge::Target& target, const std::string& what);

    // The button whose object has that name: shown (active, enabled, not faded out), interactable, and
    // the receiver of a click at its centre. Buttons that are shown win over hidden ones of the same name.
    static Button& FindButton(const std::string& objectName);
    // FindButton's centre in window pixels.
    static Vec2 ButtonPress(const std::string& objectName);
};

} // namespace engine
