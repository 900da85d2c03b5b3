#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/config/ConfigRecords.h"
#include "data/save/BaseSaveCtrl.h"
#include "economy/logic/ItemHelper.h"
#include "engine/core/DateTime.h"
#include "engine/core/Fields.h"

namespace Velmora {

/// The saved record "CollectMission": stars not yet shown, stars in the current box, the current box, and per box
/// the item positions already won and today's position.
struct StarBoxRecordData {
    int cacheStarNum = 0;
    int curStarNum = 0;
    int curId = 0;
    std::map<int, std::vector<int>> rewardIndex;
    std::map<int, int> curRewardIndex;
    VELMORA_FIELDS(cacheStarNum, curStarNum, curId, rewardIndex, curRewardIndex)
};

/// The record of a segmented collect mission. The game keeps no such mission, so nothing creates or stores one.
struct CollectMissionRecordData {
    int version = 0;
    int missionId = 0;
    int segmentIndex = 0;
    int finishedSegmentCountInCurMission = 0;
    bool hasFinishedAllSegment = false;
    int startTime = 0;
    int endTime = 0;
    int unClaimedCount = 0;
    int unClaimedCountCache = 0;
    int finishedMissionCount = 0;
    int finishedSegmentCount = 0;
    VELMORA_FIELDS(version, missionId, segmentIndex, finishedSegmentCountInCurMission, hasFinishedAllSegment, startTime,
                   endTime, unClaimedCount, unClaimedCountCache, finishedMissionCount, finishedSegmentCount)

    /// A copy for the views: version 0, and the progress within the current mission left at its defaults.
    CollectMissionRecordData Clone() const {
        CollectMissionRecordData copy = *this;
        copy.version = 0;
        copy.finishedSegmentCountInCurMission = 0;
        copy.hasFinishedAllSegment = false;
        return copy;
    }
    bool CheckDataForView() const { return version == 0; }
};

/// A collect-mission table row with its segment rewards read out, one reward list per segment.
struct CollectMissionConfigEasy {
    CollectMissionConfig config;
    std::vector<std::vector<CommonRewardItemData>> segmentRewardList;
};

/// One box of the chain. A box with other rewards offers one item of its list a day; the last entry stands for
/// extra coins.
struct StarBoxOneBoxUIData {
    int boxId = 0;
    int nextId = 0;
    int needStarNum = 0;
    int minCoins = 0, maxCoins = 0;
    bool isOtherReward = false;
    int otherMinCoins = 0, otherMaxCoins = 0;
    std::vector<int> otherRewardID;
    int index = 0;

    bool IsExtraCoinsToday() const { return isOtherReward && index == static_cast<int>(otherRewardID.size()) - 1; }
    /// Today's item, or 0 for the extra coins or a coins-only box.
    int TodayItemId() const { return isOtherReward && !IsExtraCoinsToday() ? otherRewardID[index] : 0; }
};

struct StarBoxUIData {
    int curBoxId = 1;
    int curStarNum = 0;
    DateTime NextRefreshTime;
};

/// The star box: a daily chain of chests that won levels fill with stars. Each local day the chain starts again at
/// box 1, and a box with items moves its offer on one place a day, never offering an item already won until only
/// the extra coins are left. The win handlers feed it, the home entrance and the after-level queue show it.
class StarBoxCtrl : public BaseSaveCtrl {
public:
    StarBoxCtrl();
    ~StarBoxCtrl() override;

    std::string SaveContentKey() const override;
    std::optional<std::string> Load(std::string_view recordContent) override;
    void Init(GameCtrl* gameController) override;
    void CreateEasyConfig(const std::vector<StarBoxConfig>& rows);

    bool CheckEnabled() const;
    int GetEnableLevel() const { return enableLevel; }
    void AddProgress(int stars);
    void RefreshCache();
    void CleanCollectMissionCacheOnInit() { RefreshCache(); }
    bool IsCanReward() const;
    void RefreshNextBox();
    void EnterNewDay();
    bool TryRefresh();
    void InitNewRecordData();
    void RefreshUIData();
    static DateTime GetNextRefreshTime();
    void OnLevelStart() {}
    /// The box's claim goes through its reward window; these two have no caller.
    bool CanClaimCurrentReward(bool /*includeCache*/, bool /*forView*/) const { return false; }
    void ClaimCurrentRewards() {}

    /// The box the views show: the current one, or box 1 when the saved id has no row.
    const StarBoxOneBoxUIData* CurrentBox() const;
    const StarBoxOneBoxUIData* GetBox(int boxId) const;
    const StarBoxUIData& UIData() const { return uIData; }
    const StarBoxRecordData& Record() const { return saveData; }

protected:
    std::optional<std::string> SaveProfile() override;
    bool LoadProfile(std::string_view recordContent) override;

private:
    void InitRecordData();
    void ApplySavedIndexes();

    std::map<int, StarBoxOneBoxUIData> oneBoxData;
    std::vector<int> boxOrder;
    StarBoxRecordData saveData;
    StarBoxUIData uIData;
    int enableLevel = 0;
    bool isNewDay = false;
};

} // namespace Velmora
