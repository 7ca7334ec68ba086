/*
 * Compares the view's size with that of the last fit on each update and refits only when it
 * differs, by setting the object's scale and, for a pivot window, the material's window.
 */
#include "themes/BackgroundCover.h"

#include "themes/BackgroundView.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace klondike {

void BackgroundCover::Start()
{
    Update();
}

void BackgroundCover::Update()
{
    const engine::Rect view = BackgroundViewRect();
    const engine::Vec2 size{view.width, view.height};
    if (size.x != covered.x || size.y != covered.y)
        Cover(size);
}

void BackgroundCover::Cover(engine::Vec2 view)
{
    const auto* renderer = Owner().GetComponent<engine::SpriteRenderer>();
    if (!renderer || !renderer->Sprite() || view.x <= 0 || view.y <= 0)
        return;
    const engine::Rect picture = renderer->Sprite()->LocalBounds();
    if (picture.width <= 0 || picture.height <= 0)
        return;
    // Recorded only once there is a picture to fit; until then Update tries again each frame.
    covered = view;
    engine::Transform& transform = GetTransform();
    const float z = transform.LocalPosition().z;
    transform.SetLocalPosition({0, 0, z});

    engine::Material* material = renderer->Material().get();
    if (material && material->Shader() == engine::Material::PivotWindowShader) {
        // The window's shape in the picture's units equals the view's: width / height = view aspect.
        const float viewAspect = view.x / view.y;
        const float pictureAspect = picture.width / picture.height;
        // For a square picture, a view of aspect 0.5 gets a window 0.5 wide and 1 high; one of
        // aspect 2 is held to 0.9 wide and 0.45 high, which keeps the shape undistorted.
        const float windowWidth = std::min(MaxWindow, viewAspect / pictureAspect); // full height when it fits
        const float windowHeight = windowWidth * pictureAspect / viewAspect;
        material->SetFloat("_WindowWidth", windowWidth);
        material->SetFloat("_WindowHeight", windowHeight);
        transform.SetLocalScale({view.x / picture.width, view.y / picture.height, 1});
        return;
    }
    // The larger ratio covers both sides: a picture of 8 x 10 in a view of 10 x 20 is scaled by 2
    // to 16 x 20, losing 3 units left and right.
    const float scale = std::max(view.x / picture.width, view.y / picture.height);
    transform.SetLocalScale({scale, scale, 1});
}

} // namespace klondike
