/*
 * Runs each phase's subscribed steps in order of subscription, and hands calls posted from any
 * thread to the Deliver phase, ahead of that phase's own steps.
 */
#include "engine/scene/FrameLoop.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

namespace Velmora {

FrameLoop& FrameLoop::Get() {
    return PerRun<FrameLoop>();
}

void FrameLoop::On(Phase phase, Action<> step) {
    steps[static_cast<size_t>(phase)].push_back(std::move(step));
}

void FrameLoop::Post(Action<> call) {
    const std::scoped_lock lock(postedMutex);
    posted.push_back(std::move(call));
}

void FrameLoop::Run(Phase phase) {
    if (phase == Phase::Deliver) {
        DeliverPosted();
    }
    std::vector<Action<>>& phaseSteps = steps[static_cast<size_t>(phase)];
    // By index, since a step may be the first to use another system, which then subscribes.
    for (size_t index = 0; index < phaseSteps.size(); ++index) {
        RunGuarded(phaseSteps[index]);
    }
    // Empty steps go only after the loop, where erasing cannot shift the ones still to run.
    std::erase_if(phaseSteps, [](const Action<>& step) { return !step; });
}

void FrameLoop::DeliverPosted() {
    std::vector<Action<>> calls;
    {
        const std::scoped_lock lock(postedMutex);
        // Taken out under the lock but run without it, so a call may post another, which waits for
        // the next Deliver.
        calls.swap(posted);
    }
    for (const Action<>& call : calls) {
        RunGuarded(call);
    }
}

} // namespace Velmora
