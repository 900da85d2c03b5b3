#pragma once

#include <map>

#include "economy/logic/DailyChallengeDayData.h"
#include "engine/core/Callback.h"
#include "play/LevelSummaryBaseData.h"
#include "solitaire/SolitaireTypes.h"

namespace Velmora {

class Node;
class GameUITopInfo;
class GameUIBonusRewardItem;
class FlyCoinBar;
struct MainCompleteUIData;
struct DailyChallengeCompleteUIData;

/// The record of the level-result window. The logic's level-pass handling makes the mode's subclass, has the window
/// controller put in the mode and the callbacks, then fills the rewards, the summaries and the ad flags; the level
/// screen hands it on to the result window. A callback that nobody set stays empty and is not offered.
struct BaseCompleteData {
    virtual ~BaseCompleteData() = default;

    KlondikeSolitaireSDK::SolitaireMode playMode = KlondikeSolitaireSDK::SolitaireMode::Main;
    int curLevelId = 0;
    int winStreakTimes = 0;
    int addExpCount = 0;
    int addGoldCount = 0;
    int addDiamondCount = 0;
    /// The multiplier the in-level video already applied to the diamonds; 1 without it.
    int diamondRewardTimesByRv = 1;
    int addPuzzleFragmentCount = 0;
    int addBingoBallCount = 0;
    int addStarCount = 0;
    int addCrownCount = 0;
    int addKeyCount = 0;
    /// The season pass's answer to the win.
    int passStatus = 0;
    /// The balance of an item, with or without the coins still in flight.
    Callback<int(int itemId, bool isAddTemp)> GetItemCount;
    /// The multiplier a rewarded video would apply to the level reward.
    int rewardTimesByRv = 1;
    bool watchRv = false;
    int rewardGoldByRvInBet = 0;
    LevelSummaryBaseData curLevelSummary;
    LevelSummaryBaseData bestLevelSummary;
    LevelSummaryBaseData bestLevelSummaryToday;
    bool NeedShowNoAdsBtn = false;
    bool NeedShowRvBtn = false;
    bool NeedShowInsertAds = false;

    /// Flies the coin reward: start, end, real count, landing, delay, fly item type, shown multiplier.
    Action<Node*, Node*, int, Action<>, float, int, int> FlyCoinAction;
    Action<BaseCompleteData*> OnClickBackHome;
    Action<MainCompleteUIData*, bool> OnClickNextLevelInMain;
    Action<DailyChallengeCompleteUIData*, bool> OnClickNextLevelInDaily;
    Action<BaseCompleteData*, Action<>> OnClickRewardVideo;
    Action<BaseCompleteData*> OnClickTrialRvReward;
    Action<std::map<int, int>, Node*> OnGotGoldReward;
    Action<std::map<int, int>, Node*> OnGotStarReward;
    Callback<bool()> HasRealNoAdsItem;
    Action<BaseCompleteData*> AndroidBackAction;
    GameUITopInfo* gameUITopInfo = nullptr;
    GameUIBonusRewardItem* bonusRewardItem = nullptr;
    FlyCoinBar* flyCoinBar = nullptr;
};

/// The result of a main level.
struct MainCompleteUIData : BaseCompleteData {
    bool IsMaxLevel = false;
    int CurLevelId = 0;
    int NextLevelId = 0;
};

/// The result of a daily-challenge deal, with the calendar day it was played for.
struct DailyChallengeCompleteUIData : BaseCompleteData {
    DailyChallengeDayData DailyLevelData;
};

/// The result of a bet level; no bet level is played.
struct BetCompleteUIData : BaseCompleteData {
    int betTimes = 0;
};

} // namespace Velmora
