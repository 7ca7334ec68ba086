/*
 * Collects the show components of its own object, shuffles them and starts one of them per win.
 * The chosen show gets a callback to OnAnimFinish, which clears the playing state, calls the
 * caller's finish and raises the shared event unless that was turned off. Cancel and Stop change
 * no state here; they only forward to the running show.
 */
#include "celebration/AllCardsAnimManager.h"

#include "celebration/AllCardsAnimBase.h"
#include "logic/CommonHelper.h"
#include "round/RoundController.h"

#include "engine/core/GameObject.h"

#include <stdexcept>
#include <utility>

namespace klondike {

void AllCardsAnimManager::OnInitSingleton()
{
    for (AllCardsAnimBase* anim : Owner().GetComponents<AllCardsAnimBase>())
        anims.emplace_back(anim);
    CommonHelper::Shuffle(anims);
}

void AllCardsAnimManager::Start()
{
    if (RoundController* round = RoundController::Instance())
        gameFinish = round->OnGameFinish.SubscribeScoped([this] { OnGameFinish(); });
}

void AllCardsAnimManager::Play(std::function<void()> finish)
{
    if (isPlaying)
        return;
    if (anims.empty())
        throw std::logic_error("AllCardsAnimManager: no show on the object '" + Owner().Name() + "'");
    AllCardsAnimBase* next = anims[static_cast<size_t>(index)].Get();
    // Wraps round: with three shows the index runs 0, 1, 2, 0.
    index = (index + 1) % static_cast<int32_t>(anims.size());
    if (next)
        Play(*next, std::move(finish), false);
}

void AllCardsAnimManager::Play(AllCardsAnimBase& anim, std::function<void()> finish, bool disableGlobal)
{
    if (isPlaying)
        return;
    // The state is complete before the show starts, so a show that reports its end at once still
    // finds its callback and flags.
    onFinish = std::move(finish);
    current = &anim;
    disableGlobalFinishEvent = disableGlobal;
    isPlaying = true;
    anim.Play([this] { OnAnimFinish(); });
}

void AllCardsAnimManager::Cancel()
{
    if (AllCardsAnimBase* anim = current.Get())
        anim->Cancel();
}

void AllCardsAnimManager::Stop()
{
    if (AllCardsAnimBase* anim = current.Get())
        anim->Stop();
}

void AllCardsAnimManager::OnAnimFinish()
{
    isPlaying = false;
    current = {};
    if (std::function<void()> finish = std::exchange(onFinish, {}))
        finish();
    if (!disableGlobalFinishEvent)
        OnAnimationFinish.Raise();
    disableGlobalFinishEvent = false;
}

} // namespace klondike
