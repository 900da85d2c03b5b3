#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/config/ConfigRecords.h"
#include "data/save/BaseSaveCtrl.h"
#include "economy/logic/ItemHelper.h"
#include "engine/core/Fields.h"
#include "events/logic/MiniGameTypes.h"

namespace Velmora {

class MiniGameOneByOneCtrl;

/// One picture's row, read out once: the three reward thresholds, the key areas and the rewards of each step.
struct MiniGamePuzzleEasyConfig {
    MiniGamePuzzleConfig config;
    std::vector<int> costs;
    std::vector<int> keyAreaIds;
    std::vector<CommonRewardItemData> reward1, reward2, rewardFinalFish;
    /// Three costs and at least two key areas: a cycle of this picture can start.
    bool IsPlayable() const { return costs.size() == 3 && keyAreaIds.size() >= 2; }
};

/// The pictures, played in turn from the first to the third; the fourth is announced and never played.
enum class MiniGamePuzzleId : int {
    None = 0,
    FirstPuzzle = 25001,
    SecondPuzzle = 25002,
    ThirdPuzzle = 25003,
    ComingSoonPuzzle = 25004
};

/// The fragments collected in the running level.
struct MiniGamePuzzleInLevelData {
    int baseCount = 0;
};

/// The pacing window: `x` fragment levels among `y` passes.
struct MiniGamePuzzleNInM {
    int x = 0;
    int y = 0;
    VELMORA_FIELDS(x, y)
};

/// The saved record "MiniGamePuzzle".
struct MiniGamePuzzleSaveData {
    int version = 0;
    int miniGameState = 0;
    int currentPuzzleId = 0;
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    bool hasMultiTimesToday = false;
    bool hasActivityEnded = false;
    std::vector<int> fragmentIdOrderList;
    int gotFragmentCount = 0;
    int gotFragmentCountCache = 0;
    int passLevelCount = 0;
    MiniGamePuzzleNInM nInMData;
    int claimedRewardCount = 0;
    int finishedPuzzleCount = 0;
    int endedPuzzleCount = 0;
    bool hasShownEnded = false;
    VELMORA_FIELDS(version, miniGameState, currentPuzzleId, startTime, endTime, hasMultiTimesToday, hasActivityEnded,
                   fragmentIdOrderList, gotFragmentCount, gotFragmentCountCache, passLevelCount, nInMData,
                   claimedRewardCount, finishedPuzzleCount, endedPuzzleCount, hasShownEnded)
};

/// What the home screen's puzzle step needs to decide.
struct MiniGamePuzzleDataInHome {
    bool willStartNewPuzzle = false;
    bool willPlayAddAni = false;
    bool willAutoEnterPuzzleUI = false;
    bool canClaimReward = false;
};

/// The puzzle: won deals collect the 36 fragments of a picture, and three fragment counts pay in turn. A cycle
/// starts from the home screen when the rotation gives the puzzle its turn, ends at a local 04:00 plus the
/// configured duration (or once the picture is whole), and the next picture follows after the cool-down.
class MiniGamePuzzleCtrl : public RecordSaveCtrl<MiniGamePuzzleSaveData>, public IMiniGameImplement {
public:
    static constexpr int TOTAL_FRAGMENT_COUNT = 36;
    static constexpr int TOTAL_REWARD_COUNT = 3;

    /// Registers the puzzle with the rotation; the puzzle is initialised before the rotation, which reads its state
    /// when it loads.
    void SetRotation(MiniGameOneByOneCtrl* oneByOne);
    void SetFinishedLevelSource(FinishedLevelSource source) { finishedLevels = std::move(source); }
    void Init(GameCtrl* gameController) override;
    std::string SaveContentKey() const override;

    /// Rows to use in place of the packed table; set before `Init`.
    void SetPictureTable(std::vector<MiniGamePuzzleConfig> rows) { pictureTable = std::move(rows); }
    /// Reads the keys and builds one easy config per row.
    void LoadConfigData();
    void LoadConfigData(const std::vector<MiniGamePuzzleConfig>& rows);
    const MiniGamePuzzleEasyConfig* GetEasyConfig(int puzzleId) const;
    const MiniGamePuzzleEasyConfig* GetCurEasyConfig() const;

    bool CheckEnableByLevel() const override;
    bool CheckEnableByDisableTemporary() const;

    // IMiniGameImplement
    bool CheckEnable() const override { return CheckEnableByLevel() && CheckEnableByDisableTemporary(); }
    MiniGameState GetMiniGameState() const override { return static_cast<MiniGameState>(record.miniGameState); }
    bool StartNewMiniGameCycle() override;

    bool CheckInActivity(bool activeRequired) const;
    bool CheckWillEnterNewPuzzle() const;
    MiniGamePuzzleDataInHome GetPuzzleDataInHome() const;
    void TryFinishedCurPuzzle();
    bool NeedShowEndUI() const;
    void AfterShowEndUI();

    int GetFragmentCount(bool addCache) const;
    int GetFragmentCountOnlyCache() const { return record.gotFragmentCountCache; }
    int GetFragmentItemIdByOrderIndex(int orderIndex) const;
    bool CleanFragmentCache(int cleanCacheType = 0);

    int GetRewardCountWithCache() const;
    bool CheckCanClaimReward() const;
    int GetRewardClaimedCount() const { return record.claimedRewardCount; }
    std::optional<std::vector<CommonRewardItemData>> GetCurRewardData() const;
    std::optional<std::vector<CommonRewardItemData>> GetRewardDataByRewardIndex(int rewardIndex) const;
    bool ClaimCurReward();

    bool CheckHasFragmentOnEnterLevel() const;
    void OnLevelStart();
    /// Counts the pass; the level's fragments go into the cache times the in-level offer's factor.
    void OnLevelPass();
    /// The in-level offer's factor for fragments (1 without one); the logic root's unless set before `Init`.
    void SetFragmentTimesSource(FinishedLevelSource source) { fragmentTimes = std::move(source); }
    void AddFragmentInLevel() { ++curLevelData.baseCount; }
    const MiniGamePuzzleInLevelData& CurLevelData() const { return curLevelData; }

    int GetLevelPassCountDuringActivity() const { return record.passLevelCount; }
    std::int64_t GetActivityDurationTime() const { return record.endTime - record.startTime; }
    int GetEndedPuzzleCount() const { return record.endedPuzzleCount; }
    int GetFinishedPuzzleCount() const { return record.finishedPuzzleCount; }
    const MiniGamePuzzleNInM& GetNInMData() const { return record.nInMData; }
    /// The reward step now on offer; once all three are claimed, still the last.
    int GetCurRewardIndex() const { return std::min(record.claimedRewardCount, 2); }

    bool FinishCurMiniGameCycle();
    /// The puzzle's cycle ends by its own clock or a whole picture, never at another's request.
    bool CheckWillEndMiniGameCycle() const { return false; }
    void OnEnterNewLocalDay();
    void SetHasMultiTimesToday(bool has);
    bool HasMultiTimesToday() const { return record.hasMultiTimesToday; }

    void BD_AddFragment(int count, bool addToTemp);
    void BD_ToNextEvent();

    /// Every level carries a fragment; the back door's switch 1008 does the same.
    bool isRapidPuzzleInLevel = false;

protected:
    void OnRecordLoaded() override;

private:
    void MoveCacheIn();
    void ClearOnNewPuzzle();
    std::vector<int> MakeFragmentOrder(const MiniGamePuzzleEasyConfig& easy) const;
    bool IsOrderValid() const;

    MiniGameOneByOneCtrl* rotation = nullptr;
    FinishedLevelSource finishedLevels;
    FinishedLevelSource fragmentTimes;
    std::optional<std::vector<MiniGamePuzzleConfig>> pictureTable;
    std::vector<MiniGamePuzzleEasyConfig> easyConfigs;
    int enableLevel = 0;
    bool disabled = false;
    std::int64_t durationTime = 0;
    std::int64_t cdTime = 0;
    int paceN = 0;
    int paceM = 0;
    MiniGamePuzzleInLevelData curLevelData;
};

} // namespace Velmora
