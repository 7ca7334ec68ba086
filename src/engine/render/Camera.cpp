#include "engine/render/Camera.h"

#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

std::vector<Camera*>& EnabledCameras()
{
    static std::vector<Camera*> cameras;
    return cameras;
}

} // namespace

Camera* Camera::Main()
{
    const auto& cameras = EnabledCameras();
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::OnEnable()
{
    EnabledCameras().push_back(this);
}

void Camera::OnDisable()
{
    std::erase(EnabledCameras(), this);
}

float Camera::Aspect() const
{
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

Affine2 Camera::WorldToScreen() const
{
    const Transform& t = GetTransform();
    const float pixelsPerUnit = static_cast<float>(Screen::Height()) / (2 * orthographicSize);
    // Into the camera's frame (its position and turn, not its scale), then to pixels around the centre.
    const Affine2 view = Affine2::FromTrs({}, -t.Rotation(), {1, 1}) * Affine2::FromTrs(-t.Position().XY(), 0, {1, 1});
    const Affine2 toPixels{pixelsPerUnit, 0, 0, pixelsPerUnit, static_cast<float>(Screen::Width()) / 2,
        static_cast<float>(Screen::Height()) / 2};
    return toPixels * view;
}

Affine2 Camera::WorldToWindow() const
{
    const Affine2 flip{1, 0, 0, -1, 0, static_cast<float>(Screen::Height())};
    return flip * WorldToScreen();
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const
{
    return {WorldToScreen().Apply(world.XY()), world.z - GetTransform().Position().z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const
{
    return {WorldToScreen().Inverse().Apply(screen.XY()), GetTransform().Position().z + screen.z};
}

engine::Rect Camera::VisibleWorldRect() const
{
    const float height = 2 * orthographicSize;
    const float width = height * Aspect();
    const Vec2 centre = GetTransform().Position().XY();
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

} // namespace engine
