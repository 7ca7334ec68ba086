#include "table/TableFoundationAnimation.h"

#include "data/GameConfig.h"
#include "round/RoundController.h"
#include "table/TableView.h"
#include "table/TableViewLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "engine/render/ParticleSystem.h"

namespace klondike {

void TableFoundationAnimation::Start()
{
    if (RoundController* round = RoundController::Instance())
        aceSubscription =
            round->OnAceMovedToFoundation.SubscribeScoped([this](int32_t id) { OnAceMovedToFoundation(id); });
    for (const engine::Ref<engine::ParticleSystem>& effect : Effects)
        if (effect)
            effect->Owner().SetActive(false);
}

void TableFoundationAnimation::OnAceMovedToFoundation(int32_t foundationId)
{
    PlayAfterCardMove(foundationId);
}

void TableFoundationAnimation::PlayAfterCardMove(int32_t foundationId)
{
    const float delay = GameConfig::ConfigOrDefaults().CardMoveTime;
    engine::Tweens::DelayedCall(&Owner(), delay, [this, foundationId] { Play(foundationId); });
}

void TableFoundationAnimation::Play(int32_t foundationId)
{
    if (foundationId < 0 || static_cast<size_t>(foundationId) >= Effects.size() || !Table || !Layout)
        return;
    engine::ParticleSystem* effect = Effects[static_cast<size_t>(foundationId)].Get();
    if (!effect || static_cast<size_t>(foundationId) >= Table->FoundationAnchors.size())
        return;

    const engine::Vec3 c = Table->FoundationAnchors[static_cast<size_t>(foundationId)]->Position();
    const float hw = Layout->CardWidth / 2;
    const float hh = Layout->CardHeight / 2;
    const engine::Vec3 topLeft{c.x - hw, c.y + hh, 0};
    const engine::Vec3 topRight{c.x + hw, c.y + hh, 0};
    const engine::Vec3 bottomRight{c.x + hw, c.y - hh, 0};
    const engine::Vec3 bottomLeft{c.x - hw, c.y - hh, 0};

    engine::GameObject& object = effect->Owner();
    engine::Transform& transform = object.GetTransform();
    engine::Tweens::Kill(&object);
    object.SetActive(true);
    transform.SetPosition(topLeft);
    effect->Play();
    const float leg = MoveTime / 4;
    engine::Tweens::NewSequence(&object)
        .Append(engine::Tweens::Move(transform, topRight, leg))
        .Append(engine::Tweens::Move(transform, bottomRight, leg))
        .Append(engine::Tweens::Move(transform, bottomLeft, leg))
        .Append(engine::Tweens::Move(transform, topLeft, leg))
        .AppendCallback([effect] { effect->Stop(); });
}

} // namespace klondike
