// Dragging and the automatic finish as a player meets them, through the real game: a headless process
// driven by scripted play, with the analytics events it writes to its data folder.
#include "e2e/TablePlay.h"
#include "support/LogicPrinters.h"

#include "logic/GameAutoComplete.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using e2e::Card;
using e2e::ContainerRef;
using e2e::ContainerType;
using e2e::GameState;
using e2e::StateOf;
using testing_support::GameProcess;

class PlayDragTest : public ::testing::Test {
protected:
    std::filesystem::path Data() const { return folder / "data"; }

    std::unique_ptr<GameProcess> Start()
    {
        auto game = std::make_unique<GameProcess>(Data(), std::vector<std::string>{"--seed", "3"});
        game->Send("idle");
        return game;
    }

    // The event names of analytics.jsonl, in order.
    std::vector<std::string> AnalyticsEvents() const
    {
        std::vector<std::string> names;
        std::ifstream in(Data() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);)
            if (!line.empty())
                names.push_back(engine::Json::parse(line).at("event").get<std::string>());
        return names;
    }

    // The script line that performs the move: a drag onto its pile, a tap for a draw.
    static std::string Perform(const klondike::GameCardMove& move)
    {
        if (move.To.Type == ContainerType::Waste)
            return "tap-card " + move.Card.ToString();
        return "drag-card " + move.Card.ToString() + " " + move.To.ToString();
    }

    testing_support::TempFolder folder;
};

TEST_F(PlayDragTest, ARunDraggedToALegalColumnMovesAndTurnsUpTheCardItUncovered)
{
    struct Found {
        int column = -1;
        int index = -1;
        ContainerRef to;
    };
    // A face-up run of two or more cards over a face-down card, which some other column takes.
    auto runToMove = [](const GameState& s) {
        for (int c = 0; c < 7; ++c) {
            const auto& column = s.Tableau[static_cast<size_t>(c)];
            const int first = klondike::GameCommon::GetFirstOpen(s, column);
            if (first <= 0 || column.Count() - first < 2)
                continue;
            for (const ContainerRef to : klondike::GameRules::GetPossibleDestinations(s, column[first]))
                if (to.Type == ContainerType::Tableau)
                    return Found{c, first, to};
        }
        return Found{};
    };
    const std::optional<GameState> round = e2e::PlayUntil([&](const GameState& s) { return runToMove(s).column >= 0; });
    ASSERT_TRUE(round);
    const Found found = runToMove(*round);
    const auto& column = round->Tableau[static_cast<size_t>(found.column)];
    const Card moved = column[found.index];
    const Card uncovered = column[found.index - 1];
    const auto run = column.PeekSlice(moved);
    e2e::StoreRound(Data(), *round);

    auto game = Start();
    game->Send("drag-card " + moved.ToString() + " " + found.to.ToString());
    game->Send("idle");
    const engine::Json dump = game->Dump();
    const GameState state = StateOf(dump);
    const auto& target = state.Tableau[static_cast<size_t>(found.to.Id)];
    ASSERT_GE(target.Count(), run.Count());
    for (int i = 0; i < run.Count(); ++i) {
        EXPECT_EQ(target[target.Count() - run.Count() + i], run[i]);
        EXPECT_EQ(dump.at("Cards").at(run[i].ToString()).at("State").get<int>(), 0);
    }
    EXPECT_TRUE(klondike::GameCommon::IsOpen(state, uncovered));
    EXPECT_TRUE(dump.at("Cards").at(uncovered.ToString()).at("Open").get<bool>());
    EXPECT_EQ(dump.at("Moves").get<int>(), static_cast<int>(round->Commands.size()) + 1);
    EXPECT_EQ(game->Quit(), 0);
}

TEST_F(PlayDragTest, ASessionToTheAutomaticFinishWinsOnceAndLogsItsEventsInOrder)
{
    // A winnable deal one step before autocomplete is offered.
    auto nextStep = [](const GameState& s) -> std::optional<klondike::GameCardMove> {
        return klondike::GameHints::GetNextMove(s);
    };
    const std::optional<GameState> round = e2e::PlayUntil([&](const GameState& s) {
        if (klondike::GameAutoComplete::CanStartAutoComplete(s))
            return false;
        const auto move = nextStep(s);
        GameState after = s;
        return move && klondike::GameRules::MoveCard(after, move->Card, move->To)
            && klondike::GameAutoComplete::CanStartAutoComplete(after);
    });
    ASSERT_TRUE(round);
    ASSERT_TRUE(round->WinningDeal);
    const klondike::GameCardMove last = *nextStep(*round);
    e2e::StoreRound(Data(), *round);

    auto game = Start();
    game->Send(Perform(last));
    game->Send("idle");
    game->Send("press Undo"); // takes the step back
    game->Send("idle");
    game->Send(Perform(last));
    game->Send("idle");
    game->Send("frames 2"); // the HUD offers the button
    game->Send("press AutoComplete");
    game->Send("idle");
    const engine::Json dump = game->Dump();
    EXPECT_TRUE(dump.at("Won").get<bool>());
    EXPECT_FALSE(dump.at("AutoComplete").get<bool>());
    EXPECT_EQ(game->Quit(), 0);

    const engine::Json data = engine::Json::parse(e2e::ReadPrefs(Data()).at("SolitaireGameData").get<std::string>());
    EXPECT_EQ(data.at("Stats").at("GamesWon").get<int>(), 1);
    const std::vector<std::string> expected{"enter_game_scene", "use_undo", "finish_game_easy"};
    EXPECT_EQ(AnalyticsEvents(), expected);
}

} // namespace
