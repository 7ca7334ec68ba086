#pragma once

// A depth-first search over the solver's compact positions with every legal move, for checking that
// the solver's cuts never lose a win. The one shortcut it shares with the solver is sending safe cards
// home (SolverMoves.h), without which cards fetched back from full foundations make even small positions
// far too large; none of the judging of moves, the outline or the restarts.

#include "logic/GameState.h"
#include "logic/solver/SolverMoves.h"
#include "logic/solver/SolverPosition.h"
#include "logic/solver/SolverTable.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace testing_support {

class UnprunedSearch {
public:
    enum class Verdict { Won, Lost, TooBig };

    static Verdict Solve(const klondike::GameState& state, size_t limit = 1'000'000)
    {
        using namespace klondike::solver;
        const engine::Result<CapturedPosition> capture = CapturePosition(state);
        if (!capture)
            return Verdict::TooBig;
        const Layout& layout = capture->Fixed;
        SolverTable table;
        std::vector<Step> steps;
        std::vector<Position> stack{capture->Start};
        SendSafeCardsHome(stack.back(), layout, steps);
        table.Insert(ExactKey(stack.back()));
        while (!stack.empty()) {
            const Position here = stack.back();
            stack.pop_back();
            if (here.IsWon())
                return Verdict::Won;
            steps.clear();
            AllSteps(here, steps);
            for (const Step& step : steps) {
                Position next = here;
                if (!next.Apply(step, layout))
                    return Verdict::TooBig;
                std::vector<Step> safe;
                SendSafeCardsHome(next, layout, safe);
                if (!table.Insert(ExactKey(next)))
                    continue;
                if (table.Size() > limit)
                    return Verdict::TooBig;
                stack.push_back(next);
            }
        }
        return Verdict::Lost;
    }

private:
    static uint64_t Mix(uint64_t z)
    {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // The position's own key, the same for positions that differ only in the order of their columns.
    // Not the solver's KeyOf: that one also makes one of positions that only play alike, which is a
    // shortcut of the solver's to be checked here.
    static klondike::solver::PositionKey ExactKey(const klondike::solver::Position& position)
    {
        using namespace klondike::solver;
        uint64_t sum = 0;
        uint64_t otherSum = 0;
        for (size_t c = 0; c < ColumnCount; ++c) {
            const Column& column = position.Columns[c];
            uint64_t digest = Mix(column.Hidden > 0 ? (c + 1) << 8 | column.Hidden : 0);
            for (uint8_t i = 0; i < column.Count; ++i)
                digest = Mix(digest ^ (uint64_t{column.Cards[i]} + 1));
            sum += digest;
            otherSum += Mix(digest ^ 0x2545F4914F6CDD1Dull);
        }
        uint64_t home = 0;
        for (uint8_t cards : position.Home)
            home = home << 8 | cards;
        return PositionKey{Mix(sum ^ Mix(position.Talon ^ home)), Mix(otherSum + Mix(position.Talon) + home)};
    }

    // Every legal move: any face-up column card (with the cards above it), any talon card, any
    // foundation's top card, onto any column that takes it; column tops and talon cards home.
    static void AllSteps(const klondike::solver::Position& position, std::vector<klondike::solver::Step>& steps)
    {
        using namespace klondike::solver;
        auto takes = [&](uint8_t to, CardId card) {
            const Column& column = position.Columns[to];
            if (column.IsEmpty())
                return RankOf(card) == KingRank;
            return column.Count > 0 && FitsOn(column.Top(), card);
        };
        auto toColumns = [&](CardId card, uint8_t from, uint8_t index) {
            for (uint8_t to = 0; to < ColumnCount; ++to)
                if (to != from && takes(to, card))
                    steps.push_back(Step{card, from, index, to});
        };
        for (uint8_t c = 0; c < ColumnCount; ++c) {
            const Column& column = position.Columns[c];
            for (uint8_t i = 0; i < column.Count; ++i) {
                const CardId card = column.Cards[i];
                if (i + 1 == column.Count && position.CanGoHome(card))
                    steps.push_back(Step{card, c, i, HomePlace});
                toColumns(card, c, i);
            }
        }
        for (uint64_t bits = position.Talon; bits != 0; bits &= bits - 1) {
            const CardId card = static_cast<CardId>(std::countr_zero(bits));
            if (position.CanGoHome(card))
                steps.push_back(Step{card, TalonPlace, 0, HomePlace});
            toColumns(card, TalonPlace, 0);
        }
        for (int32_t suit = 0; suit < SuitCount; ++suit)
            if (position.Home[static_cast<size_t>(suit)] > 0)
                toColumns(MakeCard(position.Home[static_cast<size_t>(suit)] - 1, suit), HomePlace, 0);
    }
};

} // namespace testing_support
