/*
 * Checks when two solver positions get the same key. Each table row writes two positions as text;
 * each is parsed, captured for the solver and turned into a key, and only the keys are compared,
 * so no search runs here. Rows that must match stand beside near misses that must not.
 */
#include "logic/solver/SolverPosition.h"

#include "support/StateText.h"

#include <gtest/gtest.h>

namespace solver = klondike::solver;

namespace {

solver::PositionKey KeyOfText(const char* text)
{
    const engine::Result<solver::CapturedPosition> capture =
        solver::CapturePosition(testing_support::StateFromText(text));
    EXPECT_TRUE(capture) << capture.error();
    solver::Position position = capture->Start;
    return solver::KeyOf(position);
}

} // namespace

// Positions that play alike share a key: columns in another order, and the twin cards of the two King
// runs of one colour shared out between them otherwise. Nothing else does.
TEST(SolverPositionTest, KeysAreSharedByPositionsThatPlayAlikeOnly)
{
    // Columns are listed from the bottom up, with the cards before the bar face down. In the row
    // with the Ten, TD lies on JC in one text and on JS in the other, yet the keys must match. In
    // the next row the third card is JC against JS, one past the two-card run on the other King,
    // and the keys must differ.
    const struct {
        const char* Why;
        const char* One;
        const char* Other;
        bool Same;
    } cases[] = {
        {"an open column elsewhere", "Tableau0: 5C | 9H; Tableau1: KD QS; Rest: Hand",
            "Tableau0: 5C | 9H; Tableau4: KD QS; Rest: Hand", true},
        {"a column with face-down cards elsewhere", "Tableau0: 5C | 9H; Rest: Hand", "Tableau3: 5C | 9H; Rest: Hand",
            false},
        {"the red Queens swapped between the black Kings", "Tableau0: KS QH JC; Tableau1: KC QD; Rest: Hand",
            "Tableau0: KS QD JC; Tableau1: KC QH; Rest: Hand", true},
        {"the Jack on the other Queen", "Tableau0: KS QH JC; Tableau1: KC QD; Rest: Hand",
            "Tableau0: KS QH; Tableau1: KC QD JC; Rest: Hand", true},
        {"the Jacks swapped too, the Ten going along", "Tableau0: KS QH JC TD; Tableau1: KC QD JS; Rest: Hand",
            "Tableau0: KS QD JC; Tableau1: KC QH JS TD; Rest: Hand", true},
        {"another card beyond the shorter run", "Tableau0: KS QH JC; Tableau1: KC QD; Rest: Hand",
            "Tableau0: KS QH JS; Tableau1: KC QD; Rest: Hand", false},
        {"a face-down card under one King", "Tableau0: 5C | KS QH JC; Tableau1: KC QD; Rest: Hand",
            "Tableau0: 5C | KS QD JC; Tableau1: KC QH; Rest: Hand", false},
        {"one King run only, the other King in the stock", "Tableau0: KS QH JC; Tableau1: QD; Rest: Hand",
            "Tableau0: KS QD JC; Tableau1: QH; Rest: Hand", false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Why);
        const solver::PositionKey one = KeyOfText(test.One);
        const solver::PositionKey other = KeyOfText(test.Other);
        // Keys are equal only if both halves agree, so one differing half is enough for a row that
        // expects different keys.
        EXPECT_EQ(one.Slot == other.Slot && one.Check == other.Check, test.Same);
    }
}
