/*
 * Lists the positions a round went through by undoing a copy of it, then solves them in that order
 * on one worker thread until the solver answers Solvable. The worker reads members that are set
 * before it starts and do not change; only the done flag is shared under the mutex, and it is set
 * after the listener has returned.
 */
#include "logic/solver/WinnableAncestorSearch.h"

#include "logic/GameRules.h"
#include "logic/PositionText.h"

#include <string>
#include <unordered_set>
#include <utility>

namespace klondike {

std::vector<EarlierPosition> EarlierPositions(const GameState& round)
{
    std::vector<EarlierPosition> earlier;
    std::unordered_set<std::string> seen{PositionText(round)};
    GameState state = round;
    for (int32_t stepsBack = 1; GameRules::Undo(state); ++stepsBack) {
        // A repeat still counts as a step: if the second undo leads to a position already seen,
        // the list goes 1, 3, and StepsBack stays the number of undos to make.
        if (!seen.insert(PositionText(state)).second)
            continue;
        GameState position = state;
        // Cleared in the copy only, since state needs its history for the next Undo.
        position.Commands.clear();
        earlier.push_back({stepsBack, std::move(position)});
    }
    return earlier;
}

WinnableAncestorSearch::WinnableAncestorSearch(std::vector<EarlierPosition> earlier, SolverOptions settings,
    Listener onDone)
    : positions(std::move(earlier)), options(settings), listener(std::move(onDone)),
      worker([this](std::stop_token stop) { Work(stop); })
{
}

WinnableAncestorSearch::~WinnableAncestorSearch()
{
    worker.request_stop(); // the solve under way polls the token
}

bool WinnableAncestorSearch::WaitUntilDone(std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, timeout, [this] { return done; });
}

void WinnableAncestorSearch::Work(std::stop_token stop)
{
    std::optional<Found> found;
    for (const EarlierPosition& earlier : positions) {
        SolverResult result = Solver::Solve(earlier.Position, options, stop);
        // Tested before the outcome, since a solve cut short proves nothing; the listener is not
        // called and done stays false.
        if (stop.stop_requested())
            return; // abandoned: nobody listens any more
        if (result.Outcome == SolverOutcome::Solvable) {
            found = Found{earlier.StepsBack, earlier.Position, std::move(result.Moves)};
            break;
        }
    }
    if (listener)
        listener(found);
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    changed.notify_all();
}

} // namespace klondike
