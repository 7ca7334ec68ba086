// The hint button as a player meets it, through the real game: a headless process driven by scripted
// play from a new install's first deal to the win, with the statistics and analytics events it leaves in
// its data folder.
#include "e2e/TablePlay.h"
#include "support/GameProcessFixture.h"
#include "support/LogicPrinters.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using e2e::StateOf;
using testing_support::GameProcess;

// Presses of a game played by hints alone are some hundreds; more means the hints go round in circles.
constexpr int MostPresses = 1000;
// Now and then the player draws a card of their own where the solution makes another move, and
// presses Hint straight after, while the solver works on the new position.
constexpr int PressesBetweenOwnDraws = 40;

class HintPlayTest : public testing_support::GameProcessFixture, public ::testing::WithParamInterface<int> {
protected:
    static bool DrawsNext(const engine::Json& dump)
    {
        const auto move = e2e::SolverMoveOf(dump);
        return !move || move->Type == klondike::SolverMoveType::ResetHand || move->To.Type == e2e::ContainerType::Waste;
    }
};

TEST_P(HintPlayTest, PressingHintUntilTheEndWinsTheFirstDeal)
{
    GiveConsent();
    const auto started = Start({"--seed", std::to_string(GetParam())});
    GameProcess& game = *started;
    engine::Json dump = game.Dump();
    ASSERT_TRUE(StateOf(dump).WinningDeal);
    // The deal came proven, with its solution.
    EXPECT_EQ(dump.at("Solver"), "Solved");

    int ownDraws = 0;
    int sinceOwnDraw = 0;
    for (int press = 1; !dump.at("Won").get<bool>(); ++press) {
        ASSERT_LT(press, MostPresses) << "not won after " << press << " presses";
        int expectedMoves = dump.at("Moves").get<int>() + 1;
        if (++sinceOwnDraw >= PressesBetweenOwnDraws && StateOf(dump).Hand.Count() > 0 && !DrawsNext(dump)) {
            game.Send("tap-pile Hand"); // off the solution; a draw never loses a winnable game
            ++ownDraws;
            ++expectedMoves;
            sinceOwnDraw = 0;
        }
        game.Send("press Hint");
        game.Send("idle");
        dump = game.Dump();
        ASSERT_EQ(dump.at("Moves").get<int>(), expectedMoves) << "press " << press << " made no move";
        // Every hint lies on a solution: the player is never led into a dead end.
        ASSERT_EQ(dump.at("Solver"), "Solved") << "press " << press;
    }
    EXPECT_GT(ownDraws, 0);
    EXPECT_EQ(game.Quit(), 0);

    const engine::Json data = engine::Json::parse(e2e::ReadPrefs(Data()).at("SolitaireGameData").get<std::string>());
    EXPECT_EQ(data.at("Stats").at("GamesWon").get<int>(), 1);
    const std::vector<std::string> expected{"enter_game_scene", "finish_game_easy"};
    EXPECT_EQ(AnalyticsNames(), expected);
}

INSTANTIATE_TEST_SUITE_P(Seeds, HintPlayTest, ::testing::Values(3, 17, 42, 58, 91));

} // namespace
