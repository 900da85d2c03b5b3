/*
 * Implements the awaiting side of routines and the calls that start and stop them. Awaiting a
 * routine runs it in place of its caller, and a Wait inside it notes in the shared RunningRoutine
 * which frame to resume and when. The scheduler picks it up from there. Timers are ordinary
 * routines started with a flag, so that an owner's routines and its timers can be stopped
 * separately.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Time.h"

namespace Velmora {
namespace {

Routine CallAfter(Wait wait, Action<> call) {
    co_await wait;
    call();
}

Routine CallEvery(float firstDelay, float interval, Action<> call) {
    // Counting from the due time, not from the call, keeps the rhythm from drifting.
    double due = Time::Now() + firstDelay;
    for (;;) {
        co_await Seconds(static_cast<float>(due - Time::Now()));
        // Missed calls are not made up for: with due at 1.0, an interval of 0.5 and the clock at
        // 3.2, the next due time is 3.2, not 1.5.
        due = std::max(due + interval, Time::Now());
        // An exception that left the loop would finish the coroutine, and the timer with it.
        RunGuarded(call);
    }
}

RoutineHandle StartTimer(const Object& owner, Routine timer) {
    return PerRun<RoutineScheduler>().Start(owner, std::move(timer), true);
}

void StopOwnedBy(const Object& owner, bool timers) {
    if (RoutineScheduler* scheduler = PerRunIfMade<RoutineScheduler>()) {
        scheduler->StopOwnedBy(owner, timers);
    }
}

} // namespace

Routine::~Routine() {
    if (frame) {
        frame.destroy();
    }
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    // Handed down so that a wait at any depth reaches the same RunningRoutine. The returned frame
    // starts at once, and its final_suspend goes back to the caller.
    frame.promise().running = caller.promise().running;
    frame.promise().caller = caller;
    return frame;
}

void Routine::await_resume() const {
    if (frame && frame.promise().exception) {
        std::rethrow_exception(frame.promise().exception);
    }
}

void Wait::await_suspend(Routine::Frame waiting) {
    RunningRoutine& running = *waiting.promise().running;
    // This is the innermost frame, so the scheduler resumes it directly and not through its
    // callers.
    running.waiting = waiting;
    running.waitFrame = Time::FrameCount();
    // Game time stands still at a scale of 0; real time does not.
    running.deadline = (kind == Kind::RealSeconds ? Time::RealSinceStart() : Time::Now()) + amount;
    running.wait = *this;
}

Wait NextFrame() {
    return Frames(1);
}

Wait Frames(int count) {
    return Wait(Wait::Kind::Frames, count);
}

Wait Seconds(float seconds) {
    return Wait(Wait::Kind::Seconds, seconds);
}

Wait RealSeconds(float seconds) {
    return Wait(Wait::Kind::RealSeconds, seconds);
}

Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

Wait FixedStep() {
    return Wait(Wait::Kind::FixedStep);
}

Wait Until(std::function<bool()> condition) {
    return Wait(Wait::Kind::Until, 0, std::move(condition));
}

Action<> Latch::Opener() const {
    // Shares the flag, so the callback may outlive the latch.
    return [open = open] { *open = true; };
}

Wait Latch::operator co_await() const {
    return IsOpen() ? Frames(0) : Until([open = open] { return *open; });
}

bool RoutineHandle::IsRunning() const {
    const auto routine = running.lock();
    // The scheduler keeps an ended routine in its list until the next sweep, so a successful lock
    // alone does not mean it is running.
    return routine && routine->IsLive();
}

void RoutineHandle::Stop() const {
    if (const auto routine = running.lock()) {
        routine->Stop();
    }
}

Wait RoutineHandle::operator co_await() const {
    return IsRunning() ? Until([handle = *this] { return !handle.IsRunning(); }) : Frames(0);
}

namespace Routines {

RoutineHandle Start(const Object& owner, Routine routine) {
    return PerRun<RoutineScheduler>().Start(owner, std::move(routine), false);
}

void StopAll(const Object& owner) {
    StopOwnedBy(owner, false);
}

RoutineHandle After(const Object& owner, float seconds, Action<> call) {
    return StartTimer(owner, CallAfter(Seconds(seconds), std::move(call)));
}

RoutineHandle AfterFrames(const Object& owner, int count, Action<> call) {
    return StartTimer(owner, CallAfter(Frames(count), std::move(call)));
}

RoutineHandle Every(const Object& owner, float firstDelay, float interval, Action<> call) {
    return StartTimer(owner, CallEvery(firstDelay, interval, std::move(call)));
}

void StopTimers(const Object& owner) {
    StopOwnedBy(owner, true);
}

} // namespace Routines

} // namespace Velmora
