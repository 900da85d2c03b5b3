#pragma once

#include <cstdint>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Fields.h"

namespace Velmora {

/// The tournament's records write their times as local "yyyy-MM-dd HH:mm:ss"; an unreadable time keeps its default.
template <>
struct Codec<DateTime> {
    static void Read(JsonReader reader, DateTime& value);
    static void Write(JsonWriter writer, const DateTime& value);
};

// An opponent's fixed profile for one tournament round: who it is and how fast it plays.
struct AIProperty {
    int id = 0;
    int upLimitSeconds = 6000;
    int onePlayGainStarNum = 0;
    int onePlayTakeSeconds = 0;
    int headIconId = 0;
    std::string userName;
    VELMORA_FIELDS(id, upLimitSeconds, onePlayGainStarNum, onePlayTakeSeconds, headIconId, userName)
};

// One simulated opponent's state in a tournament round. Its stars grow with the time spent inside a planned
// active period, one play's stars per play length; the tournament controller starts the periods and credits
// every active opponent at each settlement, then sorts them with `CompareTo`.
struct AIData {
    AIProperty config;
    int id = 0;
    DateTime activeStartTimePoint = DateTime::Max();
    int currentActiveStarNum = 0;
    int expectiveActiveTime = 0;
    int realActiveTime = 0;
    int currentActivityTotalStarCount = 0;
    std::int64_t lastTotalStarNumUpdateTimeStamp = 0;
    bool isActive = false;
    VELMORA_FIELDS(config, id, activeStartTimePoint, currentActiveStarNum, expectiveActiveTime, realActiveTime,
                   currentActivityTotalStarCount, lastTotalStarNumUpdateTimeStamp, isActive)

    bool IsChoosedActiveAI() const { return expectiveActiveTime > 0; }

    void SetInactive();
    void StartActive(DateTime time);
    // Credits the stars earned up to `time`; a gain stamps `time`'s ticks plus `offset` to break ties.
    void ProcessSettlement(DateTime time, std::int64_t offset);
    // Negative when this opponent ranks ahead: more stars, or as many reached earlier.
    int CompareTo(const AIData& other) const;
};

} // namespace Velmora
