#include "celebration/AllCardsAnimS.h"

#include "table/CardView.h"

#include "engine/core/Transform.h"
#include "engine/core/Tween.h"

#include <cmath>

namespace klondike {
namespace {

constexpr float FullTurn = 6.2831855f;    // 2 pi in single precision
constexpr float QuarterTurn = 1.5707964f; // pi / 2

} // namespace

engine::Vec3 AllCardsAnimS::GetPoint(int32_t count, int32_t index, float radius) const
{
    // The share of the way down is a fraction: in whole numbers every card but the last would share
    // the top line.
    const float along = static_cast<float>(index) / static_cast<float>(count);
    const float angle = FullTurn / static_cast<float>(count) * static_cast<float>(index) + QuarterTurn;
    return {std::cos(angle) * radius, LetterHeight / 2 - along * LetterHeight, 0.01f * static_cast<float>(index)};
}

engine::Routine AllCardsAnimS::Animating(ShowCards cards)
{
    const auto n = static_cast<int32_t>(cards.size());
    for (int32_t i = 0; i < n; ++i) {
        const engine::Vec3 point = GetPoint(n, i, Radius);
        engine::Tweens::DelayedCall(Steps(), TimeBetweenCards * static_cast<float>(i),
            [card = cards[static_cast<size_t>(i)], point, time = MoveTimeToCircle] {
                if (!card)
                    return;
                Take(*card, point.z);
                engine::Tweens::Move(card->GetTransform(), point, time);
            });
    }
    co_await engine::WaitSeconds(MoveTimeToCircle + TimeBetweenCards * static_cast<float>(n - 1));
    co_await engine::WaitSeconds(StayOnSTime);
    Finish(cards);
}

} // namespace klondike
