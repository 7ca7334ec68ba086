#include "engine/render/ParticleSystem.h"

#include "engine/base/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Color Multiply(Color a, Color b)
{
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Vec2 Normalized(Vec2 v)
{
    const float length = v.Length();
    return length > 0 ? v / length : Vec2{0, 1};
}

void Step(ParticleSystem::Particle& p, float seconds, Vec2 gravity)
{
    p.velocity += gravity * seconds;
    p.position += p.velocity * seconds;
    p.rotation += p.angularVelocity * seconds;
}

} // namespace

float FloatRange::Pick() const
{
    return min == max ? min : Random::Range(min, max);
}

void ParticleSystem::OnEnable()
{
    if (PlayOnAwake)
        Play();
}

void ParticleSystem::Update()
{
    Simulate(Time::DeltaTime());
}

void ParticleSystem::Play()
{
    if (emitting)
        return;
    emitting = true;
    cycleTime = 0;
    pendingByTime = 0;
    pendingByDistance = 0;
    pathStarted = false;
}

void ParticleSystem::Stop()
{
    emitting = false;
}

void ParticleSystem::Clear()
{
    particles.clear();
}

void ParticleSystem::Emit(int count)
{
    const Vec2 here = GetTransform().Position().XY();
    for (int i = 0; i < count; ++i)
        Spawn(here, 0);
}

void ParticleSystem::Simulate(float seconds)
{
    if (!(seconds > 0))
        return;
    Advance(seconds);
    if (emitting)
        RunEmission(seconds);
}

void ParticleSystem::Advance(float seconds)
{
    const Vec2 gravity = Space == SimulationSpace::World
        ? Gravity
        : GetTransform().LocalToWorld().Inverse().ApplyVector(Gravity);
    std::erase_if(particles, [&](Particle& p) {
        p.age += seconds;
        if (p.age >= p.lifetime)
            return true;
        Step(p, seconds, gravity);
        return false;
    });
}

int ParticleSystem::BurstsBetween(float from, float to) const
{
    int count = 0;
    for (const Burst& burst : Bursts)
        if (burst.time >= from && burst.time < to)
            count += burst.count;
    return count;
}

void ParticleSystem::RunEmission(float seconds)
{
    const Vec2 here = GetTransform().Position().XY();
    if (!pathStarted) {
        lastPosition = here;
        pathStarted = true;
    }

    // The emission cycle: bursts due in this step, wrapping into the next cycle or ending the last one.
    const float start = cycleTime;
    const float end = cycleTime + seconds;
    float emittingSeconds = seconds;
    int burstCount = BurstsBetween(start, std::min(end, Duration));
    if (end < Duration) {
        cycleTime = end;
    } else if (Looping && Duration > 0) {
        float into = end - Duration;
        for (; into >= Duration; into -= Duration)
            burstCount += BurstsBetween(0, Duration);
        burstCount += BurstsBetween(0, into);
        cycleTime = into;
    } else {
        emittingSeconds = std::max(0.0f, Duration - start);
        cycleTime = Duration;
        emitting = false;
    }

    pendingByTime += std::max(0.0f, RateOverTime) * emittingSeconds;
    int count = static_cast<int>(pendingByTime);
    pendingByTime -= static_cast<float>(count);
    if (Space == SimulationSpace::World && RateOverDistance > 0) {
        pendingByDistance += RateOverDistance * (here - lastPosition).Length();
        const int byDistance = static_cast<int>(pendingByDistance);
        pendingByDistance -= static_cast<float>(byDistance);
        count += byDistance;
    }
    EmitAlongPath(count, lastPosition, here, seconds);
    for (int i = 0; i < burstCount; ++i)
        Spawn(here, 0);
    lastPosition = here;
}

void ParticleSystem::EmitAlongPath(int count, Vec2 from, Vec2 to, float seconds)
{
    for (int i = 0; i < count; ++i) {
        const float f = static_cast<float>(i + 1) / static_cast<float>(count);
        Spawn(from + (to - from) * f, seconds * (1 - f));
    }
}

void ParticleSystem::Spawn(Vec2 emitterWorld, float age)
{
    if (static_cast<int>(particles.size()) >= MaxParticles)
        return;

    Vec2 localPoint;
    Vec2 localDirection;
    if (Shape == EmitterShape::Circle) {
        const float angle = Random::Range(0.0f, 360.0f) * DegreesToRadians;
        localDirection = {std::cos(angle), std::sin(angle)};
        localPoint = localDirection * (Radius * std::sqrt(Random::Value()));
    } else {
        const float along = Random::Range(-Length / 2, Length / 2);
        const float across = Radius > 0 ? Random::Range(-Radius, Radius) : 0.0f;
        localPoint = {along, across};
        localDirection = {0, 1};
    }

    Particle p;
    p.lifetime = std::max(StartLifetime.Pick(), 0.001f);
    const float speed = StartSpeed.Pick();
    p.size = StartSize.Pick();
    p.rotation = StartRotation.Pick();
    p.angularVelocity = AngularVelocity.Pick();
    p.color = StartColor;

    Vec2 gravity = Gravity;
    if (Space == SimulationSpace::World) {
        const Affine2 toWorld = GetTransform().LocalToWorld();
        p.position = emitterWorld + toWorld.ApplyVector(localPoint);
        p.velocity = Normalized(toWorld.ApplyVector(localDirection)) * speed;
    } else {
        p.position = localPoint;
        p.velocity = localDirection * speed;
        gravity = GetTransform().LocalToWorld().Inverse().ApplyVector(Gravity);
    }
    if (age > 0) {
        if (age >= p.lifetime)
            return;
        p.age = age;
        Step(p, age, gravity);
    }
    particles.push_back(p);
}

std::vector<Vec2> ParticleSystem::WorldPositions() const
{
    std::vector<Vec2> result;
    result.reserve(particles.size());
    const Affine2 toWorld = Space == SimulationSpace::World ? Affine2{} : GetTransform().LocalToWorld();
    for (const Particle& p : particles)
        result.push_back(toWorld.Apply(p.position));
    return result;
}

void ParticleSystem::AppendTo(DrawList& list, const Affine2& worldToWindow, RenderDevice& device) const
{
    if (particles.empty())
        return;
    const Texture* texture = sprite ? sprite->Texture().get() : &device.SoftDotTexture();
    if (!texture)
        return;
    Rect texels{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    if (sprite) {
        const RectInt r = sprite->Rect();
        texels = {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.width), static_cast<float>(r.height)};
    }
    const float aspect = texels.width > 0 ? texels.height / texels.width : 1;
    const Affine2 toWindow = Space == SimulationSpace::World ? worldToWindow : worldToWindow * GetTransform().LocalToWorld();

    for (const Particle& p : particles) {
        const float life = p.age / p.lifetime;
        const Color color = Multiply(p.color, ColorOverLifetime.Evaluate(life));
        const float size = p.size * SizeOverLifetime.Evaluate(life);
        if (color.a <= 0 || size <= 0)
            continue;
        const Affine2 quad = toWindow * Affine2::FromTrs(p.position, p.rotation, {size, size * aspect});
        const DrawList::Corners corners = {quad.Apply({-0.5f, -0.5f}), quad.Apply({0.5f, -0.5f}),
            quad.Apply({0.5f, 0.5f}), quad.Apply({-0.5f, 0.5f})};
        list.AddQuad(*texture, corners, texels, color);
    }
}

} // namespace engine
