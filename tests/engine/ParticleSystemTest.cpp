#include "engine/render/ParticleSystem.h"

#include "engine/base/Random.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "support/HeadlessRender.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using namespace testing_support;

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override { Random::Seed(1234); }
    void TearDown() override
    {
        SceneManager::Shutdown();
        Time::Reset();
    }

    // A system that emits nothing by itself; each test turns on what it checks.
    ParticleSystem* Make(Vec3 position = {})
    {
        GameObject* object = GameObject::Create("Effect");
        object->GetTransform().SetLocalPosition(position);
        auto* system = object->AddComponent<ParticleSystem>();
        system->RateOverTime = 0;
        system->StartLifetime = 10;
        system->StartSpeed = 0;
        return system;
    }

    static void Run(ParticleSystem& system, float seconds, float step = 0.1f)
    {
        for (float t = 0; t < seconds - step / 2; t += step)
            system.Simulate(step);
    }
};

TEST_F(ParticleSystemTest, ABurstEmitsAllItsParticlesAtOnce)
{
    ParticleSystem* sparks = Make();
    sparks->Looping = false;
    sparks->Duration = 1;
    sparks->Bursts = {{0, 60}};
    sparks->StartLifetime = 0.5f;
    EXPECT_TRUE(sparks->IsEmitting()) << "plays when enabled";
    sparks->Simulate(1 / 60.0f);
    EXPECT_EQ(sparks->ParticleCount(), 60);
    Run(*sparks, 0.3f);
    EXPECT_EQ(sparks->ParticleCount(), 60);
    Run(*sparks, 0.3f);
    EXPECT_EQ(sparks->ParticleCount(), 0) << "they lived half a second";
    Run(*sparks, 1);
    EXPECT_FALSE(sparks->IsEmitting());
    EXPECT_FALSE(sparks->IsAlive());
}

TEST_F(ParticleSystemTest, EmitsAtItsRateAndRepeatsBurstsEachCycle)
{
    ParticleSystem* steady = Make();
    steady->RateOverTime = 10;
    Run(*steady, 2);
    EXPECT_NEAR(steady->ParticleCount(), 20, 1);

    ParticleSystem* pulsing = Make();
    pulsing->Duration = 1;
    pulsing->Bursts = {{0.5f, 5}};
    Run(*pulsing, 2.6f);
    EXPECT_EQ(pulsing->ParticleCount(), 15) << "bursts at 0.5, 1.5 and 2.5 seconds";

    ParticleSystem* once = Make();
    once->Looping = false;
    once->Duration = 1;
    once->RateOverTime = 10;
    Run(*once, 3);
    EXPECT_NEAR(once->ParticleCount(), 10, 1);
    EXPECT_FALSE(once->IsEmitting());
}

TEST_F(ParticleSystemTest, StopEndsTheEmissionAndTheParticlesLiveOut)
{
    ParticleSystem* trail = Make();
    trail->RateOverTime = 100;
    trail->StartLifetime = 1;
    Run(*trail, 0.5f);
    const int emitted = trail->ParticleCount();
    EXPECT_GT(emitted, 40);
    trail->Stop();
    EXPECT_FALSE(trail->IsEmitting());
    EXPECT_TRUE(trail->IsAlive());
    Run(*trail, 0.2f);
    EXPECT_EQ(trail->ParticleCount(), emitted);
    Run(*trail, 1);
    EXPECT_EQ(trail->ParticleCount(), 0);

    // Playing again starts a new cycle; playing while it plays changes nothing.
    trail->Bursts = {{0, 3}};
    trail->RateOverTime = 0;
    trail->Play();
    trail->Simulate(0.1f);
    trail->Play();
    trail->Simulate(0.1f);
    EXPECT_EQ(trail->ParticleCount(), 3);
}

TEST_F(ParticleSystemTest, ParticlesFlyWithTheirSpeedUnderGravity)
{
    ParticleSystem* leaf = Make({1, 2, 0});
    leaf->Shape = ParticleSystem::EmitterShape::Edge;
    leaf->Length = 0;
    leaf->Radius = 0;
    leaf->StartSpeed = 3;
    leaf->Gravity = {0, -10};
    leaf->Space = ParticleSystem::SimulationSpace::World;
    leaf->Emit(1);
    Run(*leaf, 1, 0.001f);
    const Vec2 p = leaf->WorldPositions().at(0);
    // Up at 3 units per second against 10 units per second squared: y = 2 + 3 - 5.
    EXPECT_NEAR(p.x, 1, 1e-4f);
    EXPECT_NEAR(p.y, 0, 0.02f);
}

TEST_F(ParticleSystemTest, WorldParticlesStayBehindLocalOnesFollowTheEmitter)
{
    ParticleSystem* world = Make();
    world->Space = ParticleSystem::SimulationSpace::World;
    world->Radius = 0;
    ParticleSystem* local = Make();
    local->Radius = 0;
    world->Emit(1);
    local->Emit(1);
    world->GetTransform().SetLocalPosition({3, 0, 0});
    local->GetTransform().SetLocalPosition({3, 0, 0});
    Run(*world, 0.5f);
    Run(*local, 0.5f);
    EXPECT_EQ(world->WorldPositions().at(0), (Vec2{0, 0}));
    EXPECT_EQ(local->WorldPositions().at(0), (Vec2{3, 0}));
}

TEST_F(ParticleSystemTest, ATrailIsLaidEvenlyAlongTheEmittersPath)
{
    ParticleSystem* trail = Make({5, 5, 0});
    trail->Space = ParticleSystem::SimulationSpace::World;
    trail->Radius = 0;
    trail->RateOverDistance = 20;
    trail->RateOverTime = 0;
    // Put at the start of the path after it began playing elsewhere: no streak from there.
    trail->GetTransform().SetLocalPosition({0, 0, 0});
    trail->Simulate(0.1f);
    EXPECT_EQ(trail->ParticleCount(), 0);
    for (int step = 1; step <= 4; ++step) {
        trail->GetTransform().SetLocalPosition({0.5f * static_cast<float>(step), 0, 0});
        trail->Simulate(0.1f);
    }
    std::vector<Vec2> positions = trail->WorldPositions();
    EXPECT_NEAR(static_cast<int>(positions.size()), 40, 1);
    std::sort(positions.begin(), positions.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
    for (size_t i = 1; i < positions.size(); ++i)
        EXPECT_LE(positions[i].x - positions[i - 1].x, 0.06f) << "a gap in the trail at " << positions[i].x;
    EXPECT_GE(positions.front().x, 0);
    EXPECT_LE(positions.back().x, 2);
}

TEST_F(ParticleSystemTest, ShapesPlaceAndAimTheParticles)
{
    ParticleSystem* circle = Make({1, 1, 0});
    circle->Space = ParticleSystem::SimulationSpace::World;
    circle->Radius = 2;
    circle->StartSpeed = 1;
    circle->Emit(200);
    for (const ParticleSystem::Particle& p : circle->Particles()) {
        const Vec2 offset = p.position - Vec2{1, 1};
        EXPECT_LE(offset.Length(), 2.0001f);
        EXPECT_GE(offset.x * p.velocity.x + offset.y * p.velocity.y, -1e-4f) << "flies outward";
        EXPECT_NEAR(p.velocity.Length(), 1, 1e-4f);
    }

    // An edge turned a quarter: it lies along world y and its particles fly toward -x.
    ParticleSystem* edge = Make();
    edge->Space = ParticleSystem::SimulationSpace::World;
    edge->Shape = ParticleSystem::EmitterShape::Edge;
    edge->Length = 4;
    edge->Radius = 0;
    edge->StartSpeed = 2;
    edge->GetTransform().SetLocalRotation(90);
    edge->Emit(100);
    float lowest = 0;
    float highest = 0;
    for (const ParticleSystem::Particle& p : edge->Particles()) {
        EXPECT_NEAR(p.position.x, 0, 1e-4f);
        lowest = std::min(lowest, p.position.y);
        highest = std::max(highest, p.position.y);
        EXPECT_NEAR(p.velocity.x, -2, 1e-4f);
        EXPECT_NEAR(p.velocity.y, 0, 1e-4f);
    }
    EXPECT_GE(lowest, -2);
    EXPECT_LE(highest, 2);
    EXPECT_LT(lowest, -1.5f) << "spread over the whole length";
    EXPECT_GT(highest, 1.5f);

    // A new shape applies to the particles born from then on.
    edge->Clear();
    edge->Length = 1;
    edge->Radius = 0.25f;
    edge->Emit(100);
    for (const ParticleSystem::Particle& p : edge->Particles()) {
        EXPECT_LE(std::abs(p.position.y), 0.5f);
        EXPECT_LE(std::abs(p.position.x), 0.25f);
    }
}

TEST_F(ParticleSystemTest, ASeededRunRepeatsExactly)
{
    auto run = [this] {
        Random::Seed(99);
        ParticleSystem* system = Make();
        system->RateOverTime = 30;
        system->StartSpeed = {1, 3};
        system->StartLifetime = {0.5f, 1.5f};
        system->Gravity = {0, -1};
        Run(*system, 2);
        std::vector<Vec2> positions = system->WorldPositions();
        GameObject::DestroyImmediate(&system->Owner());
        return positions;
    };
    const std::vector<Vec2> first = run();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(run(), first);
}

TEST_F(ParticleSystemTest, NoMoreThanMaxParticlesLive)
{
    ParticleSystem* system = Make();
    system->MaxParticles = 25;
    system->Emit(100);
    EXPECT_EQ(system->ParticleCount(), 25);
}

TEST_F(ParticleSystemTest, TheFrameLoopSimulatesItByTheFrameTime)
{
    ParticleSystem* system = Make();
    system->RateOverTime = 10;
    Time::SetFixedDeltaTime(0.1f);
    for (int frame = 0; frame < 10; ++frame)
        FrameLoop::Step(0);
    // Ten frames of a tenth of a second each, the real time (0) notwithstanding.
    EXPECT_NEAR(system->ParticleCount(), 10, 1);
}

class ParticleDrawingTest : public HeadlessScene {};

TEST_F(ParticleDrawingTest, ColourAndSizeFollowTheParticlesLife)
{
    auto* system = GameObject::Create("Effect")->AddComponent<ParticleSystem>();
    system->RateOverTime = 0;
    system->StartSpeed = 0;
    system->Radius = 0;
    system->StartLifetime = 2;
    system->StartSize = 1;
    system->SetSprite(SolidSprite(White));
    system->ColorOverLifetime = Gradient::Between({1, 0, 0, 1}, {0, 0, 1, 1});
    system->SizeOverLifetime = Curve::Linear(1, 0.5f);
    system->Emit(1);
    system->Simulate(1); // half its life: purple, three quarters of its size (75 pixels)
    Draw();
    const Rgba centre = Pixel(100, 100);
    EXPECT_NEAR(centre.r, 128, 2);
    EXPECT_EQ(centre.g, 0);
    EXPECT_NEAR(centre.b, 128, 2);
    EXPECT_EQ(Pixel(100 + 35, 100), centre);
    EXPECT_EQ(Pixel(100 + 40, 100), Black);
    EXPECT_EQ(Pixel(100, 100 - 40), Black);
}

TEST_F(ParticleDrawingTest, ParticlesWithoutASpriteAreSoftDots)
{
    auto* system = GameObject::Create("Effect")->AddComponent<ParticleSystem>();
    system->RateOverTime = 0;
    system->StartSpeed = 0;
    system->Radius = 0;
    system->StartSize = 1;
    system->Emit(1);
    Draw();
    EXPECT_EQ(Pixel(100, 100), White);
    EXPECT_EQ(Pixel(100 + 49, 100 + 49), Black) << "the corner of the dot's square is clear";
}

} // namespace
