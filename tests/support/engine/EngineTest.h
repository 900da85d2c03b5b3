#pragma once

#include <functional>
#include <memory>

#include <gmock/gmock.h>

#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "support/engine/LogCapture.h"

namespace Velmora {

/// A running engine with an empty scene, stepped at sixty frames a second. The log is printed if the test fails.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// False when the condition still does not hold after that long.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 10);
    /// Steps frames at about the real pace, for answers that travel in real time; gives up after `seconds`.
    bool RunUntilReal(const std::function<bool()>& condition, double seconds = 10);

    LogCapture log;
    std::unique_ptr<Engine> engine;
};

} // namespace Velmora
