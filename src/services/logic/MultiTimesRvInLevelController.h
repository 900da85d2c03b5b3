#pragma once

#include <string>
#include <vector>

#include "data/save/BaseSaveCtrl.h"
#include "engine/core/Enum.h"
#include "engine/core/Fields.h"
#include "services/logic/AdTypes.h"

namespace Velmora {

VELMORA_ENUM(MultiTimesRvInLevelRewardType, None = 0, CollectMission = 1, Diamond = 2, PuzzleFragment = 3);

/// The saved record "MultiRewardRvInLevel": only the version that last read it.
struct MultiTimesRvInLevelSaveData {
    int version = 0;
    VELMORA_FIELDS(version)
};

/// The in-level offer of a video that multiplies the deal's reward. At each deal start it decides whether the deal
/// carries the offer, what it rewards and after how many taps on the stock its icon shows; it counts shown and
/// ignored offers and reports the offer's steps. Diamonds are its only reward and need the aquarium's diamond fish,
/// so while that feature is off no offer is made and the multiplier stays 1. The logic root makes it with its usual
/// `Create`; the counters start again with every process and soft restart.
class MultiTimesRvInLevelController : public RecordSaveCtrl<MultiTimesRvInLevelSaveData> {
public:
    static constexpr const char* kRecordKey = "MultiRewardRvInLevel";

    std::string SaveContentKey() const override { return kRecordKey; }
    void Init(GameCtrl* gameController) override;
    void OnFakeReboot();

    /// A deal starts; `withDiamondReward` when it pays diamonds.
    void OnLevelStart(bool withDiamondReward);
    void OnLevelPass();
    void OnLevelQuit() {}
    void OnShowRvItem();
    void OnClickShowRVInLevelUI();
    void OnClickShowRv();

    RvAdsSpecialPos GetRvInLevelSpecialPos() const;
    int GetRewardItemId() const;
    std::vector<int> GetCurrentRewardTimesForView() const;
    bool IsRvAdsReady() const;

    int MissTimes() const { return missTimes; }
    int LevelInCd() const { return levelInCd; }
    int PosInCloseArea() const { return posInCloseArea; }
    int RewardTimes() const { return rewardTimes; }
    void SetRewardTimes(int value) { rewardTimes = value; }
    bool CloseWithoutRvInLevel() const { return closeWithoutRvInLevel; }
    void SetCloseWithoutRvInLevel(bool value) { closeWithoutRvInLevel = value; }
    MultiTimesRvInLevelRewardType RewardType() const { return rewardType; }

    /// The arrow's sector at an angle in degrees: 4 below 45, then 3, 2 (80 to 100), 1, and 0 above 135.
    static int SectorOfAngle(float angle);

protected:
    void OnRecordLoaded() override;

private:
    void ReadConfig();
    void ResetCounters();
    bool DiamondFishEnabled() const;
    /// The back door's switch that makes an offer whatever the miss count and the cool-down.
    bool RapidRvInLevel() const;
    void Report(RvAdsAction action) const;

    int enableLevelInConfig = 0;
    int percentageOfCollectMissionInConfig = 0;
    std::vector<int> rewardTimesOfCollectMissionInConfig;
    std::vector<int> rewardTimesOfDiamondInConfig;
    int levelCDInConfig = 0;
    int posRangeMinInConfig = 0;
    int posRangeMaxInConfig = 0;
    int maxMissTimesInConfig = 0;

    int missTimes = 0;
    int levelInCd = 0;
    int posInCloseArea = 0;
    bool hasShowRvItem = false;
    int rewardTimes = 1;
    bool closeWithoutRvInLevel = false;
    MultiTimesRvInLevelRewardType rewardType = MultiTimesRvInLevelRewardType::None;
};

} // namespace Velmora
