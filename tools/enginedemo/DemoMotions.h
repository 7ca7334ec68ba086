#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"

#include <memory>

namespace demo {

// Small animations of the demo, driven by the frame clock.

// Runs its object clockwise around a rectangle's outline, one trip per Period seconds.
class MoveAroundRectangle : public engine::Component {
public:
    engine::Vec2 Centre;
    engine::Vec2 Size{2, 2.8f};
    float Period = 3;

protected:
    void Update() override;
};

// Turns its object over and back: scale x from 1 down to nearly 0 and up again, each Period seconds.
class TurnOverLoop : public engine::Component {
public:
    float Period = 2;

protected:
    void Update() override;
};

// Pans the window of a pivot-window material from side to side and up and down.
class PanMaterialPivot : public engine::Component {
public:
    std::shared_ptr<engine::Material> Target;
    float Period = 4;

protected:
    void Update() override;
};

// Switches a particle emitter between two shapes every Period seconds, as a background does when the
// screen turns.
class AlternateEmitterShape : public engine::Component {
public:
    engine::ParticleSystem* Target = nullptr;
    float RadiusA = 0.1f;
    float LengthA = 10;
    float RadiusB = 0.6f;
    float LengthB = 4;
    float Period = 3;

protected:
    void Update() override;
};

} // namespace demo
