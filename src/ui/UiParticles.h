#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace engine {
class ParticleSystem;
} // namespace engine

namespace klondike {

// Draws a particle system on a canvas, in front of the world, where the panels are: the system (on the
// same object, simulating in its own local space, whose units are then UI units) is kept disabled so the
// world's drawing and updating pass it by, and this graphic advances it every frame and draws it in its
// rectangle's space. It never catches the pointer.
class UiParticles : public engine::Graphic {
public:
    // Set in the scene: a ParticleSystem on this object.
    engine::Ref<engine::ParticleSystem> Particles;

    void AppendTo(engine::DrawList& list, const engine::Affine2& localToDevice, float alpha,
        engine::RenderDevice& device) override;
    bool HitTest(engine::Vec2) const override { return false; }

protected:
    void Awake() override;
    void Update() override;
};

} // namespace klondike
