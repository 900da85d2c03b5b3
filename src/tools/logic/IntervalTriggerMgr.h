#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "framework/SceneSingleton.h"

namespace Velmora {

/// Told by the reminder timers when one of its entries has waited out an interval; `key` is the entry's key.
class IIntervalTrigger {
public:
    virtual ~IIntervalTrigger() = default;
    virtual void TriggerByInterval(const void* key) = 0;
};

enum class IntervalTriggerType {
    /// Every A seconds.
    SimpleRepeat_AAA = 0,
    /// First after A, then every B.
    DelayAndRepeat_ABBB = 1,
    /// First after A, then B, C, B, C and so on.
    DelayAndShortLongRepeat_ABCBCBC = 2,
};

enum class IntervalTriggerSegment { SegementA = 0, SegementB = 1, SegementC = 2 };

/// The repeat pattern of one entry. The two flags travel with it for the listener and do not change the timing.
struct IntervalTriggerData {
    IntervalTriggerData() = default;
    IntervalTriggerData(IntervalTriggerType type, float a, float b, float c, bool triggerRightNow = false,
                        bool isOnlyPlayGroundTop = false)
        : type(type), triggerRightNow(triggerRightNow), isOnlyPlayGroundTop(isOnlyPlayGroundTop), intervalA(a),
          intervalB(b), intervalC(c) {}

    IntervalTriggerType type = IntervalTriggerType::SimpleRepeat_AAA;
    bool triggerRightNow = false;
    bool isOnlyPlayGroundTop = false;
    float intervalA = 0;
    float intervalB = 0;
    float intervalC = 0;
};

struct TriggerData {
    IIntervalTrigger* lisenter = nullptr;
    const void* go = nullptr;
    IntervalTriggerData intervalData;
    bool isEnabled = false;
    IntervalTriggerSegment segment = IntervalTriggerSegment::SegementA;
    float timeInSegment = 0;
};

/// Repeating reminders on the card table: each registered key counts scaled frame time through its pattern and
/// calls its listener when an interval has run out. Time is gathered into ticks of at least a second, so an
/// interval fires on the first tick at which its counted time reaches it.
class IntervalTriggerMgr : public Component, public SceneSingleton<IntervalTriggerMgr> {
public:
    static constexpr float INTERVER_UNIT = 1.0f;

    /// False, keeping the first entry, when `key` is already registered.
    bool RegisterTrigger(IIntervalTrigger* listener, const void* key, const IntervalTriggerData& intervalData,
                         bool isEnabled);
    void UnRegisterTriggerListener(const IIntervalTrigger* listener);
    /// False when `key` has no entry. A reset puts the entry back at the start of its pattern.
    bool SetEnable(const void* key, bool isEnabled, bool needReset);

    /// Counts `duration` seconds on every enabled entry at once.
    void Tick(float duration);

    const std::vector<TriggerData>& Entries() const { return entries; }

protected:
    void OnUpdate() override;

private:
    void Fire(TriggerData& entry);

    std::vector<TriggerData> entries;
    float accumulated = 0;
};

} // namespace Velmora
