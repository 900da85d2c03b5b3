#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/save/BaseSaveCtrl.h"
#include "economy/logic/ItemHelper.h"
#include "engine/core/DateTime.h"
#include "engine/core/Fields.h"
#include "events/logic/MiniGameState.h"

namespace Velmora {

/// One lane of the race: the player (`nameID` and `robotID` -1) or a racer with its name row and progress curve.
struct MiniGameRaceItemData {
    int index = 0;
    int nameID = -1;
    int robotID = 0;
    int rank = 0;
    int lastScore = 0;
    int currentScore = 0;
    VELMORA_FIELDS(index, nameID, robotID, rank, lastScore, currentScore)

    void AddScore() { ++currentScore; }
};

/// The saved record "MiniGameRace"; times are UTC seconds.
struct MiniGameRaceSaveData {
    int version = 0;
    int miniGameState = 0;
    int startTime = 0;
    int endTime = 0;
    std::vector<MiniGameRaceItemData> playersData;
    int levelPass = 0;
    bool hasLogActivityEnd = false;
    bool hasPopAfterEnd = false;
    int round = 0;
    VELMORA_FIELDS(version, miniGameState, startTime, endTime, playersData, levelPass, hasLogActivityEnd,
                   hasPopAfterEnd, round)
};

/// The tuning a race runs on, read from the feature keys and the three race tables.
struct RaceConfigData {
    int enableLevel = 0;
    /// The race has no switch: it is never off.
    bool isDisableTemporaryInConfig = false;
    int durationTimeInConfig = 0;
    int targetLevel = 0;
    int nextCycleInterval = 0;
    int nameCount = 0;
    std::map<int, std::vector<int>> controlDic;
    std::vector<int> controlTimeList;
    std::vector<std::vector<CommonRewardItemData>> rewardList;
};

/// The race: the player moves one point a won deal towards a target while four racers follow scripted curves over
/// the time since the start. The home screen's queue starts and ends races and the win sequence reports wins; the
/// race windows read the lanes and close the race. After a race a number of wins must pass before the next one.
class MiniGameRaceCtrl : public RecordSaveCtrl<MiniGameRaceSaveData> {
public:
    static constexpr int robotCount = 4;

    void Init(GameCtrl* gameController) override;
    /// With the given tuning in place of the tables, before the saved record is read back.
    void InitWithConfig(GameCtrl* gameController, RaceConfigData tuning);
    std::string SaveContentKey() const override;

    /// Reads the feature keys and tables.
    void LoadConfigData();
    /// Takes tuning as it stands; bad tuning is logged and keeps races from starting.
    void ApplyConfig(RaceConfigData config);

    bool CheckEnableByLevel() const;
    bool CheckEnableByDisableTemporary() const { return !config.isDisableTemporaryInConfig; }
    bool CheckWillEnterActivity() const;
    /// False, with a log line, when the tuning cannot run a race.
    bool StartNewMiniGameCycle();
    bool CheckInActivity(bool activeRequired) const;
    void TryFinishActivity();
    bool FinishAndWaitForClaimState();
    bool FinishCurMiniGameCycle();

    void OnLevelStart() { hasRankChange = false; }
    void OnLevelPass();
    void CaculateProcress();
    /// Whether the player's rank improved.
    bool UpdateRank();
    void ScoreDeal();

    const std::vector<MiniGameRaceItemData>& GetPlayers() const { return record.playersData; }
    /// The player's lane; a blank one outside a race.
    MiniGameRaceItemData GetPlayerData() const;
    int GetMaxLevel() const { return config.targetLevel; }
    bool isFull() const;
    MiniGameState GetMiniGameState() const { return static_cast<MiniGameState>(record.miniGameState); }
    int GetActivityEndTimeAsSecond() const { return record.endTime; }
    DateTime GetActivityFinishLocalTime() const;
    bool CheckCanClaim(bool withCache) const;
    bool HasReward() const;
    std::vector<CommonRewardItemData> GetRewardByRank(int rank) const;
    bool ClaimCurReward();
    void AddReward() {}
    bool CleanCache() { return false; }
    bool NeedShowAfterEnd() const;
    void PopMainUIEnd();
    bool IsRankChanged() const { return hasRankChange; }

    void IncreasePorcess();
    void IncreaseIntervalPorcess();
    void RankLast();
    std::string GetOtherPlayers() const;
    void BD_AddScissor(int count, bool addToTemp);

protected:
    void OnRecordLoaded() override;

private:
    MiniGameRaceItemData* Player();
    void ClearRecord();
    void ReportEnd();
    static int Now();

    RaceConfigData config;
    /// Why the tuning cannot run a race; empty when it can.
    std::string configProblem;
    bool hasRankChange = false;
};

} // namespace Velmora
