#include "logic/solver/SolverReplay.h"

#include "logic/GameContainer.h"
#include "logic/GameRules.h"
#include "logic/PositionText.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace klondike::solver {
namespace {

// Keeps the moves that lead from the start to a position, leaving out every stretch that comes back
// to a position met before (a card moved there and back, a pass through the stock that changed
// nothing).
class Replayer {
public:
    explicit Replayer(const GameState& start) : state(start)
    {
        state.Commands.clear();
        seen.emplace(PositionText(state), 0);
    }

    bool Play(const Step& step)
    {
        const Card card = ToCard(step.Card);
        if (step.From == TalonPlace && !BringToWaste(card))
            return false;
        const ContainerRef to = step.To == HomePlace
            ? ContainerRef(ContainerType::Foundation, GameContainer::SuitToFoundationId(card.Suit))
            : ContainerRef(ContainerType::Tableau, step.To);
        const std::vector<ContainerRef> legal = GameRules::GetPossibleDestinations(state, card);
        if (std::find(legal.begin(), legal.end(), to) == legal.end())
            return false;
        return Make(SolverMove::Move(card, to));
    }

    bool IsWon() const { return GameRules::IsGameFinished(state); }
    std::vector<SolverMove> TakeMoves() { return std::move(moves); }

private:
    // Draws, turning the waste over when the stock is empty, until `card` tops the waste. At most one
    // full pass and a bit: more means the card is not in the stock or the waste at all.
    bool BringToWaste(Card card)
    {
        const int32_t limit = 2 * (state.Hand.Count() + state.Waste.Count()) + 2;
        for (int32_t tries = 0; state.Waste.Count() == 0 || state.Waste.PeekLast() != card; ++tries) {
            if (tries > limit)
                return false;
            const bool done = state.Hand.Count() == 0
                ? Make(SolverMove::Reset())
                : Make(SolverMove::Move(state.Hand.PeekLast(), ContainerRef(ContainerType::Waste)));
            if (!done)
                return false;
        }
        return true;
    }

    bool Make(const SolverMove& move)
    {
        if (!move.ApplyTo(state))
            return false;
        moves.push_back(move);
        const auto [at, fresh] = seen.emplace(PositionText(state), moves.size());
        if (!fresh) { // back where the moves stood after at->second of them: drop the loop
            const size_t keep = at->second;
            std::erase_if(seen, [keep](const auto& entry) { return entry.second > keep; });
            moves.resize(keep);
        }
        return true;
    }

    GameState state;
    std::vector<SolverMove> moves;
    std::unordered_map<std::string, size_t> seen; // position after how many of `moves`
};

} // namespace

std::optional<std::vector<SolverMove>> ReplaySteps(const GameState& start, const std::vector<Step>& steps)
{
    Replayer replayer(start);
    for (const Step& step : steps)
        if (!replayer.Play(step))
            return std::nullopt;
    if (!replayer.IsWon())
        return std::nullopt;
    return replayer.TakeMoves();
}

} // namespace klondike::solver
