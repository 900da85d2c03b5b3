#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "framework/SceneSingleton.h"
#include "utils/TimeSpan.h"

namespace Velmora {

VELMORA_ENUM(UpdateFunType, frame = 0, halfSecond = 1, second = 2, minute = 3);

/// The timer service: callbacks on every fixed step of the engine, which goes on at time scale 0, and every half
/// second, second and minute of wall-clock time, measured on the engine clock. A callback must have an owner; it is
/// in at most one group, and two callbacks of one owner and method are the same. A group changed while it runs is
/// replaced for the next tick.
class TimeUpdateMgr : public Component, public SceneSingleton<TimeUpdateMgr> {
public:
    /// Set by the network time request when it has read a time.
    bool getNetTimeState = false;

    /// Moves the callback to the end of that group, out of every other; ignored without an owner.
    void AddUpdateToArray(Action<> callback, UpdateFunType type);
    void RemoveUpdateFromArray(const Action<>& callback);
    void RemoveUpdateFromArray(const Action<>& callback, UpdateFunType type);

    void AddFrameUpdate(Action<> callback) { Append(UpdateFunType::frame, std::move(callback)); }
    void RemoveFrameUpdate(const Action<>& callback) { RemoveUpdateFromArray(callback, UpdateFunType::frame); }
    void AddHalfSecondUpdate(Action<> callback) { Append(UpdateFunType::halfSecond, std::move(callback)); }
    void RemoveHalfSecondUpdate(const Action<>& callback) {
        RemoveUpdateFromArray(callback, UpdateFunType::halfSecond);
    }
    void AddSecondUpdate(Action<> callback) { Append(UpdateFunType::second, std::move(callback)); }
    void RemoveSecondUpdate(const Action<>& callback) { RemoveUpdateFromArray(callback, UpdateFunType::second); }
    void AddMinuteUpdate(Action<> callback) { Append(UpdateFunType::minute, std::move(callback)); }
    void RemoveMinuteUpdate(const Action<>& callback) { RemoveUpdateFromArray(callback, UpdateFunType::minute); }

    /// One call after that many seconds of scaled game time.
    RoutineHandle AddWaitSecondToPlay(float seconds, Action<> callback);
    RoutineHandle AddWaitFrameToPlay(int frames, Action<> callback);

    /// Sets the reference instants to now, the first time only.
    void Init();
    /// One fixed step's work; the engine calls it.
    void Tick();

    static DateTime GetRealCurUTCTime();
    static DateTime GetRealCurTime();
    /// With the correction that SetBeginTime sets; nothing sets it, so these equal the engine clock.
    static DateTime GetCurUTCTime();
    static DateTime GetCurTime();
    static void SetBeginTime(DateTime trustedUtc);
    static void SetTimeOffset();

    const std::vector<Action<>>& Group(UpdateFunType type) const;

protected:
    void OnStart() override { Init(); }
    void OnFixedUpdate() override { Tick(); }

private:
    using List = std::shared_ptr<const std::vector<Action<>>>;

    void Append(UpdateFunType type, Action<> callback);
    void RunGroup(UpdateFunType type);
    void Check(UpdateFunType type, DateTime& reference, TimeSpan& span, TimeSpan threshold);

    template <class Self>
    static auto& GroupOf(Self& self, UpdateFunType type) {
        switch (type) {
        case UpdateFunType::frame: return self.frameUpdateArray;
        case UpdateFunType::halfSecond: return self.halfSecondUpdateArray;
        case UpdateFunType::second: return self.secondUpdateArray;
        case UpdateFunType::minute: break;
        }
        return self.minuteUpdateArray;
    }

    List frameUpdateArray = std::make_shared<std::vector<Action<>>>();
    List halfSecondUpdateArray = std::make_shared<std::vector<Action<>>>();
    List secondUpdateArray = std::make_shared<std::vector<Action<>>>();
    List minuteUpdateArray = std::make_shared<std::vector<Action<>>>();
    DateTime tempHalfSecondTime;
    DateTime tempSecondTime;
    DateTime tempMinuteTime;
    TimeSpan tempHalfSecondSpan;
    TimeSpan tempSecondSpan;
    TimeSpan tempMinuteSpan;
    bool inited = false;
};

inline const std::vector<Action<>>& TimeUpdateMgr::Group(UpdateFunType type) const {
    return *GroupOf(*this, type);
}

/// Runs routines for code that is not a component, on one persistent host node "[RoutineStarter]". Its routines
/// end with the host.
class RoutineStarter {
public:
    static RoutineHandle StartRoutine(Routine routine);
    static void StopRoutine(const RoutineHandle& handle) { handle.Stop(); }
    static void StopAllRoutines();
    static Component& Host();
};

/// Shared wait instructions, so that routines need not make one for every wait. Durations within 0.00001 s of each
/// other share one.
class Yielders {
public:
    static bool Enabled();
    static void SetEnabled(bool enabled);
    static std::int32_t InternalCounter();
    static Wait EndOfFrame();
    static Wait FixedStep();
    static Wait GetWaitForSeconds(float seconds);
    static void ClearWaitForSeconds();
    static int CachedWaitForSecondsCount();
};

} // namespace Velmora
