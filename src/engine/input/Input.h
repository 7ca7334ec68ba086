#pragma once

#include "engine/core/Event.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <optional>

namespace engine {

class Application;

// Turns the SDL events of the input phase into the engine's input: the mouse's left button and every
// finger become pointers of the EventSystem; Escape and the Android back key (SDL_SCANCODE_AC_BACK) are
// the back key. Install hooks it into the application's event seam.
class Input {
public:
    // Handles the application's events from now on (the gyroscope is opened by whoever reads it).
    static void Install(Application& application);
    // One SDL event of the input phase.
    static void HandleEvent(const SDL_Event& event);

    // Whether the back key went down in the current frame (poll it from Update).
    static bool BackKeyDown();
    // Raised in the input phase when the back key goes down, before the frame's Update.
    static Event<>& BackPressed();

    // With a mouse id set, mouse events of other mice are left out: scripted play drives the pointer with
    // its own id, so the real mouse over the window cannot interfere. none: every mouse counts.
    static void SetExclusiveMouse(std::optional<uint32_t> mouseId);

    // Forgets the back key and the mouse filter (tests); the subscriptions stay.
    static void Reset();
};

} // namespace engine
