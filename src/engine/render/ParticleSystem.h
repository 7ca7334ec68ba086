#pragma once

#include "engine/core/Math.h"
#include "engine/render/Curve.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderable.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <vector>

namespace engine {

// A value picked uniformly from [min, max] (engine::Random) each time a particle is born.
struct FloatRange {
    float min = 0;
    float max = 0;

    constexpr FloatRange() = default;
    constexpr FloatRange(float value) : min(value), max(value) {}
    constexpr FloatRange(float low, float high) : min(low), max(high) {}
    float Pick() const;
};

// Emits, moves and draws many small pictures: sparks, trails, falling leaves. Particles are born at a rate
// over time, at a rate over the distance the emitter travels and in bursts, from a circle or an edge, and
// fly with a start speed under gravity, their colour and size following curves over their life. They live
// in the world (they stay where they were born while the emitter moves on: a trail) or in the emitter's
// space (they move with it). Random choices come from engine::Random, so a seeded run repeats exactly.
// It simulates in Update by the frame time; Simulate advances it by hand.
class ParticleSystem : public Renderable {
public:
    enum class EmitterShape {
        Circle, // inside a circle of Radius around the emitter; each particle flies straight out from the centre
        Edge,   // on a line of Length along the emitter's x axis, at most Radius across it; flies along its y axis
    };
    enum class SimulationSpace { Local, World };
    struct Burst {
        float time = 0; // seconds into the emission cycle
        int count = 0;
    };
    struct Particle {
        Vec2 position; // in the simulation space
        Vec2 velocity; // units per second, in the simulation space
        float age = 0;
        float lifetime = 1;
        float size = 1;     // width in units at birth; the height follows the picture's aspect
        float rotation = 0; // degrees
        float angularVelocity = 0;
        Color color;
    };

    // ---- main
    float Duration = 5;               // seconds of one emission cycle
    bool Looping = true;              // start the next cycle when one ends; otherwise emission stops
    bool PlayOnAwake = true;          // start emitting whenever the component becomes enabled
    FloatRange StartLifetime{1};      // seconds
    FloatRange StartSpeed{2};         // units per second
    FloatRange StartSize{0.2f};       // units
    FloatRange StartRotation{0};      // degrees
    FloatRange AngularVelocity{0};    // degrees per second
    Color StartColor;                 // multiplied by ColorOverLifetime
    Vec2 Gravity;                     // units per second squared, in world axes
    SimulationSpace Space = SimulationSpace::Local;
    int MaxParticles = 1000;          // no more are born while this many live
    // ---- emission
    float RateOverTime = 10;          // particles per second
    float RateOverDistance = 0;       // particles per unit the emitter moves (world space only)
    std::vector<Burst> Bursts;
    // ---- shape
    EmitterShape Shape = EmitterShape::Circle;
    float Radius = 1;                 // units
    float Length = 1;                 // units, of the edge
    // ---- over the particle's life (0 born, 1 dies)
    Gradient ColorOverLifetime;
    Curve SizeOverLifetime;

    // The picture of every particle; without one, a soft round dot.
    const std::shared_ptr<engine::Sprite>& Sprite() const { return sprite; }
    void SetSprite(std::shared_ptr<engine::Sprite> value) { sprite = std::move(value); }

    // Starts emitting from the beginning of a cycle; nothing when it is emitting already.
    void Play();
    // Stops emitting; the particles alive finish their lives.
    void Stop();
    // Removes every particle.
    void Clear();
    // Emits count particles now, whether or not it is emitting.
    void Emit(int count);

    bool IsEmitting() const { return emitting; }
    // Emitting, or particles still alive.
    bool IsAlive() const { return emitting || !particles.empty(); }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    const std::vector<Particle>& Particles() const { return particles; }
    // Each particle's position in the world.
    std::vector<Vec2> WorldPositions() const;

    // Advances the particles and the emission by seconds.
    void Simulate(float seconds);

    void AppendTo(DrawList& list, const Affine2& worldToWindow, RenderDevice& device) const override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Advance(float seconds);
    void RunEmission(float seconds);
    // Emits count particles spread along the emitter's path this step: the first near where it was, the last
    // where it is; each already aged by the part of the step it lived.
    void EmitAlongPath(int count, Vec2 from, Vec2 to, float seconds);
    void Spawn(Vec2 emitterWorld, float age);
    int BurstsBetween(float from, float to) const;

    std::shared_ptr<engine::Sprite> sprite;
    std::vector<Particle> particles;
    bool emitting = false;
    bool pathStarted = false;  // lastPosition holds where the emitter was at the last step
    float cycleTime = 0;       // seconds into the current emission cycle
    float pendingByTime = 0;   // fractions of particles carried to the next step
    float pendingByDistance = 0;
    Vec2 lastPosition;         // of the emitter, in the world
};

} // namespace engine
