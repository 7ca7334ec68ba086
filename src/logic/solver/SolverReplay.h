#pragma once

// Turns the search's steps into the moves a player makes. Internal to the solver.

#include "logic/GameState.h"
#include "logic/solver/SolverMove.h"
#include "logic/solver/SolverPosition.h"

#include <optional>
#include <vector>

namespace klondike::solver {

// Plays the steps from `start` through GameRules: a talon card is first brought to the top of the
// waste by drawing and, when the stock runs out, turning the waste over. Every move is checked against
// GameRules::GetPossibleDestinations before it is made, and stretches of moves that come back to a
// position met before are left out. The moves, or none when a step is not legal where it comes or the
// steps do not end in a won game.
std::optional<std::vector<SolverMove>> ReplaySteps(const GameState& start, const std::vector<Step>& steps);

} // namespace klondike::solver
