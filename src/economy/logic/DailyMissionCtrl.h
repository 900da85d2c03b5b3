#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/config/ConfigRecords.h"
#include "data/save/BaseSaveCtrl.h"
#include "engine/core/Fields.h"

namespace Velmora {

class PlayerPropertyCtrl;

/// The mission ids, items of class 23.
namespace DailyMissionConst {
inline constexpr int MISSION_ID_INIT = 23000;
inline constexpr int MISSION_ID_DAILY_CHALLENGE = 23001;
inline constexpr int MISSION_ID_MAIN_LEVEL = 23002;
inline constexpr int MISSION_ID_COLLECT_STAR = 23003;
} // namespace DailyMissionConst

/// A mission of the day: its id, the progress credited and the target.
struct MissionEntry {
    int x = 0;
    int y = 0;
    int z = 0;
    VELMORA_FIELDS(x, y, z)
    bool operator==(const MissionEntry&) const = default;
};

/// A progress box: the points it needs and the gold it pays.
struct MissionBox {
    int x = 0;
    int y = 0;
    bool operator==(const MissionBox&) const = default;
};

/// The saved record "DailyMission". `cacheList` holds progress not yet credited by mission id, and under -1 the
/// points waiting to be credited.
struct DailyMissionRecordData {
    std::vector<MissionEntry> missions;
    int currentPointsNum = 0;
    std::string yearDay;
    std::vector<int> claimedMissionIds;
    std::vector<int> claimedBoxIndex;
    std::map<int, int> cacheList;
    VELMORA_FIELDS(missions, currentPointsNum, yearDay, claimedMissionIds, claimedBoxIndex, cacheList)

    /// Starts the record over with these missions, points and day, and empty claims and cache.
    void SetDdata(std::vector<MissionEntry> list, int points, std::string day) {
        *this = {std::move(list), points, std::move(day), {}, {}, {}};
    }
    /// The same missions, points, day and claimed missions; no claimed boxes and no cache.
    DailyMissionRecordData Clone() const { return {missions, currentPointsNum, yearDay, claimedMissionIds, {}, {}}; }
};

/// The day's missions: a few distinct ones drawn each local day from the mission table, fed by level wins. A
/// claimed mission pays points into a row of boxes that pay gold. Progress waits in a cache until a window credits
/// it. The logic root creates it after the player settings and reports every win with `AddMissionProgress`.
class DailyMissionCtrl : public RecordSaveCtrl<DailyMissionRecordData> {
public:
    static constexpr int POINT_CACHE_KEY = -1;

    DailyMissionCtrl();
    ~DailyMissionCtrl() override;
    DailyMissionCtrl(const DailyMissionCtrl&) = delete;
    DailyMissionCtrl& operator=(const DailyMissionCtrl&) = delete;

    /// Also listens for focus and pause, so that a return to the app after midnight starts the new day.
    void Init(GameCtrl* gameController) override;

    std::string SaveContentKey() const override;
    /// Pays box gold into the logic root's property store unless another is set.
    void SetPropertyStore(PlayerPropertyCtrl* store) { propertyStore = store; }

    /// "2021-1-5": the local date without leading zeros.
    static std::string TodayKey();

    void AddMissionProgress(int missionId, int count);
    void OnDayOver();
    /// Starts a new day when the local date moved on; run on every return to the app.
    void CheckDay();

    const std::vector<MissionEntry>& GetDailyMissions() const { return record.missions; }
    const std::vector<MissionBox>& GetProgressConfig() const { return progressTargetList; }
    int GetDailyMissionPoint() const { return record.currentPointsNum; }
    const std::vector<int>& GetDailyMissionClaimedBoxIndex() const { return record.claimedBoxIndex; }
    int GetDailyRewardCache(int missionId) const;
    int GetMissionReward(int missionId) const;
    std::string GetMissionDes(int missionId) const;
    bool IsDailyMissionClaimed(int missionId) const;
    int GetFinishButNoClaimMissionID() const;
    std::vector<int> GetClaimableMissions() const;
    bool AnyMissionNoFinish() const;
    /// The first box whose threshold the points reach and that is not claimed yet; -1 when there is none.
    int ReachProgressTarget() const;
    bool AnyBoxClaimable() const { return ReachProgressTarget() >= 0; }

    void ClaimMissinPoint(int missionId);
    void ClaimProgressReward(int boxIndex);
    void CleanMissionCache(int missionId);
    void CleanTotalProgressCache(int count);
    void AddTotalProgressCache(int count);
    void AddDailyMissionPoint(int count);

    void OnEnterGame(int /*gameMode*/) { allowShowRedPoint = true; }
    void OnShowDailyMissionUI() { allowShowRedPoint = true; }
    bool AllowShowRedPoint() const { return allowShowRedPoint; }

protected:
    void OnRecordLoaded() override;

private:
    bool IsFinished(const MissionEntry& mission) const;
    void OnAppFocus(bool hasFocus);
    void OnAppPause(bool isPause);
    void DrawMissions();

    std::map<int, DailyMissionConfig> idDataConfigMap;
    std::vector<int> configOrder;
    std::vector<MissionBox> progressTargetList;
    int maxMissionNum = 0;
    bool allowShowRedPoint = true;
    PlayerPropertyCtrl* propertyStore = nullptr;
    bool listening = false;
};

} // namespace Velmora
