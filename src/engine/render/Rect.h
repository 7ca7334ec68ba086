#pragma once

#include "engine/core/Math.h"

namespace engine {

// A rectangle of floats: x and y of its smaller corner, then width and height. Which way y grows depends on
// the space it is in (world units and screen pixels grow up, texture texels grow down).
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr bool operator==(const Rect&) const = default;
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= XMax() && p.y >= y && p.y <= YMax(); }
};

// A rectangle of whole pixels; in a texture, x grows to the right and y down from the top-left texel.
struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool operator==(const RectInt&) const = default;
    constexpr int XMax() const { return x + width; }
    constexpr int YMax() const { return y + height; }
    constexpr bool Overlaps(const RectInt& o) const
    {
        return x < o.XMax() && o.x < XMax() && y < o.YMax() && o.y < YMax();
    }
};

} // namespace engine
