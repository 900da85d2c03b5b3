/*
 * Decides at each level start whether a video offer is made, and keeps the two counters that hold
 * it back. OnLevelStart tests the counters and sets rewardType; OnShowRvItem, OnClickShowRv and
 * OnLevelPass then move them, so these calls must follow the real course of the level. rewardType
 * holds until the next level start or reset and selects the reported position, the reward item and
 * the list of multipliers. The counters live in memory only.
 */
#include "services/logic/MultiTimesRvInLevelController.h"

#include "aquarium/logic/AquariumController.h"
#include "data/app/AppServiceController.h"
#include "data/config/FeatureConfigMgr.h"
#include "economy/logic/ItemHelper.h"
#include "engine/core/Random.h"
#include "play/GameCtrl.h"
#include "services/logic/GameLogController.h"
#include "services/logic/PlatformManager.h"
#include "tools/logic/BackDoorCtrl.h"
#include "utils/Debugger.h"

namespace Velmora {

void MultiTimesRvInLevelController::Init(GameCtrl* gameController) {
    ReadConfig();
    RecordSaveCtrl::Init(gameController);
    ResetCounters();
}

// The loaded version is replaced by the running app's and marked for saving.
void MultiTimesRvInLevelController::OnRecordLoaded() {
    record.version = AppServiceController::Version();
    SetIsNeedSave(true);
}

void MultiTimesRvInLevelController::ReadConfig() {
    using Key = FeatureConfigEnum;
    enableLevelInConfig = FeatureConfigMgr::GetValueByKey<int>(Key::MultiTimesRewardRvInLevel_EnableLevel);
    percentageOfCollectMissionInConfig =
        FeatureConfigMgr::GetValueByKey<int>(Key::MultiTimesRewardRvInLevel_CollectMissionPercentage);
    rewardTimesOfCollectMissionInConfig =
        FeatureConfigMgr::GetValueListByKey<int>(Key::MultiTimesRewardRvInLevel_CollectMissionTimes);
    rewardTimesOfDiamondInConfig =
        FeatureConfigMgr::GetValueListByKey<int>(Key::MultiTimesRewardRvInLevel_DiamondTimes);
    levelCDInConfig = FeatureConfigMgr::GetValueByKey<int>(Key::MultiTimesRewardRvInLevel_LevelCD);
    maxMissTimesInConfig = FeatureConfigMgr::GetValueByKey<int>(Key::MultiTimesRewardRvInLevel_MaxMissTimes);
    const std::vector<int> range = FeatureConfigMgr::GetValueListByKey<int>(Key::MultiTimesRewardRvInLevel_PosRange);
    // The list must hold exactly a minimum and a maximum; with any other length both become 0, so
    // the position no longer varies.
    if (range.size() == 2) {
        posRangeMinInConfig = range[0];
        posRangeMaxInConfig = range[1];
    } else {
        Debugger::LogDError("error in CreateEasyConfig");
        posRangeMinInConfig = posRangeMaxInConfig = 0;
    }
}

// A reset also starts the cool-down afresh: with levelCDInConfig at 2, two levels must be passed
// before the next offer.
void MultiTimesRvInLevelController::ResetCounters() {
    missTimes = 0;
    levelInCd = 0;
    posInCloseArea = 0;
    rewardTimes = 1;
    rewardType = MultiTimesRvInLevelRewardType::None;
}

void MultiTimesRvInLevelController::OnFakeReboot() {
    ResetCounters();
}

bool MultiTimesRvInLevelController::DiamondFishEnabled() const {
    const AquariumController* aquarium = gameCtrl != nullptr ? gameCtrl->Aquarium() : nullptr;
    return aquarium != nullptr && aquarium->CheckDiamondFishEnabled();
}

// Lifts only the miss limit and the cool-down; the minimum level count and the diamond condition
// still apply.
bool MultiTimesRvInLevelController::RapidRvInLevel() const {
    const BackDoorCtrl* backDoor = gameCtrl != nullptr ? gameCtrl->BackDoor() : nullptr;
    return backDoor != nullptr && backDoor->IsRapidRvInLevel();
}

void MultiTimesRvInLevelController::OnLevelStart(bool withDiamondReward) {
    // Cleared before the early returns, so a level without an offer never keeps the previous
    // level's reward or multiplier.
    rewardType = MultiTimesRvInLevelRewardType::None;
    rewardTimes = 1;
    hasShowRvItem = false;
    closeWithoutRvInLevel = false;
    if (gameCtrl == nullptr || gameCtrl->AllFinishedLevelCount() < enableLevelInConfig) {
        return;
    }
    std::vector<MultiTimesRvInLevelRewardType> candidates;
    if (DiamondFishEnabled() && withDiamondReward) {
        candidates.push_back(MultiTimesRvInLevelRewardType::Diamond);
    }
    if (candidates.empty()) {
        return;
    }
    const bool rapid = RapidRvInLevel();
    // With maxMissTimesInConfig at 3, three shows without a watch make missTimes 3, and 3 < 3
    // fails: offers stop until the counters are reset.
    if ((missTimes < maxMissTimesInConfig || rapid) && (levelInCd >= levelCDInConfig || rapid)) {
        if (candidates.size() > 1) {
            rewardType = Random::Range(0, 100) < percentageOfCollectMissionInConfig
                             ? MultiTimesRvInLevelRewardType::CollectMission
                             : MultiTimesRvInLevelRewardType::Diamond;
        } else {
            rewardType = candidates.front();
        }
    }
    // The + 1 is there so that the configured maximum can be drawn too. The position is drawn even
    // when the counters refused the offer, so rewardType, not this value, tells whether there is
    // one.
    posInCloseArea = Random::Range(posRangeMinInConfig, posRangeMaxInConfig + 1);
}

void MultiTimesRvInLevelController::OnLevelPass() {
    levelInCd = hasShowRvItem ? 0 : levelInCd + 1;
}

void MultiTimesRvInLevelController::Report(RvAdsAction action) const {
    if (gameCtrl != nullptr) {
        gameCtrl->LogController().OnRvActionInSpecialPos(GetRvInLevelSpecialPos(), action);
    }
}

void MultiTimesRvInLevelController::OnShowRvItem() {
    // Each show counts as a miss in advance; OnClickShowRv takes it back by setting the count to
    // 0.
    ++missTimes;
    levelInCd = 0;
    // Tested before the flag is set below, so the show is reported once per level however often
    // the icon appears.
    if (!hasShowRvItem) {
        Report(RvAdsAction::show);
    }
    hasShowRvItem = true;
}

void MultiTimesRvInLevelController::OnClickShowRVInLevelUI() {
    closeWithoutRvInLevel = false;
    Report(RvAdsAction::open);
}

void MultiTimesRvInLevelController::OnClickShowRv() {
    missTimes = 0;
    Report(RvAdsAction::watch);
}

// Each type other than CollectMission, None included, maps to the diamond position.
RvAdsSpecialPos MultiTimesRvInLevelController::GetRvInLevelSpecialPos() const {
    return rewardType == MultiTimesRvInLevelRewardType::CollectMission
               ? RvAdsSpecialPos::multitimes_rv_inlevel_collectmission
               : RvAdsSpecialPos::multitimes_rv_inlevel_diamond;
}

int MultiTimesRvInLevelController::GetRewardItemId() const {
    if (rewardType == MultiTimesRvInLevelRewardType::Diamond) {
        return ItemConst::Diamond;
    }
    Debugger::LogDError("error in GetRewardCollectMissionId 2");
    return 0;
}

std::vector<int> MultiTimesRvInLevelController::GetCurrentRewardTimesForView() const {
    switch (rewardType) {
    case MultiTimesRvInLevelRewardType::Diamond: return rewardTimesOfDiamondInConfig;
    case MultiTimesRvInLevelRewardType::CollectMission: return rewardTimesOfCollectMissionInConfig;
    default: Debugger::LogDError("error in GetCurrentRewardTimesForView"); return {};
    }
}

bool MultiTimesRvInLevelController::IsRvAdsReady() const {
    return PlatformManager::Instance().IsRewardAdReady();
}

// The middle sector owns both its ends: 80 and 100 give 2, while 45 gives 3 and 135 gives 1.
// Negative angles fall into 4.
int MultiTimesRvInLevelController::SectorOfAngle(float angle) {
    if (angle < 45) {
        return 4;
    }
    if (angle < 80) {
        return 3;
    }
    if (angle <= 100) {
        return 2;
    }
    if (angle <= 135) {
        return 1;
    }
    return 0;
}

} // namespace Velmora
