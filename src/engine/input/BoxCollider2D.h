#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A rectangle of a world object that catches the pointer: Size wide and high, centred Offset from the
// object's position, in the object's own units, so it turns and scales with the object. Among the
// colliders under the pointer the front-most one receives it, by the order the world is drawn in (the
// sorting path of the object's renderer and sorting groups). UI in front of the world is hit first.
class BoxCollider2D : public Component {
public:
    Vec2 Size() const { return size; }
    void SetSize(Vec2 value) { size = value; }
    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 value) { offset = value; }

    // Whether a world point lies inside.
    bool OverlapPoint(Vec2 world) const;

private:
    Vec2 size{1, 1};
    Vec2 offset;
};

} // namespace engine
