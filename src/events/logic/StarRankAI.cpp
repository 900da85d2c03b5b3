/*
 * Models one tournament opponent, whose stars follow from the seconds it has been active, and
 * stores times as text. StartActive opens a period, repeated ProcessSettlement calls turn elapsed
 * time into a star count and add its growth to the round's total, and SetInactive clears the
 * period but keeps the total.
 */
#include "events/logic/StarRankAI.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

namespace Velmora {

void Codec<DateTime>::Read(JsonReader reader, DateTime& value) {
    if (!reader.IsString()) {
        return;
    }
    const std::string text = reader.AsString();
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &year, &month, &day, &hour, &minute, &second) == 6) {
        if (const std::optional<DateTime> parsed = DateTime::FromParts(year, month, day, hour, minute, second)) {
            value = *parsed;
        }
    }
}

void Codec<DateTime>::Write(JsonWriter writer, const DateTime& value) {
    writer.SetString(value.Format("yyyy-MM-dd HH:mm:ss"));
}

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
    // Past the planned time the period is settled once more at its full length and then closed.
    if (elapsed > expectiveActiveTime) {
        elapsed = expectiveActiveTime;
        realActiveTime = elapsed;
        isActive = false;
    }
    // With 9 stars per 200 seconds, 300 seconds give 13.5, rounded to 14, and 500 give 22.5,
    // rounded to 23; the second settlement then adds 9.
    int count = 0;
    if (config.onePlayTakeSeconds > 0) {
        // std::round takes halves away from zero.
        count = static_cast<int>(
            std::round(static_cast<double>(elapsed * config.onePlayGainStarNum) / config.onePlayTakeSeconds));
    }
    // Negative at the first settlement of a new period when the old count was higher; the total
    // then stays and counting goes on from the new figure.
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
