#include "engine/script/ScriptTargets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Screen.h"
#include "engine/script/ScriptCommand.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <fmt/format.h>

namespace engine {
namespace {

bool OnScreen(Vec2 p)
{
    return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(Screen::Width()) && p.y < static_cast<float>(Screen::Height());
}

std::string Describe(const GameObject* object)
{
    return object ? fmt::format("'{}'", object->Name()) : std::string("nothing");
}

bool IsShown(const Button& button)
{
    return button.IsActiveAndEnabled() && CanvasGroup::AlphaOf(button.Owner()) > 0;
}

} // namespace

Vec2 ScriptTargets::ToWindowPixels(Vec2 screenPixels)
{
    return {screenPixels.x, static_cast<float>(Screen::Height()) - screenPixels.y};
}

Vec2 ScriptTargets::CheckedPress(const ScriptGameBridge::Target& target, const std::string& what)
{
    if (!OnScreen(target.screen))
        throw ScriptError(fmt::format("{} is off the screen, at ({}, {})", what, target.screen.x, target.screen.y));
    if (target.receiver) {
        const GameObject* reached = EventSystem::PressReceiverAt(target.screen);
        if (reached != target.receiver) {
            const Vec2 window = ToWindowPixels(target.screen);
            throw ScriptError(fmt::format("a press at ({}, {}) would reach {} rather than {}", window.x, window.y,
                Describe(reached ? reached : EventSystem::Raycast(target.screen).object), what));
        }
    }
    return ToWindowPixels(target.screen);
}

Button& ScriptTargets::FindButton(const std::string& objectName)
{
    Button* hidden = nullptr;
    for (Button* button : SceneManager::FindObjectsOfType<Button>(true)) {
        if (button->Owner().Name() != objectName || button->IsBeingDestroyed())
            continue;
        if (IsShown(*button))
            return *button;
        if (!hidden)
            hidden = button;
    }
    if (hidden)
        throw ScriptError(fmt::format("the button '{}' is hidden", objectName));
    throw ScriptError(fmt::format("there is no button named '{}'", objectName));
}

Vec2 ScriptTargets::ButtonPress(const std::string& objectName)
{
    Button& button = FindButton(objectName);
    if (!button.IsInteractable())
        throw ScriptError(fmt::format("the button '{}' is not interactable", objectName));
    const RectTransform* rect = button.Owner().GetComponent<RectTransform>();
    if (Canvas* canvas = rect ? rect->GetCanvas() : nullptr)
        canvas->UpdateLayout();
    const std::optional<Vec2> centre = rect ? rect->ScreenCenter() : std::nullopt;
    if (!centre)
        throw ScriptError(fmt::format("the button '{}' is not on a canvas", objectName));
    if (!OnScreen(*centre))
        throw ScriptError(fmt::format("the button '{}' is off the screen, at ({}, {})", objectName, centre->x, centre->y));
    const GameObject* reached = EventSystem::ClickReceiverAt(*centre);
    if (reached != &button.Owner())
        throw ScriptError(fmt::format("the button '{}' is covered: a press at its centre would reach {}", objectName,
            Describe(reached ? reached : EventSystem::Raycast(*centre).object)));
    return ToWindowPixels(*centre);
}

} // namespace engine
