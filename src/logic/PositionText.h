#pragma once

#include "logic/GameState.h"

#include <string>

namespace klondike {

// The piles of a state with each card's face, as a short text: two states give the same text exactly
// when they show the same position (the history and the time do not count). Not meant for reading.
std::string PositionText(const GameState& state);

} // namespace klondike
