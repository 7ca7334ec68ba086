/*
 * Turns a step into a single GameRules call and returns its result; Card and To are read only for
 * a card move.
 */
#include "logic/solver/SolverMove.h"

#include "logic/GameRules.h"

namespace klondike {

bool SolverMove::ApplyTo(GameState& state) const
{
    if (Type == SolverMoveType::ResetHand)
        return GameRules::ResetHand(state);
    return GameRules::MoveCard(state, Card, To);
}

std::string SolverMove::ToString() const
{
    if (Type == SolverMoveType::ResetHand)
        return "ResetHand";
    return Card.ToString() + "->" + To.ToString();
}

} // namespace klondike
