// Frames of the real game scene while the player plays, headless at 1080 x 1920, each frame's input, update
// and drawing timed: a run of twelve cards dragged under a pointer that moves every frame, and autocomplete
// sending all 52 cards home (run after run). Each reports the median and the slowest of its 600 frames;
// beside them, barebench's measure of a plain SDL2 table whose 52 cards all move.
#include "GameTable.h"

#include "celebration/AllCardsAnimManager.h"
#include "celebration/ResultScreenPanel.h"

#include "logic/CardHelper.h"
#include "logic/GameCommon.h"
#include "logic/GameState.h"
#include "round/GameScriptBridge.h"
#include "round/RoundController.h"
#include "table/DragManager.h"

#include "engine/core/Scene.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerEventData.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using bench::BareFrameEveryCardMoving;
using bench::Frames;
using bench::GameTable;
using klondike::Card;
using klondike::CardRank;
using klondike::CardSuit;
using klondike::GameState;

// A run from the King of `suit` down to the Ace (or, with `toTwo`, the Two), in alternating colours: the
// other colour's suit is `other`.
std::vector<Card> Run(CardSuit suit, CardSuit other, bool toTwo)
{
    std::vector<Card> run;
    const int last = toTwo ? static_cast<int>(CardRank::Two) : static_cast<int>(CardRank::Ace);
    for (int rank = static_cast<int>(CardRank::King), i = 0; rank >= last; --rank, ++i)
        run.emplace_back(static_cast<CardRank>(rank), i % 2 == 0 ? suit : other);
    return run;
}

// Every card not yet on the table goes onto the stock, face down.
void StockTheRest(GameState& state)
{
    for (CardRank rank : klondike::CardHelper::AllRanks())
        for (CardSuit suit : klondike::CardHelper::AllSuits()) {
            const Card card(rank, suit);
            bool placed = false;
            for (const auto& column : state.Tableau)
                placed = placed || column.Contains(card);
            if (!placed)
                state.Hand.Add(card);
        }
}

GameState WithColumns(const std::vector<std::vector<Card>>& columns)
{
    GameState state;
    for (size_t c = 0; c < columns.size(); ++c)
        for (Card card : columns[c]) {
            state.Tableau[c].Add(card);
            klondike::GameCommon::OpenCard(state, card);
        }
    StockTheRest(state);
    return state;
}

// Puts the round on the table and runs frames, untimed and not counted as drawn, until every view has
// arrived.
void SetRound(GameTable& table, GameState state)
{
    const int drawn = table.drawn;
    klondike::RoundController& round = *klondike::RoundController::Instance();
    round.State = std::move(state);
    round.MoveCardViews();
    klondike::GameScriptBridge bridge;
    for (int i = 0; i < 120 && !bridge.IsIdle(); ++i)
        table.Frame();
    table.Frame(); // the HUD looks at the new round
    table.drawn = drawn;
}

void PlayFrameDraggingTwelveCards(benchmark::State& state)
{
    GameTable table;
    // Twelve face-up cards in the first column, from the King of Hearts down to the Two of Spades.
    SetRound(table, WithColumns({Run(CardSuit::Hearts, CardSuit::Spades, true)}));
    const engine::Vec2 press = klondike::GameScriptBridge().CardTarget("KH").screen;
    const engine::Vec2 centre{540, 1100}; // screen pixels, origin bottom-left: the middle of the table
    constexpr float Radius = 300;
    engine::EventSystem::PointerDown(engine::PointerEventData::MouseId, press);

    std::vector<double> milliseconds;
    int frame = 0;
    for (auto _ : state) {
        // Round and round the middle, a turn every two seconds.
        const float angle = static_cast<float>(frame) * std::numbers::pi_v<float> / 60;
        const engine::Vec2 pointer = centre + engine::Vec2{std::cos(angle), std::sin(angle)} * Radius;
        const double seconds
            = table.Frame([pointer] { engine::EventSystem::PointerMove(engine::PointerEventData::MouseId, pointer); });
        state.SetIterationTime(seconds);
        milliseconds.push_back(seconds * 1000);
        ++frame;
    }
    const auto& drag = klondike::DragManager::Instance()->Context();
    if (!drag || drag->Stack.size() != 12)
        state.SkipWithError("the run of twelve was not carried: the frames did not measure its drag");
    engine::EventSystem::PointerUp(engine::PointerEventData::MouseId, centre);
    bench::Report(state, std::move(milliseconds), table.drawn);
}
BENCHMARK(PlayFrameDraggingTwelveCards)->Iterations(Frames)->UseManualTime()->Unit(benchmark::kMillisecond);

// After a run has won the deal, untimed: the win show is skipped and the result screen continued from, as a
// player would, so that the next run's frames are autocomplete's alone.
void ContinueAfterTheWin(GameTable& table)
{
    const int drawn = table.drawn;
    auto* shows = engine::SceneManager::FindObjectOfType<klondike::AllCardsAnimManager>();
    auto* result = engine::SceneManager::FindObjectOfType<klondike::ResultScreenPanel>(true);
    if (shows && shows->IsPlaying())
        shows->Cancel();
    for (int i = 0; i < 600 && result && !result->IsOffered(); ++i)
        table.Frame();
    if (result && result->IsOffered())
        result->OnContinue();
    table.Settle();
    table.drawn = drawn;
}

void PlayFrameAutoComplete(benchmark::State& state)
{
    GameTable table;
    // All 52 cards in four runs from King to Ace: the longest run of moves home.
    const GameState fourRuns = WithColumns({Run(CardSuit::Hearts, CardSuit::Spades, false),
        Run(CardSuit::Spades, CardSuit::Hearts, false), Run(CardSuit::Diamonds, CardSuit::Clubs, false),
        Run(CardSuit::Clubs, CardSuit::Diamonds, false)});
    klondike::RoundController& round = *klondike::RoundController::Instance();

    std::vector<double> milliseconds;
    int runs = 0;
    for (auto _ : state) {
        if (!round.IsAutoCompleteActive) {
            // A run has ended (or none has begun): the next, set up outside the timing.
            state.PauseTiming();
            if (runs > 0)
                ContinueAfterTheWin(table);
            SetRound(table, fourRuns);
            round.StartAutoComplete();
            ++runs;
            state.ResumeTiming();
            if (!round.IsAutoCompleteActive) {
                state.SkipWithError("autocomplete did not start: the frames did not measure it");
                return;
            }
        }
        const double seconds = table.Frame();
        state.SetIterationTime(seconds);
        milliseconds.push_back(seconds * 1000);
    }
    state.counters["runs"] = runs;
    bench::Report(state, std::move(milliseconds), table.drawn);
}
BENCHMARK(PlayFrameAutoComplete)->Iterations(Frames)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK(BareFrameEveryCardMoving)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
