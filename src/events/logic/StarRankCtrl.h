#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/config/ConfigRecords.h"
#include "data/save/BaseSaveCtrl.h"
#include "engine/core/Enum.h"
#include "events/logic/StarRankAI.h"
#include "events/logic/StarRankRules.h"

namespace Velmora {

VELMORA_ENUM(StarRankState, eNone = 0, eLocked = 1, eOpen = 2, eEndNormal = 3, eEndAndDisableTemporary = 4);

/// One row of the ranking.
struct UserRankData {
    std::string userName;
    int rank = 0;
    int score = 0;
    bool isAI = false;
    int rewardNum = 0;
    bool isActive = false;
    int expectiveActiveTime = 0;
    int realActiveTime = 0;
    int headID = 0;
};

/// The record "RealStarRankProfileKey".
struct StarRankRecordData {
    int roundID = 0;
    DateTime activityStartTimePoint = DateTime::Max();
    DateTime activityEndTimePoint = DateTime::Min();
    DateTime lastSettlementTimePoint = DateTime::Max();
    DateTime lastActiveStartTimePoint = DateTime::Min();
    std::vector<int> activeAIList;
    std::vector<AIData> allAIRankedList;
    int currentSetlementTimes = 0;
    int currentChooseActiveTimes = 0;
    int selfStarNum = 0;
    std::int64_t lastStarNumUpdateTimeStamp = 0;
    std::string startTipPopStateDes;
    bool thisRoundPopedRankList = false;
    bool claimed = false;
    int oldRankForRankList = 0;
    int oldStar = 0;
    int oldRankForEntryPoint = 0;
    VELMORA_FIELDS(roundID, activityStartTimePoint, activityEndTimePoint, lastSettlementTimePoint,
                   lastActiveStartTimePoint, activeAIList, allAIRankedList, currentSetlementTimes,
                   currentChooseActiveTimes, selfStarNum, lastStarNumUpdateTimeStamp, startTipPopStateDes,
                   thisRoundPopedRankList, claimed, oldRankForRankList, oldStar, oldRankForEntryPoint)
};

/// The star tournament: timed rounds in which every won deal adds stars to the player's score, ranked against
/// simulated opponents whose scores grow in planned active periods; a round that ends with player stars pays coins
/// by rank once claimed. Times are local wall-clock times. It has no entrance in the game, so no new round starts
/// from play; a saved round runs to its end and is settled at the home screen's checks. Tuning that cannot run a
/// round (fewer than 49 opponents, a play length or duration of 0, no choosing section) is logged and starts none,
/// and a saved list that no longer fits the opponent table ends that round.
class StarRankCtrl : public RecordSaveCtrl<StarRankRecordData> {
public:
    static constexpr int kRows = 50;

    StarRankCtrl();
    void Init(GameCtrl* gameController) override;
    std::string SaveContentKey() const override;
    const StarRankRecordData& Record() const { return record; }

    bool IsActivityUnlocked() const;
    bool IsActivityStarted() const;
    bool CurrentActivityEnd() const;
    bool IsOnGoodTimeToStartNew(DateTime time) const;
    bool CanStartNewActivity() const;
    void CheckRankListActivity();
    /// A round was started and is not all done (claimed, or ended without player stars): it has standings to
    /// settle, and its end to catch up on.
    bool HasRoundToSettle() const { return record.roundID > 0 && IsActivityStarted() && !AllDone(); }
    StarRankState GetStarRankState() const;
    int GetLeftActivityOpenTime() const;
    /// Seconds until the open round ends; 0 unless a round is open.
    double GetStarRankLeftTime() const;
    /// Seconds until the next round may open; 0 unless the last round ended normally.
    double GetStarRankOpenLeftTime() const;
    DateTime GetNextOpenTime() const { return record.activityEndTimePoint.AddSeconds(activityCd); }
    int CurrentRoundID() const { return record.roundID; }

    void OnPlay();
    void AddSelfStarNum(int delta);
    void SetStarNumBD(int value);
    int GetSelfStarNum() const { return record.selfStarNum; }
    int GetSelfRank() const { return selfRank; }
    int ProcessSettlementAndGetStarRank();
    const std::vector<UserRankData>& GetUserRankData();
    int GetSelfRankReward();
    int GetRankReward(int rank) const { return StarRankRewardOf(rewardConfig, rank); }
    int GetRankTop1StarNum() const;
    bool CanPopStarRankEndReward() const;
    void ClaimActivityEndReward();
    std::pair<int, int> GetOldRanks() const { return {record.oldRankForEntryPoint, record.oldRankForRankList}; }
    void BackupRankInfo();
    void CleanEntryPointOldState();
    /// The rank list showed in this round, which the automatic opening asks.
    void OnThisRoundFirstPopedRankList();
    bool IsRanklistEverPopedThisRound() const { return record.thisRoundPopedRankList; }
    DateTime GetEndTimePoint() const { return record.activityEndTimePoint; }
    int GetOldRankForRankList() const { return record.oldRankForRankList; }
    int GetOldStar() const { return record.oldStar; }
    /// Rows of the ranking with a score above 0.
    int GetRankListValidNum() const;
    /// Whether the local hour lies in the settlement hours [first, last), which also pick the opponents' rules.
    bool IsWhiteDayTime() const;
    /// The local hours in which the standings settle: the first, and the one after the last.
    std::pair<int, int> GetWhiteDayTimeSection() const { return allowSettlementTimeSection; }
    /// True once the player has a star in the round, or once the start window was shown today in this round.
    bool StarRankStartTipPoped() const;
    /// Notes that the start window was shown today in this round; written with the next save.
    void SetStartHintPopState(int state);
    /// Seconds from now until a check could find a new round to start.
    int GetNextOpenCheckEarliestSeconds() const;

    /// Starts a round now whatever the gate says; the debug panel's and tests' way in.
    void ActivityStart();
    /// Places the player among the stored standings of the round, as its end reward reads them; nothing moves.
    void RankAgainstStoredStandings();
    /// Some opponent is still inside the active period it was last given.
    bool IsAnyAIActive() const { return realTimeSinceLastStartActive < maxAIExpectiveActiveTime; }
    /// Opponents may always be settled; the hook stays for tuning that would hold them back.
    bool CanProcessAISettlement() const { return true; }

protected:
    void OnRecordLoaded() override;

private:
    bool AllDone() const;
    bool TuningRunsARound() const;
    void CheckProcessSettlement();
    void GenerateAIs();
    void UpdateActiveAIs(DateTime time);
    void ProcessSettlement(DateTime time);
    /// Settles as `ProcessSettlement` does; the catch-up of days away calls it past each period's end.
    void ForceProcessSettlement(DateTime time);
    /// Gives each active opponent its planned length of play and starts its period at `time`.
    void SetActiveDuration(DateTime time);
    /// Rebuilds what the record does not hold for a started round: the longest period and the standings.
    void InitRuntimeDataAfterRecoverDdata();
    void TryProcessSettlementWhenAlone();
    void ProcessSettlementBeforeEndActivity();
    const std::vector<std::vector<int>>& ChooseRankSections() const;
    void UpdateMyRankInfo();
    void UpdateStaticRankDataList();
    AIData* FindAI(int id);
    /// "{round}-{year}{month}{day}" of today, without leading zeros.
    std::string StartTipKey() const;

    int enableLevel = 0;
    bool isDisabledTemporarily = false;
    int rankCapacity = kRows;
    int activityDuration = 0;
    int activityCd = 0;
    int onePlayGainStarNum = 0;
    int activityStartEarlistPoint = 8;
    int activityStartLatestPoint = 20;
    std::vector<StarRankRewardBand> rewardConfig;
    int updateActiveAICD = 0;
    std::pair<int, int> allowSettlementTimeSection{5, 24};
    std::vector<std::vector<int>> activeAISelectRuleWhiteDay;
    std::vector<std::vector<int>> activeAISelectRuleNight;
    std::vector<StarRankAIConfig> aiConfigData;
    std::pair<int, int> aiActiveDurationRange{600, 3600};

    int selfRank = 0;
    int maxAIExpectiveActiveTime = 0;
    int realTimeSinceLastStartActive = 0;
    std::vector<AIProperty> aiProperties;
    std::vector<UserRankData> staticRankList;
    std::vector<UserRankData> rankListToShow;
    bool entered = false;
};

} // namespace Velmora
