#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace engine {

class GameObject;

// What a pointer event tells its handler. Positions are screen pixels with the origin at the bottom-left
// corner, as the game uses them. The objects are those of this pointer's current gesture; they are valid
// during the handler call only.
struct PointerEventData {
    static constexpr int64_t MouseId = -1; // the mouse; fingers have SDL's finger ids

    int64_t PointerId = MouseId;
    Vec2 Position;         // where the pointer is now
    Vec2 PressPosition;    // where it went down
    Vec2 Delta;            // moved since the previous event of this pointer
    Vec3 WorldPosition;    // Position on the world's plane z = 0, through the main camera (0s without one)
    bool Dragging = false; // the pointer has moved past the drag threshold since it went down
    GameObject* CurrentTarget = nullptr; // the front-most object under the pointer (a graphic or a collider)
    GameObject* PointerPress = nullptr;  // the object that received the press
    GameObject* PointerDrag = nullptr;   // the object that receives the drag events
};

} // namespace engine
