/*
 * Counts main-level wins without a paid video and decides when a deal should turn Hard, keeping
 * the counters in the saved record. `OnLevelPass` raises the count, `WatchRvSuccess` clears it,
 * and `NeedDifficultCtrl` compares it with the configured limit. Each change marks the record for
 * saving.
 */
#include "services/logic/ForceRvCtrl.h"

#include <nlohmann/json.hpp>

#include "data/config/FeatureConfigMgr.h"
#include "play/GameCtrl.h"
#include "services/logic/AdsCtrl.h"
#include "services/logic/GameLogController.h"

namespace Velmora {

// Without a game or an ad controller this is 0, which stops both the counting and the Hard deals.
int ForceRvCtrl::InterstitialsSeen() const {
    const AdsCtrl* ads = gameCtrl != nullptr ? gameCtrl->LogController().Ads() : nullptr;
    return ads != nullptr ? ads->GetInterAdSuccessCount() : 0;
}

void ForceRvCtrl::OnLevelPass() {
    if (InterstitialsSeen() <= 0 || gameCtrl == nullptr) {
        return;
    }
    // With an enable level of 5, a best finished level of 4 is ignored and 5 is counted.
    const int mainWins = gameCtrl->MainMaxFinishedLevelId();
    if (mainWins < FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::ForceRV_EnableLevel)) {
        return;
    }
    ++record.noRvLevelCount;
    SetIsNeedSave(true);
}

bool ForceRvCtrl::NeedDifficultCtrl() const {
    // A count of 0 is a missing key, not a wish to deal every game Hard after the first interstitial.
    const int times = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::ForceRV_HardLevelTimes);
    return InterstitialsSeen() > 0 && times > 0 && record.noRvLevelCount >= times;
}

void ForceRvCtrl::TriggerDifficultCtrl() {
    ++record.controlDifficultTimes;
    SetIsNeedSave(true);
    if (gameCtrl != nullptr) {
        // Sent after the increment, so the first report carries 1.
        gameCtrl->LogController().Sink().Logrv_control(1, record.controlDifficultTimes);
    }
}

void ForceRvCtrl::WatchRvSuccess() {
    record.noRvLevelCount = 0;
    SetIsNeedSave(true);
}

void ForceRvCtrl::BD_SetNoRvLevel(int count) {
    record.noRvLevelCount = count;
    SetIsNeedSave(true);
}

void ForceRvCtrl::AfterFreeSpin() {
    record.ballFreeSpin = false;
    ++record.freeSpinTimes;
    SetIsNeedSave(true);
    if (gameCtrl != nullptr) {
        gameCtrl->LogController().Sink().Logrv_control(2, record.freeSpinTimes);
    }
}

} // namespace Velmora
