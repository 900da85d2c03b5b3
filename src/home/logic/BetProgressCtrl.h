#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/save/BaseSaveCtrl.h"
#include "economy/logic/ItemHelper.h"
#include "engine/core/Enum.h"
#include "engine/core/Fields.h"
#include "play/LevelSummaryBaseData.h"
#include "solitaire/SolitaireGameData.h"

namespace Velmora {

VELMORA_ENUM(BetEventState, Disabled = 0, InProgress = 1, EndAndWaitForNextCycle = 2);

/// One recent bet deal.
struct BetModeLevelData {
    int seed = 0;
    bool isDraw3 = false;
    int hardLevel = 0;
    bool isPass = false;
    int levelStartTime = 0;
    int levelDurationTime = 0;
    VELMORA_FIELDS(seed, isDraw3, hardLevel, isPass, levelStartTime, levelDurationTime)
};

/// The record "LevelProgressBet".
struct BetModeSaveData {
    int betTimes = 1;
    std::vector<BetModeLevelData> newestLevels;
    int eventState = 0;
    int eventCycleId = 0;
    int eventStartTime = 0;
    int eventEndTime = 0;
    int finishedLevelCount = 0;
    bool isLevelFinishedJustNow = false;
    bool hasEnterMapUI = false;
    bool hasShowEnableTip = false;
    std::vector<int> gotRewardLevels;
    VELMORA_FIELDS(betTimes, newestLevels, eventState, eventCycleId, eventStartTime, eventEndTime, finishedLevelCount,
                   isLevelFinishedJustNow, hasEnterMapUI, hasShowEnableTip, gotRewardLevels)
};

/// A map reward: the level position that unlocks it and its items.
struct BetMapRewardConfigData {
    int levelPos = 0;
    std::vector<CommonRewardItemData> items;
};

/// The bet mode's progress: a timed cycle that opens once the wins reach `Bet_EnableLevel` and ends at the next
/// 01:00 local plus `Bet_EventDuration`, the chosen multiplier, the recent deals that set the next deal's
/// difficulty, and the map rewards. No bet level is played and nothing opens its windows, so only its record, its
/// start-up reading of the tuning and the home screen's questions run. Tuning that does not fit is logged: reward
/// positions without a reward text are left out, and a video table without a valid pair pays nothing.
class BetProgressCtrl : public RecordSaveCtrl<BetModeSaveData> {
public:
    static constexpr int DEFAULT_BET_TIMES = 1;
    static constexpr int MAX_SAVED_LEVEL_COUNT = 10;

    void Init(GameCtrl* gameController) override;
    std::string SaveContentKey() const override;
    const BetModeSaveData& SaveData() const { return record; }

    BetEventState CheckEventState() const;
    BetEventState GetEventStateInSaveData() const { return static_cast<BetEventState>(record.eventState); }
    void EnterNewEventState(BetEventState eventState);
    void StartNewEventCycle();
    void EndEventCycle();
    void OnEnterBetMap();
    void OnShowEnableTip();

    int GetBetTimes() const { return record.betTimes; }
    int SetNextBetTimes();

    void StartLevel(const KlondikeSolitaireSDK::SolitaireParam& levelParam);
    void PassLevel(const LevelSummaryBaseData& summaryData);
    void QuitLevel(const LevelSummaryBaseData& summaryData);
    const BetModeLevelData* GetCurLevelData() const;
    int GetHardLevelForNewDeal() const;
    bool CheckTooHardForPlayer() const;
    int CalculateRvRewardInLevelComplete() const;

    std::optional<std::vector<CommonRewardItemData>> QueryMapReward(int levelId) const;
    void ClaimMapReward(int levelId);
    const std::vector<int>& GetClaimedRewardLevelIds() const { return record.gotRewardLevels; }
    bool CheckHasUnclaimedReward() const;
    const std::vector<BetMapRewardConfigData>& RewardConfigDatas() const { return rewardConfigDatas; }

    void BD_SetFinishedLevelCount(int finishedLevelCount);

    int enableLevel = 0;
    int betEventDuration = 0;
    int betEventMinCd = 0;
    int initLevelCost = 0;
    int initHardLevel = 0;
    std::vector<int> betTimeList;
    /// Held for the mode's deals: the win rates a bet deal aims between and the card reward tuning.
    float minWinRate = 0.0f;
    float maxWinRate = 0.0f;
    int cardToFinalAreaReward = 0;
    int cardWithRewardCount = 0;

private:
    void ReadConfig();

    std::vector<BetMapRewardConfigData> rewardConfigDatas;
    std::vector<int> rvGoldRewardGoldValues;
    std::vector<int> rvGoldRewardPercentages;
};

} // namespace Velmora
