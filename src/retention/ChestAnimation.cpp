/*
 * Plays the chest's wobble as one endless tween sequence tied to its game object, started on
 * enable and killed on disable.
 */
#include "retention/ChestAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Tween.h"

namespace klondike {

void ChestAnimation::OnEnable()
{
    engine::Transform& chest = GetTransform();
    engine::Tweens::Kill(&Owner());
    chest.SetLocalRotation(0);
    // Two ping-pong loops end back at -Angle, where the closing leg begins. With the defaults a
    // cycle lasts 0.15 + 0.6 + 0.15 + 1.5 = 2.4 seconds.
    engine::Tweens::NewSequence(&Owner())
        .Append(engine::Tweens::RotateLocal(chest, -Angle, Time * 0.5f))
        .Append(engine::Tweens::RotateLocal(chest, Angle, Time).SetLoops(2, engine::LoopType::PingPong))
        .Append(engine::Tweens::RotateLocal(chest, 0, Time * 0.5f))
        .AppendInterval(LoopInterval)
        .SetLoops(-1, engine::LoopType::Restart);
}

void ChestAnimation::OnDisable()
{
    engine::Tweens::Kill(&Owner());
}

} // namespace klondike
