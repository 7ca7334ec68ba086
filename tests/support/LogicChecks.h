#pragma once

// Assertions over whole game states, for EXPECT_TRUE(...): each failure says what differs.

#include "logic/GameState.h"
#include "logic/GameStateValidator.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace testing_support {

// Same piles, card for card, and the same set of face-up cards (the order inside OpenCards may differ,
// as it does after undoing a turn of the waste).
inline ::testing::AssertionResult SamePosition(const klondike::GameState& actual, const klondike::GameState& expected)
{
    const klondike::CardPile& open = actual.OpenCards;
    const klondike::CardPile& expectedOpen = expected.OpenCards;
    const bool sameOpen = open.Count() == expectedOpen.Count()
        && std::all_of(open.begin(), open.end(), [&](klondike::Card card) { return expectedOpen.Contains(card); });
    if (actual.Foundations == expected.Foundations && actual.Tableau == expected.Tableau
        && actual.Hand == expected.Hand && actual.Waste == expected.Waste && sameOpen)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "positions differ\nactual:\n"
                                         << actual.ToString() << "expected:\n"
                                         << expected.ToString();
}

// Every invariant of a state reached by legal play, history included.
inline ::testing::AssertionResult KeepsInvariants(const klondike::GameState& state)
{
    if (const engine::Result<void> invariants = klondike::GameStateValidator::CheckInvariants(state); !invariants)
        return ::testing::AssertionFailure() << invariants.error() << "\n" << state.ToString();
    return ::testing::AssertionSuccess();
}

} // namespace testing_support
