/*
 * Keeps the game and real clocks and the frame deltas in one shared state. Advance moves them all
 * together, and between its calls the deltas and clocks stay fixed. A new scale therefore takes
 * effect with the next Advance.
 */
#include "engine/scene/Time.h"

#include "engine/core/Math.h"
#include "engine/core/PerRun.h"

namespace Velmora::Time {
namespace {

struct State {
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    float realDelta = 0;
    float smoothDelta = 0;
    double now = 0;
    double realSinceStart = 0;
    std::int64_t frameCount = 0;
};

} // namespace

float Delta() {
    return PerRun<State>().delta;
}

float UnscaledDelta() {
    return PerRun<State>().unscaledDelta;
}

float RealDelta() {
    return PerRun<State>().realDelta;
}

float SmoothDelta() {
    return PerRun<State>().smoothDelta;
}

double Now() {
    return PerRun<State>().now;
}

double RealSinceStart() {
    return PerRun<State>().realSinceStart;
}

std::int64_t FrameCount() {
    return PerRun<State>().frameCount;
}

float Scale() {
    return PerRun<State>().scale;
}

void SetScale(float scale) {
    // A negative scale becomes 0, which stops game time.
    PerRun<State>().scale = std::max(scale, 0.0f);
}

void Advance(float realSeconds) {
    State& state = PerRun<State>();
    // A long stall is capped for game time, but realSinceStart takes it in full.
    state.unscaledDelta = std::min(realSeconds, kLongestDelta);
    state.realDelta = std::max(realSeconds, 0.0f);
    state.delta = state.unscaledDelta * state.scale;
    // The first frame has no history to blend with. Later, 0.010 followed by 0.020 gives 0.012.
    state.smoothDelta = state.frameCount == 0 ? state.delta : Lerp(state.smoothDelta, state.delta, 0.2f);
    state.now += state.delta;
    state.realSinceStart += realSeconds;
    ++state.frameCount;
}

} // namespace Velmora::Time
