// The lost-round banner as a player meets it, through the real game: a headless process driven by scripted
// play into a round that can no longer be won, with the way back it offers, the deal that cannot be won at
// all, the settings switch, and many rounds of random play in which the banner must never claim a loss
// that the rules, solved again here, do not confirm.
#include "e2e/TablePlay.h"
#include "round/RoundSolver.h"
#include "support/GameProcessFixture.h"
#include "support/LogicPrinters.h"
#include "support/ResidentMemory.h"

#include "logic/solver/Solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using e2e::Card;
using e2e::ContainerRef;
using e2e::ContainerType;
using e2e::GameState;
using e2e::StateOf;
using klondike::Solver;
using klondike::SolverOptions;
using klondike::SolverOutcome;
using testing_support::GameProcess;
using testing_support::MostResidentKiB;
using testing_support::PeakResidentKiB;

// The game's own limit: a position the test finds lost within it is one the game can prove lost too.
const SolverOptions GameLimit{klondike::RoundSolver::HintNodeLimit};
// A limit well above the game's, for checking the game's claims from scratch.
const SolverOptions CheckLimit{1'000'000};

// One step of play: a card onto a pile, or a tap on the stock (a draw, or the turn of the waste when the
// stock is empty).
struct Step {
    std::optional<Card> card;
    ContainerRef to;

    std::string Command() const
    {
        return card ? "drag-card " + card->ToString() + " " + to.ToString() : "tap-pile Hand";
    }
};

bool Apply(GameState& state, const Step& step)
{
    if (step.card)
        return klondike::GameRules::MoveCard(state, *step.card, step.to);
    if (state.Hand.Count() > 0)
        return klondike::GameRules::MoveCard(state, state.Hand.PeekLast(), ContainerRef{ContainerType::Waste, 0});
    return state.Waste.Count() > 0 && klondike::GameRules::ResetHand(state);
}

// Every step a player can take: each face-up card that may move, onto each pile it may go to, and the tap
// on the stock.
std::vector<Step> LegalSteps(const GameState& state)
{
    std::vector<Step> steps;
    auto add = [&](Card card) {
        for (const ContainerRef to : klondike::GameRules::GetPossibleDestinations(state, card))
            steps.push_back({card, to});
    };
    if (state.Waste.Count() > 0)
        add(state.Waste.PeekLast());
    for (const auto& column : state.Tableau)
        for (int32_t i = 0; i < column.Count(); ++i)
            if (klondike::GameCommon::IsOpen(state, column[i]))
                add(column[i]);
    if (state.Hand.Count() > 0 || state.Waste.Count() > 0)
        steps.push_back({std::nullopt, {}});
    return steps;
}

GameState PositionOf(const GameState& state)
{
    GameState position = state;
    position.Commands.clear();
    return position;
}

SolverOutcome OutcomeOf(const GameState& state, const SolverOptions& options)
{
    return Solver::Solve(PositionOf(state), options).Outcome;
}

// Steps of random play from `start` that end in a position the game's solver proves lost, every position
// before it proven winnable; none when `seed`'s play never comes to one within `most` steps.
std::optional<std::vector<Step>> LosingPlay(const GameState& start, unsigned seed, int most = 150)
{
    std::mt19937 random(seed);
    GameState state = start;
    std::vector<Step> play;
    for (int i = 0; i < most; ++i) {
        const std::vector<Step> steps = LegalSteps(state);
        if (steps.empty())
            return std::nullopt;
        const Step step = steps[std::uniform_int_distribution<size_t>(0, steps.size() - 1)(random)];
        GameState next = state;
        if (!Apply(next, step))
            continue;
        const SolverOutcome outcome = OutcomeOf(next, GameLimit);
        if (outcome == SolverOutcome::Unknown)
            continue; // the game would not settle it either; another step
        play.push_back(step);
        state = std::move(next);
        if (outcome == SolverOutcome::Unsolvable)
            return play;
    }
    return std::nullopt;
}

class LostBannerPlayTest : public testing_support::GameProcessFixture {
protected:
    // Writes a field of the player's record before the game starts.
    void SetRecordField(const std::string& field, bool value) const
    {
        engine::Json prefs = e2e::ReadPrefs(Data());
        engine::Json record = prefs.contains("SolitaireGameData")
            ? engine::Json::parse(prefs["SolitaireGameData"].get<std::string>())
            : engine::Json::object();
        record[field] = value;
        prefs["SolitaireGameData"] = record.dump();
        e2e::WritePrefs(Data(), prefs);
    }

    // Stores a winnable deal that random play loses, for the game to resume: the deal a start deals is
    // whichever the deal preparer has ready, which a loaded machine can change, and some deals are hard to
    // lose by chance.
    void StoreLosableDeal() const
    {
        for (uint64_t seed = 1; seed <= 400; ++seed) {
            engine::Random::Seed(seed);
            GameState deal = klondike::GameRules::NewGameRandom();
            if (OutcomeOf(deal, CheckLimit) != SolverOutcome::Solvable)
                continue;
            deal.WinningDeal = true;
            bool losable = false;
            for (unsigned play = 1; play <= 20 && !losable; ++play)
                losable = LosingPlay(deal, play).has_value();
            if (losable) {
                e2e::StoreRound(Data(), deal);
                return;
            }
        }
        ADD_FAILURE() << "no winnable deal of the first seeds is lost by random play";
    }

    // The round of the game's first deal played into a lost position, step by step through the script.
    // Returns the steps played; fails when the test finds none.
    std::vector<Step> PlayIntoLoss(GameProcess& game)
    {
        const GameState deal = StateOf(game.Dump());
        EXPECT_TRUE(deal.WinningDeal);
        std::optional<std::vector<Step>> play;
        for (unsigned seed = 1; seed <= 20 && !play; ++seed)
            play = LosingPlay(deal, seed);
        if (!play) {
            ADD_FAILURE() << "no random play from the deal loses it";
            return {};
        }
        for (size_t i = 0; i < play->size(); ++i) {
            game.Send((*play)[i].Command());
            game.Send("idle");
            if (i + 1 < play->size()) {
                EXPECT_TRUE(game.Dump().at("LostBanner").is_null()) << "after step " << i << ", still winnable";
            }
        }
        return *play;
    }
};

TEST_F(LostBannerPlayTest, LosingMovesBringTheBannerAndTheWayBackRestoresAWinnablePosition)
{
    GiveConsent();
    StoreLosableDeal();
    const auto started = Start();
    GameProcess& game = *started;
    const std::vector<Step> play = PlayIntoLoss(game);
    ASSERT_FALSE(play.empty());

    game.Send("seconds 1");
    engine::Json dump = game.Dump();
    ASSERT_EQ(dump.at("Solver"), "Lost");
    ASSERT_EQ(dump.at("LostBanner"), "CanGoBack");
    const int movesLost = dump.at("Moves").get<int>();
    EXPECT_EQ(OutcomeOf(StateOf(dump), CheckLimit), SolverOutcome::Unsolvable);

    game.Send("press BackToWinnable");
    game.Send("idle");
    dump = game.Dump();
    EXPECT_TRUE(dump.at("LostBanner").is_null());
    const GameState back = StateOf(dump);
    EXPECT_EQ(OutcomeOf(back, CheckLimit), SolverOutcome::Solvable) << back.ToString();
    EXPECT_LT(dump.at("Moves").get<int>(), movesLost);
    EXPECT_EQ(dump.at("Moves").get<int>(), static_cast<int>(back.Commands.size()));
    // The hints follow on from there.
    EXPECT_EQ(dump.at("Solver"), "Solved");
    EXPECT_EQ(game.Quit(), 0);

    // The round stored is the one the way back left, its history consistent with it.
    const engine::Json prefs = e2e::ReadPrefs(Data());
    const auto stored = klondike::GameStateJson::FromText(prefs.at("GameState").get<std::string>());
    ASSERT_TRUE(stored);
    EXPECT_TRUE(e2e::SamePlay(stored.value(), back));
    const std::vector<std::string> names = AnalyticsNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "show_lost_banner"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "go_back_to_winnable"), names.end());
}

TEST_F(LostBannerPlayTest, WithTheSwitchOffNothingShowsUntilHintIsPressed)
{
    SetRecordField("IsLostBanner", false);
    StoreLosableDeal();
    const auto started = Start();
    GameProcess& game = *started;
    ASSERT_FALSE(PlayIntoLoss(game).empty());
    game.Send("seconds 1");
    engine::Json dump = game.Dump();
    ASSERT_EQ(dump.at("Solver"), "Lost");
    EXPECT_TRUE(dump.at("LostBanner").is_null());
    const int moves = dump.at("Moves").get<int>();

    // The hint offers the way back instead of a move.
    game.Send("press Hint");
    game.Send("idle");
    dump = game.Dump();
    EXPECT_EQ(dump.at("LostBanner"), "CanGoBack");
    EXPECT_EQ(dump.at("Moves").get<int>(), moves);
    EXPECT_EQ(game.Quit(), 0);
}

// A random deal that no play can win, a few steps into it: no earlier position can be won either.
TEST_F(LostBannerPlayTest, ADealThatCannotBeWonSaysSoAndOffersANewDeal)
{
    std::optional<GameState> lost;
    for (uint64_t seed = 1; seed <= 400 && !lost; ++seed) {
        engine::Random::Seed(seed);
        GameState deal = klondike::GameRules::NewGameRandom();
        if (OutcomeOf(deal, CheckLimit) != SolverOutcome::Unsolvable)
            continue;
        for (int i = 0; i < 6; ++i) // a few draws, so the earlier positions must be solved in the game
            Apply(deal, Step{});
        lost = deal;
    }
    ASSERT_TRUE(lost) << "no random deal of the first seeds is proven lost";
    GiveConsent();
    e2e::StoreRound(Data(), *lost);
    const auto started = Start();
    GameProcess& game = *started;
    game.Send("seconds 2");
    engine::Json dump = game.Dump();
    ASSERT_EQ(dump.at("Solver"), "Lost");
    EXPECT_EQ(dump.at("LostBanner"), "CannotBeWon");
    const long peak = PeakResidentKiB(game.Pid());
    std::cout << "peak resident memory of the game: " << peak / 1024.0 << " MiB\n";
    EXPECT_GT(peak, 0);
    if (testing_support::ResidentMemoryChecked) {
        EXPECT_LT(peak, MostResidentKiB);
    }

    game.Send("press NewDeal");
    game.Send("frames 30");
    EXPECT_TRUE(game.Dump().at("Panels").at("NewGamePopup").get<bool>());
    // A winnable deal: a random one may be lost from the start, and then rightly says so again.
    game.Send("press WinningGame");
    game.Send("frames 30");
    game.Send("idle");
    dump = game.Dump();
    EXPECT_EQ(dump.at("Moves").get<int>(), 0);
    EXPECT_TRUE(dump.at("LostBanner").is_null());
    EXPECT_EQ(game.Quit(), 0);
}

// Random play of many rounds, from random deals that the solver proves winnable, proves lost, or leaves
// unsettled within the game's limit: whenever the banner shows, the rules, solved from scratch, confirm the
// loss; it never shows on a position that can still be won, nor on one the game's solver left unknown.
TEST_F(LostBannerPlayTest, NeverShowsWhileThePositionCanStillBeWonOrIsUnknown)
{
    constexpr int PerKind = 2;
    constexpr int StepsPerRound = 12;
    std::vector<GameState> deals;
    int winnable = 0;
    int lost = 0;
    int unknown = 0;
    for (uint64_t seed = 1; seed <= 2000 && (winnable < PerKind || lost < PerKind || unknown < PerKind); ++seed) {
        engine::Random::Seed(seed);
        GameState deal = klondike::GameRules::NewGameRandom();
        const SolverOutcome outcome = OutcomeOf(deal, GameLimit);
        int& count = outcome == SolverOutcome::Solvable ? winnable : outcome == SolverOutcome::Unsolvable ? lost : unknown;
        if (count < PerKind) {
            ++count;
            deals.push_back(std::move(deal));
        }
    }
    ASSERT_EQ(deals.size(), 3u * PerKind);

    std::mt19937 random(7);
    int shown = 0;
    for (size_t round = 0; round < deals.size(); ++round) {
        SCOPED_TRACE("deal " + deals[round].ToString());
        e2e::StoreRound(Data(), deals[round]);
        const auto started = Start();
        GameProcess& game = *started;
        game.Send("seconds 1");
        for (int i = 0; i < StepsPerRound; ++i) {
            engine::Json dump = game.Dump();
            if (!dump.at("LostBanner").is_null()) {
                ++shown;
                ASSERT_EQ(OutcomeOf(StateOf(dump), CheckLimit), SolverOutcome::Unsolvable) << "step " << i;
                ASSERT_EQ(dump.at("Solver"), "Lost") << "step " << i;
            } else if (dump.at("Solver") == "Lost" && !dump.at("AutoComplete").get<bool>()) {
                ADD_FAILURE() << "step " << i << ": proven lost, yet no banner";
            }
            const std::vector<Step> steps = LegalSteps(StateOf(dump));
            if (dump.at("Won").get<bool>() || steps.empty())
                break;
            game.Send(steps[std::uniform_int_distribution<size_t>(0, steps.size() - 1)(random)].Command());
            game.Send("frames " + std::to_string(std::uniform_int_distribution<int>(1, 40)(random)));
            game.Send("idle");
        }
        EXPECT_EQ(game.Quit(), 0);
    }
    std::cout << "banners shown: " << shown << "\n";
    EXPECT_GT(shown, 0) << "the lost deals never showed the banner";
}

} // namespace
