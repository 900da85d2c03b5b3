#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Callback.h"

namespace Velmora {

struct RunningRoutine;

/// A sequence over time, written as a coroutine. It does nothing until it is started or awaited by another routine.
/// Stopping it destroys its local variables, which gives back any lock it holds.
///
/// A routine is a member or free function that takes its parameters by value: a lambda's captures, and whatever a
/// reference points at, would be gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame finished) noexcept { return finished.promise().caller; }
        void await_resume() noexcept {}
    };

    struct promise_type {
        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine();

    bool await_ready() const { return !frame || frame.done(); }
    std::coroutine_handle<> await_suspend(Frame caller);
    /// Passes on an exception that left the routine.
    void await_resume() const;

private:
    friend class RoutineScheduler;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// What a routine awaits. Every wait but Frames(0) lets at least the rest of this frame pass.
struct Wait {
    enum class Kind { Frames, Seconds, RealSeconds, EndOfFrame, FixedStep, Until };

    Wait() = default;
    explicit Wait(Kind kind, double amount = 0, std::function<bool()> condition = {})
        : kind(kind), amount(amount), condition(std::move(condition)) {}

    bool await_ready() const { return kind == Kind::Frames && amount <= 0; }
    void await_suspend(Routine::Frame waiting);
    void await_resume() const {}

    Kind kind = Kind::Frames;
    double amount = 0;
    std::function<bool()> condition;
};

Wait NextFrame();
Wait Frames(int count);
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait EndOfFrame();
Wait FixedStep();
/// Asks once a frame. Inside a routine let the lambda capture by reference: the locals outlive the wait, and GCC 12
/// destroys by-value captures twice when they are made inside a co_await expression.
Wait Until(std::function<bool()> condition);

/// Lets a routine wait for a callback:
///     Latch landed;
///     FlyCoins(count, landed.Opener());
///     co_await landed;
class Latch {
public:
    Action<> Opener() const;
    bool IsOpen() const { return *open; }
    /// Does not wait at all when already open.
    Wait operator co_await() const;

private:
    std::shared_ptr<bool> open = std::make_shared<bool>(false);
};

/// Refers to a started routine or timer. Harmless when empty or once that has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running(std::move(running)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;
    /// Waits until it has finished or was stopped.
    Wait operator co_await() const;

private:
    std::weak_ptr<RunningRoutine> running;
};

/// Routines and timers of any object; they end when it is destroyed. A component has shorthands of its own.
namespace Routines {

/// Runs the routine at once, up to its first wait.
RoutineHandle Start(const Object& owner, Routine routine);
/// Stops the owner's routines, and leaves its timers.
void StopAll(const Object& owner);

RoutineHandle After(const Object& owner, float seconds, Action<> call);
/// Calls at once for a count of 0.
RoutineHandle AfterFrames(const Object& owner, int count, Action<> call);
RoutineHandle Every(const Object& owner, float firstDelay, float interval, Action<> call);
void StopTimers(const Object& owner);

} // namespace Routines

} // namespace Velmora
