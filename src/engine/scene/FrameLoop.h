#pragma once

#include <array>
#include <mutex>
#include <vector>

#include "engine/core/Callback.h"

namespace Velmora {

/// The steps of one frame, in order. Drawing follows the last.
enum class Phase {
    Input,
    /// Finished loads, requests and posted calls.
    Deliver,
    /// As often as the fixed step fits into the time that has passed.
    FixedUpdate,
    Update,
    Routines,
    Tweens,
    Animation,
    LateUpdate,
    Layout,
    /// After it, what was destroyed during the frame goes.
    EndOfFrame,
};

/// Where the engine's systems join the frame. Each subscribes when it is first used, so the loop knows none of them.
class FrameLoop {
public:
    static FrameLoop& Get();

    void On(Phase phase, Action<> step);
    /// Runs the call in the next Deliver phase. Other threads may call this, on a reference taken on the main thread.
    void Post(Action<> call);

    void Run(Phase phase);

private:
    void DeliverPosted();

    std::array<std::vector<Action<>>, static_cast<size_t>(Phase::EndOfFrame) + 1> steps;
    std::mutex postedMutex;
    std::vector<Action<>> posted;
};

} // namespace Velmora
