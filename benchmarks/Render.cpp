// Frames of the world renderer, headless (software drawing) at 1080 x 1920: 60 card-sized sprites turning
// every frame plus a particle system keeping about 300 particles alive, so that every frame is drawn; and
// the same table at rest, where a frame is built and compared but not drawn.
#include "engine/core/Component.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace engine;

class Spinner : public Component {
protected:
    void Update() override { GetTransform().SetLocalRotation(GetTransform().LocalRotation() + 1); }
};

std::shared_ptr<Texture> CardTexture(uint8_t r, uint8_t g, uint8_t b)
{
    constexpr int w = 200;
    constexpr int h = 280;
    std::vector<uint8_t> texels(static_cast<size_t>(w * h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool border = x < 6 || y < 6 || x >= w - 6 || y >= h - 6;
            uint8_t* t = &texels[static_cast<size_t>((y * w + x) * 4)];
            t[0] = border ? 30 : r;
            t[1] = border ? 30 : g;
            t[2] = border ? 30 : b;
            t[3] = 255;
        }
    return std::make_shared<Texture>(Texture::FromPixels(w, h, texels, "Card"));
}

class Table {
public:
    explicit Table(bool moving) : window(Window::Settings{"bench", 1080, 1920, true})
    {
        Random::Seed(1);
        Time::SetFixedDeltaTime(1 / 60.0f);
        auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->SetOrthographicSize(9.6f);

        const std::shared_ptr<Texture> textures[] = {CardTexture(240, 240, 250), CardTexture(250, 220, 220),
            CardTexture(220, 250, 220), CardTexture(220, 220, 250)};
        for (int i = 0; i < 60; ++i) {
            GameObject* card = GameObject::Create("Card");
            card->GetTransform().SetLocalPosition({-4.5f + static_cast<float>(i % 6) * 1.8f,
                8.2f - static_cast<float>(i / 6) * 1.8f, static_cast<float>(i) * 0.1f});
            card->GetTransform().SetLocalRotation(static_cast<float>(i) * 7);
            auto* renderer = card->AddComponent<SpriteRenderer>();
            renderer->SetSprite(Sprite::FromTexture(textures[i % 4]));
            renderer->SetSortingLayerName("Cards");
            if (moving)
                card->AddComponent<Spinner>();
        }
        if (moving) {
            auto* sparks = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
            sparks->RateOverTime = 300;
            sparks->StartLifetime = 1;
            sparks->StartSpeed = {1, 4};
            sparks->Radius = 2;
            sparks->StartSize = {0.2f, 0.4f};
            sparks->Gravity = {0, -2};
            sparks->ColorOverLifetime = Gradient::Between({1, 1, 0.5f, 1}, {1, 0.3f, 0.1f, 0});
            sparks->SetSortingLayerName("CardsMoving");
            particles = sparks;
        }
        for (int i = 0; i < 60; ++i) // a second of frames: the particles reach their steady number
            Frame();
    }

    ~Table()
    {
        SceneManager::Shutdown();
        Renderer2D::Reset();
        Time::Reset();
    }

    bool Frame()
    {
        FrameLoop::BeginFrame(1 / 60.0f);
        FrameLoop::Update();
        const bool drawn = Renderer2D::RenderFrame(window.Device());
        FrameLoop::FinishFrame();
        return drawn;
    }

    int ParticleCount() const { return particles ? particles->ParticleCount() : 0; }

private:
    Window window;
    ParticleSystem* particles = nullptr;
};

void Report(benchmark::State& state, const Table& table, int drawn)
{
    state.counters["particles"] = table.ParticleCount();
    state.counters["drawn"] = drawn;
    state.counters["quads"] = static_cast<double>(Renderer2D::LastFrameStats().quads);
}

void SixtySpritesAndParticlesMoving(benchmark::State& state)
{
    Table table(true);
    int drawn = 0;
    for (auto _ : state)
        drawn += table.Frame();
    Report(state, table, drawn);
}
BENCHMARK(SixtySpritesAndParticlesMoving)->Iterations(600)->Unit(benchmark::kMillisecond);

void SixtySpritesAtRest(benchmark::State& state)
{
    Table table(false);
    int drawn = 0;
    for (auto _ : state)
        drawn += table.Frame();
    Report(state, table, drawn);
}
BENCHMARK(SixtySpritesAtRest)->Iterations(600)->Unit(benchmark::kMicrosecond);

} // namespace
