#pragma once

// The moves the solver tries from a position, and in which order. Internal to the solver.
//
// Every cut made here keeps the answer exact: if a position can be won, it can be won with the moves
// offered here (after the safe moves home of SolverMoves.h). The reasoning is given in the .cpp.

#include "logic/solver/SolverPlaces.h"
#include "logic/solver/SolverPosition.h"

#include <cstdint>
#include <vector>

namespace klondike::solver {

// Which of the moves offered a generation keeps: all, or only those that make use of one card lying
// free for its foundation (UsingCard). A move left out is never judged, which is most of its cost.
struct StepsKept {
    bool All = true;
    CardId Card = 0;       // not All: the card going home is kept
    bool InColumn = false; // Card lies face up in a column, so moves lifting cards off it are kept
    uint8_t Column = 0;
    uint8_t Index = 0;     // Card's place among its column's face-up cards

    // The moves that make use of `card`: it going home, or cards lifted off it.
    static StepsKept UsingCard(CardId card, const CardPlaces& places)
    {
        const bool inColumn = places.Kind[card] == Where::Column;
        return StepsKept{false, card, inColumn, places.ColumnOf[card], places.IndexOf[card]};
    }

    bool Keeps(const Step& step) const
    {
        if (All)
            return true;
        if (step.Card == Card)
            return step.To == HomePlace;
        return InColumn && step.From == Column && step.Index > Index;
    }
};

// The moves worth trying from a position, best first, appended to `steps`; of those, only the ones
// `kept` keeps, in the same order. Moves that rank alike keep a fixed order for salt 0 and are
// shuffled by any other salt (each search restart uses its own).
void GenerateSteps(const Position& position, const CardPlaces& places, uint64_t salt, std::vector<Step>& steps,
    const StepsKept& kept = {});
// The same, only the moves onto column `column`.
void GenerateStepsOnto(uint8_t column, const Position& position, const CardPlaces& places, uint64_t salt,
    std::vector<Step>& steps);
// The same, only the moves onto column `column` and those of foundation cards back onto any column.
void GenerateStepsOntoOrFromHome(uint8_t column, const Position& position, const CardPlaces& places, uint64_t salt,
    std::vector<Step>& steps);

} // namespace klondike::solver
