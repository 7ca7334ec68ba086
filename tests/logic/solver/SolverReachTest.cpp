/*
 * Tests EveryCardCanGoHome, which looks at a captured position and its card places and gives up
 * those where some card can never reach its foundation. Hand-made positions state the expected
 * verdict, and random end games take it from UnprunedSearch, which tries every legal move. Both
 * tests also run the full Solver on the same state, so a wrong early verdict shows up either in
 * the direct call or in the solver's outcome.
 */
#include "logic/solver/SolverReach.h"

#include "logic/GameCommon.h"
#include "logic/GameContainer.h"
#include "logic/solver/Solver.h"
#include "support/LogicPrinters.h"
#include "support/RandomPositions.h"
#include "support/SolutionReplay.h"
#include "support/StateText.h"
#include "support/UnprunedSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using klondike::GameState;
using klondike::Solver;
using klondike::SolverOutcome;
using klondike::SolverResult;
using testing_support::StateFromText;

namespace {

// An end game where two cards of one rank and colour often need the same place: each suit home up to
// `rank` less zero to two, so that the cards of that rank and the next are still out; those cards
// dealt at random into three to five columns (only the top of each face up) and the stock.
GameState RandomEndGameAroundRank(int32_t rank, std::mt19937& random)
{
    GameState state;
    // The inner call runs first: it fills the foundations and returns the cards left over, which
    // the outer call then deals into the same state. With rank 10 each suit stops at 8, 9 or 10,
    // so 12 to 20 cards remain to be dealt.
    testing_support::DealColumnsAndStock(state, testing_support::SendSuitsHome(state, rank - 2, rank, random), 3, 5, random);
    return state;
}

} // namespace

TEST(SolverReachTest, FindsCardsThatCanNeverMoveAndSparesWinnablePositions)
{
    // Several rows repeat an earlier one with a card or two moved, which flips the verdict. In the
    // first row the Queen of Diamonds covers the King of Clubs and the position is lost; in the
    // second she is in the hand, the King is free, and it is won. A check that gives up too much
    // or too little fails on one side of such a pair.
    const struct {
        const char* Why;
        const char* Position;
        // Drives every check on the row: the answer of EveryCardCanGoHome, the solver's outcome,
        // and whether a replay or the unpruned search confirms it.
        bool Winnable;
    } cases[] = {
        {"the Queen of Hearts needs a black King: the Spades one lies under it, the Clubs one under the Queen of "
         "Diamonds, which goes home only after the Jack of Diamonds, also under the Queen of Hearts",
            "Foundation3: AH..TH; Foundation2: AD..TD; Foundation1: AS..QS; Foundation0: AC..QC;"
            "Tableau0: KS JH JD | QH; Tableau1: KC QD; Hand: KH KD",
            false},
        {"the same with the Clubs King free: the Queen of Hearts goes onto it",
            "Foundation3: AH..TH; Foundation2: AD..TD; Foundation1: AS..QS; Foundation0: AC..QC;"
            "Tableau0: KS JH JD | QH; Tableau1: KC; Hand: KH KD QD",
            true},
        {"a King from the stock into an empty column takes the Queen",
            "Foundation3: AH..TH; Foundation2: AD..KD; Foundation1: AS..QS; Foundation0: AC..KC;"
            "Tableau0: JH | QH; Hand: KS KH",
            true},
        {"the King of Hearts lies on its own Queen and leaves for the column the Queen of Diamonds empties "
         "on its way home",
            "Foundation3: AH..JH; Foundation2: AD..JD; Foundation1: AS..JS; Foundation0: AC..JC;"
            "Tableau0: QH | KH; Tableau1: QD; Tableau2: KD; Tableau3: QS; Tableau4: KS; Tableau5: QC; Tableau6: KC",
            true},
        {"the Ten of Diamonds needs the Jack of Clubs back from its foundation, under the Queen and King",
            "Foundation0: AC..QC; Foundation1: AS..KS; Foundation2: AD..7D; Foundation3: AH..TH;"
            "Tableau0: KD KC | 8D; Tableau1: JH QH | KH; Tableau2: 9D | TD; Hand: QD JD",
            true},
        {"the Jack of Diamonds can only go onto the Queen of Clubs, and home only after the Eight of Diamonds "
         "under the Jack of Hearts; that Jack, with the Queen of Spades under it, has then nowhere to go",
            "Foundation3: AH..7H; Foundation2: AD..7D; Foundation1: AS..JS; Foundation0: AC..JC;"
            "Tableau0: QS 8H 8D JH | JD; Tableau1: KH | QC; Hand: 9H TH QH 9D TD QD KD KS KC",
            false},
        {"the same with the Eight of Diamonds home: the Jack of Diamonds goes home from the Queen and leaves it "
         "to the Jack of Hearts",
            "Foundation3: AH..7H; Foundation2: AD..8D; Foundation1: AS..JS; Foundation0: AC..JC;"
            "Tableau0: QS 8H JH | JD; Tableau1: KH | QC; Hand: 9H TH QH 9D TD QD KD KS KC",
            true},
        {"the same with the Queen of Spades free: each Jack has a Queen",
            "Foundation3: AH..7H; Foundation2: AD..7D; Foundation1: AS..JS; Foundation0: AC..JC;"
            "Tableau0: 8H 8D JH | JD; Tableau1: KH | QC; Tableau2: QS; Hand: 9H TH QH 9D TD QD KD KS KC",
            true},
        {"the Nine of Diamonds can only go onto the Ten of Clubs, which then cannot go home, so neither can the "
         "Jack of Clubs, the one card on the Ten of Spades: the Nine of Hearts under it has nowhere to go",
            "Foundation3: AH..7H; Foundation2: AD..7D; Foundation1: AS..9S; Foundation0: AC..8C;"
            "Tableau0: QH QD 8H 8D 9H 9C | 9D; Tableau1: TS | JC; Tableau2: KD | TC; Hand: TH JH KH TD JD JS QS KS QC KC",
            false},
        {"the same with the Queen of Diamonds in the stock: the Jack of Clubs goes onto it, and the Nine of Hearts "
         "onto the Ten of Spades",
            "Foundation3: AH..7H; Foundation2: AD..7D; Foundation1: AS..9S; Foundation0: AC..8C;"
            "Tableau0: QH 8H 8D 9H 9C | 9D; Tableau1: TS | JC; Tableau2: KD | TC; Hand: TH JH KH TD JD QD JS QS KS QC KC",
            true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Why);
        const GameState state = StateFromText(test.Position);
        const engine::Result<klondike::solver::CapturedPosition> capture = klondike::solver::CapturePosition(state);
        // The assertion must be fatal, because the next line reads through the capture.
        ASSERT_TRUE(capture) << capture.error();
        // A reference into the capture, which therefore has to outlive every use of start below.
        const klondike::solver::Position& start = capture->Start;
        const klondike::solver::CardPlaces places(start, capture->Fixed);
        // These rows demand an exact match in both directions. The random test below asks less:
        // there only a false answer has to be right, and a lost position may still pass as true.
        EXPECT_EQ(klondike::solver::EveryCardCanGoHome(start, places), test.Winnable);

        GameState replayed = state;
        const SolverResult result = Solver::Solve(state);
        // Unknown fails on either kind of row, so the solver has to reach a decision.
        EXPECT_EQ(result.Outcome, test.Winnable ? SolverOutcome::Solvable : SolverOutcome::Unsolvable);
        if (test.Winnable) {
            // The outcome alone would not show that the moves are legal, so the solution is played
            // out from the starting state.
            EXPECT_TRUE(testing_support::ReplaysToWin(replayed, result.Moves));
        } else { // a search through every legal move agrees
            // Only Lost passes: a search that ended as TooBig would prove nothing and fails the
            // row as well.
            EXPECT_TRUE(testing_support::UnprunedSearch::Solve(state) == testing_support::UnprunedSearch::Verdict::Lost);
        }
    }
}

TEST(SolverReachTest, PositionsItGivesUpAreLostForASearchOfEveryMove)
{
    // Every position the test gives up must be lost for a search that tries every legal move, and the
    // solver, which gives up the positions on its way, must come to that search's verdict.
    std::mt19937 random(7);
    int compared = 0;
    int givenUp = 0;
    for (int trial = 0; trial < 500; ++trial) {
        // The rank, 8 to 11, is drawn before the position is dealt from the same generator. The
        // fixed seed repeats the sample from run to run, but another standard library may turn it
        // into other positions, since the results of its distributions are not prescribed.
        const GameState state = RandomEndGameAroundRank(std::uniform_int_distribution<int32_t>(8, 11)(random), random);
        const auto plain = testing_support::UnprunedSearch::Solve(state, 200'000);
        // Without a verdict there is nothing to compare with, so the trial is left out before it
        // is counted.
        if (plain == testing_support::UnprunedSearch::Verdict::TooBig)
            continue;
        ++compared;
        const engine::Result<klondike::solver::CapturedPosition> capture = klondike::solver::CapturePosition(state);
        ASSERT_TRUE(capture) << capture.error();
        const klondike::solver::Position& start = capture->Start;
        // The temporary places live until the end of the whole condition, long enough for the
        // call. Only the give-up answer is checked, since a true answer does not promise a win.
        if (!klondike::solver::EveryCardCanGoHome(start, klondike::solver::CardPlaces(start, capture->Fixed))) {
            ++givenUp;
            EXPECT_TRUE(plain == testing_support::UnprunedSearch::Verdict::Lost) << "given up, yet won: " << state.ToString();
        }
        const SolverResult result = Solver::Solve(state);
        // TooBig was skipped above, so anything but Won means Lost here and must come out as
        // Unsolvable.
        EXPECT_EQ(result.Outcome, plain == testing_support::UnprunedSearch::Verdict::Won ? SolverOutcome::Solvable : SolverOutcome::Unsolvable)
            << state.ToString();
    }
    // Three quarters of the 500 trials: the test fails once 125 or more are skipped as too big, as
    // the sample would then say little.
    EXPECT_GT(compared, 375);
    // A check that never gave up would pass every comparison in the loop; this count catches it.
    EXPECT_GT(givenUp, 20); // the sample holds positions the test gives up, not only easy ones
}
