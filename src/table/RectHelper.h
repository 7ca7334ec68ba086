#pragma once

#include "engine/core/Math.h"
#include "engine/render/Rect.h"

#include <span>

namespace klondike {

// Rectangles as x, y of the smaller corner, width and height, in floating point.
struct RectHelper {
    // The rectangle grown just enough to contain the point.
    static engine::Rect Occupy(engine::Rect rect, engine::Vec2 point);
    // The smallest rectangle holding every point; an empty rectangle at (0, 0) for no points.
    static engine::Rect OccupiedRect(std::span<const engine::Vec2> points);
    // Whether r lies within rect, edges included.
    static bool Contains(engine::Rect rect, engine::Rect r);
};

} // namespace klondike
