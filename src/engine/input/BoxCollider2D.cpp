#include "engine/input/BoxCollider2D.h"

#include "engine/core/Transform.h"

#include <cmath>

namespace engine {

bool BoxCollider2D::OverlapPoint(Vec2 world) const
{
    const Affine2 toWorld = GetTransform().LocalToWorld();
    if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0)
        return false; // squashed flat (a card halfway through turning over): it covers nothing
    const Vec2 local = toWorld.Inverse().Apply(world) - offset;
    return std::abs(local.x) <= size.x / 2 && std::abs(local.y) <= size.y / 2;
}

} // namespace engine
