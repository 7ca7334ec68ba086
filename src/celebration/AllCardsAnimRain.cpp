/*
 * Runs the show in two timed phases: delayed calls first move each card to a random point of the
 * band, then the cards drop straight down from where they are. Finish gets them once the slowest
 * fall is over.
 */
#include "celebration/AllCardsAnimRain.h"

#include "table/CardView.h"

#include "engine/base/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/Tween.h"

#include <algorithm>

namespace klondike {

engine::Routine AllCardsAnimRain::Animating(ShowCards cards)
{
    const auto n = static_cast<int32_t>(cards.size());
    for (int32_t i = 0; i < n; ++i) {
        const float x = engine::Random::Range(-Width / 2, Width / 2);
        const float d = engine::Random::Range(0.0f, Height);
        // With the default lengths x lies within -6.5 to 6.5 and y within -10 to 10, and each card
        // has a depth of its own.
        const engine::Vec3 target{x, InitialY + d, 0.01f * static_cast<float>(i)};
        engine::Tweens::DelayedCall(Steps(), InitialBetweenCardsTime * static_cast<float>(i),
            [card = cards[static_cast<size_t>(i)], target, time = InitialMoveTime] {
                if (!card)
                    return;
                Take(*card, target.z);
                engine::Tweens::Move(card->GetTransform(), target, time);
            });
    }
    co_await engine::WaitSeconds(InitialMoveTime + InitialBetweenCardsTime * static_cast<float>(n - 1));

    float slowest = MoveDownTimeMin;
    for (const engine::Ref<CardView>& card : cards) {
        const float time = engine::Random::Range(MoveDownTimeMin, MoveDownTimeMax);
        // Counts the draw of a missing card too, so the wait may be longer than needed but not
        // shorter.
        slowest = std::max(slowest, time);
        if (!card)
            continue;
        engine::Transform& transform = card->GetTransform();
        engine::Vec3 target = transform.Position();
        target.y -= MoveDownDistance;
        engine::Tweens::Move(transform, target, time);
    }
    co_await engine::WaitSeconds(slowest);

    Finish(cards);
}

} // namespace klondike
