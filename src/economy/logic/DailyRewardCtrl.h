#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/config/ConfigRecords.h"
#include "data/save/BaseSaveCtrl.h"
#include "economy/logic/DailyBonusCtrl.h"
#include "economy/logic/ItemHelper.h"
#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "engine/core/Fields.h"

namespace Velmora {

VELMORA_ENUM(DailyRewardDayState, eFinished = 0, eClaimable = 1, eFuture = 2);
VELMORA_ENUM(DailyRewardClaimProgress, Init = 0, NormalOnly = 1, RvOnly = 2, Both = 3);

/// The calendar-based record under the key "DailyBonus". `maxRewardDate` is kept but never read.
struct DailyRewardRecordData {
    int version = 1;
    std::string lastActiveDate;
    std::string maxRewardDate = kNoDate;
    std::string lastRewardDate = kNoDate;
    DailyRewardClaimProgress claimProgress = DailyRewardClaimProgress::Init;
    int usedRound = 1;
    int finishedRound = 0;
    std::string currentRoundStartDate;
    VELMORA_FIELDS(version, lastActiveDate, maxRewardDate, lastRewardDate, claimProgress, usedRound, finishedRound,
                   currentRoundStartDate)
};

/// A table row and the row after it in table order (none for the last).
struct DailyReawardConfigData {
    DailyRewardConfig current;
    std::optional<DailyRewardConfig> next;
};

/// A calendar-based form of the seven-day bonus: today's row is the round's first row plus the dates since the
/// round began, a plain claim may be followed by a video claim that pays the second share, and the round slides
/// after a gap so the player resumes at the day after the last claim. It shares the bonus's save key, so it is
/// kept apart from the save manager: `Init` reads the table and listens to the application, nothing more.
class DailyRewardCtrl : public RecordSaveCtrl<DailyRewardRecordData> {
public:
    DailyRewardCtrl();
    ~DailyRewardCtrl() override;

    void Init(GameCtrl* gameController) override;
    std::string SaveContentKey() const override;
    void LoadRows(const std::vector<DailyRewardConfig>& rows);

    /// The day check, and its entries: focus, resume and a new local day run it once a date; the others always.
    void DayCheck();
    void CheckNewDay(bool hasFocus);
    void CheckNewDayPause(bool isPause);
    void OnEnterNewLocalDay();
    void OnDailyReawrdCrossDay();
    void InitRuntimeData();

    bool CanShowDailyReward() const;
    bool CanShowDailyRewardBtn() const;
    int GetTodayGoldReward(bool byRv) const;
    int GetTodayFishRewardId() const;
    bool IsFirstDailyReward() const;
    bool DailyRewardIsToday(int day) const;
    DailyRewardClaimProgress TodayClaimState() const;
    DailyRewardDayState GetDayState(int days) const;
    /// Grants today's row as temporary: the plain share once a date, the video share when `byRvAds`. Nothing when
    /// today has no row or the claim would grant nothing.
    std::map<int, CommonRewardItemData> ClaimToday(bool byRvAds);
    /// When today's row is missing: a complete round restarts, otherwise today counts as claimed.
    void FixSaveWhenTodayItemIsNull();
    /// Puts the record on the last day of a first round, with every earlier day claimed.
    void Debug();

    const DailyRewardConfig* TodayConfig() const { return todayConfig ? &*todayConfig : nullptr; }
    const DailyReawardConfigData* GetConfig(int id) const;
    int RoundLength() const { return roundLength; }
    int ShowEntryTimes() const { return showEntryTimes; }
    void AddShowEntryTime() { ++showEntryTimes; }
    const DailyRewardRecordData& Record() const { return record; }

protected:
    void OnRecordLoaded() override;

private:
    static int DaysBetween(DateTime from, DateTime to);
    DateTime RoundStartDay() const;
    DateTime LastRewardDay() const;
    bool HasClaim() const;
    bool RoundComplete(DateTime today) const;
    void Restart(DateTime today);
    void SetRound();
    void SetTodayConfig();
    bool ActiveToday() const;

    std::map<int, std::vector<DailyRewardConfig>> roundDataMap;
    std::map<int, DailyReawardConfigData> configById;
    int roundLength = 7;
    std::optional<DailyRewardConfig> todayConfig;
    int showEntryTimes = 0;
    int unlockLevel = 0;
    bool featureEnabled = true;
    bool listening = false;
};

} // namespace Velmora
