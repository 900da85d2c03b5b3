#pragma once

#include <cstdint>

#include "data/save/BaseSaveCtrl.h"
#include "engine/core/Fields.h"

namespace Velmora {

/// The saved marks of the one-time prompts.
struct InitSaveData {
    std::int32_t Version = 1;
    bool HasShowRate = false;
    bool HasShowRVTipInPlay = false;
    bool HasShowNotication = false;
    VELMORA_FIELDS(Version, HasShowRate, HasShowRVTipInPlay, HasShowNotication)
};

/// A few level thresholds read from the feature configuration at start-up, and the marks that a one-time prompt
/// was shown, saved as "InitDataModleSave" (kept off the server).
class InitDataCtrl : public RecordSaveCtrl<InitSaveData> {
public:
    static constexpr std::int32_t CURRENT_VERSION = 1;

    void Init(GameCtrl* gameController) override;
    std::string SaveContentKey() const override;

    void MarkShowRate();
    void MardShowNotification();
    void MardShowPlayRVTip();
    /// Clears the marks without marking the module dirty: they go out with its next save.
    void BD_ClearAllMark();

    bool HasShowRate() const { return record.HasShowRate; }
    bool HasShowRVTipInPlay() const { return record.HasShowRVTipInPlay; }
    bool HasShowNotication() const { return record.HasShowNotication; }

    std::int32_t ThemeLevel = 1;
    std::int32_t RateLevel = 0;
    std::int32_t ShopRVLevel = 0;
    std::int32_t LevelCompleteShowNoAdsLevelBegin = 0;
    std::int32_t LevelCompleteShowRVRewardLevel = 99999;
    std::int32_t PlayRVRewardLevel = 0;

protected:
    std::optional<std::string> SaveProfile() override;
};

} // namespace Velmora
