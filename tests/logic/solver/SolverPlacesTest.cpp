#include "logic/solver/SolverPlaces.h"

#include "logic/solver/SolverMoves.h"
#include "logic/solver/SolverOffers.h"

#include "support/SolverDeals.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace solver = klondike::solver;

namespace {

// The entries of the places that the solver reads: every card's kind, the column fields of the cards
// in the columns, and the sets and counts.
void ExpectSamePlaces(const solver::CardPlaces& followed, const solver::CardPlaces& fresh)
{
    for (solver::CardId card = 0; card < solver::DeckSize; ++card) {
        SCOPED_TRACE(testing::Message() << "card " << int{card});
        ASSERT_EQ(followed.Kind[card], fresh.Kind[card]);
        if (fresh.Kind[card] == solver::Where::Column || fresh.Kind[card] == solver::Where::Hidden) {
            EXPECT_EQ(followed.ColumnOf[card], fresh.ColumnOf[card]);
            EXPECT_EQ(followed.Under[card], fresh.Under[card]);
        }
        if (fresh.Kind[card] == solver::Where::Column) {
            EXPECT_EQ(followed.IndexOf[card], fresh.IndexOf[card]);
        }
    }
    EXPECT_EQ(followed.InColumns, fresh.InColumns);
    EXPECT_EQ(followed.FaceDown, fresh.FaceDown);
    EXPECT_EQ(followed.Lowest, fresh.Lowest);
    EXPECT_EQ(followed.Tops, fresh.Tops);
    EXPECT_EQ(followed.FirstEmpty, fresh.FirstEmpty);
    EXPECT_EQ(followed.EmptyCount, fresh.EmptyCount);
}

} // namespace

// Random walks through dealt games over the moves the solver offers, each followed by the safe moves
// home it makes: the places brought up to date step by step must be the places worked out afresh.
// The walks turn cards up, empty columns, draw from the talon and take cards back from the
// foundations.
TEST(SolverPlacesTest, FollowingStepsGivesThePlacesWorkedOutAfresh)
{
    std::mt19937 pick(11);
    int followed = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const solver::CapturedPosition dealt = testing_support::DealtForTheSolver(seed);
        const solver::Layout& layout = dealt.Fixed;
        solver::Position position = dealt.Start;
        std::vector<solver::Step> steps;
        solver::CardPlaces places(position, layout);
        for (int move = 0; move < 150; ++move) {
            std::vector<solver::Step> offered;
            solver::GenerateSteps(position, places, seed, offered);
            if (offered.empty())
                break;
            const solver::Step step = offered[pick() % offered.size()];
            solver::Position after = position;
            ASSERT_TRUE(after.Apply(step, layout));
            steps = {step};
            solver::SendCardsHomeAfter(step, after, layout, steps);
            SCOPED_TRACE(testing::Message() << "move " << move << ", " << steps.size() << " steps");
            places.Follow(steps.data(), steps.size(), after, layout);
            const solver::CardPlaces fresh(after, layout);
            ExpectSamePlaces(places, fresh);
            if (testing::Test::HasFailure())
                return;
            position = after;
            ++followed;
        }
    }
    EXPECT_GT(followed, 12 * 50); // the walks did go on: the comparison above ran on many positions
}
