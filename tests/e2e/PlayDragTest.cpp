// Dragging and the automatic finish as a player meets them, through the real game: a process driven by
// scripted play, with the analytics events it writes to its data folder. Headless by default; the ctest
// PlayInRealWindow runs these tests again in a real X11 window.
#include "e2e/TablePlay.h"
#include "support/GameProcessFixture.h"
#include "support/LogicPrinters.h"

#include "logic/GameAutoComplete.h"

#include "engine/core/Math.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <optional>
#include <stdexcept>

namespace {

using e2e::Card;
using e2e::ContainerRef;
using e2e::ContainerType;
using e2e::GameState;
using e2e::StateOf;
using testing_support::GameProcess;

constexpr int AtRest = 0;   // CardViewState::None
constexpr int Dragging = 1; // CardViewState::Dragging
constexpr int Moving = 2;   // CardViewState::Moving

// A face-up run of two or more cards over a face-down card, which another column takes.
struct RunToMove {
    Card first;     // the bottom card of the run
    Card top;       // the top card of the run
    Card uncovered; // the face-down card under it
    ContainerRef to;
    int runLength = 0;
};

std::optional<RunToMove> FindRunToMove(const GameState& s)
{
    for (const auto& column : s.Tableau) {
        const int first = klondike::GameCommon::GetFirstOpen(s, column);
        if (first <= 0 || column.Count() - first < 2)
            continue;
        for (const ContainerRef to : klondike::GameRules::GetPossibleDestinations(s, column[first]))
            if (to.Type == ContainerType::Tableau)
                return RunToMove{column[first], column.PeekLast(), column[first - 1], to, column.Count() - first};
    }
    return std::nullopt;
}

class PlayDragTest : public testing_support::GameProcessFixture {
protected:
    // The script line that performs the move: a drag onto its pile, a tap for a draw.
    static std::string Perform(const klondike::GameCardMove& move)
    {
        if (move.To.Type == ContainerType::Waste)
            return "tap-card " + move.Card.ToString();
        return "drag-card " + move.Card.ToString() + " " + move.To.ToString();
    }

    static const engine::Json& CardOf(const engine::Json& dump, Card card) { return dump.at("Cards").at(card.ToString()); }

    static engine::Vec2 PointOf(const engine::Json& xy) { return {xy.at(0).get<float>(), xy.at(1).get<float>()}; }

    // "drag X1 Y1 X2 Y2" from where the card is pressed to a point in window pixels.
    static std::string DragFromCard(const engine::Json& dump, Card card, engine::Vec2 to)
    {
        const engine::Vec2 from = PointOf(CardOf(dump, card).at("Press"));
        return fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y);
    }

    // A point low on the screen with no card near it: far beyond the drop range of every pile.
    static std::optional<engine::Vec2> EmptyPlace(const engine::Json& dump)
    {
        constexpr float Clearance = 300; // pixels; several card widths at 1080 wide
        for (float x : {0.1f, 0.5f, 0.9f, 0.3f, 0.7f}) {
            const engine::Vec2 point{1080 * x, 1920 * 0.9f};
            bool clear = true;
            for (const auto& [name, view] : dump.at("Cards").items())
                clear = clear && (PointOf(view.at("Window")) - point).Length() > Clearance;
            if (clear)
                return point;
        }
        return std::nullopt;
    }

    static void ExpectAllAtRest(const engine::Json& dump)
    {
        for (const auto& [name, view] : dump.at("Cards").items())
            EXPECT_EQ(view.at("State").get<int>(), AtRest) << name;
    }

    // Every card of the dump lies where it lay in `before`.
    static void ExpectInPlace(const engine::Json& dump, const engine::Json& before)
    {
        for (const auto& [name, view] : dump.at("Cards").items())
            for (const char* axis : {"X", "Y", "Z"})
                EXPECT_NEAR(view.at(axis).get<float>(), before.at("Cards").at(name).at(axis).get<float>(), 1e-3f)
                    << name << " " << axis;
    }

    // The game resumed, at rest, on a round reached by legal play that has a run to move.
    std::unique_ptr<GameProcess> StartOnRun()
    {
        const std::optional<GameState> found = e2e::PlayUntil([](const GameState& s) { return FindRunToMove(s).has_value(); });
        if (!found)
            throw std::runtime_error("no deal of the first seeds comes to a run to move");
        round = *found;
        run = *FindRunToMove(round);
        e2e::StoreRound(Data(), round);
        return Start();
    }

    GameState round;
    RunToMove run;
};

TEST_F(PlayDragTest, ARunDraggedToALegalColumnMovesAndTurnsUpTheCardItUncovered)
{
    auto game = StartOnRun();
    const auto slice = klondike::GameContainer::FindContainerFor(round, run.first).PeekSlice(run.first);
    game->Send("drag-card " + run.first.ToString() + " " + run.to.ToString());
    game->Send("idle");
    const engine::Json dump = game->Dump();
    const GameState state = StateOf(dump);
    const auto& target = state.Tableau[static_cast<size_t>(run.to.Id)];
    ASSERT_GE(target.Count(), slice.Count());
    for (int i = 0; i < slice.Count(); ++i) {
        EXPECT_EQ(target[target.Count() - slice.Count() + i], slice[i]);
        EXPECT_EQ(CardOf(dump, slice[i]).at("State").get<int>(), AtRest);
    }
    EXPECT_TRUE(klondike::GameCommon::IsOpen(state, run.uncovered));
    EXPECT_TRUE(CardOf(dump, run.uncovered).at("Open").get<bool>());
    EXPECT_EQ(dump.at("Moves").get<int>(), static_cast<int>(round.Commands.size()) + 1);
    EXPECT_EQ(game->Quit(), 0);
}

TEST_F(PlayDragTest, ADropFarFromAnyPileGlidesBackAndCountsNoMove)
{
    auto game = StartOnRun();
    const engine::Json before = game->Dump();
    const std::optional<engine::Vec2> far = EmptyPlace(before);
    ASSERT_TRUE(far);
    game->Send(DragFromCard(before, run.first, *far));
    const engine::Json released = game->Dump();
    EXPECT_EQ(CardOf(released, run.first).at("State").get<int>(), Moving); // gliding back
    EXPECT_EQ(CardOf(released, run.top).at("State").get<int>(), Moving);

    game->Send("idle");
    const engine::Json dump = game->Dump();
    EXPECT_EQ(dump.at("Moves").get<int>(), before.at("Moves").get<int>());
    EXPECT_TRUE(e2e::SamePlay(StateOf(dump), round));
    ExpectAllAtRest(dump);
    ExpectInPlace(dump, before);
    EXPECT_FALSE(CardOf(dump, run.first).at("Shaking").get<bool>());
    EXPECT_FALSE(CardOf(dump, run.uncovered).at("Open").get<bool>());
    EXPECT_EQ(game->Quit(), 0);
}

TEST_F(PlayDragTest, ADragBackOntoItsOwnPlaceLeavesEveryCardAtRestAndDraggableAgain)
{
    auto game = StartOnRun();
    const engine::Json before = game->Dump();
    // From the run's uncovered strip to the card's own centre. The pointer lands on a whole pixel, so the
    // cards end within half a pixel of their places: none may be left dragging, whether it needs a last
    // short glide or not.
    game->Send(DragFromCard(before, run.first, PointOf(CardOf(before, run.first).at("Window"))));
    const engine::Json released = game->Dump();
    EXPECT_EQ(released.at("Moves").get<int>(), before.at("Moves").get<int>());
    for (const auto& [name, view] : released.at("Cards").items())
        EXPECT_NE(view.at("State").get<int>(), Dragging) << name;

    game->Send("idle");
    const engine::Json settled = game->Dump();
    ExpectAllAtRest(settled);
    ExpectInPlace(settled, before);
    EXPECT_TRUE(e2e::SamePlay(StateOf(settled), round));

    game->Send("drag-card " + run.first.ToString() + " " + run.to.ToString());
    game->Send("idle");
    const engine::Json dump = game->Dump();
    const GameState state = StateOf(dump);
    EXPECT_EQ(dump.at("Moves").get<int>(), before.at("Moves").get<int>() + 1);
    EXPECT_EQ(state.Tableau[static_cast<size_t>(run.to.Id)].PeekLast(), run.top);
    EXPECT_TRUE(CardOf(dump, run.uncovered).at("Open").get<bool>());
    ExpectAllAtRest(dump);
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
    GiveConsent();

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
    EXPECT_EQ(AnalyticsNames(), expected);
}

} // namespace
