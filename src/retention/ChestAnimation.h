#pragma once

#include "engine/core/Component.h"

namespace klondike {

// Wobbles the closed chest of the daily bonus for as long as it is active: from upright it swings to
// -Angle over Time / 2, rocks to +Angle and back twice (legs of Time), returns upright over Time / 2,
// rests LoopInterval and starts again; all linear. Every activation starts from upright; deactivation
// withdraws the motion and the pending rest.
class ChestAnimation : public engine::Component {
public:
    // Set in the scene.
    float Angle = 8;           // degrees about the axis facing the viewer
    float Time = 0.3f;         // seconds of one full swing
    float LoopInterval = 1.5f; // seconds of rest between wobbles

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace klondike
