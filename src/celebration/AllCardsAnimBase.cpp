#include "celebration/AllCardsAnimBase.h"

#include "logic/CommonHelper.h"
#include "table/CardView.h"
#include "table/CardViewManager.h"
#include "table/DragManager.h"
#include "table/TransformHelper.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Tween.h"

#include <numeric>
#include <utility>

namespace klondike {
namespace {

bool AllAtRest(const ShowCards& cards)
{
    for (const engine::Ref<CardView>& card : cards)
        if (card && card->State() != CardViewState::None)
            return false;
    return true;
}

// A card still held by a finger or still travelling after RestTimeout would hold the show back for good:
// the drag ends where the card is and every card is put at rest.
void ForceRest(const ShowCards& cards)
{
    if (DragManager* drag = DragManager::Instance())
        drag->ReleaseContext(false);
    for (const engine::Ref<CardView>& card : cards)
        if (card && card->State() != CardViewState::None)
            card->Settle();
}

} // namespace

ShowCards AllShowCards()
{
    ShowCards cards;
    if (const CardViewManager* views = CardViewManager::Instance())
        for (CardView* view : views->All())
            cards.emplace_back(view);
    return cards;
}

void AllCardsAnimBase::Play(std::function<void()> finish)
{
    if (IsRunning())
        return;
    onFinish = std::move(finish);
    phase = Phase::WaitingForRest;
    animatingRoutine = StartRoutine(AnimatingSafe(AllShowCards()));
}

engine::Routine AllCardsAnimBase::AnimatingSafe(ShowCards cards)
{
    // The win is reported while the last card still flies to its foundation.
    for (float waited = 0; !AllAtRest(cards); waited += engine::Time::DeltaTime()) {
        if (waited >= RestTimeout) {
            ForceRest(cards);
            break;
        }
        co_await engine::NextFrame();
    }
    for (const engine::Ref<CardView>& card : cards)
        if (card)
            card->ActivateAllCardsAnimation();
    phase = Phase::Playing;
    co_await Animating(cards);
}

void AllCardsAnimBase::Cancel()
{
    if (phase == Phase::Idle || phase == Phase::Cancelling)
        return;
    const ShowCards cards = AllShowCards();
    StopMotions(cards, false);
    phase = Phase::Cancelling;
    cancelRoutine = StartRoutine(AnimatingCancel(cards));
}

engine::Routine AllCardsAnimBase::AnimatingCancel(ShowCards cards)
{
    std::vector<size_t> order(cards.size());
    std::iota(order.begin(), order.end(), size_t{0});
    CommonHelper::Shuffle(order);
    for (size_t k = 0; k < order.size(); ++k) {
        CardView* card = cards[order[k]].Get();
        const float side = engine::Random::Value() > 0.5f ? -1.0f : 1.0f;
        if (!card)
            continue;
        engine::Transform& transform = card->GetTransform();
        const engine::Vec3 target{side * CancelOutScreenDistance, transform.Position().y, 0};
        engine::Tweens::Move(transform, target, CancelMoveTime).SetDelay(static_cast<float>(k) * CancelTimeBetweenCards);
    }
    const size_t last = cards.empty() ? 0 : cards.size() - 1;
    co_await engine::WaitSeconds(static_cast<float>(last) * CancelTimeBetweenCards + CancelMoveTime);
    Finish(cards);
}

void AllCardsAnimBase::Stop()
{
    if (IsRunning())
        Finish(AllShowCards());
}

void AllCardsAnimBase::StopMotions(const ShowCards& cards, bool toTheirEnd)
{
    StopRoutine(animatingRoutine);
    StopRoutine(cancelRoutine);
    engine::Tweens::Kill(Steps());
    for (const engine::Ref<CardView>& card : cards)
        if (card)
            engine::Tweens::Kill(&card->Owner(), toTheirEnd);
}

void AllCardsAnimBase::Finish(const ShowCards& cards)
{
    if (!IsRunning())
        return;
    // A phase lasts the time its parameters give, while its steps start on frames: the last move may
    // have a frame to go. It lands now, as no card may move once handed back.
    StopMotions(cards, true);
    phase = Phase::Idle;
    for (const engine::Ref<CardView>& card : cards)
        if (card)
            card->DeactivateAllCardsAnimation();
    if (std::function<void()> finish = std::exchange(onFinish, {}))
        finish();
}

void AllCardsAnimBase::Take(CardView& card, float z)
{
    engine::Transform& transform = card.GetTransform();
    transform.SetParent(nullptr, true);
    TransformHelper::SetZ(transform, z);
    card.SetState(CardViewState::AllCardsAnimationMoving);
}

} // namespace klondike
