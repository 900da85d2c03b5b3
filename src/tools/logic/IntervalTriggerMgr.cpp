/*
 * Runs repeating reminders, one entry per key, each stepping through its own pattern of up to
 * three intervals. OnUpdate gathers frame time and passes it to Tick in lumps of at least
 * INTERVER_UNIT; Tick moves the entries on, and Fire restarts an entry's count and calls its
 * listener. Listeners may change the entry list during that call, so entry references must not be
 * used after it.
 */
#include "tools/logic/IntervalTriggerMgr.h"

#include <algorithm>

#include "engine/scene/Time.h"

namespace Velmora {

// The key alone identifies an entry, so one listener may register several keys. A new entry starts
// in segment A with no time counted.
bool IntervalTriggerMgr::RegisterTrigger(IIntervalTrigger* listener, const void* key,
                                         const IntervalTriggerData& intervalData, bool isEnabled) {
    if (std::any_of(entries.begin(), entries.end(), [key](const TriggerData& each) { return each.go == key; })) {
        return false;
    }
    entries.push_back({.lisenter = listener, .go = key, .intervalData = intervalData, .isEnabled = isEnabled});
    return true;
}

void IntervalTriggerMgr::UnRegisterTriggerListener(const IIntervalTrigger* listener) {
    // Walks backwards so that an erase shifts only entries already visited.
    for (auto index = entries.size(); index-- > 0;) {
        if (entries[index].lisenter == listener) {
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
}

bool IntervalTriggerMgr::SetEnable(const void* key, bool isEnabled, bool needReset) {
    const auto found =
        std::find_if(entries.begin(), entries.end(), [key](const TriggerData& each) { return each.go == key; });
    if (found == entries.end()) {
        return false;
    }
    // Without a reset, a paused entry keeps its segment and time: stopped at 3 of 5 seconds, it
    // fires about 2 seconds after being enabled again.
    found->isEnabled = isEnabled;
    if (needReset) {
        found->segment = IntervalTriggerSegment::SegementA;
        found->timeInSegment = 0;
    }
    return true;
}

void IntervalTriggerMgr::OnUpdate() {
    accumulated += Time::Delta();
    if (accumulated >= INTERVER_UNIT) {
        // The whole gathered time is passed on, not just one unit: two frames of 0.6 seconds give
        // a tick of 1.2, and nothing is lost.
        const float duration = accumulated;
        accumulated = 0;
        Tick(duration);
    }
}

void IntervalTriggerMgr::Tick(float duration) {
    // A listener may register or drop entries while it is told; visit by index over the entries present now.
    const auto count = entries.size();
    for (std::size_t index = 0; index < count && index < entries.size(); ++index) {
        TriggerData& entry = entries[index];
        if (!entry.isEnabled) {
            continue;
        }
        entry.timeInSegment += duration;
        const IntervalTriggerData& pattern = entry.intervalData;
        const bool cycles = pattern.type == IntervalTriggerType::DelayAndShortLongRepeat_ABCBCBC;
        switch (entry.segment) {
        case IntervalTriggerSegment::SegementA:
            if (entry.timeInSegment >= pattern.intervalA) {
                // The segment moves on before Fire, because the listener may reset the entry
                // through SetEnable or remove it; a write afterwards could undo the reset or hit a
                // dead reference.
                if (pattern.type != IntervalTriggerType::SimpleRepeat_AAA) {
                    entry.segment = IntervalTriggerSegment::SegementB;
                }
                Fire(entry);
            }
            break;
        case IntervalTriggerSegment::SegementB:
            if (entry.timeInSegment >= pattern.intervalB) {
                // The A, B, B pattern stays in segment B for good; only the cycling one alternates
                // between B and C.
                if (cycles) {
                    entry.segment = IntervalTriggerSegment::SegementC;
                }
                Fire(entry);
            }
            break;
        case IntervalTriggerSegment::SegementC:
            if (entry.timeInSegment >= pattern.intervalC) {
                if (cycles) {
                    entry.segment = IntervalTriggerSegment::SegementB;
                }
                Fire(entry);
            }
            break;
        }
    }
}

void IntervalTriggerMgr::Fire(TriggerData& entry) {
    if (!entry.lisenter || !entry.go) {
        return;
    }
    // Counting restarts at zero and the overshoot is dropped: an interval of 2.5 with ticks of 1
    // second fires at 3, then at 6. An entry therefore fires at most once per tick, however long
    // the tick is.
    entry.timeInSegment = 0;
    // Copied first: the listener may change the entry list under the reference.
    IIntervalTrigger* listener = entry.lisenter;
    const void* key = entry.go;
    listener->TriggerByInterval(key);
}

} // namespace Velmora
