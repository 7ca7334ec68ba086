// Frames of the real game scene, headless (software drawing) at 1080 x 1920, while each whole-deck win
// show plays: 600 frames of each show, each frame's update and drawing timed, the show started again on a
// fresh deal whenever it ends (the frames between shows are not timed). Each reports the median and the
// slowest frame. Beside them, the same measure of barebench (tools/barebench), a plain SDL2 program
// drawing the table's felt, outlines, 52 moving cards with their shadows and a label.
#include "GameTable.h"

#include "celebration/AllCardsAnimBase.h"
#include "celebration/AllCardsAnimCircle.h"
#include "celebration/AllCardsAnimManager.h"
#include "celebration/AllCardsAnimRain.h"
#include "celebration/AllCardsAnimS.h"
#include "celebration/AllCardsAnimScreenSnake.h"
#include "round/RoundController.h"

#include "engine/core/GameObject.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using bench::BareFrameEveryCardMoving;
using bench::Frames;

template <class Show>
void WinShowFrame(benchmark::State& state)
{
    bench::GameTable table;
    klondike::AllCardsAnimManager& shows = *klondike::AllCardsAnimManager::Instance();
    Show& show = *shows.Owner().GetComponent<Show>();
    table.drawn = 0;
    int drawnBetweenShows = 0;
    std::vector<double> milliseconds;
    for (auto _ : state) {
        if (!shows.IsPlaying()) {
            const int drawnBefore = table.drawn;
            klondike::RoundController::Instance()->NewGameRandom();
            table.Settle();
            drawnBetweenShows += table.drawn - drawnBefore;
            shows.Play(show, {}, true);
        }
        const double seconds = table.Frame();
        state.SetIterationTime(seconds);
        milliseconds.push_back(seconds * 1000);
    }
    bench::Report(state, std::move(milliseconds), table.drawn - drawnBetweenShows);
}

BENCHMARK(WinShowFrame<klondike::AllCardsAnimCircle>)->Iterations(Frames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(WinShowFrame<klondike::AllCardsAnimRain>)->Iterations(Frames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(WinShowFrame<klondike::AllCardsAnimS>)->Iterations(Frames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(WinShowFrame<klondike::AllCardsAnimScreenSnake>)->Iterations(Frames)->UseManualTime()->Unit(benchmark::kMillisecond);

// beside them, the bare SDL2 yardstick
BENCHMARK(BareFrameEveryCardMoving)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
