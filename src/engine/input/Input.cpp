/*
 * Filters SDL events and passes them on as EventSystem pointer calls or as a back key press.
 * Install registers HandleEvent, which drops the copies SDL makes between mouse and touch,
 * converts positions to screen pixels and forwards the rest at once. The back key is offered in
 * two ways from the same event: as a frame number that BackKeyDown compares with the current
 * frame, and as an event raised on the spot.
 */
#include "engine/input/Input.h"

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

struct State {
    int64_t backFrame = -1; // the frame in which the back key last went down
    std::optional<uint32_t> exclusiveMouse;
};

State& TheState()
{
    static State state;
    return state;
}

bool IsBackKey(const SDL_KeyboardEvent& key)
{
    return key.keysym.scancode == SDL_SCANCODE_ESCAPE || key.keysym.scancode == SDL_SCANCODE_AC_BACK
        || key.keysym.sym == SDLK_AC_BACK;
}

// The touch check comes first, so mouse events made from touches are refused even when no
// exclusive mouse is set. Otherwise one tap would arrive as two pointers, the finger and the
// mouse.
bool AcceptsMouse(uint32_t which)
{
    // Touches also arrive as mouse events; the finger events carry them.
    if (which == SDL_TOUCH_MOUSEID)
        return false;
    const auto& exclusive = TheState().exclusiveMouse;
    return !exclusive || *exclusive == which;
}

bool AcceptsFinger(const SDL_TouchFingerEvent& finger)
{
    // Where SDL doubles a mouse as touches (Android does by default), the mouse events carry it.
    return finger.touchId != SDL_MOUSE_TOUCHID;
}

// Scales by the current screen size and turns y over: on a screen 800 pixels high, a finger at y
// 0.25 lies at (1 - 0.25) * 800 = 600 from the bottom.
Vec2 FingerPixels(float x, float y)
{
    // Finger positions are fractions of the window, origin top-left.
    return {x * static_cast<float>(Screen::Width()), (1 - y) * static_cast<float>(Screen::Height())};
}

} // namespace

void Input::Install(Application& application)
{
    application.AddEventHandler(&Input::HandleEvent);
}

void Input::HandleEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && AcceptsMouse(event.button.which))
            EventSystem::PointerDown(PointerEventData::MouseId,
                Screen::WindowPointToPixels({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}));
        break;
    // Motion is passed on whichever button is held, or none; only presses and releases are limited
    // to the left button.
    case SDL_MOUSEMOTION:
        if (AcceptsMouse(event.motion.which))
            EventSystem::PointerMove(PointerEventData::MouseId,
                Screen::WindowPointToPixels({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && AcceptsMouse(event.button.which))
            EventSystem::PointerUp(PointerEventData::MouseId,
                Screen::WindowPointToPixels({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}));
        break;
    // SDL's finger id serves as the pointer id, so several fingers can each have a gesture of
    // their own.
    case SDL_FINGERDOWN:
        if (AcceptsFinger(event.tfinger))
            EventSystem::PointerDown(event.tfinger.fingerId, FingerPixels(event.tfinger.x, event.tfinger.y));
        break;
    case SDL_FINGERMOTION:
        if (AcceptsFinger(event.tfinger))
            EventSystem::PointerMove(event.tfinger.fingerId, FingerPixels(event.tfinger.x, event.tfinger.y));
        break;
    case SDL_FINGERUP:
        if (AcceptsFinger(event.tfinger))
            EventSystem::PointerUp(event.tfinger.fingerId, FingerPixels(event.tfinger.x, event.tfinger.y));
        break;
    case SDL_KEYDOWN:
        // Key repeats are skipped, so holding the key down counts as one press. The frame is
        // stored before the event is raised, so a subscriber that asks BackKeyDown already gets
        // true.
        if (!event.key.repeat && IsBackKey(event.key)) {
            TheState().backFrame = Time::FrameCount();
            BackPressed().Raise();
        }
        break;
    case SDL_WINDOWEVENT:
        // A gesture whose release the window will never see ends where it is, without a click.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            EventSystem::CancelAll();
        break;
    default:
        break;
    }
}

bool Input::BackKeyDown()
{
    return TheState().backFrame == Time::FrameCount();
}

// The event lives apart from State, which is why Reset leaves the subscriptions in place.
Event<>& Input::BackPressed()
{
    static Event<> event;
    return event;
}

void Input::SetExclusiveMouse(std::optional<uint32_t> mouseId)
{
    TheState().exclusiveMouse = mouseId;
}

void Input::Reset()
{
    TheState() = State{};
}

} // namespace engine
