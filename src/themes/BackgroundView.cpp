/*
 * Asks for the main camera anew at each call, keeping no state between.
 */
#include "themes/BackgroundView.h"

#include "engine/render/Camera.h"

namespace klondike {

engine::Rect BackgroundViewRect()
{
    if (const engine::Camera* camera = engine::Camera::Main())
        return camera->VisibleWorldRect();
    return {-5, -5, 10, 10};
}

} // namespace klondike
