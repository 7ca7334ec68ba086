#include "logic/WinnableDeal.h"

#include "engine/base/Log.h"
#include "logic/GameRules.h"

#include <optional>
#include <string>

namespace klondike {

WinnableDealResult WinnableDeal::Make(const WinnableDealOptions& options, std::stop_token stop)
{
    WinnableDealResult result;
    std::optional<GameState> unsettled; // the last deal the solver could not settle
    for (int32_t attempt = 1; attempt <= options.MaxAttempts && !stop.stop_requested(); ++attempt) {
        GameState deal = GameRules::NewGameWinning();
        result.Attempts = attempt;
        SolverResult solved = Solver::Solve(deal, options.Solver, stop);
        if (solved.Outcome == SolverOutcome::Solvable) {
            result.Deal = std::move(deal);
            result.Proven = true;
            result.Solution = std::move(solved.Moves);
            return result;
        }
        if (solved.Outcome == SolverOutcome::Unknown)
            unsettled = deal;
        result.Deal = std::move(deal);
    }
    if (result.Attempts == 0) { // stopped before the first deal, or no attempts allowed: still a deal
        result.Deal = GameRules::NewGameWinning();
        result.Attempts = 1;
    } else if (unsettled) {
        result.Deal = std::move(*unsettled);
    }
    if (!stop.stop_requested())
        engine::Log::Error("WinnableDeal: no deal proven winnable in " + std::to_string(result.Attempts)
            + " attempts; dealing one that is not proven");
    return result;
}

} // namespace klondike
