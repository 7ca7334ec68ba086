#pragma once

// The real game scene for the frame benchmarks: headless (software drawing) at 1080 x 1920 on the fixed
// step of 1/60 s, with an empty store, the first deal landed. Frame() runs one frame as the game's loop
// does, input included, and times it; Report() gives a benchmark the median and the slowest frame.
// BareFrameEveryCardMoving is the yardstick to read them against: barebench (tools/barebench), a plain
// SDL2 program drawing the table's felt, outlines, 52 moving cards with their shadows and a label.
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "scenes/GameScene.h"
#include "support/TodaysBonus.h"
#include "ui/Localization.h"

#include "engine/base/SettingsStore.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Lifecycle.h"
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

namespace bench {

constexpr int Frames = 600;
constexpr float FrameStep = 1 / 60.0f;

class GameTable {
public:
    GameTable() : window(engine::Window::Settings{"bench", 1080, 1920, true})
    {
        engine::Time::Reset();
        engine::Time::SetFixedDeltaTime(FrameStep);
        engine::Resources::Reset();
        engine::Resources::SetRoot(std::string(KLONDIKE_BINARY_DIR) + "/resources");
        engine::ImageLoader::RegisterResourceLoaders();
        auto store = std::make_unique<engine::SettingsStore>();
        // A player who has taken today's bonus: its panel would cover the table the frames play on.
        testing_support::StoreBonusTakenToday(*store);
        engine::SettingsStore::SetMain(std::move(store));
        engine::SystemInfo::SetLanguageOverride("en");
        klondike::scene::RegisterGameScene();
        engine::SceneManager::LoadScene("Game");
        engine::Lifecycle::EndFrame();
        Settle();
        drawn = 0;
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

    GameTable(const GameTable&) = delete;
    GameTable& operator=(const GameTable&) = delete;

    // One frame as the game runs it: `input` where the loop delivers the frame's pointer events, then the
    // update and the drawing; its seconds.
    double Frame(const std::function<void()>& input = {})
    {
        const auto start = std::chrono::steady_clock::now();
        engine::FrameLoop::BeginFrame(FrameStep);
        if (input)
            input();
        engine::FrameLoop::Update();
        if (engine::Renderer2D::RenderFrame(window.Device(), engine::Renderer2D::Output::Present))
            ++drawn;
        engine::FrameLoop::FinishFrame();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    // A second of frames, untimed: the deal lands.
    void Settle()
    {
        for (int i = 0; i < 60; ++i)
            Frame();
    }

    int drawn = 0; // frames whose picture changed

private:
    engine::Window window;
};

// The frames' times as counters: how many were drawn, the median and the slowest, in milliseconds.
inline void Report(benchmark::State& state, std::vector<double> milliseconds, int drawn)
{
    state.counters["drawn"] = drawn;
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["worst_ms"] = milliseconds.back();
}

// barebench's own measure of 600 frames in which every card moves: its median and slowest frame.
inline void BareFrameEveryCardMoving(benchmark::State& state)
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

// The benchmark's frames of `table`, each timed; every `every` frames `act` runs first, where the loop
// delivers input (in that frame, so its cost is counted). `afterFrame`, when given, runs after each frame,
// untimed.
inline void RunFrames(benchmark::State& state, GameTable& table, int every, const std::function<void()>& act,
    const std::function<void()>& afterFrame = {})
{
    table.drawn = 0;
    std::vector<double> milliseconds;
    int frame = 0;
    for (auto _ : state) {
        const bool acting = every > 0 && frame % every == 0;
        const double seconds = table.Frame(acting ? act : std::function<void()>());
        state.SetIterationTime(seconds);
        milliseconds.push_back(seconds * 1000);
        if (afterFrame)
            afterFrame();
        ++frame;
    }
    Report(state, std::move(milliseconds), table.drawn);
}

} // namespace bench
