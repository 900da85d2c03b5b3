#pragma once

#include <string>
#include <vector>

#include "data/config/ConfigRecords.h"
#include "data/save/BaseSaveCtrl.h"
#include "engine/core/Fields.h"

namespace Velmora {

/// The saved record "Wheel": the rung on each wedge and today's counts.
struct DailyWheelArchiveData {
    std::vector<int> rewards;
    int feelSpinCount = 0;
    int rvSpineCount = 0;
    int spinCount = 0;
    int nextChangeIndex = 0;
    int curDayRewardCount = 0;
    VELMORA_FIELDS(rewards, feelSpinCount, rvSpineCount, spinCount, nextChangeIndex, curDayRewardCount)
};

/// What the wheel window shows at one opening. The window fills the two ad flags.
struct DailyWheelDialogUIData {
    int feelSpinCount = 0;
    int rvSpineCount = 0;
    /// Reward_ID 0 marks a wedge without a row.
    std::vector<LuckyWheelConfig> rewards;
    bool isFirst = false;
    int nextChangeIndex = 0;
    bool isCanChange = false;
    bool isUnlocked = false;
    bool isRvReady = false;
    bool isIvReady = false;
    std::vector<int> wheelWeights;
};

/// The wheel's tuning from its feature keys and table.
struct WheelTuning {
    /// Read with the rest of the tuning; no rule of the wheel pays it.
    int firstReward = 0;
    int maxFeelSpinCount = 0;
    int maxRVSpinCount = 0;
    int unlockLevel = 0;
    std::vector<int> wheelWeights;
    std::vector<LuckyWheelConfig> rows;
};

/// The daily wheel: a few free spins a day, then a few paid by a video. A spin picks a wedge by weight; after each
/// free spin the weakest wedge rises one rung, shown at the next opening. The first spin of a life lands on the last
/// wedge, and a new local day puts the base ladder back. The wheel windows call it through the logic root.
class TurnTableCtrl : public RecordSaveCtrl<DailyWheelArchiveData> {
public:
    void Init(GameCtrl* gameController) override;
    /// With the given tuning in place of the tables.
    void InitWithConfig(GameCtrl* gameController, WheelTuning tuning);
    std::string SaveContentKey() const override;

    /// Daily reset: base ladder, today's counts 0.
    void RefreshArchiveTime();
    void EnterNewDay() { RefreshArchiveTime(); }
    /// Null when no row has that id.
    const LuckyWheelConfig* GetWheelConfigs(int rewardID) const;
    DailyWheelDialogUIData GetDailyWheelDialogUIData() const;
    /// The wedge a spin lands on; -1, logged, when the weights do not cover the wedges.
    int PickWedge(const DailyWheelDialogUIData& uiData) const;
    /// The opening's promotion of the weakest wedge, when one applies; true when the snapshot changed.
    bool PromoteWedge(DailyWheelDialogUIData& uiData) const;
    void FreeSpin(const DailyWheelDialogUIData& uiData);
    void VRSpin();
    int AddRewardCount() { return ++record.curDayRewardCount; }
    /// Pays a wedge's reward, as temporary until its flight lands, and counts it for today.
    void GrantReward(const LuckyWheelConfig& reward, bool fromVideo);

protected:
    bool LoadProfile(std::string_view recordContent) override;

private:
    void GetConfigData(WheelTuning tuning);
    bool WeightsFit() const;
    /// The first rung on each wedge: the ids from 1 that have a row.
    std::vector<int> BaseLadder() const;
    /// Restarts the day's ladder when the record's does not fit the wheel's rows.
    void FitRecordToTables();

    WheelTuning tuning;
};

} // namespace Velmora
