/*
 * Keeps the bet event's saved record and answers questions from it together with the tuning read
 * at Init. CheckEventState works out the state from the clock without touching the record;
 * EnterNewEventState stores a state, and moving into InProgress starts a fresh cycle. StartLevel
 * appends a deal, and PassLevel or QuitLevel then settles the last one in the list. Those outcomes
 * set the next difficulty, while the finished count decides which map rewards can be claimed.
 * Methods that change the record call SetIsNeedSave.
 */
#include "home/logic/BetProgressCtrl.h"

#include <algorithm>

#include "data/config/FeatureConfigMgr.h"
#include "data/save/SaveModleName.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/core/Clock.h"
#include "play/GameCtrl.h"
#include "utils/Debugger.h"
#include "utils/TimeUtil.h"
#include "utils/ToolMath.h"
#include "utils/ToolString.h"

namespace Velmora {

void BetProgressCtrl::Init(GameCtrl* gameController) {
    // The tuning is filled in before the base class's Init runs.
    ReadConfig();
    RecordSaveCtrl::Init(gameController);
}

std::string BetProgressCtrl::SaveContentKey() const {
    return std::string(SaveModleName::LEVEL_PROGRESS_BET);
}

void BetProgressCtrl::ReadConfig() {
    enableLevel = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Bet_EnableLevel);
    betEventDuration = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Bet_EventDuration);
    betEventMinCd = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Bet_EventMinCD);
    initLevelCost = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Bet_LevelCost);
    initHardLevel = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Bet_InitHardLevel);
    betTimeList = FeatureConfigMgr::GetValueListByKey<int>(FeatureConfigEnum::Bet_BetTimeArray);
    minWinRate = FeatureConfigMgr::GetValueByKey<float>(FeatureConfigEnum::Bet_WinRateMin);
    maxWinRate = FeatureConfigMgr::GetValueByKey<float>(FeatureConfigEnum::Bet_WinRateMax);
    cardToFinalAreaReward = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Bet_CardToFinalAreaReward);
    cardWithRewardCount = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Bet_RewardCardCount);
    if (betTimeList.empty()) {
        Debugger::LogDError("error in BetModeProgressCtrl InitConfig 1");
    }
    const std::vector<int> positions = FeatureConfigMgr::GetValueListByKey<int>(FeatureConfigEnum::Bet_MapRewardPos);
    const std::vector<std::string> rewards =
        FeatureConfigMgr::GetValueListByKey<std::string>(FeatureConfigEnum::Bet_MapRewardData);
    if (positions.empty()) {
        Debugger::LogDError("error in BetModeProgressCtrl InitConfig 2");
    } else {
        rewardConfigDatas.clear();
        if (rewards.size() < positions.size()) {
            // Both lists can come from the remote file; a position without a reward text is left out.
            Debugger::LogDError(fmt::format("error in BetModeProgressCtrl InitConfig 3: {} positions, {} rewards",
                                            positions.size(), rewards.size()));
        }
        // Positions and reward texts pair up by index, so the loop stops at the shorter list: four
        // positions with three texts give three rewards.
        for (std::size_t i = 0; i < positions.size() && i < rewards.size(); ++i) {
            rewardConfigDatas.push_back({positions[i], ItemHelper::ParseStringToRewardData(rewards[i])});
        }
    }
    rvGoldRewardGoldValues.clear();
    rvGoldRewardPercentages.clear();
    for (const std::string& piece :
         FeatureConfigMgr::GetValueListByKey<std::string>(FeatureConfigEnum::Bet_LevelCompleteRvReward)) {
        // An entry is a gold value and its weight: "100|30" adds 100 to the values and 30 to the
        // weights. Both are pushed together, and a malformed entry is skipped whole, so one index
        // fits both lists.
        const std::vector<int> pair = ToolString::SplitStringToIntList(piece, "|");
        if (pair.size() != 2) {
            Debugger::LogDError("error In parse Bet_LevelCompleteRvReward");
            continue;
        }
        rvGoldRewardGoldValues.push_back(pair[0]);
        rvGoldRewardPercentages.push_back(pair[1]);
    }
}

// Goes by the stored end time first and needs the stored state only once the cooldown is over. A
// fresh record has end time 0, so it reaches the last step and gets InProgress.
BetEventState BetProgressCtrl::CheckEventState() const {
    if (gameCtrl == nullptr || gameCtrl->AllFinishedLevelCount() < enableLevel) {
        return BetEventState::Disabled;
    }
    const int now = TimeUtil::GetUtcDtSec();
    if (now <= record.eventEndTime) {
        return BetEventState::InProgress;
    }
    if (now <= record.eventEndTime + betEventMinCd) {
        return BetEventState::EndAndWaitForNextCycle;
    }
    // A cycle still stored as InProgress must first be reported as ended. EnterNewEventState
    // ignores a state equal to the stored one, so without this step the new cycle would never
    // start; once the end is stored, the next check gives InProgress.
    return GetEventStateInSaveData() == BetEventState::InProgress ? BetEventState::EndAndWaitForNextCycle
                                                                  : BetEventState::InProgress;
}

void BetProgressCtrl::EnterNewEventState(BetEventState eventState) {
    if (eventState == GetEventStateInSaveData()) {
        return;
    }
    if (eventState == BetEventState::InProgress) {
        StartNewEventCycle();
    } else {
        // The other states only replace the stored value; the cycle's times, counts and claims
        // stay as they are.
        record.eventState = static_cast<int>(eventState);
    }
    SetIsNeedSave(true);
}

void BetProgressCtrl::StartNewEventCycle() {
    const DateTime local = Clock::LocalNow();
    const int sinceMidnight = local.Hour() * 3600 + local.Minute() * 60 + local.Second();
    // 90000 seconds is 25 hours, which is 01:00 tomorrow counted from today's midnight. At 10:00
    // this leaves 54000, or 15 hours. At 00:30 it leaves 88200, a day too many, so the next line
    // cuts it to 1800. At exactly 01:00 the offset is 0.
    const int toOneOClock = 90000 - sinceMidnight;
    const int offset = toOneOClock < 86400 ? toOneOClock : toOneOClock - 86400;
    record.eventState = static_cast<int>(BetEventState::InProgress);
    record.betTimes = DEFAULT_BET_TIMES;
    record.eventStartTime = TimeUtil::GetUtcDtSec();
    record.hasEnterMapUI = false;
    ++record.eventCycleId;
    record.eventEndTime = record.eventStartTime + offset + betEventDuration;
    // Progress and claims restart with the cycle, but newestLevels is kept, so the difficulty
    // carries over from earlier deals.
    record.finishedLevelCount = 0;
    record.gotRewardLevels.clear();
    SetIsNeedSave(true);
}

void BetProgressCtrl::EndEventCycle() {
    record.eventState = static_cast<int>(BetEventState::EndAndWaitForNextCycle);
    SetIsNeedSave(true);
}

void BetProgressCtrl::OnEnterBetMap() {
    record.isLevelFinishedJustNow = false;
    record.hasEnterMapUI = true;
    // Opening the map also counts as having seen the tip.
    record.hasShowEnableTip = true;
    SetIsNeedSave(true);
}

void BetProgressCtrl::OnShowEnableTip() {
    record.hasShowEnableTip = true;
    SetIsNeedSave(true);
}

int BetProgressCtrl::SetNextBetTimes() {
    // Steps through the list and wraps round: with 1, 5, 10 the multiplier goes 1, 5, 10, 1. A
    // stored value that is no longer in the list, or an empty list, resets it to the default.
    const auto at = std::find(betTimeList.begin(), betTimeList.end(), record.betTimes);
    if (at == betTimeList.end()) {
        record.betTimes = DEFAULT_BET_TIMES;
        Debugger::LogDError("error in BetProgressCtrl SetBetTimes");
    } else {
        record.betTimes = std::next(at) == betTimeList.end() ? betTimeList.front() : *std::next(at);
    }
    SetIsNeedSave(true);
    return record.betTimes;
}

void BetProgressCtrl::StartLevel(const KlondikeSolitaireSDK::SolitaireParam& levelParam) {
    BetModeLevelData deal;
    deal.seed = levelParam.curSeed;
    deal.hardLevel = static_cast<int>(levelParam.hareLevel);
    deal.isDraw3 = levelParam.isDraw3;
    deal.levelStartTime = TimeUtil::GetUtcDtSec();
    if (static_cast<int>(record.newestLevels.size()) > MAX_SAVED_LEVEL_COUNT) {
        // The oldest deal is at the front and the current one at the back, which is where
        // GetCurLevelData, PassLevel and QuitLevel look.
        record.newestLevels.erase(record.newestLevels.begin());
    }
    // The deal goes in with isPass false, so it counts as lost until PassLevel marks it.
    record.newestLevels.push_back(deal);
    SetIsNeedSave(true);
}

const BetModeLevelData* BetProgressCtrl::GetCurLevelData() const {
    if (record.newestLevels.empty()) {
        Debugger::LogDError("error in BetModeProgressCtrl GetCurLevelData");
        return nullptr;
    }
    // The pointer refers into the vector, so it must not be kept across StartLevel, which may move
    // or erase elements.
    return &record.newestLevels.back();
}

void BetProgressCtrl::PassLevel(const LevelSummaryBaseData& summaryData) {
    // Calling back() on an empty list is undefined, so a result without a started deal is logged
    // and ignored.
    if (GetCurLevelData() == nullptr) {
        return;
    }
    record.newestLevels.back().isPass = true;
    record.newestLevels.back().levelDurationTime = summaryData.timeInSecond;
    // Stays set, in the saved record too, until OnEnterBetMap clears it.
    record.isLevelFinishedJustNow = true;
    ++record.finishedLevelCount;
    SetIsNeedSave(true);
}

void BetProgressCtrl::QuitLevel(const LevelSummaryBaseData& summaryData) {
    if (GetCurLevelData() == nullptr) {
        return;
    }
    // A quit deal adds nothing to finishedLevelCount, but it raises the next difficulty as a loss.
    record.newestLevels.back().isPass = false;
    record.newestLevels.back().levelDurationTime = summaryData.timeInSecond;
    SetIsNeedSave(true);
}

int BetProgressCtrl::GetHardLevelForNewDeal() const {
    if (record.newestLevels.empty()) {
        return initHardLevel;
    }
    const auto lost = std::count_if(record.newestLevels.begin(), record.newestLevels.end(),
                                    [](const BetModeLevelData& deal) { return !deal.isPass; });
    // Each deal not passed adds one step above 2, capped at 6: no losses give 2, three give 5, and
    // four or more give 6.
    return std::min(2 + static_cast<int>(lost), 6);
}

// True when the last two deals are not passed and at least three are on record. A deal just
// started counts as not passed.
bool BetProgressCtrl::CheckTooHardForPlayer() const {
    const auto& deals = record.newestLevels;
    return deals.size() >= 3 && !deals[deals.size() - 1].isPass && !deals[deals.size() - 2].isPass;
}

int BetProgressCtrl::CalculateRvRewardInLevelComplete() const {
    if (rvGoldRewardGoldValues.empty()) {
        return 0;
    }
    const int index = ToolMath::GetRandomIndexByWeights(rvGoldRewardPercentages);
    // Covers an index that does not fit the table by paying the first value.
    if (index < 0 || index >= static_cast<int>(rvGoldRewardGoldValues.size())) {
        Debugger::LogDError("error in CalculateRvRewardInLevelComplete");
        return rvGoldRewardGoldValues.front();
    }
    return rvGoldRewardGoldValues[index];
}

// The first entry for the position wins, and its items are returned as a copy. No value means the
// level has no reward, which differs from a reward with an empty item list.
std::optional<std::vector<CommonRewardItemData>> BetProgressCtrl::QueryMapReward(int levelId) const {
    for (const BetMapRewardConfigData& reward : rewardConfigDatas) {
        if (reward.levelPos == levelId) {
            return reward.items;
        }
    }
    return std::nullopt;
}

void BetProgressCtrl::ClaimMapReward(int levelId) {
    const std::optional<std::vector<CommonRewardItemData>> items = QueryMapReward(levelId);
    if (!items) {
        return;
    }
    if (PlayerPropertyCtrl* store = gameCtrl != nullptr ? gameCtrl->PlayerProperty() : nullptr) {
        for (const CommonRewardItemData& item : *items) {
            store->AddItem(item.ID, item.Count, ItemGotSourceType::bet_chest, true);
        }
    }
    // Recording the level is what stops CheckHasUnclaimedReward from reporting it again.
    record.gotRewardLevels.push_back(levelId);
    SetIsNeedSave(true);
}

bool BetProgressCtrl::CheckHasUnclaimedReward() const {
    if (CheckEventState() != BetEventState::InProgress) {
        return false;
    }
    // Levels count from 1 up to the finished count. With rewards at 3 and 6 and level 3 claimed,
    // five finished levels give false and six give true.
    for (int level = 1; level <= record.finishedLevelCount; ++level) {
        if (QueryMapReward(level) && std::find(record.gotRewardLevels.begin(), record.gotRewardLevels.end(), level) ==
                                         record.gotRewardLevels.end()) {
            return true;
        }
    }
    return false;
}

// Overwrites the count alone; the deals and the claimed levels stay, so only the range that
// CheckHasUnclaimedReward scans changes.
void BetProgressCtrl::BD_SetFinishedLevelCount(int finishedLevelCount) {
    record.finishedLevelCount = finishedLevelCount;
    SetIsNeedSave(true);
}

} // namespace Velmora
