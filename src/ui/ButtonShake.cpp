#include "ui/ButtonShake.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace klondike {

void ButtonShake::Shake()
{
    shake.Kill();
    engine::Transform& transform = GetTransform();
    const engine::Tween swing = engine::Tweens::RotateLocal(transform, ShakeAngle, ShakeTime);
    swing.SetLoops(2, engine::LoopType::PingPong); // four legs, ending at -ShakeAngle
    shake = engine::Tweens::NewSequence(&Owner())
                .Append(engine::Tweens::RotateLocal(transform, -ShakeAngle, ShakeTime / 2))
                .Append(swing)
                .Append(engine::Tweens::RotateLocal(transform, 0, ShakeTime / 2));
}

void ButtonShake::OnDisable()
{
    shake.Kill();
    GetTransform().SetLocalRotation(0);
}

} // namespace klondike
