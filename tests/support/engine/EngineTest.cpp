/*
 * Steps an engine by a fixed frame length, for a number of frames, a simulated time or until a
 * condition holds.
 */
#include "support/engine/EngineTest.h"

#include <chrono>
#include <cmath>
#include <iostream>
#include <thread>

namespace Velmora {

EngineTest::EngineTest() : engine(std::make_unique<Engine>(1)) {}

EngineTest::~EngineTest() {
    // Destroyed before the log is printed, so that lines logged during shutdown are printed too.
    engine.reset();
    if (HasFailure()) {
        for (const std::string& line : log.lines) {
            std::cerr << line << '\n';
        }
    }
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        engine->Step(kFrame);
    }
}

void EngineTest::RunSeconds(float seconds) {
    // Rounds to the nearest frame, so 0.5 seconds gives 30 frames even if the float quotient falls
    // just below 30.
    RunFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each frame, so one that already holds runs no frames.
    for (long frames = std::lround(seconds / kFrame); frames > 0 && !condition(); --frames) {
        RunFrames();
    }
    return condition();
}

bool EngineTest::RunUntilReal(const std::function<bool()>& condition, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        RunFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return condition();
}

} // namespace Velmora
