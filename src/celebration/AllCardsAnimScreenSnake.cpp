/*
 * Takes the cards through gathering, running, freezing and leaving, with a timed wait after each.
 * Delayed starts are held under Steps() and the runs under each card's game object, so the two are
 * cancelled separately. Func gives the path, and SetFuncPosition puts a card on it at each update
 * of its run.
 */
#include "celebration/AllCardsAnimScreenSnake.h"

#include "logic/CommonHelper.h"
#include "table/CardView.h"

#include "engine/base/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/Tween.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace klondike {
namespace {

constexpr float FullTurn = 6.2831855f; // 2 pi in single precision

// Ends the runs in progress, which are registered under the card's game object; starts still
// waiting under Steps() are untouched.
void StopCards(const ShowCards& cards)
{
    for (const engine::Ref<CardView>& card : cards)
        if (card)
            engine::Tweens::Kill(&card->Owner());
}

} // namespace

engine::Vec3 AllCardsAnimScreenSnake::Func(float p, float z) const
{
    // Only the descent is clamped, not the swing. With the defaults, p = 0.125 gives sin(pi / 2) =
    // 1, so x = 6.5 and y = 12 - 3 = 9.
    const float down = std::clamp(p, 0.0f, 1.0f);
    return {std::sin(p * FullTurn * SqueezeFactor) * (Width / 2), Height / 2 - down * Height, z};
}

void AllCardsAnimScreenSnake::SetFuncPosition(engine::Transform& t, float p) const
{
    // Passes the card's own depth through, so the run leaves the depth set while gathering
    // unchanged.
    t.SetPosition(Func(p, t.Position().z));
}

engine::Routine AllCardsAnimScreenSnake::Animating(ShowCards cards)
{
    const auto n = static_cast<int32_t>(cards.size());
    const float gatherSpread = TimeBetweenCardsInitial * static_cast<float>(n - 1);

    for (int32_t i = 0; i < n; ++i) {
        const engine::Vec3 start = Func(0, 0.01f * static_cast<float>(i));
        engine::Tweens::DelayedCall(Steps(), TimeBetweenCardsInitial * static_cast<float>(i),
            [card = cards[static_cast<size_t>(i)], start, time = MoveToInitialTime] {
                if (!card)
                    return;
                Take(*card, start.z);
                engine::Tweens::Move(card->GetTransform(), start, time);
            });
    }
    co_await engine::WaitSeconds(MoveToInitialTime + gatherSpread);

    for (int32_t i = 0; i < n; ++i) {
        engine::Tweens::DelayedCall(Steps(), TimeBetweenCardsSnake * static_cast<float>(i),
            [this, card = cards[static_cast<size_t>(i)]] {
                if (!card)
                    return;
                engine::Transform* t = &card->GetTransform();
                engine::Tweens::Value<float>(&card->Owner(), 0, 1, MoveTime, [this, t](float p) { SetFuncPosition(*t, p); });
            });
    }
    // Waits for one run, not for the last card's. With 52 cards the last sets off at 0.05 x 51 =
    // 2.55 s and has had only 0.45 s of its 3 s when the runs stop, which leaves the cards spread
    // along the path.
    co_await engine::WaitSeconds(MoveTime);

    // The snake freezes as it is. A card whose run starts later than MoveTime still sets off now and then.
    StopCards(cards);
    co_await engine::WaitSeconds(StayOnBoardTime);

    // The cards leave: a run still under way, or one still to start, would drag its card back onto the
    // path.
    engine::Tweens::Kill(Steps());
    StopCards(cards);
    std::vector<int32_t> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    CommonHelper::Shuffle(order);
    for (int32_t k = 0; k < n; ++k) {
        const int32_t j = order[static_cast<size_t>(k)];
        const float side = engine::Random::Value() > 0.5f ? -1.0f : 1.0f;
        const engine::Ref<CardView>& card = cards[static_cast<size_t>(j)];
        if (!card)
            continue;
        // Keeps the card's height, so it leaves sideways. The height is read after the runs are
        // killed, or it could be out of date.
        const engine::Vec3 target{side * DistanceOutScreen, card->GetTransform().Position().y, 0};
        engine::Tweens::DelayedCall(Steps(), TimeBetweenCardsInitial * static_cast<float>(k),
            [card, target, time = MoveToDistanceOutScreenTime] {
                if (card)
                    engine::Tweens::Move(card->GetTransform(), target, time);
            });
    }
    co_await engine::WaitSeconds(MoveToDistanceOutScreenTime + gatherSpread);

    Finish(cards);
}

} // namespace klondike
