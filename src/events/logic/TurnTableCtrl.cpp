/*
 * Keeps the daily wheel's saved record in step with its tuning tables and carries out its spins.
 * The dialog works on a snapshot of the record: picking and promoting a wedge leave the record
 * alone, and a free spin writes the snapshot's wedges back. Video spins change counters only, and
 * rewards are granted in a separate call. The record can be checked only once the tables are in
 * place, so that check runs both when tables arrive and when a record is loaded later.
 */
#include "events/logic/TurnTableCtrl.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/config/CommonConst.h"
#include "data/config/ConfigManager.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/save/SaveModleName.h"
#include "data/save/SaveRecord.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "framework/Components.h"
#include "play/GameCtrl.h"
#include "services/logic/GameLogController.h"
#include "utils/Debugger.h"
#include "utils/ToolMath.h"

namespace Velmora {

std::string TurnTableCtrl::SaveContentKey() const {
    return std::string(SaveModleName::WHEEL);
}

void TurnTableCtrl::Init(GameCtrl* gameController) {
    WheelTuning wheel;
    wheel.firstReward = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::DailyWheeFirstReward);
    wheel.maxFeelSpinCount = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::DailyWheelMaxSpin);
    wheel.maxRVSpinCount = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::DailyWheelMaxRVSpin);
    wheel.unlockLevel = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::DailyWheelUnlockLevel);
    wheel.wheelWeights = FeatureConfigMgr::GetValueListByKey<int>(FeatureConfigEnum::MainLevel_LuckyWheelWeights);
    wheel.rows = ConfigManager::GetWheelData();
    // The base class is set up before the tables are applied, because applying them checks and may
    // rewrite the record.
    RecordSaveCtrl::Init(gameController);
    GetConfigData(std::move(wheel));
}

void TurnTableCtrl::InitWithConfig(GameCtrl* gameController, WheelTuning wheel) {
    RecordSaveCtrl::Init(gameController);
    GetConfigData(std::move(wheel));
}

void TurnTableCtrl::GetConfigData(WheelTuning wheel) {
    tuning = std::move(wheel);
    std::ranges::sort(tuning.rows, {}, &LuckyWheelConfig::Reward_ID);
    if (!WeightsFit()) {
        Debugger::LogDError(
            fmt::format("MainLevel_LuckyWheelWeights holds {} weights for {} wedges; the wheel stays shut",
                        tuning.wheelWeights.size(), tuning.rows.size()));
    }
    FitRecordToTables();
}

void TurnTableCtrl::FitRecordToTables() {
    // A saved wedge without a row, a ladder of another length or a promotion index off the wheel comes from other
    // tables (or from a copy that holds no ladder at all): restart the day, or no spin could pick a wedge.
    const bool wedgesFit = record.rewards.size() == BaseLadder().size() &&
                           std::ranges::all_of(record.rewards, [this](int id) { return GetWheelConfigs(id); });
    // A bad index is repaired alone and keeps the day's counts, while a ladder that does not fit
    // resets them below.
    if (record.nextChangeIndex < 0 || record.nextChangeIndex >= static_cast<int>(tuning.rows.size())) {
        record.nextChangeIndex = 0;
        SetIsNeedSave(true);
    }
    if (!wedgesFit) {
        RefreshArchiveTime();
    }
}

bool TurnTableCtrl::WeightsFit() const {
    // Surplus weights are accepted and the extra ones go unused; too few, or no rows at all, keep
    // the wheel locked.
    return !tuning.rows.empty() && tuning.wheelWeights.size() >= tuning.rows.size();
}

bool TurnTableCtrl::LoadProfile(std::string_view recordContent) {
    // Any outcome other than a full read drops the whole record for defaults, and the load still
    // reports success.
    if (SaveRecord::Restore(SaveContentKey(), recordContent, record) != SaveRecord::Outcome::Read) {
        record = DailyWheelArchiveData{};
        SetIsNeedSave(true);
    }
    // A record restored after start-up, as a server copy adopted at login is, meets the tables here; the first one
    // meets them once they are read.
    if (!tuning.rows.empty()) {
        FitRecordToTables();
    }
    return true;
}

// Tries ids from 1 up to the number of rows and skips gaps, so the ladder can be shorter than the
// table: rows with ids 1, 2 and 5 give the ladder 1, 2. Saved ladders are therefore compared with
// this one, not with the row count.
std::vector<int> TurnTableCtrl::BaseLadder() const {
    std::vector<int> ladder;
    for (int id = 1; id <= static_cast<int>(tuning.rows.size()); ++id) {
        if (GetWheelConfigs(id)) {
            ladder.push_back(id);
        }
    }
    return ladder;
}

// Starts the day over. The total spinCount is kept, so the special first spin does not come back,
// and nextChangeIndex also stays. The message goes out after the counts are cleared, so listeners
// that read them see the new day.
void TurnTableCtrl::RefreshArchiveTime() {
    record.rewards = BaseLadder();
    record.feelSpinCount = 0;
    record.rvSpineCount = 0;
    record.curDayRewardCount = 0;
    SetIsNeedSave(true);
    if (EventComponent* bus = GameMain::Event()) {
        bus->Broadcast(std::string(MessageEventName::UI_WHEEL_FLUSH_RETAIN_TIMES));
    }
}

// The pointer leads into the tuning rows and dangles once new tables replace them. Null means no
// row has this id.
const LuckyWheelConfig* TurnTableCtrl::GetWheelConfigs(int rewardID) const {
    const auto found = std::ranges::find(tuning.rows, rewardID, &LuckyWheelConfig::Reward_ID);
    return found != tuning.rows.end() ? &*found : nullptr;
}

DailyWheelDialogUIData TurnTableCtrl::GetDailyWheelDialogUIData() const {
    DailyWheelDialogUIData data;
    data.feelSpinCount = tuning.maxFeelSpinCount - record.feelSpinCount;
    data.rvSpineCount = tuning.maxRVSpinCount - record.rvSpineCount;
    for (const int id : record.rewards) {
        const LuckyWheelConfig* row = GetWheelConfigs(id);
        // An id without a row still takes a slot, so positions keep matching the saved ladder and
        // the weights.
        data.rewards.push_back(row ? *row : LuckyWheelConfig{});
    }
    data.isFirst = record.spinCount == 0;
    data.nextChangeIndex = record.nextChangeIndex;
    // Promotion opens after the day's first free spin and closes when none is left. With three
    // free spins a day it holds while 2 or 1 remain; with a maximum of one it never does.
    data.isCanChange = data.feelSpinCount > 0 && data.feelSpinCount < tuning.maxFeelSpinCount;
    data.isUnlocked = WeightsFit() && gameCtrl && gameCtrl->AllFinishedLevelCount() >= tuning.unlockLevel;
    data.wheelWeights = tuning.wheelWeights;
    return data;
}

int TurnTableCtrl::PickWedge(const DailyWheelDialogUIData& uiData) const {
    if (uiData.rewards.empty() || uiData.wheelWeights.size() < uiData.rewards.size()) {
        Debugger::LogDError("the wheel's weights do not cover its wedges");
        return -1;
    }
    // The first spin on the record lands on the last wedge without consulting the weights.
    if (uiData.isFirst) {
        return static_cast<int>(uiData.rewards.size()) - 1;
    }
    int total = 0;
    for (size_t k = 0; k < uiData.rewards.size(); ++k) {
        // Empty wedges are left out both here and in the walk below, which must agree. With
        // weights 50, 30 and 20 and the middle wedge empty, the total is 70: rolls 0 to 49 pick
        // wedge 0, and 50 to 69 pick wedge 2.
        if (uiData.rewards[k].Reward_ID != 0) {
            total += uiData.wheelWeights[k];
        }
    }
    if (total <= 0) {
        return 0;
    }
    const int roll = ToolMath::GetRandom(0, total);
    int sum = 0;
    for (size_t k = 0; k < uiData.rewards.size(); ++k) {
        if (uiData.rewards[k].Reward_ID != 0) {
            sum += uiData.wheelWeights[k];
            if (sum > roll) {
                return static_cast<int>(k);
            }
        }
    }
    return 0;
}

// Raises one wedge of the caller's snapshot to the next reward id, so 1, 2, 3 with index 0 becomes
// 2, 2, 3. With no next row the wedge becomes an empty one, and the result is still true. Nothing
// is saved until FreeSpin receives the same snapshot.
bool TurnTableCtrl::PromoteWedge(DailyWheelDialogUIData& uiData) const {
    if (!uiData.isCanChange || uiData.nextChangeIndex < 0 ||
        uiData.nextChangeIndex >= static_cast<int>(uiData.rewards.size())) {
        return false;
    }
    LuckyWheelConfig& wedge = uiData.rewards[uiData.nextChangeIndex];
    const LuckyWheelConfig* next = GetWheelConfigs(wedge.Reward_ID + 1);
    wedge = next ? *next : LuckyWheelConfig{};
    return true;
}

void TurnTableCtrl::FreeSpin(const DailyWheelDialogUIData& uiData) {
    ++record.spinCount;
    ++record.feelSpinCount;
    for (size_t k = 0; k < record.rewards.size() && k < uiData.rewards.size(); ++k) {
        record.rewards[k] = uiData.rewards[k].Reward_ID;
    }
    int weakest = 1000;
    for (size_t k = 0; k < record.rewards.size(); ++k) {
        // Chooses the wedge to promote next: the lowest id, and the last of equals because of the
        // <=. A ladder of 2, 2, 3 gives index 1, and 2, 3, 3 gives index 0. Ids of 1000 and above
        // are passed over; if no wedge qualifies, the old index stays.
        if (record.rewards[k] < 1000 && record.rewards[k] <= weakest) {
            weakest = record.rewards[k];
            record.nextChangeIndex = static_cast<int>(k);
        }
    }
    SetIsNeedSave(true);
}

void TurnTableCtrl::VRSpin() {
    ++record.rvSpineCount;
    // Shares the total with free spins, so this kind of spin also uses up the special first one.
    ++record.spinCount;
    SetIsNeedSave(true);
}

void TurnTableCtrl::GrantReward(const LuckyWheelConfig& reward, bool fromVideo) {
    // The reward is counted and marked for saving before the controller check, so the count moves
    // even when nothing can be paid out. A row whose item id is 0 or less is counted and logged
    // but adds no item.
    const int count = AddRewardCount();
    SetIsNeedSave(true);
    if (!gameCtrl) {
        return;
    }
    gameCtrl->LogController().DailyWheelCollectReward(count);
    if (gameCtrl->PlayerProperty() && reward.Reward_ItemID > 0) {
        gameCtrl->PlayerProperty()->AddItem(
            reward.Reward_ItemID, reward.Reward_ItemNum,
            fromVideo ? ItemGotSourceType::wheel_reward_video : ItemGotSourceType::wheel, true);
    }
}

} // namespace Velmora
