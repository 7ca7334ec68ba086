// Frames of the real game scene, headless (software drawing) at 1080 x 1920, each frame's update and
// drawing timed: while every card moves (a new deal every 0.2 s, so all 52 views are always travelling
// and turning over), during play (a hint every quarter second) and at rest. Each reports the median and
// the slowest of its 600 frames. Beside them, the same measure of barebench (tools/barebench), a plain
// SDL2 program drawing the table's felt, outlines, 52 moving cards with their shadows and a label.
#include "GameTable.h"

#include "round/RoundController.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

using bench::BareFrameEveryCardMoving;
using bench::Frames;

// 600 frames of a new table, each timed; `every` frames `act` runs first.
void RunFrames(benchmark::State& state, int every, const std::function<void()>& act)
{
    bench::GameTable table;
    bench::RunFrames(state, table, every, act);
}

void TableFrameEveryCardMoving(benchmark::State& state)
{
    RunFrames(state, 12, [] { klondike::RoundController::Instance()->NewGameRandom(); });
}
BENCHMARK(TableFrameEveryCardMoving)->Iterations(Frames)->UseManualTime()->Unit(benchmark::kMillisecond);

void TableFrameDuringPlay(benchmark::State& state)
{
    RunFrames(state, 15, [] {
        klondike::RoundController& round = *klondike::RoundController::Instance();
        if (!round.DoHint())
            round.NewGameRandom();
    });
}
BENCHMARK(TableFrameDuringPlay)->Iterations(Frames)->UseManualTime()->Unit(benchmark::kMillisecond);

void TableFrameAtRest(benchmark::State& state)
{
    RunFrames(state, 0, {});
}
BENCHMARK(TableFrameAtRest)->Iterations(Frames)->UseManualTime()->Unit(benchmark::kMillisecond);

// beside them, the bare SDL2 yardstick
BENCHMARK(BareFrameEveryCardMoving)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
