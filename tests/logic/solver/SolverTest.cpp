#include "logic/solver/Solver.h"

#include "engine/base/Random.h"
#include "logic/GameCommon.h"
#include "logic/GameContainer.h"
#include "logic/GameDebug.h"
#include "logic/GameRules.h"
#include "support/LogCapture.h"
#include "support/LogicPrinters.h"
#include "support/RandomPositions.h"
#include "support/SolutionReplay.h"
#include "support/StateText.h"
#include "support/UnprunedSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <random>
#include <stop_token>

using klondike::Card;
using klondike::CardRank;
using klondike::CardSuit;
using klondike::GameRules;
using klondike::GameState;
using klondike::Solver;
using klondike::SolverMoveType;
using klondike::SolverOptions;
using klondike::SolverOutcome;
using klondike::SolverResult;
using testing_support::ReplaysToWin;
using testing_support::StateFromText;

namespace {

SolverResult SolveWithin(const GameState& state, int64_t nodes)
{
    SolverOptions options;
    options.NodeLimit = nodes;
    return Solver::Solve(state, options);
}

// Positions the solver must win, each with what makes it hard.
struct WinnablePosition {
    const char* Why;
    const char* Position;
};

void ExpectEachWon(std::initializer_list<WinnablePosition> positions)
{
    for (const WinnablePosition& test : positions) {
        SCOPED_TRACE(test.Why);
        const GameState state = StateFromText(test.Position);
        const SolverResult result = Solver::Solve(state);
        EXPECT_EQ(result.Outcome, SolverOutcome::Solvable);
        EXPECT_TRUE(result.Outcome != SolverOutcome::Solvable || ReplaysToWin(state, result.Moves));
    }
}

// A small end game: each suit home up to a random rank, the other cards dealt at random into two or
// three columns (only the top of each face up, so cards lie buried) and the stock.
GameState RandomEndGame(std::mt19937& random)
{
    GameState state;
    testing_support::DealColumnsAndStock(state, testing_support::SendSuitsHome(state, 6, 13, random), 2, 3, random);
    return state;
}

// Takes out of `rest` the first card that `fits`, if there is one.
template <typename Fits>
std::optional<Card> Take(std::vector<Card>& rest, Fits fits)
{
    const auto found = std::find_if(rest.begin(), rest.end(), fits);
    if (found == rest.end())
        return std::nullopt;
    const Card card = *found;
    rest.erase(found);
    return card;
}

// Lays `first` face up on `column`, then up to `length - 1` more cards of `rest`, each fitting the one
// before, as far as the cards left allow.
void DealRun(GameState& state, klondike::CardPile& column, Card first, int32_t length, std::vector<Card>& rest)
{
    std::optional<Card> card = first;
    for (int32_t n = 0; n < length && card; ++n) {
        column.Add(*card);
        klondike::GameCommon::OpenCard(state, *card);
        const Card on = *card;
        if (n + 1 < length)
            card = Take(rest, [on](Card next) { return GameRules::IsPossibleToPutInTableau(on, next); });
    }
}

// Deals columns from `first` on, up to the seventh: `count` of them, each with zero to two face-down
// cards under a run of one to four.
void DealColumnsWithRuns(GameState& state, int32_t first, int32_t count, std::vector<Card>& rest, std::mt19937& random)
{
    for (int32_t c = first; c < first + count && c < 7 && !rest.empty(); ++c) {
        auto& column = state.Tableau[static_cast<size_t>(c)];
        for (int32_t n = std::uniform_int_distribution<int32_t>(0, 2)(random); n > 0 && !rest.empty(); --n)
            column.Add(*Take(rest, [](Card) { return true; }));
        if (const std::optional<Card> card = Take(rest, [](Card) { return true; }))
            DealRun(state, column, *card, std::uniform_int_distribution<int32_t>(1, 4)(random), rest);
    }
}

// Splits the cards left at random between the stock and the waste.
void DealStockAndWaste(GameState& state, const std::vector<Card>& rest, std::mt19937& random)
{
    const size_t waste = std::uniform_int_distribution<size_t>(0, rest.size())(random);
    for (size_t i = 0; i < rest.size(); ++i) {
        if (i < waste) {
            state.Waste.Add(rest[i]);
            klondike::GameCommon::OpenCard(state, rest[i]);
        } else {
            state.Hand.Add(rest[i]);
        }
    }
}

// A game further from its end: each suit home up to a random rank; the other cards in two to seven
// columns, each with a few face-down cards under a run that descends in alternating colours (as far as
// the cards left allow), the rest split between the stock and the waste.
GameState RandomGameWithRuns(std::mt19937& random)
{
    GameState state;
    std::vector<Card> rest = testing_support::SendSuitsHome(state, 7, 13, random);
    DealColumnsWithRuns(state, 0, std::uniform_int_distribution<int32_t>(2, 7)(random), rest, random);
    DealStockAndWaste(state, rest, random);
    return state;
}

// The same with both Kings of one colour at the bottom of a column each, nothing face down under
// them, and a run on each: positions in which runs can change places between the two Kings.
GameState RandomGameWithKingColumns(std::mt19937& random)
{
    GameState state;
    std::vector<Card> rest = testing_support::SendSuitsHome(state, 7, 12, random);
    const bool red = std::bernoulli_distribution(0.5)(random);
    const auto suits =
        red ? std::array{CardSuit::Hearts, CardSuit::Diamonds} : std::array{CardSuit::Spades, CardSuit::Clubs};
    int32_t column = 0;
    for (CardSuit suit : suits) {
        const Card king(CardRank::King, suit);
        rest.erase(std::find(rest.begin(), rest.end(), king));
        const int32_t length = std::uniform_int_distribution<int32_t>(1, 5)(random);
        DealRun(state, state.Tableau[static_cast<size_t>(column++)], king, length, rest);
    }
    DealColumnsWithRuns(state, column, std::uniform_int_distribution<int32_t>(1, 4)(random), rest, random);
    DealStockAndWaste(state, rest, random);
    return state;
}

} // namespace

TEST(SolverTest, SolutionsOfDealtGamesReplayThroughTheRules)
{
    int solved = 0;
    int dealt = 0;
    for (bool winning : {false, true}) {
        for (uint64_t seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE(testing::Message() << (winning ? "winnable" : "random") << " deal, seed " << seed);
            engine::Random::Seed(seed);
            const GameState deal = winning ? GameRules::NewGameWinning() : GameRules::NewGameRandom();
            const SolverResult result = SolveWithin(deal, 20'000);
            ++dealt;
            if (result.Outcome != SolverOutcome::Solvable)
                continue;
            ++solved;
            EXPECT_TRUE(ReplaysToWin(deal, result.Moves));
        }
    }
    // About nine deals in ten can be won; most of those are found within the small limit.
    EXPECT_GE(solved, dealt * 3 / 5);
}

TEST(SolverTest, SolvesFromTheMiddleOfAGame)
{
    engine::Random::Seed(7);
    GameState state = GameRules::NewGameRandom();
    SolverResult first = Solver::Solve(state);
    ASSERT_EQ(first.Outcome, SolverOutcome::Solvable);
    ASSERT_GT(first.Moves.size(), 40u);
    for (size_t i = 0; i < 40; ++i)
        ASSERT_TRUE(first.Moves[i].ApplyTo(state));

    const SolverResult rest = Solver::Solve(state);
    ASSERT_EQ(rest.Outcome, SolverOutcome::Solvable);
    EXPECT_TRUE(ReplaysToWin(state, rest.Moves));
}

TEST(SolverTest, WonGameNeedsNoMoves)
{
    GameState state = StateFromText("Rest: Hand");
    klondike::GameDebug::FinishGame(state);
    const SolverResult result = Solver::Solve(state);
    EXPECT_EQ(result.Outcome, SolverOutcome::Solvable);
    EXPECT_TRUE(result.Moves.empty());
}

TEST(SolverTest, DrawsAndTurnsTheWasteToReachBuriedCards)
{
    // The Ten of Clubs lies at the bottom of the waste: only turning the waste over and drawing again
    // reaches it.
    const GameState state = StateFromText(
        "Foundation0: AC..9C; Foundation1: AS..KS; Foundation2: AD..KD; Foundation3: AH..KH; Waste: TC KC JC QC");
    const SolverResult result = Solver::Solve(state);
    ASSERT_EQ(result.Outcome, SolverOutcome::Solvable);
    EXPECT_TRUE(ReplaysToWin(state, result.Moves));
    EXPECT_TRUE(std::any_of(result.Moves.begin(), result.Moves.end(),
        [](const klondike::SolverMove& move) { return move.Type == SolverMoveType::ResetHand; }));
}

TEST(SolverTest, WinsByTakingCardsBackFromTheFoundations)
{
    ExpectEachWon({
        {"the Ten of Diamonds needs a black Jack, and both lie on their foundations under a Queen and a"
         " King: the Clubs have to come back down, King first, for the Jack of Clubs to take the Ten",
            "Foundation0: AC..QC; Foundation1: AS..KS; Foundation2: AD..7D; Foundation3: AH..TH;"
            "Tableau0: KD KC | 8D; Tableau1: JH QH | KH; Tableau2: 9D | TD; Hand: QD JD"},
        {"the Queen of Spades may go home from the talon but must not: the Jack of Spades has to come back"
         " onto the Queen of Hearts for the Ten of Hearts, and the Queen would have nowhere to go back to",
            "Foundation0: AC..QC; Foundation1: AS..JS; Foundation2: AD..TD; Foundation3: AH..8H;"
            "Tableau0: 9H JH QD KS JD | TH; Tableau1: KH KD KC | QH; Hand: QS"},
        {"the Jack of Diamonds needs the Queen of Spades from under its King: the Kings of Hearts and Spades"
         " come back, and only then the Queen onto the King of Hearts, taken back for it first",
            "Foundation0: AC..9C; Foundation1: AS..KS; Foundation2: AD..7D; Foundation3: AH..KH;"
            "Tableau0: QD KD KC 9D TC | JD; Tableau1: TD QC 8D | JC"},
        {"the Ten of Spades needs a red Jack: two Kings come back, then a black Queen onto one and a red"
         " Queen onto the other, then a red Jack",
            "Foundation0: AC..KC; Foundation1: AS..8S; Foundation2: AD..QD; Foundation3: AH..KH;"
            "Tableau0: KS KD 9S QS JS | TS"},
    });
}

TEST(SolverTest, WinsWherePlacesMustBeMadeAheadOfTheCardsThatNeedThem)
{
    // Each of these is won only by a move whose use comes several moves later, after other moves that
    // make a place for it or free the card that needs it.
    ExpectEachWon({
        {"the Ten of Spades, two below the top of its foundation, must come back for the Nine of Diamonds:"
         " Queen, Jack and Ten come back in turn, each onto a place made for it from the talon",
            "Foundation0: AC..6C; Foundation1: AS..QS; Foundation2: AD..6D; Foundation3: AH..7H;"
            "Tableau0: QD KS JC | TD; Tableau1: TC 8C 7D JH 7C | 9D; Hand: 8H QC QH KC KH 8D 9H JD 9C KD TH"},
        {"the Ten of Clubs needs a red Jack, and both lie on their foundations under a Queen: the Queen of"
         " Diamonds comes back onto a King from the talon, the Jack onto a Queen laid on another",
            "Foundation0: AC..7C; Foundation1: AS..8S; Foundation2: AD..QD; Foundation3: AH..QH;"
            "Tableau0: | JC; Tableau1: | 9C; Tableau2: TS 8C | TC; Hand: JS KD 9S KC QC; Waste: KS KH QS"},
        {"the Sevens lie under Kings and Queens: the Jack of Diamonds, the Ten of Clubs and the Nine of"
         " Diamonds from the talon must be laid out before the Eight of Clubs can leave its Queen",
            "Foundation0: AC..6C; Foundation1: AS..JS; Foundation2: AD..6D; Foundation3: AH..QH;"
            "Tableau0: 8D KC 7D KH KD | QC; Tableau1: TC KS | JD; Tableau2: QS 9C 7C QD | 8C; Hand: TD JC 9D"},
    });
}

TEST(SolverTest, WinsWhereCardsMustMoveBetweenTwoKingRuns)
{
    // Positions that have both Kings of a colour at the bottom of a column each, or come to have them.
    ExpectEachWon({
        {"Kings come to lie in columns of their own with runs on them: a run must move from one card onto"
         " its twin for the card it lay on to go home",
            "Foundation0: AC..JC; Foundation1: AS..8S; Foundation2: AD..7D; Foundation3: AH..7H;"
            "Tableau0: 8D KC QH QD KD | KS; Tableau1: 8H TH JH | 9S; Tableau2: 9H JS 9D | TD; Hand: TS KH QS JD QC"},
        {"the King of Diamonds, moved into an empty column with its Queen, turns up the King of Hearts,"
         " which is to take the Queen of Clubs, not to go home",
            "Foundation0: AC..TC; Foundation1: AS..TS; Foundation2: AD..QD; Foundation3: AH..QH;"
            "Tableau0: KS; Tableau1: KC; Tableau2: JS JC | QC; Tableau3: KH | KD QS"},
    });
}

TEST(SolverTest, ProvesLostPositionsLost)
{
    const struct {
        const char* Why;
        const char* Position;
    } cases[] = {
        {"the Three of Clubs lies on the Two it needs and on both red Fours it could go on",
            "Foundation3: AH..3H; Foundation2: AD..3D; Foundation0: AC; Foundation1: AS..KS; Tableau0: 4H 4D 2C | 3C;"
            "Rest: Hand"},
        {"the Ten and Nine of Spades need a red Jack and a red Ten; none can be freed in time",
            "Foundation0: AC..JC; Foundation1: AS..7S; Foundation2: AD..KD; Foundation3: AH..8H;"
            "Tableau0: QH KS KC | TS; Tableau1: JH 8S | 9S; Hand: 9H KH QS QC TH JS"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Why);
        const GameState state = StateFromText(test.Position);
        EXPECT_EQ(Solver::Solve(state).Outcome, SolverOutcome::Unsolvable);
    }
}

TEST(SolverTest, MissingCardIsNeverWon)
{
    GameState state = StateFromText("Rest: Hand");
    klondike::GameDebug::FinishGame(state);
    state.Foundations[0].PopLast();
    EXPECT_EQ(Solver::Solve(state).Outcome, SolverOutcome::Unsolvable);
}

TEST(SolverTest, SmallPositionsAgreeWithAnUnprunedSearch)
{
    // The solver leaves out moves that cannot matter and stops early on positions it can show to be
    // lost; a search that tries every legal move must come to the same verdict.
    const struct {
        const char* Kind;
        GameState (*Make)(std::mt19937&);
        int Trials;
    } kinds[] = {
        {"end games", RandomEndGame, 400},
        {"games with runs", RandomGameWithRuns, 600},
        {"games with two Kings' columns", RandomGameWithKingColumns, 600},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.Kind);
        std::mt19937 random(2024);
        int compared = 0;
        int lost = 0;
        for (int trial = 0; trial < kind.Trials; ++trial) {
            const GameState state = kind.Make(random);
            const auto plain = testing_support::UnprunedSearch::Solve(state, 200'000);
            if (plain == testing_support::UnprunedSearch::Verdict::TooBig)
                continue;
            const SolverResult result = Solver::Solve(state);
            const bool won = plain == testing_support::UnprunedSearch::Verdict::Won;
            EXPECT_EQ(result.Outcome, won ? SolverOutcome::Solvable : SolverOutcome::Unsolvable) << state.ToString();
            if (result.Outcome == SolverOutcome::Solvable) {
                GameState replayed = state;
                EXPECT_TRUE(ReplaysToWin(replayed, result.Moves)) << state.ToString();
            }
            ++compared;
            lost += won ? 0 : 1;
        }
        EXPECT_GT(compared, kind.Trials * 3 / 4);
        EXPECT_GT(lost, kind.Trials / 20); // the sample holds lost positions, not only easy wins
    }
}

TEST(SolverTest, StopsAtTheNodeLimitOrWhenAsked)
{
    engine::Random::Seed(3);
    GameState deal;
    SolverResult full;
    // A deal that takes some search to decide.
    do {
        deal = GameRules::NewGameRandom();
        full = SolveWithin(deal, 100'000);
    } while (full.Nodes < 200);

    const SolverResult limited = SolveWithin(deal, 50);
    EXPECT_EQ(limited.Outcome, SolverOutcome::Unknown);
    EXPECT_LE(limited.Nodes, 50);

    std::stop_source stop;
    stop.request_stop();
    EXPECT_EQ(Solver::Solve(deal, SolverOptions{}, stop.get_token()).Outcome, SolverOutcome::Unknown);
}

TEST(SolverTest, StateItCannotReadIsUnknownAndLogged)
{
    GameState outOfOrder = StateFromText("Foundation0: 2C; Rest: Hand");
    GameState faceDownOnTop = StateFromText("Tableau2: 5H 6S; Rest: Hand");
    klondike::GameCommon::CloseCard(faceDownOnTop, faceDownOnTop.Tableau[2].PeekLast());
    GameState twice = StateFromText("Rest: Hand");
    twice.Tableau[0].Add(twice.Hand.PeekLast());
    klondike::GameCommon::OpenCard(twice, twice.Hand.PeekLast());

    const struct {
        const GameState& State;
        const char* Problem;
    } cases[] = {
        {outOfOrder, "foundation 0"},
        {faceDownOnTop, "column 2"},
        {twice, "two places"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Problem);
        testing_support::LogCapture log;
        EXPECT_EQ(Solver::Solve(test.State).Outcome, SolverOutcome::Unknown);
        EXPECT_TRUE(log.HasErrorContaining(test.Problem));
    }
}
