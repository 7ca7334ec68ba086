#include "logic/DealPreparer.h"

#include "support/LogicPrinters.h"
#include "support/SolutionReplay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

using klondike::DealPreparer;
using klondike::WinnableDealOptions;
using klondike::WinnableDealResult;

TEST(DealPreparerTest, TakesProvenDealsOneAfterAnother)
{
    DealPreparer preparer;
    std::vector<WinnableDealResult> deals;
    for (int i = 0; i < 3; ++i)
        deals.push_back(preparer.Take());
    for (const WinnableDealResult& deal : deals) {
        ASSERT_TRUE(deal.Proven);
        EXPECT_TRUE(testing_support::ReplaysToWin(deal.Deal, deal.Solution));
    }
    EXPECT_NE(deals[0].Deal, deals[1].Deal);
    EXPECT_NE(deals[1].Deal, deals[2].Deal);
}

TEST(DealPreparerTest, HasTheNextDealReadyBeforeItIsAskedFor)
{
    DealPreparer preparer(WinnableDealOptions{}, 2);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!preparer.HasReady() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(preparer.HasReady());
    const auto start = std::chrono::steady_clock::now();
    const WinnableDealResult deal = preparer.Take();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
    EXPECT_TRUE(deal.Proven);
}

TEST(DealPreparerTest, ClosesPromptlyWhilePreparing)
{
    // A limit no deal reaches keeps the thread solving; closing must not wait for that.
    WinnableDealOptions options;
    options.Solver.NodeLimit = 1'000'000'000;
    auto preparer = std::make_unique<DealPreparer>(options, 4);
    preparer->Take();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const auto start = std::chrono::steady_clock::now();
    preparer.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST(DealPreparerTest, TakeWithinWaitsForTheDealBeingProvenAndStartsTheNext)
{
    DealPreparer preparer;
    std::optional<WinnableDealResult> first = preparer.TakeWithin(std::chrono::seconds(20));
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->Proven);
    klondike::GameState played = first->Deal;
    EXPECT_TRUE(testing_support::ReplaysToWin(played, first->Solution));
    std::optional<WinnableDealResult> second = preparer.TakeWithin(std::chrono::seconds(20));
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->Proven);
    EXPECT_NE(second->Deal, first->Deal);
}
