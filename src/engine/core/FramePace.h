#pragma once

#include "engine/core/Object.h"

namespace engine {

class GameObject;

// Motion that runs on its own for as long as it is shown (a drifting cloud, a looping animation) and needs
// only a modest frame rate. A component that makes such motion holds an Ambient pace for the object it
// moves (and its children):
//
//     pace = FramePace::Ambient(Owner(), 30); // in OnEnable; pace = {} in OnDisable
//
// The window loop then runs at the highest ambient rate while nothing else moves: the tweens attached to
// an object under a paced one and any change of the picture count as ambient motion, not as motion that
// asks for the full target frame rate. Anything else (a tween elsewhere, a routine, an input event) brings
// the full rate back at once. Without ambient paces the loop rests at Time::MaxDeltaTime per frame once
// nothing changes.
class FramePace {
public:
    // A held request; it ends when it is destroyed, reset or moved from.
    class [[nodiscard]] Request {
    public:
        Request() = default;
        Request(Request&& other) noexcept;
        Request& operator=(Request&& other) noexcept;
        Request(const Request&) = delete;
        Request& operator=(const Request&) = delete;
        ~Request() { Reset(); }

        void Reset();
        bool IsHeld() const { return id != 0; }

    private:
        friend class FramePace;
        explicit Request(int value) : id(value) {}
        int id = 0;
    };

    // Asks for framesPerSecond (at least 1) for the motion of root and everything under it.
    static Request Ambient(GameObject& root, int framesPerSecond);
    // The highest rate of the held requests whose object lives and is active; 0 when there is none.
    static int AmbientRate();
    // The object lies under (or is) the object of a held request.
    static bool IsAmbient(const GameObject* object);
    // Tweens running that are not ambient (Tweens::ActiveCount without those of paced objects).
    static int ForegroundTweenCount();
};

} // namespace engine
