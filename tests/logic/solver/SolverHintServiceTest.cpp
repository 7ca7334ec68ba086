/*
 * Exercises the hint service, which solves submitted positions in the background and then answers
 * from the solution found. The usual order is Submit, WaitUntilSettled, then StatusOf or Hint.
 * Submit returns true if the position's answer is already known and false if a solve is needed
 * first. The tests follow a solution, leave it, replace a running search, teach a ready solution
 * and listen for settled solves.
 */
#include "logic/solver/SolverHintService.h"

#include "engine/base/Random.h"
#include "logic/GameRules.h"
#include "logic/PositionText.h"
#include "support/LogicPrinters.h"
#include "support/StateText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using klondike::GameRules;
using klondike::GameState;
using klondike::Solver;
using klondike::SolverHintService;
using klondike::SolverMove;
using klondike::SolverOutcome;
using Status = klondike::SolverHintService::Status;
using namespace std::chrono_literals;

namespace {

// A random deal the solver wins.
GameState WinnableDeal(uint64_t seed)
{
    // Seeds the shared generator, so the same seed gives the same deal and whatever sequence was
    // in use before is lost. The loop has no bound: it ends when the solver proves a deal
    // winnable.
    engine::Random::Seed(seed);
    for (;;) {
        GameState deal = GameRules::NewGameRandom();
        if (Solver::Solve(deal).Outcome == SolverOutcome::Solvable)
            return deal;
    }
}

} // namespace

TEST(SolverHintServiceTest, FollowingTheHintsWinsTheGame)
{
    SolverHintService hints;
    GameState state = WinnableDeal(5);
    // Nothing has been submitted yet, so the service knows nothing of the position, and the Submit
    // below has to report that a solve is needed.
    EXPECT_EQ(hints.StatusOf(state), Status::Idle);
    EXPECT_FALSE(hints.Submit(state));
    ASSERT_TRUE(hints.WaitUntilSettled(10s));
    int presses = 0;
    while (!GameRules::IsGameFinished(state)) {
        // Bounds the loop, so hints that lead round in a circle fail the test instead of hanging
        // it.
        ASSERT_LT(++presses, 1000);
        const std::optional<SolverMove> hint = hints.Hint(state);
        ASSERT_TRUE(hint) << "no hint after " << presses << " presses";
        ASSERT_TRUE(hint->ApplyTo(state));
        ASSERT_TRUE(hints.Submit(state)) << "a position on the solution needs no solve";
    }
    EXPECT_EQ(hints.StatusOf(state), Status::Solved);
}

TEST(SolverHintServiceTest, MoveOffTheSolutionIsSolvedAfresh)
{
    SolverHintService hints;
    GameState state = WinnableDeal(8);
    hints.Submit(state);
    ASSERT_TRUE(hints.WaitUntilSettled(10s));
    // Follow the hints to a point where the solution does not draw next and the stock holds cards.
    std::optional<SolverMove> hint = hints.Hint(state);
    // The loop stops at a hint that moves a card somewhere other than the waste while the stock is
    // not empty, so that drawing is possible and differs from the hint. Losing the hint also ends
    // it, which the assertion after the loop catches.
    for (int i = 0; hint && (hint->To.Type == klondike::ContainerType::Waste || hint->Type == klondike::SolverMoveType::ResetHand
                                || state.Hand.Count() == 0); ++i) {
        ASSERT_LT(i, 500);
        ASSERT_TRUE(hint->ApplyTo(state));
        hints.Submit(state);
        hint = hints.Hint(state);
    }
    ASSERT_TRUE(hint);
    // A draw leaves the solution; it never loses a winnable game, so there is a new one from there.
    ASSERT_TRUE(SolverMove::Move(state.Hand.PeekLast(), klondike::ContainerRef(klondike::ContainerType::Waste)).ApplyTo(state));
    // The drawn position is not on the stored solution and has not been submitted, so there is no
    // hint before the new solve.
    EXPECT_FALSE(hints.Hint(state));
    hints.Submit(state);
    ASSERT_TRUE(hints.WaitUntilSettled(10s));
    EXPECT_EQ(hints.StatusOf(state), Status::Solved);
    EXPECT_TRUE(hints.Hint(state));
}

TEST(SolverHintServiceTest, LostPositionHasNoHint)
{
    // 3C can go nowhere: its foundation waits for 2C, and the red Fours that could take it, 4H and
    // 4D, lie under it in the same column along with 2C. Clubs, hearts and diamonds are therefore
    // blocked for good.
    const GameState lost = testing_support::StateFromText(
        "Foundation3: AH..3H; Foundation2: AD..3D; Foundation0: AC; Foundation1: AS..KS; Tableau0: 4H 4D 2C | 3C;"
        "Rest: Hand");
    SolverHintService hints;
    EXPECT_FALSE(hints.Submit(lost)) << "a new position is solved first";
    ASSERT_TRUE(hints.WaitUntilSettled(10s));
    // Lost is a settled answer, not the absence of one.
    EXPECT_EQ(hints.StatusOf(lost), Status::Lost);
    EXPECT_FALSE(hints.Hint(lost));
    // Handed over again, it is known at once: no solve, so no listener call, will come.
    EXPECT_TRUE(hints.Submit(lost));
}

TEST(SolverHintServiceTest, NewPositionSupersedesTheSearchAndClosingIsPrompt)
{
    // A limit no search reaches and a deal that takes the solver long: the search runs until told off.
    klondike::SolverOptions options;
    options.NodeLimit = 1'000'000'000;
    engine::Random::Seed(7);
    GameState hard;
    // Keeps the last of 284 deals in a row. Another seed, count or way of dealing gives a
    // different deal, which may be solved too quickly for this test. It is drawn before
    // WinnableDeal seeds the generator again.
    for (int i = 0; i <= 283; ++i)
        hard = GameRules::NewGameRandom();
    const GameState easy = WinnableDeal(5);

    auto hints = std::make_unique<SolverHintService>(options);
    hints->Submit(hard);
    // Gives the search time to get under way, so that the status is Solving and the next Submit
    // meets a running search.
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(hints->StatusOf(hard), Status::Solving);
    hints->Submit(easy);
    // With its huge node limit the hard search would not end in time, so settling within 5 seconds
    // means it was dropped for the easy deal.
    ASSERT_TRUE(hints->WaitUntilSettled(5s));
    EXPECT_TRUE(hints->Hint(easy));

    hints->Submit(hard);
    std::this_thread::sleep_for(20ms);
    const auto start = std::chrono::steady_clock::now();
    // Destroys the service in the middle of a search. The clock starts after the sleep, so it
    // measures the closing alone.
    hints.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

TEST(SolverHintServiceTest, ATaughtSolutionHintsAlongItWithoutASolve)
{
    // Declared before the service, and so destroyed after it: the listener refers to both the list
    // and the lock for as long as the service lives. The lock is needed as reports can come from
    // another thread.
    std::vector<SolverHintService::Settled> heard;
    std::mutex heardLock;
    SolverHintService hints({}, [&](const SolverHintService::Settled& settled) {
        std::lock_guard lock(heardLock);
        heard.push_back(settled);
    });
    GameState state = WinnableDeal(12);
    const std::vector<SolverMove> solution = Solver::Solve(state).Moves;
    ASSERT_FALSE(solution.empty());
    // From here the positions along the solution are known, so the loop asks for hints straight
    // after Submit without waiting.
    hints.Teach(state, solution);
    for (size_t i = 0; i < solution.size(); ++i) {
        hints.Submit(state);
        EXPECT_EQ(hints.StatusOf(state), Status::Solved) << "move " << i;
        ASSERT_EQ(hints.Hint(state), solution[i]) << "move " << i;
        ASSERT_TRUE(solution[i].ApplyTo(state));
    }
    EXPECT_TRUE(GameRules::IsGameFinished(state));
    // Waits before looking at the list, so a solve that was started by mistake would have had time
    // to report.
    ASSERT_TRUE(hints.WaitUntilSettled(1s));
    std::lock_guard lock(heardLock);
    EXPECT_TRUE(heard.empty()) << "a solve ran for a position on the taught solution";
}

TEST(SolverHintServiceTest, TheListenerHearsEachSettledSolveWithItsPositionAndNextMove)
{
    struct Case {
        const char* name;
        GameState position;
        Status outcome;
    };
    // The lost position is the one with 3C lying on the 2C it needs. Both outcomes must be
    // reported, not just a win.
    const Case cases[] = {
        {"winnable", WinnableDeal(5), Status::Solved},
        {"lost",
            testing_support::StateFromText("Foundation3: AH..3H; Foundation2: AD..3D; Foundation0: AC; Foundation1: AS..KS;"
                                           "Tableau0: 4H 4D 2C | 3C; Rest: Hand"),
            Status::Lost},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<SolverHintService::Settled> heard;
        std::mutex heardLock;
        SolverHintService hints({}, [&](const SolverHintService::Settled& settled) {
            std::lock_guard lock(heardLock);
            heard.push_back(settled);
        });
        hints.Submit(c.position);
        ASSERT_TRUE(hints.WaitUntilSettled(10s));
        // Waking the waiter comes after the report, so it is there now.
        std::lock_guard lock(heardLock);
        // Exactly one report for one submitted position; the accesses to heard[0] below depend on
        // it.
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].Position, klondike::PositionText(c.position));
        EXPECT_EQ(heard[0].Outcome, c.outcome);
        // The report carries the same next move that Hint gives. For the lost position both are
        // empty.
        EXPECT_EQ(heard[0].Next, hints.Hint(c.position));
        EXPECT_EQ(heard[0].Next.has_value(), c.outcome == Status::Solved);
    }
}
