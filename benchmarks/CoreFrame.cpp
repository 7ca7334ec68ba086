// One frame of the engine's core: 1,000 scene objects with a component each, 200 running tweens and 50
// routines, on the fixed clock of scripted runs (60 frames per second).

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace engine;

namespace {

// A component with a little per-frame work, as a card view or a HUD label has.
class Spinner : public Component {
public:
    float angle = 0;

protected:
    void Update() override { angle += 90 * Time::DeltaTime(); }
};

// A routine that wakes every few frames, as the popup queue or an autocomplete loop does.
Routine Pulse(int* wakeUps, float interval)
{
    for (;;) {
        co_await WaitSeconds(interval);
        ++*wakeUps;
        co_await NextFrame();
        ++*wakeUps;
    }
}

void BuildWorld(int* wakeUps)
{
    GameObject* table = GameObject::Create("Table");
    for (int i = 0; i < 1000; ++i) {
        GameObject* card = GameObject::Create("Card" + std::to_string(i), table);
        card->GetTransform().SetLocalPosition({static_cast<float>(i % 13), static_cast<float>(i / 13), 0.1f * static_cast<float>(i % 7)});
        auto* spinner = card->AddComponent<Spinner>();
        if (i < 200) {
            Transform& t = card->GetTransform();
            // Endless, so that all 200 stay running whatever the number of frames measured.
            if (i % 2 == 0)
                Tweens::Move(t, {0, 10, 0}, 0.4f).SetEase(Ease::OutQuad).SetLoops(-1, LoopType::PingPong);
            else
                Tweens::RotateLocal(t, 30, 0.25f).SetLoops(-1, LoopType::PingPong);
        }
        if (i < 50)
            spinner->StartRoutine(Pulse(wakeUps, 0.05f + 0.01f * static_cast<float>(i % 5)));
    }
}

void BM_CoreFrame(benchmark::State& state)
{
    Time::Reset();
    Time::SetFixedDeltaTime(1.0f / 60.0f);
    int wakeUps = 0;
    BuildWorld(&wakeUps);
    FrameLoop::Step(0); // Start hooks
    for (auto _ : state)
        FrameLoop::Step(0);
    state.counters["tweens"] = Tweens::ActiveCount();
    state.counters["routines"] = Routines::RunningCount();
    benchmark::DoNotOptimize(wakeUps);
    SceneManager::Shutdown();
    Time::Reset();
}

} // namespace

BENCHMARK(BM_CoreFrame)->Unit(benchmark::kMicrosecond);
