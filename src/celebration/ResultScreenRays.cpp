#include "celebration/ResultScreenRays.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace klondike {

void ResultScreenRays::Update()
{
    engine::Transform* rays = Rays.Get();
    if (!rays)
        return;
    // Kept within a turn, so a screen left open for hours does not lose the float's precision.
    const float angle = std::fmod(rays->LocalRotation() + RotationSpeed * engine::Time::DeltaTime(), 360.0f);
    rays->SetLocalRotation(angle);
}

} // namespace klondike
