#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/anim/Ease.h"
#include "engine/anim/Gradient.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleLook.h"
#include "engine/ui/Graphic.h"

namespace Velmora {

/// A number that is either constant or chosen afresh for each particle between two bounds. In JSON: 5, [2, 8] or
/// {"min": 2, "max": 8}.
struct RandomFloat {
    float min = 0;
    float max = 0;

    RandomFloat() = default;
    RandomFloat(float value) : min(value), max(value) {}
    RandomFloat(float min, float max) : min(min), max(max) {}
    float Pick(RandomStream& random) const { return min == max ? min : random.Range(min, max); }
};

/// A colour, or a random blend of two: "#ffffff" or ["#ffffff", "#80c0ff"].
struct RandomColor {
    Color min;
    Color max;

    RandomColor() = default;
    RandomColor(Color color) : min(color), max(color) {}
    RandomColor(Color min, Color max) : min(min), max(max) {}
    Color Pick(RandomStream& random) const { return min == max ? min : Lerp(min, max, random.Value()); }
};

template <>
struct Codec<RandomFloat> {
    static void Read(JsonReader reader, RandomFloat& value);
    static void Write(JsonWriter writer, const RandomFloat& value);
};

template <>
struct Codec<RandomColor> {
    static void Read(JsonReader reader, RandomColor& value);
    static void Write(JsonWriter writer, const RandomColor& value);
};

/// Where particles are born, in the emitter's frame, and which way they set off:
/// Point: at the origin, every way. Circle: within `radius` (on its rim with `emitFromEdge`), outwards.
/// Cone: along a line `radius` to each side, upwards within `angle` degrees of straight up.
/// Box: within `boxSize`, upwards. Edge: along a line `radius` to each side, straight up.
VELMORA_ENUM(ParticleShape, Point, Circle, Cone, Box, Edge);

/// Local particles move with the emitter; world ones stay where they were born, as a wake does.
VELMORA_ENUM(SimulationSpace, Local, World);

/// `count` particles at `time` of each cycle, repeated `cycles` times `interval` apart.
struct ParticleBurst {
    float time = 0;
    int count = 10;
    int cycles = 1;
    float interval = 0.1f;
    VELMORA_FIELDS(time, count, cycles, interval)
};

struct Particle {
    /// Where its own motion has taken it, in the simulation space.
    Vec2 position{0};
    Vec2 velocity{0};
    /// Where it is drawn: the position with wobble and the pull of the attractor.
    Vec2 shown{0};
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float rotation = 0;
    float spin = 0;
    Color color;
    float phase = 0;
    bool entered = false;
};

/// A graphic that emits and draws particles, in the sort order of the canvas it is in, like any other graphic; a
/// Canvas on its own node with overrideSorting puts it above or below a window. It can sit under a moving or mirrored
/// parent. Its chance comes from a stream seeded from the engine's random source (or from `seed`), so a run repeats.
///
/// Sizes and speeds are in layout units, angles in degrees, and everything "over life" is read at the fraction of a
/// particle's life gone by, from 0 to 1. Time is the scaled time of the frame loop.
class ParticleSystem : public Graphic {
public:
    // The emitter.
    float duration = 5;
    bool loop = true;
    /// Begins a looping system as though it had been running for a whole cycle.
    bool prewarm = false;
    bool playOnEnable = true;
    int maxParticles = 500;
    /// Particles a second.
    float rate = 10;
    /// Times the rate, over the cycle from 0 to 1. An empty curve keeps it.
    Curve rateOverCycle;
    std::vector<ParticleBurst> bursts;

    // A particle's start.
    RandomFloat lifetime = 5;
    RandomFloat speed = 100;
    RandomFloat size = 20;
    RandomFloat rotation = 0;
    /// Degrees a second.
    RandomFloat spin = 0;
    RandomColor startColor;

    ParticleShape shape = ParticleShape::Point;
    float radius = 0;
    float angle = 25;
    Vec2 boxSize{100, 100};
    bool emitFromEdge = false;
    /// Stretches the shape, not the particles.
    Vec2 shapeScale{1};
    float shapeRotation = 0;

    // A particle's life.
    /// Layout units a second squared, in the simulation space: bubbles have a positive y.
    Vec2 gravity{0};
    /// The share of its speed a particle loses each second.
    float damping = 0;
    /// A sideways sway, as of bubbles: units to each side, and sways a second.
    float wobble = 0;
    float wobbleFrequency = 1;
    /// Times the start colour. An empty gradient keeps it.
    Gradient colorOverLife;
    /// Times the start size and speed. An empty curve keeps them.
    Curve sizeOverLife;
    Curve speedOverLife;
    SimulationSpace space = SimulationSpace::Local;

    // The look: the sprite, or without one a picture of our own.
    SpriteRef sprite;
    BuiltInLook look = BuiltInLook::SoftDot;
    bool additive = false;

    /// Draws particles to this node over the last part of their lives, so that they arrive as they end.
    Handle<Node> attractor;
    /// The fraction of life at which the pull begins.
    float attractFrom = 0;
    Ease attractEase = Ease::InQuad;

    /// A particle that comes within this node's rectangle is reported once to `entered`.
    Handle<Node> triggerZone;
    bool killOnTrigger = false;
    /// 0 seeds from the engine's random source.
    std::uint64_t seed = 0;

    /// The world position of each particle that enters the trigger zone, once for each.
    Signal<Vec2> entered;

    /// Starts afresh, or goes on after a pause.
    void Play();
    void Pause();
    /// Stops emitting; the particles live out their lives, or go at once with `clear`.
    void Stop(bool clear = false);
    void Clear();
    /// Emits this many at once, whether playing or not.
    void Emit(int count);
    /// Moves the system on by that much time, as the frame does.
    void Simulate(float seconds);

    /// From Play until it stops or its last particle has died after a cycle that did not loop. Not while paused.
    bool IsPlaying() const { return playing && !paused; }
    bool IsPaused() const { return paused; }
    bool IsEmitting() const { return emitting; }
    /// Seconds since Play, pauses left out.
    float PlayTime() const { return playTime; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    const std::vector<Particle>& Particles() const { return particles; }
    /// Changes the count of a burst; nothing for an index it does not have.
    void SetBurstCount(int index, int count);
    /// Where a particle is drawn, in the world.
    Vec2 WorldPosition(const Particle& particle) const;

    void Draw(DrawContext& context) override;
    /// Particles take no taps.
    bool HitTest(Vec2) const override { return false; }

    VELMORA_FIELDS_AFTER(Graphic, duration, loop, prewarm, playOnEnable, maxParticles, rate, rateOverCycle, bursts,
                         lifetime, speed, size, rotation, spin, startColor, shape, radius, angle, boxSize, emitFromEdge,
                         shapeScale, shapeRotation, gravity, damping, wobble, wobbleFrequency, colorOverLife,
                         sizeOverLife, speedOverLife, space, sprite, look, additive, attractor, attractFrom,
                         attractEase, triggerZone, killOnTrigger, seed)
    VELMORA_ACTIONS(Play, Pause, Clear)

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    /// Emits what falls due between two times of the cycle, [from, to).
    void EmitBetween(float from, float to);
    void Spawn();
    /// Moves every particle on; false when this system died in a callback.
    bool Step(float seconds);

    RandomStream random;
    std::vector<Particle> particles;
    bool playing = false;
    bool paused = false;
    bool emitting = false;
    bool warming = false;
    float playTime = 0;
    float cycleTime = 0;
    float owed = 0;
};

} // namespace Velmora
