#include "table/WorldRect.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace klondike {
namespace {

engine::Ref<engine::Camera>& CachedCamera()
{
    static engine::Ref<engine::Camera> camera;
    return camera;
}

engine::Ref<engine::Canvas>& CachedUiRoot()
{
    static engine::Ref<engine::Canvas> root;
    return root;
}

} // namespace

engine::Canvas* WorldRect::GetUiRoot()
{
    engine::Ref<engine::Canvas>& cached = CachedUiRoot();
    if (!cached)
        cached = engine::SceneManager::FindObjectOfType<engine::Canvas>();
    return cached.Get();
}

engine::Rect WorldRect::GetScreenRectUi()
{
    const engine::Canvas* root = GetUiRoot();
    if (!root)
        return {};
    const engine::Vec2 size = root->Size();
    return {0, 0, size.x, size.y};
}

engine::Vec2 WorldRect::FromWorldToUi(engine::Vec3 world)
{
    return FromPixelsToUi(FromWorldToPixels(world));
}

engine::Vec2 WorldRect::FromPixelsToUi(engine::Vec2 pixels)
{
    const engine::Rect ui = GetScreenRectUi();
    const engine::Rect screen = GetScreenRectPixels();
    return {ui.width * (pixels.x / screen.width), ui.height * (pixels.y / screen.height)};
}

engine::Camera* WorldRect::GetCamera()
{
    engine::Ref<engine::Camera>& cached = CachedCamera();
    if (!cached)
        cached = engine::Camera::Main();
    return cached.Get();
}

engine::Rect WorldRect::GetScreenRectPixels()
{
    return {0, 0, static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
}

engine::Rect WorldRect::GetScreenRectWorld()
{
    const engine::Camera* camera = GetCamera();
    if (!camera)
        return {};
    const float height = 2 * camera->OrthographicSize();
    const float width = height * camera->Aspect();
    return {-width / 2, -height / 2, width, height};
}

void WorldRect::SetScreenWidthWorld(float width)
{
    engine::Camera* camera = GetCamera();
    if (!camera)
        return;
    camera->SetOrthographicSize(std::max(width, 1.0f) / camera->Aspect() / 2);
}

engine::Vec2 WorldRect::FromPixelsToWorld(engine::Vec2 pixels)
{
    const engine::Rect world = GetScreenRectWorld();
    const engine::Rect screen = GetScreenRectPixels();
    return {world.x + world.width * (pixels.x / screen.width), world.y + world.height * (pixels.y / screen.height)};
}

engine::Vec2 WorldRect::FromWorldToPixels(engine::Vec3 world)
{
    const engine::Camera* camera = GetCamera();
    if (!camera)
        return {};
    return camera->WorldToScreenPoint(world).XY();
}

} // namespace klondike
