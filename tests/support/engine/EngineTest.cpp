#include "support/engine/EngineTest.h"

#include <cmath>
#include <iostream>

namespace Velmora {

EngineTest::EngineTest() : engine(std::make_unique<Engine>(1)) {}

EngineTest::~EngineTest() {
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
    RunFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    for (long frames = std::lround(seconds / kFrame); frames > 0 && !condition(); --frames) {
        RunFrames();
    }
    return condition();
}

} // namespace Velmora
