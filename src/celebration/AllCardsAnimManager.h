#pragma once

#include "data/ComponentSingleton.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace klondike {

class AllCardsAnimBase;

// Plays a whole-deck show when the round is won. The variants are the AllCardsAnimBase components on
// this object, in an order shuffled once when it is created (so once per load of the game scene); wins
// take them in that order, one per win, and begin again after the last.
//
// IsPlaying holds from Play until the show's end has been reported; the HUD covers the screen with a
// button meanwhile, whose tap calls Cancel. OnAnimationFinish is raised once at the end of each show
// (unless the caller of Play asked otherwise). A Play while a show runs is ignored.
class AllCardsAnimManager : public ComponentSingleton<AllCardsAnimManager> {
public:
    engine::Event<> OnAnimationFinish;

    bool IsPlaying() const { return isPlaying; }
    // The variant now playing, or nullptr.
    AllCardsAnimBase* Current() const { return current.Get(); }
    // The variants in the order the wins take them.
    const std::vector<engine::Ref<AllCardsAnimBase>>& Anims() const { return anims; }

    // Plays the next variant; finish is called when it ends.
    void Play(std::function<void()> finish = {});
    void Play(AllCardsAnimBase& anim, std::function<void()> finish, bool disableGlobalFinishEvent);
    // Sweeps the cards off the screen, ending the show early.
    void Cancel();
    // Ends the show at once, the cards where they stand: the round places them anew (a new deal, a
    // turned screen). The end is reported as for any show.
    void Stop();
    // The round controller's win.
    void OnGameFinish() { Play(); }

protected:
    void OnInitSingleton() override;
    void Start() override;

private:
    void OnAnimFinish();

    std::vector<engine::Ref<AllCardsAnimBase>> anims;
    int32_t index = 0;
    std::function<void()> onFinish;
    engine::Ref<AllCardsAnimBase> current;
    bool disableGlobalFinishEvent = false;
    bool isPlaying = false;
    engine::Subscription gameFinish;
};

} // namespace klondike
