#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/config/ConfigRecords.h"
#include "data/save/BaseSaveCtrl.h"
#include "economy/logic/DailyChallengeDayData.h"
#include "economy/logic/ItemHelper.h"
#include "engine/core/DateTime.h"
#include "engine/core/Fields.h"

namespace Velmora {

struct CustomDayData {
    int Year = 0, Month = 0, Id = 0, Day = 0;
    CustomDayData() = default;
    CustomDayData(int year, int month, int day)
        : Year(year), Month(month), Id(year * 10000 + month * 100 + day), Day(day) {}
    VELMORA_FIELDS(Year, Month, Id, Day)
};

/// The saved record "LevelProgressDailyChallenge". Each stored day is packed as
/// "year_month_day_weekday_won1_won2_won3_pendingCrown".
struct DailyChallengeSaveData {
    int version = 0;
    CustomDayData registerTime;
    CustomDayData earliestTimeForView;
    std::map<std::string, std::string> openedData;
    std::map<std::string, std::vector<int>> monthGetRewardLevelData;
    std::vector<int> enteredSeedsOfToday;
    std::int64_t lastEnterTimeStamp = 0;
    int finishedLevelCount = 0;
    VELMORA_FIELDS(version, registerTime, earliestTimeForView, openedData, monthGetRewardLevelData, enteredSeedsOfToday,
                   lastEnterTimeStamp, finishedLevelCount)
};

struct DailyChallengeLevelData {
    int Month = 0, Day = 0;
    int LevelOneSeed = 0, LevelTwoSeed = 0, LevelThreeSeed = 0;
};

VELMORA_ENUM(RewardClaimState, None = 0, Lock = 1, Unlock = 2, Claimed = 3, Opening = 4);

struct DailyChallengeRewardData {
    int NeededFinishCount = 0;
    int RewardType = ItemConst::GoldID;
    int RewardCount = 0;
    RewardClaimState claimState = RewardClaimState::None;
};

/// One month as the calendar shows it.
struct DailyChallengeMonthData {
    int Year = 0, Month = 0;
    int totalDayInMonth = 0;
    bool hasNextMonth = false, hasPreviousMonth = false;
    std::vector<DailyChallengeDayData*> allDays;
    int firstDayOfWeek = 0;
    DailyChallengeDayData* defaultChooseDay = nullptr;
    int unopendDay = 50;
    std::vector<DailyChallengeRewardData> monthRewardDatas;
    int maxRewardNeededLevel = 70;
    int totalPassLevel = 0;
    int displayTotalPassLevel = 0;
    DailyChallengeDayData* needRefreshRewardDay = nullptr;
};

/// The daily challenge's calendar: every date has three fixed deals from the seed table, so a date of any year
/// deals the same cards, and each deal won counts a crown for its day. It keeps the days with a won deal, answers
/// the daily play flow about seeds and first starts, and builds the day and month records that the calendar window
/// shows. Day records it hands out are its own, so changes made through them stay in the store.
class DailyChallengeCtrl : public BaseSaveCtrl {
public:
    static constexpr int DAILYCHALLENGE_EVERYDAY_MAXLEVEL_COUNT = 3;
    static constexpr int DEFAULT_YEAR = 2021, DEFAULT_MONTH = 1, DEFAULT_DAY = 1;
    static constexpr int CONVERT_VERSION = 110;

    DailyChallengeCtrl();
    ~DailyChallengeCtrl() override;

    void Init(GameCtrl* gameController) override;
    std::string SaveContentKey() const override;
    std::optional<std::string> Load(std::string_view recordContent) override;

    /// Reads the unlock counts, the month reward steps and the seed rows; the seeds load whatever the reward keys.
    void LoadDailyChallengeConfig();
    void LoadLevelRows(const std::vector<DailyChallengeLevelConfig>& rows);

    DateTime GetDateTime() const;
    CustomDayData GetCurrentDay() const;
    CustomDayData GetRegisterDay() const { return saveData.registerTime; }
    bool IsDailyChallengeUnlocked() const;
    bool IsDailyChallengeRedPointUnlocked() const;
    bool IsDailyChallengeCurDayHaveUnsolvedLevel();

    DailyChallengeDayData* GetDayData(int year, int month, int day);
    std::pair<float, std::string> GetCurProgress();
    DailyChallengeMonthData GetMonthData(int year, int month);
    DailyChallengeMonthData GetPerMonthData(const DailyChallengeMonthData& month);
    DailyChallengeMonthData GetNextMonthData(const DailyChallengeMonthData& month);
    std::vector<DailyChallengeRewardData> GetMonthRewardData(int year, int month);
    void RefreshAndSaveMonthGetRewardData(int year, int month, DailyChallengeRewardData& step);

    int GetLevelSeed(const DailyChallengeDayData& day) const;
    bool CheckCurrentDay(const DailyChallengeDayData& day) const;
    bool CheckFirstEnter(const DailyChallengeDayData& day) const;
    void OnLevelStart(const DailyChallengeDayData& day);
    void OnLevelPass(DailyChallengeDayData* day);
    void RefreshAndSaveViewDisplayDayData(DailyChallengeDayData* day);
    bool IsTodayFirstEnter() const;
    void EnterDailyChallenge();

    CustomDayData GetEarliestDayDataForView() const;
    CustomDayData GetLastMonthFirstDayData() const;

    const DailyChallengeSaveData& SaveData() const { return saveData; }
    static std::string ToSaveData(const DailyChallengeDayData& day);
    static std::optional<DailyChallengeDayData> ParseData(std::string_view packed);

protected:
    std::optional<std::string> SaveProfile() override;
    bool LoadProfile(std::string_view recordContent) override;

private:
    void InitRecord();
    void ConvertSaveData();
    static int DayId(const DailyChallengeDayData& day) { return day.Year * 10000 + day.Month * 100 + day.Day; }
    static bool IsOpened(const DailyChallengeDayData& day) {
        return day.FinishedLevelCount() > 0 || day.needRefreshLevelReward != NeedRefreshLevelReward::NoNeedRefresh;
    }
    void CopySeeds(DailyChallengeDayData& day) const;

    DailyChallengeSaveData saveData;
    int unlockLevel = 0;
    int dailychallengeRedPointUnlockDeal = 0;
    std::vector<DailyChallengeRewardData> allRewardDatas;
    std::map<int, DailyChallengeLevelData> allLevelDatas;
    /// Every day record handed out, by day id, so that each stays valid; those with a won deal are saved.
    std::map<int, DailyChallengeDayData> allDayDatas;
};

} // namespace Velmora
