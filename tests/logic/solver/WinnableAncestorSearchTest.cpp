#include "logic/solver/WinnableAncestorSearch.h"

#include "engine/base/Random.h"
#include "logic/GameRules.h"
#include "logic/PositionText.h"
#include "support/LogicPrinters.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

using klondike::EarlierPosition;
using klondike::GameRules;
using klondike::GameState;
using klondike::Solver;
using klondike::SolverOptions;
using klondike::SolverOutcome;
using klondike::WinnableAncestorSearch;
using namespace std::chrono_literals;

namespace {

// The first random deals from `seed` on whose outcome is `wanted`.
std::vector<GameState> Deals(SolverOutcome wanted, int count, uint64_t seed = 1)
{
    std::vector<GameState> deals;
    for (; static_cast<int>(deals.size()) < count; ++seed) {
        engine::Random::Seed(seed);
        GameState deal = GameRules::NewGameRandom();
        if (Solver::Solve(deal).Outcome == wanted)
            deals.push_back(std::move(deal));
    }
    return deals;
}

void Draw(GameState& state)
{
    if (state.Hand.Count() > 0)
        GameRules::MoveCard(state, state.Hand.PeekLast(), {klondike::ContainerType::Waste, 0});
    else
        GameRules::ResetHand(state);
}

// What a search of `positions` reports, once it is done.
std::optional<WinnableAncestorSearch::Found> SearchOf(std::vector<EarlierPosition> positions)
{
    std::mutex lock;
    int calls = 0;
    std::optional<WinnableAncestorSearch::Found> reported;
    {
        WinnableAncestorSearch search(std::move(positions), SolverOptions{},
            [&](const std::optional<WinnableAncestorSearch::Found>& found) {
                const std::lock_guard guard(lock);
                ++calls;
                reported = found;
            });
        EXPECT_TRUE(search.WaitUntilDone(60s));
    }
    EXPECT_EQ(calls, 1) << "the listener hears once";
    return reported;
}

} // namespace

TEST(WinnableAncestorSearchTest, EarlierPositionsAreLatestFirstEachOnceAndNeverTheRoundsOwn)
{
    engine::Random::Seed(3);
    GameState round = GameRules::NewGameRandom();
    const std::string deal = klondike::PositionText(round);
    // A whole pass through the stock, its turn back (the deal's position again) and the first draw again
    // (the round's own position, met before one step after the deal).
    for (int i = 0; i < GameRules::HandSize + 2; ++i)
        Draw(round);
    const std::vector<EarlierPosition> earlier = klondike::EarlierPositions(round);

    std::set<std::string> seen;
    int lastSteps = 0;
    for (const EarlierPosition& position : earlier) {
        SCOPED_TRACE("steps back " + std::to_string(position.StepsBack));
        EXPECT_GT(position.StepsBack, lastSteps) << "latest first";
        lastSteps = position.StepsBack;
        EXPECT_TRUE(position.Position.Commands.empty());
        EXPECT_TRUE(seen.insert(klondike::PositionText(position.Position)).second) << "listed twice";
        GameState undone = round;
        for (int i = 0; i < position.StepsBack; ++i)
            ASSERT_TRUE(GameRules::Undo(undone));
        EXPECT_EQ(klondike::PositionText(undone), klondike::PositionText(position.Position));
    }
    EXPECT_FALSE(seen.contains(klondike::PositionText(round))) << "the round's own position";
    // Listed: the turn (the deal's position, one step back) down to the second draw; not the first draw
    // (the round's own), nor the deal at its earlier place.
    ASSERT_EQ(earlier.size(), static_cast<size_t>(GameRules::HandSize));
    EXPECT_EQ(earlier.front().StepsBack, 1);
    EXPECT_EQ(klondike::PositionText(earlier.front().Position), deal);
    EXPECT_EQ(earlier.back().StepsBack, GameRules::HandSize);
}

TEST(WinnableAncestorSearchTest, FindsTheLatestWinnablePositionWithASolutionFromThere)
{
    const std::vector<GameState> lost = Deals(SolverOutcome::Unsolvable, 2);
    const std::vector<GameState> winnable = Deals(SolverOutcome::Solvable, 2);
    const std::optional<WinnableAncestorSearch::Found> found =
        SearchOf({{1, lost[0]}, {2, lost[1]}, {3, winnable[0]}, {4, winnable[1]}});
    ASSERT_TRUE(found);
    EXPECT_EQ(found->StepsBack, 3);
    GameState state = found->Position;
    EXPECT_EQ(klondike::PositionText(state), klondike::PositionText(winnable[0]));
    for (const klondike::SolverMove& move : found->Solution)
        ASSERT_TRUE(move.ApplyTo(state)) << move.ToString();
    EXPECT_TRUE(GameRules::IsGameFinished(state));
}

TEST(WinnableAncestorSearchTest, ReportsNoneWhenEveryPositionIsLost)
{
    const std::vector<GameState> lost = Deals(SolverOutcome::Unsolvable, 3);
    EXPECT_FALSE(SearchOf({{1, lost[0]}, {2, lost[1]}, {3, lost[2]}}));
    EXPECT_FALSE(SearchOf({}));
}

TEST(WinnableAncestorSearchTest, APositionLeftUnsettledByTheLimitIsPassedOver)
{
    const std::vector<GameState> winnable = Deals(SolverOutcome::Solvable, 1);
    // A limit of one position settles nothing: no proof, so no way back.
    std::optional<WinnableAncestorSearch::Found> reported{WinnableAncestorSearch::Found{}};
    {
        WinnableAncestorSearch search({{1, winnable[0]}}, SolverOptions{1},
            [&](const std::optional<WinnableAncestorSearch::Found>& found) { reported = found; });
        ASSERT_TRUE(search.WaitUntilDone(60s));
    }
    EXPECT_FALSE(reported);
}

TEST(WinnableAncestorSearchTest, DestroyingItAbandonsTheSearchWithoutAReport)
{
    const std::vector<GameState> lost = Deals(SolverOutcome::Unsolvable, 1);
    // Far more work than a loaded machine could finish while this thread waits to be scheduled again
    // between the constructor and the destructor (each solve of the lost deal takes about a millisecond;
    // with 200 positions a busy machine sometimes let the search end and report first).
    std::vector<EarlierPosition> many;
    for (int i = 1; i <= 20000; ++i)
        many.push_back({i, lost[0]});
    int calls = 0;
    const auto started = std::chrono::steady_clock::now();
    {
        WinnableAncestorSearch search(std::move(many), SolverOptions{}, [&](const auto&) { ++calls; });
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s) << "the destructor waits for one solve at most";
    EXPECT_EQ(calls, 0);
}
