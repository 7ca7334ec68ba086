#pragma once

#include "logic/Card.h"
#include "logic/ContainerRef.h"
#include "logic/GameState.h"

#include <cstdint>
#include <string>

namespace klondike {

enum class SolverMoveType : int32_t {
    MoveCard = 0,  // a card (with every card above it) to a pile; a stock card to the waste is a draw
    ResetHand = 1, // the waste turned back over into the empty stock
};

// One concrete step of a solution, exactly as the player would make it through GameRules.
struct SolverMove {
    SolverMoveType Type = SolverMoveType::MoveCard;
    klondike::Card Card;    // MoveCard only
    ContainerRef To;        // MoveCard only

    static constexpr SolverMove Move(klondike::Card card, ContainerRef to)
    {
        return SolverMove{SolverMoveType::MoveCard, card, to};
    }
    static constexpr SolverMove Reset() { return SolverMove{SolverMoveType::ResetHand, {}, {}}; }

    constexpr bool operator==(const SolverMove&) const = default;

    // Performs the step as one recorded command: GameRules::MoveCard or GameRules::ResetHand, with
    // its result. The step is not checked against the rules; a solution's steps are legal in turn.
    bool ApplyTo(GameState& state) const;

    // "QS->Tableau1", "ResetHand".
    std::string ToString() const;
};

} // namespace klondike
