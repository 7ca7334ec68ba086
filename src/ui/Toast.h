#pragma once

#include "data/ComponentSingleton.h"

#include "engine/core/Object.h"

#include <string>

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
} // namespace engine

namespace klondike {

// A short message near the bottom of the screen that fades in, stays a moment and fades out, without
// stopping play: it catches no taps. A second message replaces the first and stays its full time.
class Toast : public ComponentSingleton<Toast> {
public:
    static constexpr float FadeInTime = 0.15f; // seconds
    static constexpr float StayTime = 1.8f;    // seconds, fully shown
    static constexpr float FadeOutTime = 0.3f; // seconds

    // Set in the scene.
    engine::Ref<engine::GameObject> Content; // active while the message shows
    engine::Ref<engine::CanvasGroup> Group;  // fades
    engine::Ref<engine::Text> Label;

    // Shows the text as it stands (already in the player's language).
    void Show(const std::string& text);
    bool IsShown() const;
    std::string Message() const;
};

} // namespace klondike
