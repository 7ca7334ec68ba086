#include "logic/SolverMoves.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace klondike::solver {
// Only the next card of each suit can go home, so those four are the only ones to look for.
void SendSafeCardsHome(Position& position, const Layout& layout, std::vector<Step>& steps)
{
    for (bool moved = true; moved;) {
        moved = false;
        for (int32_t suit = 0; suit < SuitCount; ++suit) {
            if (position.Home[static_cast<size_t>(suit)] == RankCount)
                continue;
            const CardId card = MakeCard(position.Home[static_cast<size_t>(suit)], suit);
            if (!IsSafeToSendHome(position, card))
                continue;
            std::optional<Step> step;
            if (position.InTalon(card))
                step = Step{card, TalonPlace, 0, HomePlace};
            for (uint8_t c = 0; c < ColumnCount && !step; ++c) {
                const Column& column = position.Columns[c];
                if (column.Count > 0 && column.Top() == card)
                    step = Step{card, c, static_cast<uint8_t>(column.Count - 1), HomePlace};
            }
            if (step) {
                position.Apply(*step, layout);
                steps.push_back(*step);
                moved = true;
            }
        }
    }
}

void SendSafeCardsHomeAfter(const Step& step, Position& position, const Layout& layout, std::vector<Step>& steps)
{
    if (step.From < ColumnCount && step.To != HomePlace) {
        // The run it moved lay on top before and still cannot go home; only the card it uncovered might.
        const Column& source = position.Columns[step.From];
        if (source.Count == 0 || !IsSafeToSendHome(position, source.Top()))
            return;
    } else if (step.From == TalonPlace && step.To != HomePlace) {
        return; // the card lay in the talon before, where it could not go home safely either
    }
    SendSafeCardsHome(position, layout, steps);
}

// With nothing face down and every column a run, the lowest card not yet home is always a column's top
// or in the talon, and it fits on its foundation: every card below it is home. Sending any card home
// keeps both conditions, so sending cards home in any order ends in a won game.
bool FinishOpenGame(Position& position, const Layout& layout, std::vector<Step>& steps)
{
    for (const Column& column : position.Columns)
        if (column.Hidden > 0)
            return false;
    for (const Column& column : position.Columns) {
        for (int32_t i = 1; i < column.Count; ++i)
            if (!FitsOn(column.Cards[static_cast<size_t>(i - 1)], column.Cards[static_cast<size_t>(i)]))
                return false;
    }
    Position finished = position;
    const size_t firstStep = steps.size();
    for (bool moved = true; moved && !finished.IsWon();) {
        moved = false;
        for (uint8_t c = 0; c < ColumnCount; ++c) {
            const Column& column = finished.Columns[c];
            while (column.Count > 0 && finished.CanGoHome(column.Top())) {
                const Step step{column.Top(), c, static_cast<uint8_t>(column.Count - 1), HomePlace};
                finished.Apply(step, layout);
                steps.push_back(step);
                moved = true;
            }
        }
        for (uint64_t bits = finished.Talon; bits != 0; bits &= bits - 1) {
            const CardId card = static_cast<CardId>(std::countr_zero(bits));
            if (finished.CanGoHome(card)) {
                const Step step{card, TalonPlace, 0, HomePlace};
                finished.Apply(step, layout);
                steps.push_back(step);
                moved = true;
            }
        }
    }
    if (!finished.IsWon()) { // some card is missing from the state altogether
        steps.resize(firstStep);
        return false;
    }
    position = finished;
    return true;
}

} // namespace klondike::solver
