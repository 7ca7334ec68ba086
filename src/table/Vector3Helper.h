#pragma once

#include "engine/core/Math.h"

namespace klondike {

struct Vector3Helper {
    // The cross product of v with the forward axis (0, 0, 1): v turned a quarter clockwise in the table's plane.
    static constexpr engine::Vec3 GetRight(engine::Vec3 v) { return {v.y, -v.x, 0}; }
    static constexpr engine::Vec3 GetLeft(engine::Vec3 v) { return -GetRight(v); }
    static engine::Vec3 GetAbs(engine::Vec3 v);
};

} // namespace klondike
