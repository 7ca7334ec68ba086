#include "logic/WinnableDeal.h"

#include "engine/base/Random.h"
#include "logic/GameRules.h"
#include "logic/GameStateValidator.h"
#include "support/LogCapture.h"
#include "support/LogicPrinters.h"
#include "support/ResultChecks.h"
#include "support/SolutionReplay.h"

#include <gtest/gtest.h>

#include <stop_token>

using klondike::GameRules;
using klondike::GameState;
using klondike::GameStateValidator;
using klondike::Solver;
using klondike::SolverOutcome;
using klondike::WinnableDeal;
using klondike::WinnableDealOptions;
using klondike::WinnableDealResult;
using testing_support::IsOk;

TEST(WinnableDealTest, DealsAreWinnableDealsWithTheirProof)
{
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::Seed(seed);
        const WinnableDealResult result = WinnableDeal::Make();
        ASSERT_TRUE(result.Proven);
        EXPECT_TRUE(result.Deal.WinningDeal);
        EXPECT_THAT(GameStateValidator::CheckDealtPosition(result.Deal), IsOk());
        EXPECT_TRUE(testing_support::ReplaysToWin(result.Deal, result.Solution));
    }
}

TEST(WinnableDealTest, DealsAgainWhenTheFirstDealIsLost)
{
    // A seed whose first winnable-generator deal is proven lost.
    uint64_t seed = 1;
    GameState lost;
    for (;; ++seed) {
        ASSERT_LT(seed, 500u) << "no lost first deal found";
        engine::Random::Seed(seed);
        lost = GameRules::NewGameWinning();
        if (Solver::Solve(lost, klondike::SolverOptions{20'000}).Outcome == SolverOutcome::Unsolvable)
            break;
    }
    engine::Random::Seed(seed);
    const WinnableDealResult result = WinnableDeal::Make();
    EXPECT_TRUE(result.Proven);
    EXPECT_GE(result.Attempts, 2);
    EXPECT_NE(result.Deal, lost);
}

TEST(WinnableDealTest, GivesUpAfterItsBoundWithAnUnprovenDealAndSaysSo)
{
    WinnableDealOptions options;
    options.MaxAttempts = 3;
    options.Solver.NodeLimit = 1; // nothing can be proven winnable
    testing_support::LogCapture log;
    engine::Random::Seed(11);
    const WinnableDealResult result = WinnableDeal::Make(options);
    EXPECT_FALSE(result.Proven);
    EXPECT_EQ(result.Attempts, 3);
    EXPECT_TRUE(result.Deal.WinningDeal);
    EXPECT_THAT(GameStateValidator::CheckDealtPosition(result.Deal), IsOk());
    EXPECT_TRUE(log.HasErrorContaining("no deal proven winnable in 3 attempts"));
}

TEST(WinnableDealTest, StopRequestStillGivesADeal)
{
    std::stop_source stop;
    stop.request_stop();
    testing_support::LogCapture log;
    const WinnableDealResult result = WinnableDeal::Make(WinnableDealOptions{}, stop.get_token());
    EXPECT_FALSE(result.Proven);
    EXPECT_THAT(GameStateValidator::CheckDealtPosition(result.Deal), IsOk());
    EXPECT_TRUE(log.errors.empty());
}
