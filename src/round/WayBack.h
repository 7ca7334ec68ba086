#pragma once

#include "data/ComponentSingleton.h"
#include "logic/solver/WinnableAncestorSearch.h"

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace klondike {

class RoundController;

// The way back from a round that can no longer be won. Once the round solver's report proves the round's
// position lost (never on an unsettled or unknown result), it looks for the latest earlier position of the
// round that a solution is known for. The earlier positions after that one which the solver has not
// settled (the player moved on too soon) are solved on a thread of its own, latest first
// (WinnableAncestorSearch); the known one is the way back when none of them is proven winnable. GoBack then takes the round back there in one undo of
// many steps, through the round controller, so the stored history and the move count follow undo.
//
// Any change of the round's position ends it all: a search under way is abandoned, its report dropped.
// While the round solver works on the round's position, or the search runs, game time is held to real
// time (engine::RealTimeHold), so that a headless run on a fixed step sees the answer as soon, in game
// time, as a player would. Main thread only.
class WayBack : public ComponentSingleton<WayBack> {
public:
    enum class Status {
        None,        // the position is not proven lost
        Searching,   // it is lost; the earlier positions are being solved
        CanGoBack,   // it is lost; StepsBack() steps back it can still be won
        CannotBeWon, // it is lost, and no earlier position was proven winnable within the solver's limits
    };

    Status GetStatus() const { return status; }
    // The steps GoBack takes back while CanGoBack; 0 otherwise.
    int32_t StepsBack() const { return status == Status::CanGoBack ? stepsBack : 0; }
    // Takes the round back to the winnable position; false, changing nothing, unless CanGoBack.
    bool GoBack();

    // Raised whenever the status changes.
    engine::Event<> OnStatusChange;

protected:
    void Start() override;
    void Update() override;
    void OnInitSingleton() override;
    void OnDestroySingleton() override;

private:
    void PositionChanged();
    void BeginSearch();
    void Receive(const std::string& forPosition, const std::optional<WinnableAncestorSearch::Found>& found);
    void SetStatus(Status next, int32_t steps = 0);
    bool SolverBusy() const;

    engine::Ref<RoundController> round;
    engine::Subscription moveSubscription;
    std::string position; // PositionText of the round's position the status is for
    Status status = Status::None;
    int32_t stepsBack = 0;
    std::optional<int32_t> fallback; // the steps back to the latest position known winnable, while searching
    std::unique_ptr<WinnableAncestorSearch> search;
    std::optional<engine::RealTimeHold> realTime;
    // Reports queued on the main thread reach this object only while it lives: they hold a weak pointer.
    std::shared_ptr<WayBack*> self;
};

} // namespace klondike
