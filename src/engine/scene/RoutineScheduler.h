#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/FrameLoop.h"
#include "engine/scene/Routine.h"

namespace Velmora {

/// A started routine, and what its innermost frame is waiting for.
struct RunningRoutine {
    Routine routine;
    ObjectId owner;
    bool isTimer = false;
    bool executing = false;
    bool stopped = false;

    std::coroutine_handle<> waiting;
    Wait wait;
    std::int64_t waitFrame = 0;
    double deadline = 0;

    bool IsLive() const { return !stopped && owner.Exists(); }
    void Stop();
};

/// Resumes the started routines as their waits end, in the order they were started. Game code uses it through
/// "engine/scene/Routine.h".
class RoutineScheduler : public Object {
public:
    RoutineScheduler();
    ~RoutineScheduler() override;

    RoutineHandle Start(const Object& owner, Routine routine, bool isTimer);
    void StopOwnedBy(const Object& owner, bool timers);
    void StopEverything();

private:
    void ResumeDue(Phase phase);
    static void Resume(RunningRoutine& running);

    std::vector<std::shared_ptr<RunningRoutine>> routines;
};

} // namespace Velmora
