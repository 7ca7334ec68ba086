#pragma once

// The moves the solver tries from a position, and in which order. Internal to the solver.
//
// Every cut made here keeps the answer exact: if a position can be won, it can be won with the moves
// offered here (after the safe moves home of SolverMoves.h). The reasoning is given in the .cpp.

#include "logic/SolverPlaces.h"
#include "logic/SolverPosition.h"

#include <cstdint>
#include <vector>

namespace klondike::solver {

// The moves worth trying from a position, best first, appended to `steps`. Moves that rank alike keep
// a fixed order for salt 0 and are shuffled by any other salt (each search restart uses its own).
void GenerateSteps(const Position& position, const CardPlaces& places, uint64_t salt, std::vector<Step>& steps);
// The same, only the moves onto column `column`.
void GenerateStepsOnto(uint8_t column, const Position& position, const CardPlaces& places, uint64_t salt,
    std::vector<Step>& steps);
// The same, only the moves onto column `column` and those of foundation cards back onto any column.
void GenerateStepsOntoOrFromHome(uint8_t column, const Position& position, const CardPlaces& places, uint64_t salt,
    std::vector<Step>& steps);

} // namespace klondike::solver
