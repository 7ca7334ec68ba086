#include "support/GameSceneFixture.h"
#include "support/LogicPrinters.h"
#include "support/SolutionReplay.h"
#include "support/StateText.h"

#include "logic/GameHints.h"
#include "logic/GameRules.h"
#include "logic/PositionText.h"
#include "logic/WinnableDeal.h"
#include "logic/solver/Solver.h"
#include "round/RoundController.h"
#include "round/RoundSolver.h"
#include "round/RoundSources.h"

#include "engine/base/Random.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace {

using klondike::ContainerType;
using klondike::GameState;
using klondike::RoundSolver;
using klondike::SolverMove;
using klondike::SolverMoveType;
using Status = klondike::SolverHintService::Status;
using namespace std::chrono_literals;

// A position lost for good: the Four of Hearts and the Four of Diamonds lie on the Two of Clubs, whose
// Three is on top of them.
constexpr const char* LostPosition = "Foundation3: AH..3H; Foundation2: AD..3D; Foundation0: AC; Foundation1: AS..KS;"
                                     "Tableau0: 4H 4D 2C | 3C; Rest: Hand";

// The first deal the generator deals after `seed`. Made before the scene opens: the preparer's thread
// draws random numbers too.
GameState FirstRandomDeal(uint64_t seed)
{
    engine::Random::Seed(seed);
    return klondike::GameRules::NewGameRandom();
}

// Every card face up and the stock empty: autocomplete may start.
constexpr const char* AutoCompletePosition = "Foundation0: AC..5C; Foundation1: AS..5S; Foundation2: AD..5D;"
                                             "Foundation3: AH..5H; Tableau0: KC QH JC TH 9C 8H 7C 6H;"
                                             "Tableau1: KH QC JH TC 9H 8C 7H 6C; Tableau2: KS QD JS TD 9S 8D 7S 6D;"
                                             "Tableau3: KD QS JD TS 9D 8S 7D 6S";

// A winnable deal the solver proves in a few thousand positions (some milliseconds, far more than the
// steps from handing a position over to a hint, far less than a hint's wait), and whose first move by
// the solver is not GameHints' first.
constexpr uint64_t QuickSolveSeed = 23;
// A deal the solver does not settle within the hints' node limit, most of a second of solving.
constexpr uint64_t LongSolveSeed = 280;

class RoundSolverTest : public testing_support::GameSceneFixture {
protected:
    void SetUp() override
    {
        GameSceneFixture::SetUp();
        klondike::RoundSources::Set(RoundSolver::Sources()); // as the game does at start-up
    }

    static RoundSolver& solver() { return *RoundSolver::Instance(); }

    // The frames of a hint's longest wait for the solver.
    static int HintWaitFrames()
    {
        return static_cast<int>(std::lround(klondike::RoundController::LongestHintWait / FrameStep));
    }

    // Puts `state` on the table as the round's position; the background solver starts on it.
    static void ShowRound(const GameState& state)
    {
        round().State = state;
        round().MoveCardViews();
    }

    // Proven: solved again from scratch, and won through the rules.
    static void ExpectProvenWinnable(const GameState& deal)
    {
        const klondike::SolverResult solved = klondike::Solver::Solve(deal);
        ASSERT_EQ(solved.Outcome, klondike::SolverOutcome::Solvable);
        EXPECT_TRUE(testing_support::ReplaysToWin(deal, solved.Moves));
    }

    // `deal` after the first move of the solver's solution, which must differ from GameHints' first.
    static GameState AfterSolversFirstMove(const GameState& deal)
    {
        const klondike::SolverResult solved = klondike::Solver::Solve(deal);
        EXPECT_EQ(solved.Outcome, klondike::SolverOutcome::Solvable);
        GameState after = deal;
        if (solved.Moves.empty())
            return after;
        const std::optional<klondike::GameCardMove> rules = klondike::GameHints::GetNextMove(deal);
        EXPECT_NE(klondike::GameCardMove(solved.Moves.front().Card, solved.Moves.front().To), rules);
        EXPECT_TRUE(solved.Moves.front().ApplyTo(after));
        return after;
    }

    // Polls `done` (the solver's threads work in real time, not on the frame clock).
    static bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit)
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }

    // Lets the background solver settle the round's position and its report reach the main thread.
    void SettleSolver()
    {
        ASSERT_TRUE(solver().WaitForSolver(20s));
        RunFrames(1);
    }

    // Presses Hint, checking that it performs the solver's move, until the round is won.
    void FollowSolverHintsToTheWin()
    {
        for (int press = 0; !round().IsGameFinished(); ++press) {
            ASSERT_LT(press, 1000);
            const std::optional<SolverMove> move = solver().SolverHint(round().State);
            ASSERT_TRUE(move) << "no solver hint at press " << press;
            GameState expected = round().State;
            ASSERT_TRUE(move->ApplyTo(expected));
            ASSERT_TRUE(round().DoHint()) << "press " << press;
            ASSERT_EQ(klondike::PositionText(round().State), klondike::PositionText(expected)) << "press " << press;
        }
    }

    // Follows the solver's hints to a point where its next move is not a draw while the stock holds
    // cards, and draws there instead: a move off the solution that cannot lose the game.
    void DrawOffTheSolution()
    {
        for (int press = 0;; ++press) {
            ASSERT_LT(press, 500);
            const std::optional<SolverMove> move = solver().SolverHint(round().State);
            ASSERT_TRUE(move);
            const bool draws = move->Type == SolverMoveType::ResetHand || move->To.Type == ContainerType::Waste;
            if (!draws && round().State.Hand.Count() > 0)
                break;
            ASSERT_TRUE(round().DoHint());
        }
        round().ClickOnCard(round().State.Hand.PeekLast());
    }
};

TEST_F(RoundSolverTest, FirstStartDealsAProvenDealWhoseSolutionIsKnownAtOnce)
{
    StartGame();
    EXPECT_TRUE(round().State.WinningDeal);
    EXPECT_EQ(solver().ProvenDealsTaken(), 1);
    EXPECT_EQ(solver().UnprovenDeals(), 0);
    // The deal's own solution came with it: no solve, no frame needed.
    EXPECT_EQ(solver().SolverStatus(), Status::Solved);
    ExpectProvenWinnable(round().State);
}

TEST_F(RoundSolverTest, PressingHintUntilTheEndWinsTheDeal)
{
    StartGame();
    FollowSolverHintsToTheWin();
    EXPECT_TRUE(round().IsGameFinished());
}

TEST_F(RoundSolverTest, EachNewWinnableGameTakesAReadyDealAtOnceAndAnotherIsPrepared)
{
    StartGame();
    GameState previous = round().State;
    // More deals than are kept ready: only a preparer that starts the next one after each take keeps up.
    for (int game = 2; game <= RoundSolver::DealsReady + 2; ++game) {
        // Ready before the request, so the take does not wait.
        ASSERT_TRUE(WaitFor([] { return solver().HasReadyDeal(); }, 20s)) << "game " << game;
        round().NewGameWinning();
        EXPECT_EQ(solver().ProvenDealsTaken(), game);
        EXPECT_EQ(solver().UnprovenDeals(), 0);
        EXPECT_TRUE(round().State.WinningDeal);
        EXPECT_EQ(round().GetMovesCount(), 0);
        EXPECT_NE(round().State.Tableau, previous.Tableau) << "game " << game;
        EXPECT_EQ(solver().SolverStatus(), Status::Solved) << "game " << game;
        previous = round().State;
    }
}

TEST_F(RoundSolverTest, AfterAWonGameTheNextWinnableDealIsReadyAtOnceAndProven)
{
    StartGame();
    const GameState first = round().State;
    // Played as the hint button plays it, each move landing before the next press.
    for (int press = 0; !round().IsGameFinished(); ++press) {
        ASSERT_LT(press, 1000);
        // Along the deal's own solution: no hint waits for a solve.
        ASSERT_EQ(solver().SolverStatus(), Status::Solved) << "press " << press;
        ASSERT_TRUE(round().DoHint()) << "press " << press;
        RunUntilIdle();
    }
    // Prepared in the background while the game was played, so the result screen's Continue takes it
    // without waiting. A player's game lasts minutes, this one a fraction of a second of real time: the
    // test makes up the difference before asking.
    ASSERT_TRUE(WaitFor([] { return solver().HasReadyDeal(); }, 20s));
    round().NewGameLikePrevious();
    EXPECT_EQ(solver().ProvenDealsTaken(), 2);
    EXPECT_EQ(solver().UnprovenDeals(), 0);
    const GameState next = round().State;
    EXPECT_TRUE(next.WinningDeal);
    EXPECT_EQ(round().GetMovesCount(), 0);
    EXPECT_NE(next.Tableau, first.Tableau);
    EXPECT_EQ(solver().SolverStatus(), Status::Solved);
    ExpectProvenWinnable(next);
}

TEST_F(RoundSolverTest, AfterAMoveOffTheSolutionTheHintFollowsTheNewSolution)
{
    StartGame();
    DrawOffTheSolution();
    SettleSolver();
    ASSERT_EQ(solver().SolverStatus(), Status::Solved);
    FollowSolverHintsToTheWin();
}

TEST_F(RoundSolverTest, UndoBackOntoTheSolutionHintsAlongItAgain)
{
    StartGame();
    DrawOffTheSolution();
    round().Undo();
    // Known at once: the position lies on the deal's solution.
    EXPECT_EQ(solver().SolverStatus(), Status::Solved);
    FollowSolverHintsToTheWin();
}

TEST_F(RoundSolverTest, AReportForAnEarlierPositionIsDropped)
{
    StartGame();
    DrawOffTheSolution();
    // The solve of the position after the draw settles; its report waits for the next frame.
    ASSERT_TRUE(solver().WaitForSolver(20s));
    round().Undo(); // back onto the deal's solution before the report is in
    const GameState onSolution = round().State;
    const std::optional<SolverMove> taught = solver().SolverHint(onSolution);
    ASSERT_TRUE(taught);
    RunFrames(1);
    EXPECT_EQ(solver().DroppedReports(), 1);
    EXPECT_EQ(solver().SolverHint(round().State), taught);
    EXPECT_EQ(solver().SolverStatus(), Status::Solved);
}

TEST_F(RoundSolverTest, AResumedRoundIsSolvedInTheBackground)
{
    const klondike::WinnableDealResult dealt = klondike::WinnableDeal::Make();
    ASSERT_TRUE(dealt.Proven);
    // A few steps into its solution, so that the resumed position is not a deal's.
    GameState stored = dealt.Deal;
    for (size_t i = 0; i < 5; ++i)
        ASSERT_TRUE(dealt.Solution[i].ApplyTo(stored));
    StartGame(stored);
    SettleSolver();
    EXPECT_EQ(solver().SolverStatus(), Status::Solved);
    FollowSolverHintsToTheWin();
}

TEST_F(RoundSolverTest, WhereTheSolverHasNoMoveTheHintIsGameHints)
{
    StartGame();
    round().State = testing_support::StateFromText(LostPosition);
    round().MoveCardViews();
    // Before the report is in, and after it says lost.
    EXPECT_FALSE(solver().SolverHint(round().State));
    EXPECT_EQ(solver().NextHint(round().State), klondike::GameHints::GetNextMove(round().State));
    SettleSolver();
    EXPECT_EQ(solver().SolverStatus(), Status::Lost);
    const std::optional<klondike::GameCardMove> rules = klondike::GameHints::GetNextMove(round().State);
    ASSERT_TRUE(rules);
    EXPECT_EQ(solver().NextHint(round().State), rules);
    ASSERT_TRUE(round().DoHint());
    EXPECT_EQ(round().State.Waste.PeekLast(), rules->Card); // GameHints draws here
}

TEST_F(RoundSolverTest, AHintPressedWhileItsPositionIsSolvedWaitsForTheReportAndTakesTheSolversMove)
{
    const GameState deal = FirstRandomDeal(QuickSolveSeed);
    const GameState expected = AfterSolversFirstMove(deal);
    StartGame();
    ShowRound(deal);
    ASSERT_EQ(solver().SolverStatus(), Status::Solving);
    // In the same frame: no report can be in yet.
    ASSERT_TRUE(round().DoHint());
    EXPECT_TRUE(round().IsHintPending());
    EXPECT_EQ(round().GetMovesCount(), 0);
    // Settled on the solving thread; the report waits for the next frame, and so does the hint.
    ASSERT_TRUE(solver().WaitForSolver(20s));
    EXPECT_TRUE(round().IsHintPending());
    EXPECT_EQ(round().GetMovesCount(), 0);
    RunFrames(1);
    EXPECT_FALSE(round().IsHintPending());
    EXPECT_EQ(klondike::PositionText(round().State), klondike::PositionText(expected));
    // The hint's position lies on the solution found meanwhile.
    EXPECT_EQ(solver().SolverStatus(), Status::Solved);
}

TEST_F(RoundSolverTest, PressingHintAgainWhileOneIsPendingMakesOneMove)
{
    const GameState deal = FirstRandomDeal(QuickSolveSeed);
    const GameState expected = AfterSolversFirstMove(deal);
    StartGame();
    ShowRound(deal);
    ASSERT_TRUE(round().DoHint());
    EXPECT_TRUE(round().DoHint());
    ASSERT_TRUE(solver().WaitForSolver(20s));
    RunFrames(HintWaitFrames() + 1);
    EXPECT_EQ(round().GetMovesCount(), 1);
    EXPECT_EQ(klondike::PositionText(round().State), klondike::PositionText(expected));
}

TEST_F(RoundSolverTest, AHintPressedDuringALongSolveLetsTheTableRunThenTakesGameHintsMove)
{
    const GameState deal = FirstRandomDeal(LongSolveSeed);
    const std::optional<klondike::GameCardMove> rules = klondike::GameHints::GetNextMove(deal);
    ASSERT_TRUE(rules);
    GameState expected = deal;
    ASSERT_TRUE(klondike::GameRules::MoveCard(expected, rules->Card, rules->To));
    StartGame();
    ShowRound(deal); // the card views set off for the new deal's places
    const klondike::Card moving = deal.Tableau[6].PeekLast();
    const engine::Vec3 setOff = view(moving).GetTransform().Position();

    ASSERT_TRUE(round().DoHint());
    RunFrames(HintWaitFrames() / 2);
    EXPECT_NE(view(moving).GetTransform().Position(), setOff) << "the cards stood still while the hint waited";
    RunFrames(HintWaitFrames() - 1 - HintWaitFrames() / 2);
    EXPECT_TRUE(round().IsHintPending());
    EXPECT_EQ(round().GetMovesCount(), 0);
    EXPECT_EQ(solver().SolverStatus(), Status::Solving);
    RunFrames(1); // the wait is over
    EXPECT_FALSE(round().IsHintPending());
    EXPECT_EQ(klondike::PositionText(round().State), klondike::PositionText(expected));
}

TEST_F(RoundSolverTest, APendingHintIsDroppedWhenTheRoundChanges)
{
    struct Change {
        const char* name;
        std::function<void()> make;
    };
    const std::vector<Change> changes{
        {"the player draws", [] { round().ClickOnCard(round().State.Hand.PeekLast()); }},
        {"undo", [] { round().Undo(); }},
        {"replay", [] { round().Replay(); }},
        {"a new deal", [] { round().NewGameRandom(); }},
    };
    const GameState deal = FirstRandomDeal(LongSolveSeed);
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        StartGame();
        // A draw first, for undo and replay to take back; the hint is pressed in the same frame.
        ShowRound(deal);
        round().ClickOnCard(round().State.Hand.PeekLast());
        ASSERT_TRUE(round().DoHint());
        ASSERT_TRUE(round().IsHintPending());
        change.make();
        EXPECT_FALSE(round().IsHintPending());
        const GameState changed = round().State;
        RunFrames(HintWaitFrames() + 1);
        EXPECT_EQ(klondike::PositionText(round().State), klondike::PositionText(changed));
        EXPECT_EQ(round().GetMovesCount(), static_cast<int32_t>(changed.Commands.size()));
        engine::SceneManager::Shutdown();
    }
}

TEST_F(RoundSolverTest, APendingHintIsDroppedWhenAutocompleteStarts)
{
    StartGame();
    ShowRound(testing_support::StateFromText(AutoCompletePosition));
    ASSERT_TRUE(round().DoHint());
    ASSERT_TRUE(round().IsHintPending());
    round().StartAutoComplete();
    ASSERT_TRUE(round().IsAutoCompleteActive);
    EXPECT_FALSE(round().IsHintPending());
}

TEST_F(RoundSolverTest, AHintDoesNotWaitForASolveThatTakesLongerThanItsWait)
{
    const GameState deal = FirstRandomDeal(LongSolveSeed);
    StartGame();
    round().State = deal;
    round().MoveCardViews();
    EXPECT_EQ(solver().NextHint(round().State), klondike::GameHints::GetNextMove(deal));
    EXPECT_FALSE(solver().WaitForSolver(0ms)) << "the hint waited for the solve to settle";
    EXPECT_EQ(solver().SolverStatus(), Status::Solving);
}

TEST_F(RoundSolverTest, ClosingTheSceneDuringALongSolveIsPrompt)
{
    const GameState hard = FirstRandomDeal(LongSolveSeed);
    StartGame();
    round().State = hard;
    round().MoveCardViews();
    ASSERT_EQ(solver().SolverStatus(), Status::Solving);
    const auto start = std::chrono::steady_clock::now();
    engine::SceneManager::Shutdown();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    EXPECT_EQ(RoundSolver::Instance(), nullptr);
}

TEST_F(RoundSolverTest, WithoutItsSourcesNoSolverRuns)
{
    klondike::RoundSources::Reset();
    StartGame();
    EXPECT_EQ(solver().SolverStatus(), Status::Idle);
    EXPECT_FALSE(solver().HasReadyDeal());
    EXPECT_FALSE(solver().WaitForSolver(0ms));
    EXPECT_EQ(solver().ProvenDealsTaken(), 0);
}

} // namespace
