#include "celebration/AllCardsAnimCircle.h"

#include "logic/CommonHelper.h"
#include "table/CardView.h"

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/Tween.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace klondike {
namespace {

constexpr float FullTurn = 6.2831855f; // 2 pi in single precision
constexpr float DegreesPerRadian = 57.29578f;

// In the ring each card lies over its neighbour edge to edge, where its shadow hardly shows; a turned
// shadow costs as much to draw as its card, and the software drawing of turned pictures is what limits
// this show's frame rate. The next placement of the card shows it again (CardView::SetIsVisible).
void HideShadow(CardView& card)
{
    if (card.Blob)
        card.Blob->SetEnabled(false);
}

} // namespace

engine::Vec3 AllCardsAnimCircle::GetPoint(int32_t count, int32_t index, float radius)
{
    const float angle = FullTurn / static_cast<float>(count) * static_cast<float>(index);
    return {std::cos(angle) * radius, std::sin(angle) * radius, 0.01f * static_cast<float>(index)};
}

float AllCardsAnimCircle::GetEulerForPoint(engine::Vec3 point)
{
    const float degrees = std::atan2(point.y, point.x) * DegreesPerRadian + 90;
    const float turned = std::fmod(degrees, 360.0f);
    return turned < 0 ? turned + 360 : turned;
}

float AllCardsAnimCircle::InwardPhaseTime(int32_t count) const
{
    // The inward steps start up to TimeBetweenCards x (count - 1) x 0.5 late; a stay shorter than them
    // would let a late one pull its card back while the ring already flies apart.
    const float lastStepEnd = TimeBetweenCards * static_cast<float>(count - 1) * 0.5f + MoveTimeToCircle;
    return std::max(StayOnCircleTime, lastStepEnd);
}

engine::Routine AllCardsAnimCircle::Animating(ShowCards cards)
{
    const auto n = static_cast<int32_t>(cards.size());
    const float spread = TimeBetweenCards * static_cast<float>(n - 1);

    for (int32_t i = 0; i < n; ++i) {
        const engine::Vec3 point = GetPoint(n, i, Radius);
        const float rotation = GetEulerForPoint(point);
        engine::Tweens::DelayedCall(Steps(), TimeBetweenCards * static_cast<float>(i),
            [card = cards[static_cast<size_t>(i)], point, rotation, time = MoveTimeToCircle] {
                if (!card)
                    return;
                Take(*card, point.z);
                HideShadow(*card);
                engine::Tweens::Move(card->GetTransform(), point, time);
                engine::Tweens::Rotate(card->GetTransform(), rotation, time);
            });
    }
    co_await engine::WaitSeconds(MoveTimeToCircle + spread);

    for (int32_t i = 1; i < n; i += 2) {
        const engine::Vec3 point = GetPoint(n, i, RadiusInner);
        engine::Tweens::DelayedCall(Steps(), TimeBetweenCards * static_cast<float>(i) * 0.5f,
            [card = cards[static_cast<size_t>(i)], point, time = MoveTimeToCircle] {
                if (card)
                    engine::Tweens::Move(card->GetTransform(), point, time);
            });
    }
    co_await engine::WaitSeconds(InwardPhaseTime(n));

    std::vector<int32_t> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    CommonHelper::Shuffle(order);
    for (int32_t k = 0; k < n; ++k) {
        const int32_t j = order[static_cast<size_t>(k)];
        const engine::Vec3 point = GetPoint(n, j, RadiusOutScreen);
        engine::Tweens::DelayedCall(Steps(), TimeBetweenCards * static_cast<float>(k),
            [card = cards[static_cast<size_t>(j)], point, time = MoveAwayFromCircleTime] {
                if (card)
                    engine::Tweens::Move(card->GetTransform(), point, time);
            });
    }
    co_await engine::WaitSeconds(MoveAwayFromCircleTime + spread);

    Finish(cards);
}

} // namespace klondike
