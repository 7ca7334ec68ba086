#pragma once

#include "engine/render/Rect.h"

namespace klondike {

// The part of the world the main camera shows, which a table background covers; a 10 x 10 square around
// the origin while there is no camera.
engine::Rect BackgroundViewRect();

} // namespace klondike
