// Frames of the real game scene, headless (software drawing) at 1080 x 1920, each frame's update and
// drawing timed: while every card moves (a new deal every 0.2 s, so all 52 views are always travelling
// and turning over), during play (a hint every quarter second) and at rest. Each reports the median and
// the slowest of its 600 frames. Beside them, the same measure of barebench (tools/barebench), a plain
// SDL2 program drawing the table's felt, outlines, 52 moving cards with their shadows and a label.
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "round/RoundController.h"
#include "scenes/GameScene.h"
#include "ui/Localization.h"

#include "engine/base/SettingsStore.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SystemInfo.h"
#include "engine/core/Time.h"
#include "engine/render/ImageLoader.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Window.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int Frames = 600;

class GameTable {
public:
    GameTable() : window(engine::Window::Settings{"bench", 1080, 1920, true})
    {
        engine::Time::Reset();
        engine::Time::SetFixedDeltaTime(1 / 60.0f);
        engine::Resources::Reset();
        engine::Resources::SetRoot(std::string(KLONDIKE_BINARY_DIR) + "/resources");
        engine::ImageLoader::RegisterResourceLoaders();
        engine::SettingsStore::SetMain(std::make_unique<engine::SettingsStore>());
        engine::SystemInfo::SetLanguageOverride("en");
        klondike::scene::RegisterGameScene();
        engine::SceneManager::LoadScene("Game");
        engine::Lifecycle::EndFrame();
        for (int i = 0; i < 60; ++i) // the deal lands
            Frame();
    }

    ~GameTable()
    {
        engine::SceneManager::Shutdown();
        engine::Renderer2D::Reset();
        klondike::GameData::Unload();
        klondike::GameConfig::Unload();
        klondike::Localization::Unload();
        engine::Time::Reset();
    }

    // One frame as the game runs it, drawing included; its seconds.
    double Frame()
    {
        const auto start = std::chrono::steady_clock::now();
        engine::FrameLoop::BeginFrame(1 / 60.0f);
        engine::FrameLoop::Update();
        if (engine::Renderer2D::RenderFrame(window.Device(), engine::Renderer2D::Output::Present))
            ++drawn;
        engine::FrameLoop::FinishFrame();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    int drawn = 0; // frames whose picture changed

private:
    engine::Window window;
};

void Report(benchmark::State& state, std::vector<double> milliseconds, int drawn)
{
    state.counters["drawn"] = drawn;
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["worst_ms"] = milliseconds.back();
}

// 600 frames, each timed; `every` frames `act` runs first (in that frame, so its cost is counted).
void RunFrames(benchmark::State& state, int every, const std::function<void()>& act)
{
    GameTable table;
    table.drawn = 0;
    std::vector<double> milliseconds;
    int frame = 0;
    for (auto _ : state) {
        if (every > 0 && frame % every == 0)
            act();
        const double seconds = table.Frame();
        state.SetIterationTime(seconds);
        milliseconds.push_back(seconds * 1000);
        ++frame;
    }
    Report(state, std::move(milliseconds), table.drawn);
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

// barebench's own measure of 600 frames in which every card moves.
void BareFrameEveryCardMoving(benchmark::State& state)
{
    const std::string command = std::string(BAREBENCH_EXE) + " --resources " + KLONDIKE_BINARY_DIR
        + "/resources --frames " + std::to_string(Frames);
    double median = 0;
    double worst = 0;
    for (auto _ : state) {
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe || std::fscanf(pipe, "frames %*d median_ms %lf worst_ms %lf", &median, &worst) != 2) {
            state.SkipWithError("barebench did not run");
            if (pipe)
                pclose(pipe);
            return;
        }
        pclose(pipe);
        state.SetIterationTime(median / 1000);
    }
    state.counters["median_ms"] = median;
    state.counters["worst_ms"] = worst;
}
BENCHMARK(BareFrameEveryCardMoving)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
