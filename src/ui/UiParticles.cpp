#include "ui/UiParticles.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace klondike {

void UiParticles::Awake()
{
    SetRaycastTarget(false);
}

void UiParticles::Update()
{
    if (!Particles)
        return;
    Particles->SetEnabled(false); // out of the world's passes, however the scene left it
    Particles->Simulate(engine::Time::DeltaTime());
}

void UiParticles::AppendTo(engine::DrawList& list, const engine::Affine2& localToDevice, float, engine::RenderDevice& device)
{
    if (!Particles || Particles->Space != engine::ParticleSystem::SimulationSpace::Local)
        return;
    // The system maps its particles through its transform's world matrix; undo that, so they land in this
    // rectangle's space.
    Particles->AppendTo(list, localToDevice * Particles->GetTransform().LocalToWorld().Inverse(), device);
}

} // namespace klondike
