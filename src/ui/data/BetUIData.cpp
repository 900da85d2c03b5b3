/*
 * Takes a snapshot of the bet progress for the map; later changes in the controller do not reach
 * the returned record.
 */
#include "ui/data/BetUIData.h"

#include "play/GameCtrl.h"

namespace Velmora {

BetMapUIData GetBetMapUIData(GameCtrl& gameCtrl) {
    BetMapUIData data;
    const BetProgressCtrl* bet = gameCtrl.BetProgress();
    // Without a controller the defaults stand: multiplier 1, no finished levels, empty reward
    // lists.
    if (!bet) {
        return data;
    }
    const BetModeSaveData& save = bet->SaveData();
    data.betTimes = bet->GetBetTimes();
    data.finishedLevelCount = save.finishedLevelCount;
    data.isFinishJustNow = save.isLevelFinishedJustNow;
    data.isCurTheFirstLevelInAllCycle = save.newestLevels.empty();
    data.mapRewardDatas = bet->RewardConfigDatas();
    data.GotRewardLevelIds = bet->GetClaimedRewardLevelIds();
    return data;
}

} // namespace Velmora
