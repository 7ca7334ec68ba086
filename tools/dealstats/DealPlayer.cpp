#include "DealPlayer.h"

#include "logic/GameHints.h"
#include "logic/GameRules.h"

namespace dealstats {

using klondike::ContainerType;
using klondike::GameRules;

DealResult PlayWithHints(klondike::GameState state, int32_t maxMoves)
{
    DealResult result;
    // Whether anything but a draw happened since the last turn of the waste (or since the deal).
    bool progressThisPass = false;
    while (!GameRules::IsGameFinished(state)) {
        if (static_cast<int32_t>(state.Commands.size()) >= maxMoves) {
            result.GaveUp = true;
            break;
        }
        if (auto move = klondike::GameHints::GetNextMove(state)) {
            if (!GameRules::MoveCard(state, move->Card, move->To))
                break;
            if (move->To.Type != ContainerType::Waste)
                progressThisPass = true;
            continue;
        }
        // No hint: the stock is empty. Turn the waste over, unless the pass that just ended did nothing.
        if (!progressThisPass || state.Waste.Count() == 0)
            break;
        if (!GameRules::ResetHand(state))
            break;
        progressThisPass = false;
    }
    result.Won = GameRules::IsGameFinished(state);
    result.Moves = static_cast<int32_t>(state.Commands.size());
    return result;
}

} // namespace dealstats
