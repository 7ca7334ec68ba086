// The table as a player meets it, through the real game: a headless process driven by scripted play.
#include "e2e/TablePlay.h"
#include "support/GameProcessFixture.h"
#include "support/LogicPrinters.h"

#include "logic/GameSaves.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using e2e::Card;
using e2e::ContainerRef;
using e2e::ContainerType;
using e2e::GameState;
using e2e::StateOf;

class TablePlayTest : public testing_support::GameProcessFixture {
protected:
    static int CountIn(const GameState& state, ContainerType type)
    {
        int count = 0;
        if (type == ContainerType::Tableau)
            for (const auto& column : state.Tableau)
                count += column.Count();
        return count;
    }

    static const engine::Json& CardOf(const engine::Json& dump, Card card) { return dump.at("Cards").at(card.ToString()); }
};

TEST_F(TablePlayTest, ANewDealShowsTwentyEightColumnCardsWithSevenFaceUpAndNoMoves)
{
    auto game = Start();
    const engine::Json dump = game->Dump();
    const GameState state = StateOf(dump);
    EXPECT_TRUE(state.WinningDeal);
    EXPECT_EQ(CountIn(state, ContainerType::Tableau), 28);
    EXPECT_EQ(state.Hand.Count(), 24);
    EXPECT_EQ(dump.at("Moves"), 0);
    EXPECT_EQ(dump.at("Hud").at("Moves"), "Moves 00");
    int faceUp = 0;
    for (size_t c = 0; c < state.Tableau.size(); ++c) {
        for (int i = 0; i < state.Tableau[c].Count(); ++i) {
            const engine::Json& view = CardOf(dump, state.Tableau[c][i]);
            const bool top = i == state.Tableau[c].Count() - 1;
            EXPECT_EQ(view.at("Pile"), "Tableau" + std::to_string(c));
            EXPECT_TRUE(view.at("Visible").get<bool>());
            EXPECT_EQ(view.at("Open").get<bool>(), top) << state.Tableau[c][i].ToString();
            faceUp += view.at("Open").get<bool>() ? 1 : 0;
        }
    }
    EXPECT_EQ(faceUp, 7);
    EXPECT_EQ(game->Quit(), 0);
}

TEST_F(TablePlayTest, ATapOnTheStockDrawsOneCardAndATapOnTheEmptyStockTurnsTheWasteOver)
{
    auto game = Start();
    const GameState dealt = StateOf(game->Dump());
    const Card top = dealt.Hand.PeekLast();
    game->Send("tap-pile Hand");
    game->Send("idle");
    engine::Json dump = game->Dump();
    GameState state = StateOf(dump);
    EXPECT_EQ(state.Hand.Count(), 23);
    ASSERT_EQ(state.Waste.Count(), 1);
    EXPECT_EQ(state.Waste.PeekLast(), top);
    EXPECT_EQ(dump.at("Moves"), 1);
    EXPECT_EQ(CardOf(dump, top).at("Pile"), "Waste");
    EXPECT_TRUE(CardOf(dump, top).at("Open").get<bool>());

    for (int i = 0; i < 23; ++i)
        game->Send("tap-pile Hand");
    game->Send("idle");
    state = StateOf(game->Dump());
    ASSERT_EQ(state.Hand.Count(), 0);
    ASSERT_EQ(state.Waste.Count(), 24);

    game->Send("tap-pile Hand"); // the empty stock's turn-over place
    game->Send("idle");
    dump = game->Dump();
    state = StateOf(dump);
    EXPECT_EQ(state.Hand, dealt.Hand);
    EXPECT_EQ(state.Waste.Count(), 0);
    EXPECT_EQ(dump.at("Moves"), 25);
    for (Card card : state.Hand)
        EXPECT_FALSE(CardOf(dump, card).at("Open").get<bool>()) << card.ToString();
    EXPECT_EQ(game->Quit(), 0);
}

TEST_F(TablePlayTest, ATapOnACardThatFitsMovesItWithTheRunAboveAndTurnsUpTheCardItUncovered)
{
    // A round in which a face-up run of two or more cards goes onto another column as its first
    // destination and leaves a face-down card behind.
    struct Found {
        int column = -1;
        int index = -1;
    };
    auto runToMove = [](const GameState& s) {
        for (int c = 0; c < 7; ++c) {
            const auto& column = s.Tableau[static_cast<size_t>(c)];
            const int first = klondike::GameCommon::GetFirstOpen(s, column);
            if (first <= 0 || column.Count() - first < 2)
                continue;
            const auto destinations = klondike::GameRules::GetPossibleDestinations(s, column[first]);
            if (!destinations.empty() && destinations.front().Type == ContainerType::Tableau)
                return Found{c, first};
        }
        return Found{};
    };
    const std::optional<GameState> round = e2e::PlayUntil([&](const GameState& s) { return runToMove(s).column >= 0; });
    ASSERT_TRUE(round);
    const Found found = runToMove(*round);
    const auto& column = round->Tableau[static_cast<size_t>(found.column)];
    const Card moved = column[found.index];
    const Card uncovered = column[found.index - 1];
    const ContainerRef destination = klondike::GameRules::GetPossibleDestinations(*round, moved).front();
    const auto run = column.PeekSlice(moved);
    e2e::StoreRound(Data(), *round);

    auto game = Start();
    game->Send("tap-card " + moved.ToString());
    game->Send("idle");
    const engine::Json dump = game->Dump();
    const GameState state = StateOf(dump);
    const auto& target = state.Tableau[static_cast<size_t>(destination.Id)];
    ASSERT_GE(target.Count(), run.Count());
    for (int i = 0; i < run.Count(); ++i) {
        EXPECT_EQ(target[target.Count() - run.Count() + i], run[i]);
        EXPECT_EQ(CardOf(dump, run[i]).at("Pile"), destination.ToString());
    }
    EXPECT_EQ(state.Tableau[static_cast<size_t>(found.column)].PeekLast(), uncovered);
    EXPECT_TRUE(klondike::GameCommon::IsOpen(state, uncovered));
    EXPECT_TRUE(CardOf(dump, uncovered).at("Open").get<bool>());
    EXPECT_EQ(dump.at("Moves").get<int>(), static_cast<int>(round->Commands.size()) + 1);
    EXPECT_EQ(game->Quit(), 0);
}

TEST_F(TablePlayTest, ATapOnACardWithNowhereToGoShakesItAndChangesNothing)
{
    auto game = Start();
    const GameState dealt = StateOf(game->Dump());
    std::optional<Card> stuck;
    for (const auto& column : dealt.Tableau)
        if (!stuck && klondike::GameRules::GetPossibleDestinations(dealt, column.PeekLast()).empty())
            stuck = column.PeekLast();
    ASSERT_TRUE(stuck) << "every column top of this deal can move";
    game->Send("tap-card " + stuck->ToString());
    game->Send("frames 3");
    engine::Json dump = game->Dump();
    EXPECT_TRUE(CardOf(dump, *stuck).at("Shaking").get<bool>());
    EXPECT_TRUE(e2e::SamePlay(StateOf(dump), dealt));
    EXPECT_EQ(dump.at("Moves"), 0);
    game->Send("idle");
    dump = game->Dump();
    EXPECT_FALSE(CardOf(dump, *stuck).at("Shaking").get<bool>());
    EXPECT_EQ(game->Quit(), 0);
}

TEST_F(TablePlayTest, UndoRevertsOneStep)
{
    auto game = Start();
    const GameState dealt = StateOf(game->Dump());
    game->Send("tap-pile Hand");
    game->Send("idle");
    game->Send("tap-pile Hand");
    game->Send("idle");
    const GameState afterOne = [&] {
        GameState s = dealt;
        klondike::GameRules::MoveCard(s, s.Hand.PeekLast(), ContainerRef(ContainerType::Waste));
        return s;
    }();
    game->Send("press Undo");
    game->Send("idle");
    engine::Json dump = game->Dump();
    EXPECT_TRUE(e2e::SamePlay(StateOf(dump), afterOne));
    EXPECT_EQ(dump.at("Moves"), 1);
    game->Send("press Undo");
    game->Send("idle");
    dump = game->Dump();
    EXPECT_TRUE(e2e::SamePlay(StateOf(dump), dealt));
    EXPECT_EQ(CardOf(dump, dealt.Hand.PeekLast()).at("Pile"), "Hand");
    EXPECT_FALSE(CardOf(dump, dealt.Hand.PeekLast()).at("Open").get<bool>());
    EXPECT_EQ(game->Quit(), 0);
}

TEST_F(TablePlayTest, HintPerformsTheHintedMove)
{
    auto game = Start();
    for (int press = 0; press < 3; ++press) {
        const engine::Json dump = game->Dump();
        GameState expected = StateOf(dump);
        ASSERT_TRUE(e2e::HintedStep(expected, dump));
        game->Send("press Hint");
        game->Send("idle");
        EXPECT_TRUE(e2e::SamePlay(StateOf(game->Dump()), expected)) << "press " << press;
    }
    EXPECT_EQ(game->Quit(), 0);
}

TEST_F(TablePlayTest, AFocusLossStoresTheRoundAndTheNextStartResumesItAndPlaysOn)
{
    auto game = Start();
    game->Send("tap-pile Hand");
    game->Send("idle");
    game->Send("press Hint");
    game->Send("seconds 2");
    game->Send("focus lost");
    game->Send("frames 1");
    const GameState played = StateOf(game->Dump());
    // The round is on disk at once; the process then ends as a killed app does, storing nothing more.
    const engine::Json prefs = e2e::ReadPrefs(Data());
    ASSERT_TRUE(prefs.contains("GameState")) << game->Log();
    const engine::Result<GameState> stored =
        klondike::GameStateJson::FromText(prefs.at("GameState").get<std::string>());
    ASSERT_TRUE(stored) << stored.error();
    EXPECT_TRUE(e2e::SamePlay(stored.value(), played));
    EXPECT_GE(stored->TimeInSeconds, 2.0f);
    game->Kill();

    auto next = Start({"--seed", "99"});
    engine::Json dump = next->Dump();
    GameState resumed = StateOf(dump);
    EXPECT_TRUE(e2e::SamePlay(resumed, *stored));
    EXPECT_GE(resumed.TimeInSeconds, stored->TimeInSeconds);
    EXPECT_LT(resumed.TimeInSeconds, stored->TimeInSeconds + 1.0f);
    // Once the resumed table is drawn, the round is stored again.
    next->Send("frames 2");
    (void)next->Dump();
    const engine::Json resumedPrefs = e2e::ReadPrefs(Data());
    ASSERT_TRUE(resumedPrefs.contains("GameState"));
    const engine::Result<GameState> storedAgain =
        klondike::GameStateJson::FromText(resumedPrefs.at("GameState").get<std::string>());
    ASSERT_TRUE(storedAgain);
    EXPECT_TRUE(e2e::SamePlay(*storedAgain, resumed));

    // The resumed deal plays on.
    next->Send("tap-pile Hand");
    next->Send("idle");
    dump = next->Dump();
    const GameState later = StateOf(dump);
    EXPECT_EQ(later.Commands.size(), stored->Commands.size() + 1);
    EXPECT_EQ(dump.at("Moves").get<size_t>(), stored->Commands.size() + 1);
    EXPECT_EQ(next->Quit(), 0);
    // Quitting stores the round again.
    EXPECT_TRUE(e2e::ReadPrefs(Data()).contains("GameState"));
}

TEST_F(TablePlayTest, AStoredRoundThatCannotBeReadGivesANewWinnableDeal)
{
    e2e::WritePrefs(Data(), {{"GameState", "{\"Tableau\":[{\"List\":[{\"Rank\":3"}});
    auto game = Start();
    game->Send("frames 1");
    const engine::Json dump = game->Dump();
    const GameState state = StateOf(dump);
    EXPECT_TRUE(state.WinningDeal);
    EXPECT_EQ(CountIn(state, ContainerType::Tableau), 28);
    EXPECT_EQ(dump.at("Moves"), 0);
    const engine::Json prefs = e2e::ReadPrefs(Data());
    EXPECT_TRUE(prefs.contains("GameState.bad"));
    // The broken text is replaced by the new deal.
    ASSERT_TRUE(prefs.contains("GameState"));
    const engine::Result<GameState> stored = klondike::GameStateJson::FromText(prefs.at("GameState").get<std::string>());
    ASSERT_TRUE(stored);
    EXPECT_TRUE(e2e::SamePlay(*stored, state));
    EXPECT_EQ(game->Quit(), 0);
}

TEST_F(TablePlayTest, AWonRoundIsNeitherKeptNorUndone)
{
    // One move from the win, reached by hints on a winnable deal.
    const std::optional<GameState> round = e2e::PlayUntil([](const GameState& s) {
        GameState next = s;
        return e2e::HintStep(next) && klondike::GameRules::IsGameFinished(next);
    }, 600);
    ASSERT_TRUE(round);
    const auto last = klondike::GameHints::GetNextMove(*round);
    ASSERT_TRUE(last);
    e2e::StoreRound(Data(), *round);

    auto game = Start();
    game->Send("focus lost");
    game->Send("frames 1");
    (void)game->Dump();
    ASSERT_TRUE(e2e::ReadPrefs(Data()).contains("GameState"));

    const engine::Json lastCard = game->Dump().at("Cards").at(last->Card.ToString()).at("Window");
    game->Send("tap-card " + last->Card.ToString());
    game->Send("idle");
    game->Send("frames 30"); // the result screen's motion
    engine::Json dump = game->Dump();
    ASSERT_TRUE(dump.at("Won").get<bool>());
    ASSERT_TRUE(dump.at("Panels").at("ResultScreenPanel").get<bool>());
    const int moves = dump.at("Moves");
    // The copy stored before the win is gone with it.
    EXPECT_FALSE(e2e::ReadPrefs(Data()).contains("GameState"));

    // Taps on Undo and on the table, where the result screen now stands in front of them.
    const engine::Json undo = dump.at("Hud").at("Tap").at("Undo");
    game->Send("tap " + std::to_string(undo[0].get<int>()) + " " + std::to_string(undo[1].get<int>()));
    game->Send("tap " + std::to_string(lastCard[0].get<int>()) + " " + std::to_string(lastCard[1].get<int>()));
    game->Send("focus lost");
    game->Send("frames 2");
    dump = game->Dump();
    EXPECT_TRUE(dump.at("Won").get<bool>());
    EXPECT_EQ(dump.at("Moves"), moves);
    EXPECT_EQ(game->Quit(), 0);
    EXPECT_FALSE(e2e::ReadPrefs(Data()).contains("GameState"));
}

TEST_F(TablePlayTest, ATapOnTheEmptyStockWithAnEmptyWasteCountsNothing)
{
    const std::optional<GameState> round = e2e::PlayUntil([](const GameState& s) {
        return s.Hand.Count() == 0 && s.Waste.Count() == 0 && !klondike::GameRules::IsGameFinished(s);
    }, 600);
    ASSERT_TRUE(round);
    e2e::StoreRound(Data(), *round);
    auto game = Start();
    game->Send("tap-pile Hand");
    game->Send("idle");
    const engine::Json dump = game->Dump();
    EXPECT_EQ(dump.at("Moves").get<size_t>(), round->Commands.size());
    EXPECT_TRUE(e2e::SamePlay(StateOf(dump), *round));
    EXPECT_EQ(game->Quit(), 0);
}

} // namespace
