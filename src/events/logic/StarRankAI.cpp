#include "events/logic/StarRankAI.h"

#include <cmath>

namespace Velmora {

void AIData::SetInactive() {
    expectiveActiveTime = 0;
    realActiveTime = 0;
    isActive = false;
    activeStartTimePoint = DateTime::Max();
}

void AIData::StartActive(DateTime time) {
    activeStartTimePoint = time;
    isActive = true;
}

void AIData::ProcessSettlement(DateTime time, std::int64_t offset) {
    if (time < activeStartTimePoint || !isActive)
        return;
    int elapsed = static_cast<int>(time.SecondsSince(activeStartTimePoint));
    realActiveTime = elapsed;
    if (elapsed > expectiveActiveTime) {
        elapsed = expectiveActiveTime;
        realActiveTime = elapsed;
        isActive = false;
    }
    int count = 0;
    if (config.onePlayTakeSeconds > 0) {
        // std::round takes halves away from zero.
        count = static_cast<int>(
            std::round(static_cast<double>(elapsed * config.onePlayGainStarNum) / config.onePlayTakeSeconds));
    }
    const int rise = count - currentActiveStarNum;
    currentActiveStarNum = count;
    if (rise > 0) {
        currentActivityTotalStarCount += rise;
        lastTotalStarNumUpdateTimeStamp = time.Ticks() + offset;
    }
}

int AIData::CompareTo(const AIData& other) const {
    if (currentActivityTotalStarCount != other.currentActivityTotalStarCount)
        return currentActivityTotalStarCount > other.currentActivityTotalStarCount ? -1 : 1;
    if (lastTotalStarNumUpdateTimeStamp != other.lastTotalStarNumUpdateTimeStamp)
        return lastTotalStarNumUpdateTimeStamp < other.lastTotalStarNumUpdateTimeStamp ? -1 : 1;
    return 0;
}

} // namespace Velmora
