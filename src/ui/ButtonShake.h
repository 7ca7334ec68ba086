#pragma once

#include "engine/core/Component.h"
#include "engine/core/Tween.h"

namespace klondike {

// The answer of a button to a press that changed nothing, so the player sees the press was received: the
// button shakes as a card does after a tap that leads nowhere (a tilt to one side, a swing across and
// back twice, upright again). Put beside the Button; whoever handles the press calls Shake. A button
// hidden while it shakes comes back upright.
class ButtonShake : public engine::Component {
public:
    float ShakeTime = 0.06f; // seconds, the unit of the shake (it lasts 5 of them)
    float ShakeAngle = 12;   // degrees the button tilts

    void Shake();
    bool IsShaking() const { return shake.IsActive(); }

protected:
    void OnDisable() override;

private:
    engine::Tween shake;
};

} // namespace klondike
