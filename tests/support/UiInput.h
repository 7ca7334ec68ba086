#pragma once

// A player's input to the UI of the scene running in this process: a tap on a button's middle through the
// event system, and the back key (Escape) going down in one frame. Each runs the frame that delivers it.

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <optional>

namespace testing_support {

// Taps the button as a finger would (press and release at its centre), then runs a frame. The tap goes to
// whatever is in front there, as a real one would.
inline void TapButton(const engine::Button& button)
{
    ASSERT_TRUE(button.Owner().ActiveInHierarchy()) << button.Owner().Name() << " is hidden";
    for (engine::Canvas* canvas : engine::SceneManager::FindObjectsOfType<engine::Canvas>())
        canvas->UpdateLayout(); // as before a frame is drawn
    const std::optional<engine::Vec2> centre = button.Owner().GetComponent<engine::RectTransform>()->ScreenCenter();
    ASSERT_TRUE(centre);
    engine::EventSystem::PointerDown(engine::PointerEventData::MouseId, *centre);
    engine::EventSystem::PointerUp(engine::PointerEventData::MouseId, *centre);
    engine::FrameLoop::Step(0);
}

// One frame in which the back key went down.
inline void PressBackKey()
{
    engine::FrameLoop::BeginFrame(0);
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_ESCAPE;
    event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    engine::Input::HandleEvent(event);
    engine::FrameLoop::Update();
    engine::FrameLoop::FinishFrame();
    event.type = SDL_KEYUP;
    engine::Input::HandleEvent(event);
}

} // namespace testing_support
