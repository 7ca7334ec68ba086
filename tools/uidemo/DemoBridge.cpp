/*
 * Answers scripted play from the live scene: nothing is cached, so each call looks its objects up
 * by name again. Targets are world positions put through the main camera, while Dump gathers label
 * texts, journal lines and points to press. An unknown card or pile throws, but a label, tile or
 * link that Dump can't find becomes an empty string or is left out.
 */
#include "DemoBridge.h"

#include "DemoComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Tween.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"

#include <stdexcept>

namespace uidemo {
namespace {

engine::GameObject* Root(const std::string& name)
{
    return engine::SceneManager::ActiveScene().FindRoot(name);
}

engine::Vec2 OnScreen(const engine::GameObject& object)
{
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera)
        throw std::runtime_error("the demo has no camera");
    return camera->WorldToScreenPoint(object.GetTransform().Position()).XY();
}

// The path starts below FrontCanvas, as in "Panel/PressLabel". The result is null when the canvas,
// the object or its Text component is missing.
engine::Text* Label(const char* path)
{
    engine::GameObject* canvas = Root("FrontCanvas");
    engine::GameObject* object = canvas ? canvas->FindChild(path) : nullptr;
    return object ? object->GetComponent<engine::Text>() : nullptr;
}

std::string LabelText(const char* path)
{
    const engine::Text* text = Label(path);
    return text ? text->GetText() : std::string();
}

// A screen point as the script's window pixels (origin top-left).
engine::Json WindowPoint(engine::Vec2 screen)
{
    // Screen y counts from the bottom, so it is flipped: in a window 960 pixels high, 240 becomes
    // 720.
    return engine::Json::array({screen.x, static_cast<float>(engine::Screen::Height()) - screen.y});
}

} // namespace

// A card must have a collider, so "DropPlace" is refused here although PileTarget accepts it.
DemoBridge::Target DemoBridge::CardTarget(const std::string& card)
{
    engine::GameObject* tile = Root(card);
    if (!tile || !tile->GetComponent<engine::BoxCollider2D>())
        throw std::runtime_error("the demo has no tile named " + card);
    return {OnScreen(*tile), tile};
}

DemoBridge::Target DemoBridge::PileTarget(const std::string& pile)
{
    engine::GameObject* place = Root(pile);
    if (!place)
        throw std::runtime_error("the demo has no place named " + pile);
    return {OnScreen(*place), nullptr};
}

bool DemoBridge::IsIdle()
{
    // Only tweens on these two tiles count: a tile gliding back after a drag makes the demo busy,
    // the button's pulse does not. A missing tile counts as idle.
    for (const char* name : {"CoveredTile", "SideTile"})
        if (engine::GameObject* tile = Root(name); tile && engine::Tweens::IsTweening(tile))
            return false;
    return true;
}

engine::Json DemoBridge::Dump()
{
    engine::Json panels = engine::Json::object();
    if (engine::GameObject* canvas = Root("FrontCanvas"))
        if (engine::GameObject* panel = canvas->FindChild("Panel"))
            panels["Panel"] = panel->ActiveInHierarchy();
    engine::Json result;
    result["Scene"] = engine::SceneManager::ActiveScene().Name();
    result["PressLabel"] = LabelText("Panel/PressLabel");
    result["LinkStatus"] = LabelText("Panel/LinkStatus");
    result["WorldStatus"] = LabelText("WorldStatus");
    result["Panels"] = panels;
    result["Events"] = DemoJournal::Lines();
    // Where a script finds things, in its window pixels.
    engine::Json tiles = engine::Json::object();
    for (const char* name : {"CoveredTile", "SideTile"})
        if (engine::GameObject* tile = Root(name))
            tiles[name] = WindowPoint(OnScreen(*tile));
    result["TilePoints"] = tiles;
    engine::Json links = engine::Json::object();
    if (engine::Text* text = Label("Panel/Links"))
        for (const char* id : {"privacy", "terms"})
            if (const std::optional<engine::Vec2> centre = text->LinkScreenCenter(id))
                links[id] = WindowPoint(*centre);
    result["LinkPoints"] = links;
    return result;
}

} // namespace uidemo
