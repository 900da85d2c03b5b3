/*
 * Holds one run of the game and sets the order of work in each frame. The constructor claims the
 * single slot and makes the frame loop, the routine scheduler and the scene; the destructor ends
 * the routines, then the scene's contents, then the run itself. Step alternates the hooks of
 * running components with the phases of FrameLoop, to which other systems subscribe, and ends the
 * scene's frame after the last phase.
 */
#include "engine/scene/Engine.h"

#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace Velmora {
namespace {

Engine* currentEngine = nullptr;

template <class... Args>
void NotifyGuarded(const Signal<Args...>& signal, Args... args) {
    // Guarded one by one, so a listener that throws does not keep the rest from hearing.
    for (const auto& listener : signal.Listeners()) {
        RunGuarded([&] { listener(args...); });
    }
}

} // namespace

Engine& Engine::Get() {
    if (!currentEngine) {
        throw std::logic_error("no engine is running");
    }
    return *currentEngine;
}

Engine::Engine(std::uint64_t randomSeed) {
    if (currentEngine) {
        throw std::logic_error("an engine is already running");
    }
    currentEngine = this;
    Random::Seed(randomSeed);
    // Made first, so that they are the last to go.
    FrameLoop::Get();
    PerRun<RoutineScheduler>();
    Scene::Get();
}

Engine::~Engine() {
    // Destroy hooks and the locals of routines may still use any system, so they go while all are there.
    PerRun<RoutineScheduler>().StopEverything();
    Scene::Get().DestroyEverything();
    // Destroy hooks may have started routines of their own.
    PerRun<RoutineScheduler>().StopEverything();
    EndRun();
    // Cleared last, so that Get still works in the hooks above.
    currentEngine = nullptr;
}

void Engine::Step(float realSeconds) {
    FrameLoop& loop = FrameLoop::Get();
    Scene& scene = Scene::Get();
    const auto runStarted = [&scene](void (Component::*hook)()) {
        scene.ForEachRunning([hook](Component& component) {
            component.StartOnce();
            // OnStart may have disabled the component or its node.
            if (component.IsActiveAndEnabled()) {
                (component.*hook)();
            }
        });
    };

    Time::Advance(realSeconds);
    loop.Run(Phase::Input);
    loop.Run(Phase::Deliver);
    scene.ForEachRunning([](Component& component) { component.StartOnce(); });

    // Counts down to the next fixed step and carries the remainder over. With a fixed delta of
    // 0.02, say, and 0 left, a frame of 0.05 gives -0.05, -0.03 and -0.01, so three steps, and
    // leaves 0.01; a frame of 0.005 after that runs none.
    for (untilFixedStep -= Time::UnscaledDelta(); untilFixedStep <= 0; untilFixedStep += Time::kFixedDelta) {
        runStarted(&Component::OnFixedUpdate);
        loop.Run(Phase::FixedUpdate);
    }

    runStarted(&Component::OnUpdate);
    for (const Phase phase : {Phase::Update, Phase::Routines, Phase::Tweens, Phase::Animation}) {
        loop.Run(phase);
    }
    runStarted(&Component::OnLateUpdate);
    for (const Phase phase : {Phase::LateUpdate, Phase::Layout, Phase::EndOfFrame}) {
        loop.Run(phase);
    }
    scene.EndFrame();
    Assets::AdoptDecodedAhead();
}

void Engine::ReportFocus(bool hasFocus) {
    focused = hasFocus;
    NotifyGuarded(focusChanged, hasFocus);
    Scene::Get().ForEachRunning([hasFocus](Component& component) { component.OnFocus(hasFocus); });
}

void Engine::ReportPause(bool isPaused) {
    paused = isPaused;
    NotifyGuarded(pauseChanged, isPaused);
    Scene::Get().ForEachRunning([isPaused](Component& component) { component.OnPause(isPaused); });
}

void Engine::ReportQuit() {
    NotifyGuarded(quitting);
    Scene::Get().ForEachRunning([](Component& component) { component.OnQuit(); });
}

void Engine::ReportLowMemory() {
    NotifyGuarded(lowMemory);
    Scene::Get().ForEachRunning([](Component& component) { component.OnLowMemory(); });
}

} // namespace Velmora
