#include "logic/solver/SolverMoves.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace klondike::solver {

namespace {

// The card under `card` on its foundation never has to come back: it is safe there.
bool BelowStaysHome(const Position& position, CardId card)
{
    return RankOf(card) == 0 || IsSafeAtHome(position.Home, MakeCard(RankOf(card) - 1, SuitOf(card)));
}

// A card that can go to its foundation may go there: when it is safe, or `mayComeBack` and it could
// come back from there to where it lies or is needed (see SendCardsHome).
bool MayGoHomeFromTalon(const Position& position, CardId card, bool mayComeBack)
{
    return IsSafeToSendHome(position, card) || (mayComeBack && BelowStaysHome(position, card));
}

bool MayGoHomeFromColumn(const Position& position, const Column& column, bool mayComeBack)
{
    const CardId card = column.Top();
    const bool onItsPlace = column.Count > 1 && FitsOn(column.Cards[column.Count - 2u], card);
    return IsSafeToSendHome(position, card) || (mayComeBack && onItsPlace);
}

// The first column top, else talon card, that may go home (see MayGoHomeFromTalon): its move in `step`.
bool FindStepHome(const Position& position, bool mayComeBack, Step& step)
{
    for (uint8_t c = 0; c < ColumnCount; ++c) {
        const Column& column = position.Columns[c];
        if (column.Count > 0 && position.CanGoHome(column.Top())
            && MayGoHomeFromColumn(position, column, mayComeBack)) {
            step = Step{column.Top(), c, static_cast<uint8_t>(column.Count - 1), HomePlace};
            return true;
        }
    }
    for (int32_t suit = 0; suit < SuitCount; ++suit) {
        const uint8_t home = position.Home[static_cast<size_t>(suit)];
        const CardId card = MakeCard(home, suit);
        if (home < RankCount && position.InTalon(card) && MayGoHomeFromTalon(position, card, mayComeBack)) {
            step = Step{card, TalonPlace, 0, HomePlace};
            return true;
        }
    }
    return false;
}

// Sends home, over and over, the column tops and talon cards that may go there. The cards that may go
// only grow in number as others go, so the order does not change where this ends.
void SendHome(Position& position, const Layout& layout, std::vector<Step>& steps, bool mayComeBack)
{
    for (Step step; FindStepHome(position, mayComeBack, step);) {
        position.Apply(step, layout);
        steps.push_back(step);
    }
}

} // namespace

void SendSafeCardsHome(Position& position, const Layout& layout, std::vector<Step>& steps)
{
    SendHome(position, layout, steps, false);
}

void SendCardsHome(Position& position, const Layout& layout, std::vector<Step>& steps)
{
    SendHome(position, layout, steps, true);
}

void SendCardsHomeAfter(const Step& step, Position& position, const Layout& layout, std::vector<Step>& steps)
{
    if (step.From == HomePlace)
        return; // the card would go straight back: what it was taken back for comes first
    SendCardsHome(position, layout, steps);
}

bool HasCardToSendHome(const Position& position)
{
    Step step;
    return FindStepHome(position, true, step);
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
