#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/FramePace.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"

namespace klondike {

// Falling leaves along the top of the screen: the particle effect's emitter spans the screen's width, with
// a radius and length for each orientation, and sits just above the top edge. It follows the orientation
// manager's OnOrientationChange while enabled. The leaves fall about 1.3 units (some 90 pixels of a phone)
// a second, so it asks the window loop for 24 frames a second (FramePace): under 4 pixels a frame.
class BackgroundTree : public engine::Component {
public:
    static constexpr int LeavesFrameRate = 24;

    engine::Ref<engine::ParticleSystem> Effect;
    float PortraitRadius = 0.5f; // units across the emitter's line
    float PortraitLength = 18;   // units along it
    float LandscapeRadius = 0.5f;
    float LandscapeLength = 44;
    float TopMargin = 0.6f; // units above the top edge of the view

    void OnOrientationChange();
    void SetShape(float radius, float length);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription orientationChange;
    engine::FramePace::Request pace;
};

} // namespace klondike
