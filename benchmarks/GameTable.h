#pragma once

// The real game scene for the frame benchmarks: headless (software drawing) at 1080 x 1920, each frame's
// update and drawing timed, with the median and the slowest of a run's frames as its counters.

#include "data/GameConfig.h"
#include "data/GameData.h"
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
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bench {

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
        Settle();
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

inline void Report(benchmark::State& state, std::vector<double> milliseconds, int drawn)
{
    state.counters["drawn"] = drawn;
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["worst_ms"] = milliseconds.back();
}

// The benchmark's frames of `table`, each timed; every `every` frames `act` runs first (in that frame,
// so its cost is counted). `afterFrame`, when given, runs after each frame, untimed.
inline void RunFrames(benchmark::State& state, GameTable& table, int every, const std::function<void()>& act,
    const std::function<void()>& afterFrame = {})
{
    table.drawn = 0;
    std::vector<double> milliseconds;
    int frame = 0;
    for (auto _ : state) {
        if (every > 0 && frame % every == 0)
            act();
        const double seconds = table.Frame();
        state.SetIterationTime(seconds);
        milliseconds.push_back(seconds * 1000);
        if (afterFrame)
            afterFrame();
        ++frame;
    }
    Report(state, std::move(milliseconds), table.drawn);
}

} // namespace bench
