#pragma once

#include "engine/core/Math.h"
#include "engine/render/Rect.h"

#include <ostream>

// GoogleTest printers for the engine's small value types, so a failed comparison reads "(10, 390)".
namespace engine {

inline void PrintTo(const Vec2& v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Vec3& v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(const Color& c, std::ostream* out)
{
    *out << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
inline void PrintTo(const Rect& r, std::ostream* out)
{
    *out << "rect(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
}

} // namespace engine
