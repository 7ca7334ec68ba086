#pragma once

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace uidemo {

// Pictures the demo draws itself, so it needs no resources folder.
struct DemoArt {
    // A white rounded rectangle with a grey rim: 64 x 64 texels, corners of radius Corner. As a nine-slice
    // picture its borders are Corner texels each way.
    static constexpr int Corner = 20;
    static std::shared_ptr<engine::Sprite> RoundedPanel();
    // A square card-like tile of the colour, 100 x 100 texels (one world unit), with a darker rim.
    static std::shared_ptr<engine::Sprite> Tile(engine::Color color);
};

} // namespace uidemo
