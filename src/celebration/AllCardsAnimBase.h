#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string_view>
#include <vector>

namespace klondike {

class CardView;

// The card views a show runs over, in creation order (A♥ A♦ A♠ A♣ 2♥ ... K♣).
using ShowCards = std::vector<engine::Ref<CardView>>;

// Base of the whole-deck shows after a win. Play waits until every card view has come to rest (at most
// RestTimeout, then it puts the stragglers at rest itself, ending a drag left in progress), takes all the
// views over (visible, face up, at depth 0), runs the variant's Animating and hands the views back;
// Cancel clears the cards off the screen to either side instead.
//
// A show has exactly one end: Finish hands the views back and reports it once, stopping every motion,
// delayed step and routine the show started, so no card moves afterwards. Play while a show runs and a
// further Cancel during the sweep are ignored.
//
// The variants schedule their per-card steps as delayed calls on their own object (Steps()), so that a
// cancel withdraws the steps not yet run. Main thread only.
class AllCardsAnimBase : public engine::Component {
public:
    static constexpr float CancelTimeBetweenCards = 0.006f; // seconds between two cards' starts in the sweep
    static constexpr float CancelMoveTime = 0.4f;           // seconds of each card's flight in the sweep
    static constexpr float RestTimeout = 2.0f;              // seconds the show waits for the cards to rest

    // World x, left and right of the centre, to which the cancel sweep sends the cards: beyond the
    // screen's edge. Set for the screen.
    float CancelOutScreenDistance = 10;

    // The variant's name ("AllCardsAnimCircle"), as the script dump shows it.
    virtual std::string_view Name() const = 0;

    // Starts the show over every card view; finish is called once when it ends. Ignored while a show runs.
    void Play(std::function<void()> finish);
    // Ends the show early with the sweep off the screen. Ignored when no show runs or the sweep is under way.
    void Cancel();
    // Ends the show at once where the cards stand, handing them back: the round is about to place them.
    void Stop();

    // From Play until the end has been reported.
    bool IsRunning() const { return phase != Phase::Idle; }
    bool IsCancelling() const { return phase == Phase::Cancelling; }

protected:
    // The variant's show; its last step is Finish(cards).
    virtual engine::Routine Animating(ShowCards cards) = 0;

    // Hands every view back (state None, scale 1, upright) and reports the end, once per show.
    void Finish(const ShowCards& cards);

    // The first step that moves a card: off its pile anchor, at its target depth, on the upper layer.
    static void Take(CardView& card, float z);
    // Where the per-card steps are scheduled.
    engine::GameObject* Steps() const { return &Owner(); }

private:
    enum class Phase { Idle, WaitingForRest, Playing, Cancelling };

    engine::Routine AnimatingSafe(ShowCards cards);
    engine::Routine AnimatingCancel(ShowCards cards);
    // Stops the show's routines, withdraws its pending steps and stops the cards' motions, where they
    // are or, with toTheirEnd, at their ends.
    void StopMotions(const ShowCards& cards, bool toTheirEnd);

    std::function<void()> onFinish;
    engine::RoutineHandle animatingRoutine;
    engine::RoutineHandle cancelRoutine;
    Phase phase = Phase::Idle;
};

// Every card view of the scene, in creation order; empty without the card view manager.
ShowCards AllShowCards();

} // namespace klondike
