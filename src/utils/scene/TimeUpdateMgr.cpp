#include "utils/scene/TimeUpdateMgr.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/Clock.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "utils/TimeUtil.h"

namespace Velmora {
namespace {

// The optional clock correction.
struct ClockCorrection {
    DateTime beginGameUtcTime = Clock::UtcNow();
    DateTime beginGameTime = Clock::LocalNow();
    TimeSpan timeOffset;
};

ClockCorrection& Correction() {
    return PerRun<ClockCorrection>();
}

std::int64_t UptimeSeconds() {
    return static_cast<std::int64_t>(Time::RealSinceStart());
}

class RoutineHost : public Component {};

struct RoutineHostHolder {
    Handle<RoutineHost> host;
};

struct YieldersState {
    bool enabled = true;
    std::int32_t counter = 0;
    // Keys nearer than this are one duration.
    static constexpr double kTolerance = 0.00001;
    std::vector<std::pair<float, Wait>> waits;
};

YieldersState& YieldState() {
    return PerRun<YieldersState>();
}

std::vector<Action<>> Without(const std::vector<Action<>>& list, const Action<>& callback) {
    std::vector<Action<>> kept;
    std::copy_if(list.begin(), list.end(), std::back_inserter(kept),
                 [&callback](const Action<>& each) { return !(each == callback); });
    return kept;
}

} // namespace

void TimeUpdateMgr::AddUpdateToArray(Action<> callback, UpdateFunType type) {
    if (!callback || !callback.HasReceiver()) {
        return;
    }
    RemoveUpdateFromArray(callback);
    if (static_cast<int>(type) >= 0 && static_cast<int>(type) < 4) {
        Append(type, std::move(callback));
    }
}

void TimeUpdateMgr::Append(UpdateFunType type, Action<> callback) {
    List& group = GroupOf(*this, type);
    auto replaced = std::make_shared<std::vector<Action<>>>(*group);
    replaced->push_back(std::move(callback));
    group = std::move(replaced);
}

void TimeUpdateMgr::RemoveUpdateFromArray(const Action<>& callback) {
    for (int type = 0; type < 4; ++type) {
        RemoveUpdateFromArray(callback, static_cast<UpdateFunType>(type));
    }
}

void TimeUpdateMgr::RemoveUpdateFromArray(const Action<>& callback, UpdateFunType type) {
    if (static_cast<int>(type) < 0 || static_cast<int>(type) >= 4) {
        return;
    }
    List& group = GroupOf(*this, type);
    if (std::find(group->begin(), group->end(), callback) != group->end()) {
        group = std::make_shared<std::vector<Action<>>>(Without(*group, callback));
    }
}

RoutineHandle TimeUpdateMgr::AddWaitSecondToPlay(float seconds, Action<> callback) {
    if (!callback) {
        return {};
    }
    return TimeUtil::WaitForSeconds(seconds, std::move(callback), 1);
}

RoutineHandle TimeUpdateMgr::AddWaitFrameToPlay(int frames, Action<> callback) {
    if (!callback) {
        return {};
    }
    return TimeUtil::WaitForFrames(frames, std::move(callback));
}

void TimeUpdateMgr::Init() {
    if (inited) {
        return;
    }
    inited = true;
    tempHalfSecondTime = tempSecondTime = tempMinuteTime = Clock::UtcNow();
}

void TimeUpdateMgr::RunGroup(UpdateFunType type) {
    // Callbacks whose owner is gone leave the group, so that it does not grow with every object that forgot them.
    List& slot = GroupOf(*this, type);
    if (std::any_of(slot->begin(), slot->end(), [](const Action<>& callback) { return !callback; })) {
        auto alive = std::make_shared<std::vector<Action<>>>();
        std::copy_if(slot->begin(), slot->end(), std::back_inserter(*alive),
                     [](const Action<>& callback) { return static_cast<bool>(callback); });
        slot = std::move(alive);
    }
    // The list it started with, whatever the callbacks do to the group.
    const List group = slot;
    if (group->empty() || !group->back().HasReceiver()) {
        return;
    }
    for (const Action<>& callback : *group) {
        callback();
    }
}

void TimeUpdateMgr::Check(UpdateFunType type, DateTime& reference, TimeSpan& span, TimeSpan threshold) {
    span = TimeSpan::Between(Clock::UtcNow(), reference);
    // A clock set back starts the interval afresh, rather than stopping the group until it catches up.
    if (span.ticks < 0) {
        reference = Clock::UtcNow();
        return;
    }
    if (span >= threshold) {
        reference = Clock::UtcNow();
        RunGroup(type);
    }
}

void TimeUpdateMgr::Tick() {
    Init();
    RunGroup(UpdateFunType::frame);
    Check(UpdateFunType::halfSecond, tempHalfSecondTime, tempHalfSecondSpan, TimeSpan::FromSeconds(0.5));
    Check(UpdateFunType::second, tempSecondTime, tempSecondSpan, TimeSpan::FromSeconds(1));
    Check(UpdateFunType::minute, tempMinuteTime, tempMinuteSpan, TimeSpan::FromSeconds(60));
}

DateTime TimeUpdateMgr::GetRealCurUTCTime() {
    return Clock::UtcNow();
}

DateTime TimeUpdateMgr::GetRealCurTime() {
    return Clock::LocalNow();
}

DateTime TimeUpdateMgr::GetCurUTCTime() {
    return Clock::UtcNow() + Correction().timeOffset;
}

DateTime TimeUpdateMgr::GetCurTime() {
    return Clock::LocalNow() + Correction().timeOffset;
}

void TimeUpdateMgr::SetBeginTime(DateTime trustedUtc) {
    ClockCorrection& correction = Correction();
    correction.beginGameUtcTime = trustedUtc.AddSeconds(-static_cast<double>(UptimeSeconds()));
    const TimeSpan zone = TimeSpan::Between(Clock::LocalNow(), Clock::UtcNow());
    correction.beginGameTime = correction.beginGameUtcTime + zone;
    correction.timeOffset = TimeSpan::Between(trustedUtc, Clock::UtcNow());
}

void TimeUpdateMgr::SetTimeOffset() {
    ClockCorrection& correction = Correction();
    const DateTime now = correction.beginGameUtcTime.AddSeconds(static_cast<double>(UptimeSeconds()));
    correction.timeOffset = TimeSpan::Between(now, Clock::UtcNow());
}

Component& RoutineStarter::Host() {
    Handle<RoutineHost>& host = PerRun<RoutineHostHolder>().host;
    if (!host) {
        Node* node = Node::Create("[RoutineStarter]");
        node->keepAcrossScenes = true;
        host = node->AddComponent<RoutineHost>();
    }
    return *host;
}

RoutineHandle RoutineStarter::StartRoutine(Routine routine) {
    return Host().StartRoutine(std::move(routine));
}

void RoutineStarter::StopAllRoutines() {
    Host().StopAllRoutines();
}

bool Yielders::Enabled() {
    return YieldState().enabled;
}

void Yielders::SetEnabled(bool enabled) {
    YieldState().enabled = enabled;
}

std::int32_t Yielders::InternalCounter() {
    return YieldState().counter;
}

Wait Yielders::EndOfFrame() {
    ++YieldState().counter;
    return Velmora::EndOfFrame();
}

Wait Yielders::FixedStep() {
    ++YieldState().counter;
    return Velmora::FixedStep();
}

Wait Yielders::GetWaitForSeconds(float seconds) {
    YieldersState& state = YieldState();
    ++state.counter;
    if (!state.enabled) {
        return Seconds(seconds);
    }
    for (const auto& [duration, wait] : state.waits) {
        if (std::fabs(duration - seconds) < YieldersState::kTolerance) {
            return wait;
        }
    }
    state.waits.emplace_back(seconds, Seconds(seconds));
    return state.waits.back().second;
}

void Yielders::ClearWaitForSeconds() {
    YieldState().waits.clear();
}

int Yielders::CachedWaitForSecondsCount() {
    return static_cast<int>(YieldState().waits.size());
}

Routine TimeUtil::WaitForSecondsEnumerator(float delay, Action<> callback, int iterations) {
    for (int count = 0; iterations <= 0 || count < iterations; ++count) {
        co_await Seconds(delay);
        callback();
    }
}

Routine TimeUtil::WaitForSecondsRealtimeEnumerator(float delay, Action<> callback, int iterations) {
    for (int count = 0; iterations <= 0 || count < iterations; ++count) {
        co_await RealSeconds(delay);
        callback();
    }
}

Routine TimeUtil::WaitForFramesEnumerator(int delayFrame, Action<> callback) {
    for (; delayFrame > 0; --delayFrame) {
        co_await NextFrame();
    }
    callback();
}

Routine TimeUtil::WaitForEndOfFrameEnumerator(Action<> callback) {
    co_await Velmora::EndOfFrame();
    callback();
}

RoutineHandle TimeUtil::WaitForSeconds(float delay, Action<> callback, int iterations) {
    return RoutineStarter::StartRoutine(WaitForSecondsEnumerator(delay, std::move(callback), iterations));
}

RoutineHandle TimeUtil::WaitForSecondsRealtime(float delay, Action<> callback, int iterations) {
    return RoutineStarter::StartRoutine(WaitForSecondsRealtimeEnumerator(delay, std::move(callback), iterations));
}

RoutineHandle TimeUtil::WaitForFrames(int delayFrame, Action<> callback) {
    return RoutineStarter::StartRoutine(WaitForFramesEnumerator(delayFrame, std::move(callback)));
}

RoutineHandle TimeUtil::WaitForEndOfFrame(Action<> callback) {
    return RoutineStarter::StartRoutine(WaitForEndOfFrameEnumerator(std::move(callback)));
}

std::int64_t TimeUtil::GetElapsedRealtime() {
    return UptimeSeconds();
}

VELMORA_COMPONENT(TimeUpdateMgr);

} // namespace Velmora
