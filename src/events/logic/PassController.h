#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/config/ConfigRecords.h"
#include "data/save/BaseSaveCtrl.h"
#include "engine/core/DateTime.h"
#include "engine/core/Fields.h"

namespace Velmora {

/// The saved record "Pass". `refreshTime` is local time in ISO 8601 with its offset; the status lists hold 1 per
/// claimed level.
struct PassArchiveData {
    int version = 0;
    int seasonId = 0;
    int level = 0;
    int exp = 0;
    int tmpExp = 0;
    std::string refreshTime;
    std::vector<int> freeStatusList;
    std::vector<int> rvStatusList;
    VELMORA_FIELDS(version, seasonId, level, exp, tmpExp, refreshTime, freeStatusList, rvStatusList)
};

/// The ocean pass's record: a row of passes climbed with keys, each with free and video claims and a final reward.
/// No controller keeps one; it reads and writes through the usual record codec, and a text without some members
/// reads them as a new record has them: no pass, no animation played and no pass finished (-1 each).
struct MiniGameOceanPassSaveData {
    int version = 0;
    int currentPassIndex = -1;
    std::map<int, bool> freeRewardState;
    std::map<int, bool> rvRewardState;
    bool finalRewardState = false;
    int curRewardIndex = 0;
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    int newPassAnimPlayIndex = -1;
    int finishPassCount = -1;
    int finishLevelCount = 0;
    int keyCount = 0;
    int keyTempCount = 0;
    bool keyUiShown = false;
    bool passEnded = false;

    /// Ends the current pass: claims, times, keys and counters back to nothing. The pass index, the animation
    /// played and the passes finished stay.
    void ClearOceanPass();

    VELMORA_FIELDS(version, currentPassIndex, freeRewardState, rvRewardState, finalRewardState, curRewardIndex,
                   startTime, endTime, newPassAnimPlayIndex, finishPassCount, finishLevelCount, keyCount, keyTempCount,
                   keyUiShown, passEnded)
};

/// The tuning of the pass from its feature keys: the player level that unlocks it, experience per won deal and the
/// season's length in seconds.
struct PassTuning {
    int enableLevel = 0;
    int levelExp = 0;
    int seasonDuration = 0;
};

/// The season pass: a ladder of levels climbed with experience from won deals. A won deal adds pending experience,
/// which the home pass button's arrival commits, at most one level a commit. Each level has a free and a video claim,
/// or one big claim; a season ends with its time, or at the midnight after its last claim, and the seasons of the
/// table follow each other in a cycle.
class PassController : public RecordSaveCtrl<PassArchiveData> {
public:
    void Init(GameCtrl* gameController) override;
    /// With the given rows and tuning in place of the tables, before the saved record is read back.
    void InitWithConfig(GameCtrl* gameController, const std::vector<PassConfig>& rows, PassTuning tuning);
    std::string SaveContentKey() const override;

    int EnableLevel() const { return tuning.enableLevel; }
    int LevelExp() const { return tuning.levelExp; }
    int SeasonDuration() const { return tuning.seasonDuration; }
    int CurLevel() const { return record.level; }
    int CurExp() const { return record.exp; }
    int CurSeason() const { return record.seasonId; }
    int TmpExp() const { return record.tmpExp; }
    /// Min when the record holds none.
    DateTime RefreshTime() const;
    int MaxLevel() const;
    bool IsLocked() const;
    bool HasRedDot() const;

    /// 0 nothing, 1 progress, 2 a level-up is due, 3 this deal unlocked the pass.
    int OnGamePass();
    void ClearTmpExp();
    void RefreshSeasonData(bool force);
    bool ReachMaxLevel() const { return record.level >= MaxLevel(); }
    /// The current season's for 0 or less; null out of range.
    const std::vector<PassConfig>* GetSeasonConfigList(int seasonId) const;
    const PassConfig* GetPassConfig(int level) const;
    int GetLevelNeedExp(int level) const;
    int GetFreeStatus(int level) const;
    int GetRvStatus(int level) const;
    /// Each is false, changing nothing, for a level above the current one or a claim that does not apply.
    bool ClaimFreeReward(int level);
    bool ClaimRvReward(int level);
    bool ClaimBigReward(int level);
    bool CheckAllRewardFinished();
    int GetNextBigRewardLevel(int curLevel) const;

    void BackDoorSetPassLevel(int level);
    void BackDoorSetPassExp(int exp);
    void BackDoorSetPassSeason(int season);

protected:
    bool LoadProfile(std::string_view recordContent) override;

private:
    void BuildSeasons(const std::vector<PassConfig>& rows);
    int PlayerLevel() const;
    void Grant(int itemId, int count, bool fromVideo);
    void FitStatusLists();
    static int Status(const std::vector<int>& list, int level);

    std::vector<std::vector<PassConfig>> seasonConfigList;
    PassTuning tuning;
};

} // namespace Velmora
