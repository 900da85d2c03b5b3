/*
 * Emits, moves and draws particles, and reads and writes their random ranges as JSON. Each frame's
 * time goes through Simulate, which cuts it into short steps; a step emits what is due, moves the
 * particles, reports those that entered the trigger zone and removes the dead. Prewarming runs the
 * same steps from Play, with the trigger zone ignored. Listeners of the `entered` signal may
 * destroy the system, so a step tells its caller whether it still exists. Drawing only reads the
 * state that the steps left behind.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/PerRun.h"
#include "engine/particles/ParticleLook.h"
#include "engine/scene/Time.h"

namespace Velmora {
namespace {

/// Long frames and prewarming are cut into steps of this length, so that motion does not depend on the frame rate.
constexpr float kLongestStep = 1.0f / 30;

// Turns counterclockwise with y up: {1, 0} by 90 degrees gives {0, 1}.
Vec2 Turn(Vec2 v, float degrees) {
    if (degrees == 0) {
        return v;
    }
    const float sine = std::sin(Radians(degrees));
    const float cosine = std::cos(Radians(degrees));
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

} // namespace

// A blank value changes nothing, and an object that names only one bound leaves the other as it
// was.
void Codec<RandomFloat>::Read(JsonReader reader, RandomFloat& value) {
    if (reader.IsBlank()) {
        return;
    }
    if (reader.IsObject()) {
        if (const auto min = reader.Member("min")) {
            ReadValue(*min, value.min);
        }
        if (const auto max = reader.Member("max")) {
            ReadValue(*max, value.max);
        }
        return;
    }
    if (!reader.IsArray() && !reader.IsString()) {
        value = static_cast<float>(reader.AsNumber());
        return;
    }
    std::vector<float> bounds;
    ReadValue(reader, bounds);
    if (bounds.size() == 1) {
        value = bounds[0];
    } else if (bounds.size() == 2) {
        value = {bounds[0], bounds[1]};
    } else {
        reader.Expected("a number or two");
    }
}

// Equal bounds shrink to a single number; others become a pair, even if they were read from an
// object with min and max.
void Codec<RandomFloat>::Write(JsonWriter writer, const RandomFloat& value) {
    if (value.min == value.max) {
        writer.SetNumber(value.min);
    } else {
        WriteValue(writer, std::vector<float>{value.min, value.max});
    }
}

void Codec<RandomColor>::Read(JsonReader reader, RandomColor& value) {
    if (reader.IsBlank()) {
        return;
    }
    // A colour may itself be a list of channels, so a pair is told apart by its items.
    bool listOfColors = false;
    // ["#ffffff", "#80c0ff"] counts as a pair because its items are strings, whereas [1, 0.5, 0]
    // holds plain numbers and is read as one colour.
    if (reader.IsArray()) {
        reader.ForEachItem([&](JsonReader item) { listOfColors = listOfColors || item.IsString() || item.IsArray(); });
    }
    if (listOfColors) {
        std::vector<Color> colors;
        ReadValue(reader, colors);
        if (colors.size() != 2) {
            reader.Expected("one colour or two");
        }
        value = {colors[0], colors[1]};
    } else {
        Color color;
        ReadValue(reader, color);
        value = color;
    }
}

void Codec<RandomColor>::Write(JsonWriter writer, const RandomColor& value) {
    if (value.min == value.max) {
        WriteValue(writer, value.min);
    } else {
        WriteValue(writer, std::vector<Color>{value.min, value.max});
    }
}

void ParticleSystem::OnCreate() {
    random = RandomStream(seed ? seed : Random::Stream().NextBits());
}

// A system that is still playing when it is enabled again carries on instead of starting its cycle
// over.
void ParticleSystem::OnEnable() {
    if (playOnEnable && !playing) {
        Play();
    }
}

void ParticleSystem::OnUpdate() {
    Simulate(Time::Delta());
}

// On a paused system this only lifts the pause. Otherwise the cycle starts over, even in mid-play,
// while particles already alive stay.
void ParticleSystem::Play() {
    if (paused && playing) {
        paused = false;
        return;
    }
    paused = false;
    playing = true;
    emitting = true;
    playTime = 0;
    cycleTime = 0;
    owed = 0;
    if (prewarm && loop) {
        warming = true;
        // Calls Step directly, so the warmed-up time never counts as play time. A duration of 5
        // takes about 150 steps.
        for (float left = duration; left > 0 && Exists(); left -= kLongestStep) {
            Step(std::min(left, kLongestStep));
        }
        warming = false;
        playTime = 0;
    }
}

void ParticleSystem::Pause() {
    // Pausing a system that is not playing does nothing, so its remaining particles keep moving.
    paused = playing;
}

void ParticleSystem::Stop(bool clear) {
    playing = false;
    paused = false;
    emitting = false;
    if (clear) {
        Clear();
    }
}

void ParticleSystem::Clear() {
    particles.clear();
}

void ParticleSystem::Emit(int count) {
    for (int index = 0; index < count; ++index) {
        Spawn();
    }
}

void ParticleSystem::SetBurstCount(int index, int count) {
    if (index >= 0 && index < static_cast<int>(bursts.size())) {
        bursts[index].count = count;
    }
}

// Steps run even when the system is not playing, so that particles left after Stop, or made by
// Emit, still age and die. A frame of 0.05 seconds becomes steps of about 0.033 and 0.017.
void ParticleSystem::Simulate(float seconds) {
    if (paused || seconds <= 0) {
        return;
    }
    while (seconds > 0 && Exists()) {
        const float step = std::min(seconds, kLongestStep);
        seconds -= step;
        if (playing) {
            playTime += step;
        }
        // The system was destroyed by a listener, so no member may be touched after this.
        if (!Step(step)) {
            return;
        }
    }
}

void ParticleSystem::EmitBetween(float from, float to) {
    // The curve is read at the middle of the interval, as a fraction of the cycle.
    const float shaped =
        rateOverCycle.IsEmpty() || duration <= 0 ? 1 : rateOverCycle.Evaluate((from + to) * 0.5f / duration);
    owed += std::max(rate * shaped, 0.0f) * (to - from);
    // Only whole particles are emitted and the fraction is carried over. At a rate of 10, a step
    // of 1/30 second owes a third, so one particle comes about every third step.
    const int due = static_cast<int>(owed);
    owed -= static_cast<float>(due);
    Emit(due);
    for (const ParticleBurst& burst : bursts) {
        for (int cycle = 0; cycle < std::max(burst.cycles, 1); ++cycle) {
            const float at = burst.time + static_cast<float>(cycle) * burst.interval;
            // The end is left out so that a burst on the border of two steps fires once. A burst
            // at 0 with 3 cycles 0.1 apart fires at 0, 0.1 and 0.2; a time at or past the duration
            // is never reached.
            if (at >= from && at < to) {
                Emit(burst.count);
            }
        }
    }
}

void ParticleSystem::Spawn() {
    // At the limit a new particle is dropped, not queued, and no living one makes way for it.
    if (static_cast<int>(particles.size()) >= maxParticles) {
        return;
    }
    Vec2 place{0};
    Vec2 heading{0, 1};
    const auto anyWay = [&] { return Turn({1, 0}, random.Range(0.0f, 360.0f)); };
    switch (shape) {
    case ParticleShape::Point: heading = anyWay(); break;
    case ParticleShape::Circle: {
        heading = anyWay();
        // The square root spreads particles evenly over the area: a draw of 0.25 gives half the
        // radius, which encloses a quarter of the disc.
        place = heading * (emitFromEdge ? radius : radius * std::sqrt(random.Value()));
        break;
    }
    case ParticleShape::Cone:
        place = {random.Range(-radius, radius), 0};
        heading = Turn({0, 1}, random.Range(-angle, angle));
        break;
    case ParticleShape::Box:
        place = {random.Range(-0.5f, 0.5f) * boxSize.x, random.Range(-0.5f, 0.5f) * boxSize.y};
        break;
    case ParticleShape::Edge: place = {random.Range(-radius, radius), 0}; break;
    }
    // Scale comes before rotation, so it stretches along the shape's own axes. The heading is
    // turned but not stretched.
    place = Turn(place * shapeScale, shapeRotation);
    heading = Turn(heading, shapeRotation);

    Particle particle;
    // The floor keeps the later division by the lifetime defined.
    particle.lifetime = std::max(lifetime.Pick(random), 0.001f);
    particle.velocity = heading * speed.Pick(random);
    particle.size = size.Pick(random);
    particle.rotation = rotation.Pick(random);
    particle.spin = spin.Pick(random);
    particle.color = startColor.Pick(random);
    particle.phase = random.Value();
    // World particles are converted once, at birth, which is why later movement of the emitter
    // leaves them behind. Size takes the root of the area scale: doubling both axes gives a
    // determinant of 4 and twice the size. The absolute value allows for a mirrored parent.
    if (space == SimulationSpace::World) {
        const Affine& world = GetNode().WorldTransform();
        place = world.Point(place);
        particle.velocity = world.Vector(particle.velocity);
        particle.size *= std::sqrt(std::abs(world.Determinant()));
    }
    particle.position = particle.shown = place;
    particles.push_back(particle);
}

bool ParticleSystem::Step(float seconds) {
    if (emitting) {
        const float end = cycleTime + seconds;
        // Emission stops at the end of the cycle and the rest of the step falls into the next one.
        // With a duration of 5, a step from 4.98 to 5.01 emits over [4.98, 5) and then [0, 0.01).
        EmitBetween(cycleTime, std::min(end, duration));
        cycleTime = end;
        if (end >= duration) {
            if (loop && duration > 0) {
                cycleTime = Repeat(end - duration, duration);
                EmitBetween(0, cycleTime);
            } else {
                emitting = false;
            }
        }
    }

    std::optional<Vec2> target;
    if (Node* node = attractor) {
        // The target must be in the same space as the particles, since it is blended with their
        // positions below.
        target = space == SimulationSpace::World ? node->WorldPosition() : GetNode().ToLocal(node->WorldPosition());
    }
    // Clamped at 0 so that strong damping stops a particle and cannot reverse it.
    const float keep = std::max(1 - damping * seconds, 0.0f);
    for (Particle& particle : particles) {
        particle.age += seconds;
        const float life = Clamp01(particle.age / particle.lifetime);
        particle.velocity = particle.velocity * keep + gravity * seconds;
        // Scales only the distance covered in this step; the stored velocity is untouched, so the
        // curve's effect does not compound.
        const float pace = speedOverLife.IsEmpty() ? 1 : speedOverLife.Evaluate(life);
        particle.position += particle.velocity * pace * seconds;
        particle.rotation += particle.spin * seconds;
        // Rebuilt from the position each step, so that sway and pull never feed back into the
        // motion.
        particle.shown = particle.position;
        if (wobble != 0) {
            particle.shown.x += wobble * std::sin((particle.age * wobbleFrequency + particle.phase) * 2 * kPi);
        }
        if (target && life > attractFrom) {
            // With attractFrom at 0.5, a life of 0.75 is halfway through the pull, before easing.
            // The floor keeps the divisor from vanishing as attractFrom nears 1.
            const float pull = EvaluateEase(attractEase, (life - attractFrom) / std::max(1 - attractFrom, 1e-4f));
            particle.shown = Lerp(particle.shown, *target, pull);
        }
    }

    // Before the dead go: a particle drawn to the zone arrives as its life ends.
    if (Node* zone = triggerZone; zone && !warming) {
        const Rect area = zone->WorldRect();
        const Affine toWorld = space == SimulationSpace::World ? Affine{} : GetNode().WorldTransform();
        // Arrivals are collected first and signalled after the loop, because a listener may emit
        // or clear particles and so invalidate the iteration.
        std::vector<Vec2> arrivals;
        for (Particle& particle : particles) {
            const Vec2 at = toWorld.Point(particle.shown);
            if (!particle.entered && area.Contains(at)) {
                particle.entered = true;
                arrivals.push_back(at);
                if (killOnTrigger) {
                    particle.age = particle.lifetime;
                }
            }
        }
        // Removed before the signals, so that listeners do not find killed particles still
        // counted.
        std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
        for (const Vec2& arrival : arrivals) {
            entered(arrival);
            if (!Exists()) {
                return false;
            }
        }
    }

    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Particles made by Emit also hold this off; a system that loops over a positive duration
    // keeps emitting and so goes on playing.
    if (!emitting && particles.empty()) {
        playing = false;
    }
    return true;
}

Vec2 ParticleSystem::WorldPosition(const Particle& particle) const {
    return space == SimulationSpace::World ? particle.shown : GetNode().ToWorld(particle.shown);
}

void ParticleSystem::Draw(DrawContext& context) {
    if (particles.empty()) {
        return;
    }
    // World particles already hold their final coordinates, so the node's transform must not be
    // applied again.
    const Affine frame = space == SimulationSpace::World ? Affine{} : context.transform;
    const Texture* texture = sprite ? sprite->texture.get() : ParticleLook::Picture(look).get();
    const Rect uv = sprite ? sprite->uv : Rect{{0, 0}, {1, 1}};
    const Material* drawWith = material ? material.get() : additive ? ParticleLook::Additive().get() : nullptr;
    // The longer side takes the particle's size and the shorter keeps the proportion: a 200 by 100
    // sprite gives (1, 0.5).
    const Vec2 aspect = sprite && sprite->size.x > 0 && sprite->size.y > 0
                            ? sprite->size / std::max(sprite->size.x, sprite->size.y)
                            : Vec2(1);

    ParticleLook::Quads quads(context.list, texture, drawWith);
    for (const Particle& particle : particles) {
        const float life = Clamp01(particle.age / particle.lifetime);
        // The graphic's own alpha is set aside here; its fading enters through context.alpha
        // below.
        Color tint = color.WithAlpha(1) * particle.color;
        if (!colorOverLife.ColorKeys().empty() || !colorOverLife.AlphaKeys().empty()) {
            tint = tint * colorOverLife.Evaluate(life);
        }
        tint.a *= context.alpha;
        const float across = particle.size * (sizeOverLife.IsEmpty() ? 1 : sizeOverLife.Evaluate(life));
        if (tint.a <= 0 || across <= 0) {
            continue;
        }
        const Vec2 half = aspect * (across * 0.5f);
        const Vec2 center = frame.Point(particle.shown);
        // The half axes are rotated before the frame is applied, so a scaled or mirrored parent
        // acts on the turned quad.
        quads.Add(center, frame.Vector(Turn({half.x, 0}, particle.rotation)),
                  frame.Vector(Turn({0, half.y}, particle.rotation)), uv, tint);
    }
}

VELMORA_COMPONENT(ParticleSystem);

} // namespace Velmora
