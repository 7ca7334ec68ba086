#pragma once

// Dealt games as the solver sees them, for tests that walk through the solver's moves.

#include "engine/base/Random.h"
#include "logic/GameRules.h"
#include "logic/solver/SolverMoves.h"
#include "logic/solver/SolverPosition.h"

#include <cstdint>
#include <vector>

namespace testing_support {

// The first random deal of `seed` in the solver's picture, the cards the solver sends home at once
// already home. (A dealt game always has a picture: value() throws otherwise.)
inline klondike::solver::CapturedPosition DealtForTheSolver(uint64_t seed)
{
    engine::Random::Seed(seed);
    klondike::solver::CapturedPosition dealt =
        klondike::solver::CapturePosition(klondike::GameRules::NewGameRandom()).value();
    std::vector<klondike::solver::Step> steps;
    klondike::solver::SendCardsHome(dealt.Start, dealt.Fixed, steps);
    return dealt;
}

} // namespace testing_support
