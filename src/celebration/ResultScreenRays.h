#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

namespace klondike {

// Turns the ray picture behind the result screen about its own z axis (out of the screen) at a steady
// speed, whatever the frame rate: RotationSpeed x the frame's duration each frame.
class ResultScreenRays : public engine::Component {
public:
    // Set in the scene.
    float RotationSpeed = 30; // degrees per second, counter-clockwise
    engine::Ref<engine::Transform> Rays;

protected:
    void Update() override;
};

} // namespace klondike
