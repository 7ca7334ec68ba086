#pragma once

#include "engine/base/Json.h"
#include "engine/core/Math.h"

#include <string>

namespace engine {

class GameObject;

// What scripted play needs to know about the game, which the engine itself knows nothing of: where a card
// or a pile is, whether the table is at rest, what to dump and whether the device may turn. The game
// registers one (Register); without it the commands that need it fail with a message saying so.
// Failures (an unknown card or pile) are thrown as std::runtime_error with a message for the player of
// the script.
class ScriptGameBridge {
public:
    // A point to press, and the object that must receive a press there (nullptr: any).
    struct Target {
        Vec2 screen;                         // pixels, origin bottom-left
        const GameObject* receiver = nullptr;
    };

    virtual ~ScriptGameBridge() = default;

    // tap-card, drag-card: the centre of the card's uncovered part, with the card's object as receiver.
    virtual Target CardTarget(const std::string& card) = 0;
    // tap-pile, drag-card: the pile's tail position (on an empty stock, its turn-over place).
    virtual Target PileTarget(const std::string& pile) = 0;
    // idle: no card moves and no tween or routine of the table runs.
    virtual bool IsIdle() = 0;
    // dump: the object written as one JSON line.
    virtual Json Dump() = 0;
    // rotate: whether the permitted orientations let the device turn now.
    virtual bool CanRotate() = 0;

    // The bridge of the running game (not owned; nullptr removes it), and the one registered now.
    static void Register(ScriptGameBridge* bridge);
    // Removes the bridge if it is the registered one (a bridge going away calls this).
    static void Unregister(ScriptGameBridge* bridge);
    static ScriptGameBridge* Registered();
};

} // namespace engine
