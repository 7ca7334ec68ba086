#include "logic/SolverMoves.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace klondike::solver {

namespace {

// The card under `card` on its foundation never has to come back: it is safe there.
bool BelowStaysHome(const Position& position, CardId card)
{
    if (RankOf(card) == 0)
        return true;
    std::array<uint8_t, SuitCount> home = position.Home;
    --home[static_cast<size_t>(SuitOf(card))];
    return IsSafeToSendHome(home, MakeCard(RankOf(card) - 1, SuitOf(card)));
}

// The move home of `card`, the next card of its suit, when it lies in the talon or tops a column and
// the rule allows it: `mayComeBack` lets through, besides the safe cards, those that could come back
// from the foundation to where they lie or are needed (see SendCardsHome).
std::optional<Step> StepHome(const Position& position, CardId card, bool mayComeBack)
{
    const bool safe = IsSafeToSendHome(position, card);
    if (position.InTalon(card)) {
        if (safe || (mayComeBack && BelowStaysHome(position, card)))
            return Step{card, TalonPlace, 0, HomePlace};
        return std::nullopt;
    }
    for (uint8_t c = 0; c < ColumnCount; ++c) {
        const Column& column = position.Columns[c];
        if (column.Count == 0 || column.Top() != card)
            continue;
        const bool onItsPlace = column.Count > 1 && FitsOn(column.Cards[column.Count - 2u], card);
        if (safe || (mayComeBack && onItsPlace))
            return Step{card, c, static_cast<uint8_t>(column.Count - 1), HomePlace};
        return std::nullopt;
    }
    return std::nullopt;
}

// Only the next card of each suit can go home, so those four are the only ones to look for.
void SendHome(Position& position, const Layout& layout, std::vector<Step>& steps, bool mayComeBack)
{
    for (bool moved = true; moved;) {
        moved = false;
        for (int32_t suit = 0; suit < SuitCount; ++suit) {
            if (position.Home[static_cast<size_t>(suit)] == RankCount)
                continue;
            const CardId card = MakeCard(position.Home[static_cast<size_t>(suit)], suit);
            if (const std::optional<Step> step = StepHome(position, card, mayComeBack)) {
                position.Apply(*step, layout);
                steps.push_back(*step);
                moved = true;
            }
        }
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
    for (int32_t suit = 0; suit < SuitCount; ++suit)
        if (position.Home[static_cast<size_t>(suit)] < RankCount
            && StepHome(position, MakeCard(position.Home[static_cast<size_t>(suit)], suit), true))
            return true;
    return false;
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
