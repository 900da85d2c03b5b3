#pragma once

#include "engine/core/Enum.h"

namespace Velmora {

VELMORA_ENUM(DailyChallengeEnterLevel, NotEnter = 0, LevelOne = 1, LevelTwo = 2, LevelThree = 3);
VELMORA_ENUM(NeedRefreshLevelReward, NoNeedRefresh = 0, NeedRefreshLevelOne = 1, NeedRefreshLevelTwo = 2,
             NeedRefreshLevelThree = 3);

/// One calendar day of the daily challenge: its date, which of its three deals are won, their seeds and the deal
/// being played.
struct DailyChallengeDayData {
    int Year = 0, Month = 0, Day = 0;
    int DayOfWeek = 0;
    bool isFinishFirstLevel = false, isFinishSecondLevel = false, isFinishThirdLevel = false;
    NeedRefreshLevelReward needRefreshLevelReward = NeedRefreshLevelReward::NoNeedRefresh;
    int firstLevelSeed = 0, secondLevelSeed = 0, thirdLevelSeed = 0;
    DailyChallengeEnterLevel enterLevel = DailyChallengeEnterLevel::NotEnter;

    bool IsAllLevelFinish() const { return isFinishFirstLevel && isFinishSecondLevel && isFinishThirdLevel; }
    int FinishedLevelCount() const {
        return (isFinishFirstLevel ? 1 : 0) + (isFinishSecondLevel ? 1 : 0) + (isFinishThirdLevel ? 1 : 0);
    }
    /// The won count without the crown that the calendar has not shown yet.
    int GetDisplayFinishedLevelCount() const {
        const int pending = needRefreshLevelReward != NeedRefreshLevelReward::NoNeedRefresh ? 1 : 0;
        return FinishedLevelCount() > pending ? FinishedLevelCount() - pending : 0;
    }
    /// The seed of the deal being played, or 0 when none is.
    int LevelSeed() const {
        switch (enterLevel) {
        case DailyChallengeEnterLevel::LevelOne: return firstLevelSeed;
        case DailyChallengeEnterLevel::LevelTwo: return secondLevelSeed;
        case DailyChallengeEnterLevel::LevelThree: return thirdLevelSeed;
        default: return 0;
        }
    }
};

} // namespace Velmora
