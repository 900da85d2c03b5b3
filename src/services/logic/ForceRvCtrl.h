#pragma once

#include <string>

#include "data/save/BaseSaveCtrl.h"
#include "engine/core/Fields.h"

namespace Velmora {

/// The saved record "ForceRv".
struct ForceRvSaveData {
    int noRvLevelCount = 0;
    int controlDifficultTimes = 0;
    int freeSpinTimes = 0;
    bool ballFreeSpin = false;
    VELMORA_FIELDS(noRvLevelCount, controlDifficultTimes, freeSpinTimes, ballFreeSpin)
};

/// Steers players who watch interstitials but no rewarded videos. Once an interstitial has been seen, each main-level
/// win since the last paid video is counted from `ForceRV_EnableLevel` on; from `ForceRV_HardLevelTimes` wins every
/// main deal is dealt Hard, silently, until a video pays. The logic root makes it in its first wave and keeps it for
/// the run; it reads the interstitials seen from the ad controller once that exists, and counts nothing before. The
/// ad controller reports wins and paid videos; the main deal's preparation asks `NeedDifficultCtrl` and reports with
/// `TriggerDifficultCtrl`.
class ForceRvCtrl : public RecordSaveCtrl<ForceRvSaveData> {
public:
    static constexpr const char* kRecordKey = "ForceRv";

    std::string SaveContentKey() const override { return kRecordKey; }

    /// A main-level deal was won.
    void OnLevelPass();
    int NoRvLevelCount() const { return record.noRvLevelCount; }
    bool NeedDifficultCtrl() const;
    /// This main deal was made Hard: counted and reported as "rv_control" type 1.
    void TriggerDifficultCtrl();
    void WatchRvSuccess();
    void BD_SetNoRvLevel(int count);
    bool CanFreeSpin() const { return record.ballFreeSpin; }
    void AfterFreeSpin();

private:
    int InterstitialsSeen() const;
};

} // namespace Velmora
