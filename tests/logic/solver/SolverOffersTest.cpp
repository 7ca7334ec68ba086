#include "logic/solver/SolverOffers.h"

#include "logic/solver/SolverMoves.h"
#include "logic/solver/SolverPlaces.h"

#include "support/SolverDeals.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace solver = klondike::solver;

namespace {

// The moves that make use of `card` lying free for its foundation, told from the full list: the card
// going home, or a move lifting cards off it in its column.
bool UsesCard(const solver::Step& step, solver::CardId card, const solver::CardPlaces& places)
{
    if (step.Card == card)
        return step.To == solver::HomePlace;
    return places.Kind[card] == solver::Where::Column && step.From == places.ColumnOf[card]
        && step.Index > places.IndexOf[card];
}

} // namespace

// Random walks through dealt games with several salts: at every position, the moves kept for each
// card lying in a column or the talon are the full list's moves that use the card, in the same order.
TEST(SolverOffersTest, KeepingTheMovesUsingACardGivesThoseOfTheFullListInItsOrder)
{
    std::mt19937 pick(5);
    int kept = 0;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const solver::CapturedPosition dealt = testing_support::DealtForTheSolver(seed);
        const solver::Layout& layout = dealt.Fixed;
        solver::Position position = dealt.Start;
        std::vector<solver::Step> steps;
        for (int move = 0; move < 120; ++move) {
            const solver::CardPlaces places(position, layout);
            std::vector<solver::Step> offered;
            solver::GenerateSteps(position, places, seed, offered);
            if (offered.empty())
                break;
            for (solver::CardId card = 0; card < solver::DeckSize; ++card) {
                if (places.Kind[card] != solver::Where::Column && places.Kind[card] != solver::Where::Talon)
                    continue;
                SCOPED_TRACE(testing::Message() << "move " << move << ", card " << int{card});
                std::vector<solver::Step> expected;
                for (const solver::Step& step : offered)
                    if (UsesCard(step, card, places))
                        expected.push_back(step);
                std::vector<solver::Step> usingCard;
                solver::GenerateSteps(position, places, seed, usingCard, solver::StepsKept::UsingCard(card, places));
                ASSERT_EQ(usingCard.size(), expected.size());
                for (size_t i = 0; i < expected.size(); ++i) {
                    EXPECT_EQ(usingCard[i].Card, expected[i].Card);
                    EXPECT_EQ(usingCard[i].From, expected[i].From);
                    EXPECT_EQ(usingCard[i].Index, expected[i].Index);
                    EXPECT_EQ(usingCard[i].To, expected[i].To);
                }
                kept += static_cast<int>(expected.size());
            }
            if (testing::Test::HasFailure())
                return;
            const solver::Step step = offered[pick() % offered.size()];
            ASSERT_TRUE(position.Apply(step, layout));
            steps = {step};
            solver::SendCardsHomeAfter(step, position, layout, steps);
        }
    }
    EXPECT_GT(kept, 8 * 50); // many positions had moves using some card to compare
}
