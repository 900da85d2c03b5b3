/*
 * Keeps the started routines in order and resumes those whose wait is over, in the fixed-update,
 * routine and end-of-frame phases. Start runs a routine to its first wait; after that ResumeDue
 * asks IsDue and hands over to Resume. Stopping only marks a routine whose code is on the stack,
 * and whoever clears `executing` then finishes the job. Stopped entries stay listed until
 * ResumeDue sweeps them out.
 */
#include "engine/scene/RoutineScheduler.h"

#include "engine/core/Log.h"
#include "engine/scene/Time.h"

namespace Velmora {
namespace {

/// Frame times are floats; without some slack, sixty sixtieths could fall short of a second.
constexpr double kSlack = 1e-4;

bool IsDue(const RunningRoutine& running, Phase phase) {
    using enum Wait::Kind;
    const Wait& wait = running.wait;
    if (wait.kind == EndOfFrame || wait.kind == FixedStep) {
        return phase == (wait.kind == EndOfFrame ? Phase::EndOfFrame : Phase::FixedUpdate);
    }
    // A wait begun this frame is not looked at until the next, so Seconds(0) still takes a frame
    // and an Until condition is first asked then.
    const auto framesWaited = static_cast<double>(Time::FrameCount() - running.waitFrame);
    if (phase != Phase::Routines || framesWaited < 1) {
        return false;
    }
    switch (wait.kind) {
    case Seconds: return Time::Now() + kSlack >= running.deadline;
    case RealSeconds: return Time::RealSinceStart() + kSlack >= running.deadline;
    case Until: return wait.condition();
    default: return framesWaited >= wait.amount;
    }
}

} // namespace

void RunningRoutine::Stop() {
    stopped = true;
    // A frame must not be destroyed while it runs. The wait is cleared first, as its condition may
    // refer to locals of the frame.
    if (!executing) {
        wait = {};
        routine = {};
    }
}

RoutineScheduler::RoutineScheduler() {
    for (const Phase phase : {Phase::FixedUpdate, Phase::Routines, Phase::EndOfFrame}) {
        FrameLoop::Get().On(phase, {this, [this, phase] { ResumeDue(phase); }});
    }
}

RoutineScheduler::~RoutineScheduler() {
    StopEverything();
}

RoutineHandle RoutineScheduler::Start(const Object& owner, Routine routine, bool isTimer) {
    if (!routine.frame || !owner.Exists()) {
        return {};
    }
    const auto running = std::make_shared<RunningRoutine>();
    running->owner = owner.InstanceId();
    running->isTimer = isTimer;
    running->waiting = routine.frame;
    // The first wait reads this pointer, so it is set before Resume.
    routine.frame.promise().running = running.get();
    running->routine = std::move(routine);
    routines.push_back(running);
    Resume(*running);
    return RoutineHandle(running);
}

// These loops go by index: a routine, or a destructor among its locals, may start another.

void RoutineScheduler::StopOwnedBy(const Object& owner, bool timers) {
    for (size_t index = 0, count = routines.size(); index < count; ++index) {
        if (routines[index]->owner == owner.InstanceId() && routines[index]->isTimer == timers) {
            routines[index]->Stop();
        }
    }
}

void RoutineScheduler::StopEverything() {
    // Reads the size anew each time, so a routine started by a destructor here is stopped too;
    // StopOwnedBy leaves such newcomers alone.
    for (size_t index = 0; index < routines.size(); ++index) {
        routines[index]->Stop();
    }
}

void RoutineScheduler::ResumeDue(Phase phase) {
    // The fixed count leaves routines started during this pass for the next one.
    for (size_t index = 0, count = routines.size(); index < count; ++index) {
        // Refers to the object, not to its slot, so it stays valid when the list grows.
        RunningRoutine& running = *routines[index];
        bool due = false;
        try {
            // A condition is game code too, and must not be destroyed under its own feet.
            running.executing = true;
            due = running.IsLive() && IsDue(running, phase);
        } catch (const std::exception& exception) {
            Log::UncaughtException(exception);
            running.stopped = true;
        }
        running.executing = false;
        if (!running.IsLive()) {
            running.Stop();
        } else if (due) {
            Resume(running);
        }
    }
    std::erase_if(routines, [](const auto& running) { return running->stopped; });
}

void RoutineScheduler::Resume(RunningRoutine& running) {
    running.executing = true;
    running.waiting.resume();
    running.executing = false;

    // Asks the outermost frame, since control also comes back when an inner one merely reaches a
    // wait.
    const bool finished = running.routine.frame.done();
    if (finished) {
        // Rethrows what left the outermost routine, which has no awaiting caller to pass it to.
        RunGuarded([&] { running.routine.await_resume(); });
    }
    if (finished || !running.IsLive()) {
        running.Stop();
    }
}

} // namespace Velmora
