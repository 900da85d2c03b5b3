/*
 * Keeps a calendar of daily challenges: three seeded deals a day, wins counted per month, and coin
 * steps for those wins. Init loads the seed rows and reward steps, then LoadProfile unpacks saved
 * days into `allDayDatas`. From then on GetDayData finds or creates the day records that the month
 * view works on, OnLevelStart and OnLevelPass record what was played, and SaveProfile packs the
 * opened days back into `saveData`. Seeds are not part of the packed text, so CopySeeds fills them
 * in from the table when days are loaded or asked for.
 */
#include "economy/logic/DailyChallengeCtrl.h"

#include <algorithm>
#include <charconv>
#include <exception>

#include "data/app/AppServiceController.h"
#include "data/config/CommonConst.h"
#include "data/config/ConfigManager.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/save/SaveModleName.h"
#include "data/save/SaveRecord.h"
#include "economy/logic/ItemHelper.h"
#include "engine/core/Clock.h"
#include "framework/Components.h"
#include "play/GameCtrl.h"
#include "utils/Debugger.h"
#include "utils/ToolDateTime.h"
#include "utils/ToolJson.h"
#include "utils/ToolString.h"

namespace Velmora {

namespace {

constexpr std::string_view kLogTag = "DailyChallenge";

CustomDayData FirstOfMonth(int year, int month) {
    return CustomDayData(year, month, 1);
}

} // namespace

DailyChallengeCtrl::DailyChallengeCtrl() = default;
DailyChallengeCtrl::~DailyChallengeCtrl() = default;

void DailyChallengeCtrl::Init(GameCtrl* gameController) {
    // The seed rows first: the saved days that the record brings take their seeds from them.
    LoadDailyChallengeConfig();
    BaseSaveCtrl::Init(gameController);
}

std::string DailyChallengeCtrl::SaveContentKey() const {
    return std::string(SaveModleName::LEVEL_PROGRESS_DAILY_CHALLENGE);
}

std::optional<std::string> DailyChallengeCtrl::Load(std::string_view recordContent) {
    return SaveRecord::Normalize<DailyChallengeSaveData>(SaveContentKey(), recordContent);
}

void DailyChallengeCtrl::LoadDailyChallengeConfig() {
    unlockLevel = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::DailyChallenge_UnlockLevel);
    dailychallengeRedPointUnlockDeal =
        FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::DailyChallenge_RedPoint_UnlockDeal);
    allRewardDatas.clear();
    const std::vector<int> crowns =
        FeatureConfigMgr::GetValueListByKey<int>(FeatureConfigEnum::DailyChallenge_CrownArray);
    const std::vector<int> coins =
        FeatureConfigMgr::GetValueListByKey<int>(FeatureConfigEnum::DailyChallenge_CoinRewardArray);
    // The lists are parallel: crowns[i] wins earn coins[i] gold. Empty lists or lists of unequal
    // length cannot be paired, so months then have no reward steps.
    if (!crowns.empty() && crowns.size() == coins.size()) {
        for (size_t i = 0; i < crowns.size(); ++i) {
            allRewardDatas.push_back({crowns[i], ItemConst::GoldID, coins[i], RewardClaimState::None});
        }
    } else {
        Debugger::LogError(kLogTag, "DailyChallenge Load Config error !! crown and coin lists do not match");
    }
    // A failing level table is logged and goes no further, so the unlock levels and reward steps
    // set above stay in use.
    try {
        LoadLevelRows(ConfigManager::GetDailyChallengeLevelConfigData());
    } catch (const std::exception& error) {
        Debugger::LogError(kLogTag, std::string("DailyChallenge Load Config error !!") + error.what());
    }
}

void DailyChallengeCtrl::LoadLevelRows(const std::vector<DailyChallengeLevelConfig>& rows) {
    allLevelDatas.clear();
    for (const DailyChallengeLevelConfig& row : rows) {
        // The id packs month and day: 1231 gives 12 and 31, 305 gives 3 and 5. It holds no year,
        // so a calendar day has the same seeds each year.
        DailyChallengeLevelData data{row.Id / 100, row.Id % 100, row.Seed1, row.Seed2, row.Seed3};
        const int key = ToolDateTime::GetMonthDayId(data.Month, data.Day);
        if (!allLevelDatas.emplace(key, data).second) {
            Debugger::LogError(kLogTag, fmt::format("DailyChallenge Load Config error !! duplicate seed row {}", key));
        }
    }
    // Days already in memory hold seeds of the earlier table, so they are copied again.
    for (DailyChallengeDayData* day : [this] {
             std::vector<DailyChallengeDayData*> days;
             for (auto& [id, record] : allDayDatas) {
                 days.push_back(&record);
             }
             return days;
         }()) {
        CopySeeds(*day);
    }
}

// `registerTime` comes from a UTC time, but this clock is local. West of UTC, an evening install
// can have a register day that is still tomorrow by local date. The later of the two counts as
// today, so the current day is never before the register day.
DateTime DailyChallengeCtrl::GetDateTime() const {
    const DateTime today = Clock::LocalNow().Date();
    const CustomDayData& reg = saveData.registerTime;
    const std::optional<DateTime> registered = DateTime::FromParts(reg.Year, reg.Month, reg.Day);
    return registered && *registered > today ? *registered : today;
}

CustomDayData DailyChallengeCtrl::GetCurrentDay() const {
    const DateTime now = GetDateTime();
    return CustomDayData(now.Year(), now.Month(), now.Day());
}

bool DailyChallengeCtrl::IsDailyChallengeUnlocked() const {
    return gameCtrl != nullptr && gameCtrl->AllFinishedLevelCount() >= unlockLevel;
}

bool DailyChallengeCtrl::IsDailyChallengeRedPointUnlocked() const {
    return gameCtrl != nullptr && gameCtrl->AllFinishedLevelCount() >= dailychallengeRedPointUnlockDeal;
}

bool DailyChallengeCtrl::IsDailyChallengeCurDayHaveUnsolvedLevel() {
    const CustomDayData today = GetCurrentDay();
    return !GetDayData(today.Year, today.Month, today.Day)->IsAllLevelFinish();
}

void DailyChallengeCtrl::CopySeeds(DailyChallengeDayData& day) const {
    const auto row = allLevelDatas.find(ToolDateTime::GetMonthDayId(day.Month, day.Day));
    if (row == allLevelDatas.end()) {
        Debugger::LogError(kLogTag,
                           fmt::format("DailyChallenge no seed row for {}-{}-{}", day.Year, day.Month, day.Day));
        // Zeros replace the old values, so a day without a row does not keep seeds from an earlier
        // table.
        day.firstLevelSeed = day.secondLevelSeed = day.thirdLevelSeed = 0;
        return;
    }
    day.firstLevelSeed = row->second.LevelOneSeed;
    day.secondLevelSeed = row->second.LevelTwoSeed;
    day.thirdLevelSeed = row->second.LevelThreeSeed;
}

// The result is never null and points into `allDayDatas`, so changes made through it reach the
// next save. Do not hold it over LoadProfile, which clears the container.
DailyChallengeDayData* DailyChallengeCtrl::GetDayData(int year, int month, int day) {
    const int id = ToolDateTime::GetDayID(year, month, day);
    auto found = allDayDatas.find(id);
    if (found == allDayDatas.end()) {
        DailyChallengeDayData fresh;
        fresh.Year = year;
        fresh.Month = month;
        fresh.Day = day;
        if (const std::optional<DateTime> date = DateTime::FromParts(year, month, day)) {
            fresh.DayOfWeek = static_cast<int>(date->DayOfWeek());
        }
        found = allDayDatas.emplace(id, fresh).first;
    }
    // A deal of this day may be in play, so its entered deal stays as it is.
    CopySeeds(found->second);
    return &found->second;
}

std::pair<float, std::string> DailyChallengeCtrl::GetCurProgress() {
    const CustomDayData today = GetCurrentDay();
    const int won = GetDayData(today.Year, today.Month, today.Day)->FinishedLevelCount();
    // The cast keeps the fraction in the division. The 3 in the text is fixed and has to change
    // along with the constant; two wins read "2/3".
    return {static_cast<float>(won) / DAILYCHALLENGE_EVERYDAY_MAXLEVEL_COUNT, fmt::format("{}/3", won)};
}

// Asking for a month creates a record for each of its days that has none yet, and `allDays` points
// to those records rather than to copies.
DailyChallengeMonthData DailyChallengeCtrl::GetMonthData(int year, int month) {
    DailyChallengeMonthData data;
    data.Year = year;
    data.Month = month;
    const CustomDayData today = GetCurrentDay();
    data.totalDayInMonth = DateTime::DaysInMonth(year, month);
    data.hasNextMonth = ToolDateTime::GetMonthID(year, month) < ToolDateTime::GetMonthID(today.Year, today.Month);
    data.hasPreviousMonth =
        ToolDateTime::GetMonthID(saveData.earliestTimeForView.Year, saveData.earliestTimeForView.Month) <
        ToolDateTime::GetMonthID(year, month);
    for (int day = 1; day <= data.totalDayInMonth; ++day) {
        data.allDays.push_back(GetDayData(year, month, day));
    }
    data.firstDayOfWeek = data.allDays.empty() ? 0 : data.allDays.front()->DayOfWeek;
    const bool isToday = year == today.Year && month == today.Month;
    const int lastOpen = isToday ? today.Day : data.totalDayInMonth;
    // The first day that is still closed: 13 on the 12th of the current month, or 31 for a past
    // month of 30 days, which is beyond its end.
    data.unopendDay = lastOpen + 1;
    if (!data.allDays.empty()) {
        if (isToday) {
            data.defaultChooseDay = data.allDays[today.Day - 1];
        } else {
            data.defaultChooseDay = data.allDays[lastOpen - 1];
            // Outside the current month the choice is the latest day with an unsolved deal; the
            // last day stays chosen when the whole month is finished.
            for (int day = lastOpen; day >= 1; --day) {
                if (!data.allDays[day - 1]->IsAllLevelFinish()) {
                    data.defaultChooseDay = data.allDays[day - 1];
                    break;
                }
            }
        }
    }
    for (DailyChallengeDayData* day : data.allDays) {
        data.totalPassLevel += day->FinishedLevelCount();
        if (day->needRefreshLevelReward != NeedRefreshLevelReward::NoNeedRefresh) {
            data.needRefreshRewardDay = day;
        }
    }
    // A crown that the view has not shown yet is held back: 10 wins with one waiting read 9 until
    // RefreshAndSaveViewDisplayDayData clears the mark.
    data.displayTotalPassLevel = data.totalPassLevel - (data.needRefreshRewardDay != nullptr ? 1 : 0);
    data.maxRewardNeededLevel = 0;
    const auto claimed = saveData.monthGetRewardLevelData.find(std::to_string(ToolDateTime::GetMonthID(year, month)));
    for (DailyChallengeRewardData step : allRewardDatas) {
        data.maxRewardNeededLevel = std::max(data.maxRewardNeededLevel, step.NeededFinishCount);
        step.claimState =
            step.NeededFinishCount <= data.totalPassLevel ? RewardClaimState::Unlock : RewardClaimState::Lock;
        // Tested last, because a claim overrides the other states. With 12 wins a step of 10 is
        // Unlock until the month's list holds 10, and a step of 20 is Lock.
        if (claimed != saveData.monthGetRewardLevelData.end() &&
            std::ranges::find(claimed->second, step.NeededFinishCount) != claimed->second.end()) {
            step.claimState = RewardClaimState::Claimed;
        }
        data.monthRewardDatas.push_back(step);
    }
    return data;
}

DailyChallengeMonthData DailyChallengeCtrl::GetPerMonthData(const DailyChallengeMonthData& month) {
    return month.Month == 1 ? GetMonthData(month.Year - 1, 12) : GetMonthData(month.Year, month.Month - 1);
}

DailyChallengeMonthData DailyChallengeCtrl::GetNextMonthData(const DailyChallengeMonthData& month) {
    return month.Month == 12 ? GetMonthData(month.Year + 1, 1) : GetMonthData(month.Year, month.Month + 1);
}

std::vector<DailyChallengeRewardData> DailyChallengeCtrl::GetMonthRewardData(int year, int month) {
    return GetMonthData(year, month).monthRewardDatas;
}

// The claim goes into the saved list, where the next GetMonthData finds it, and into the caller's
// step, so an open view is right at once. No coins are granted here.
void DailyChallengeCtrl::RefreshAndSaveMonthGetRewardData(int year, int month, DailyChallengeRewardData& step) {
    saveData.monthGetRewardLevelData[std::to_string(ToolDateTime::GetMonthID(year, month))].push_back(
        step.NeededFinishCount);
    step.claimState = RewardClaimState::Claimed;
    SetIsNeedSave(true);
}

int DailyChallengeCtrl::GetLevelSeed(const DailyChallengeDayData& day) const {
    const int entered = static_cast<int>(day.enterLevel);
    // `enterLevel` has to be set before a seed is asked for; a value outside 1 to the daily
    // maximum is logged and gives 0.
    if (entered < 1 || entered > DAILYCHALLENGE_EVERYDAY_MAXLEVEL_COUNT) {
        Debugger::LogError(kLogTag, "error in DailyChallengePlayCtrl InitSolitaireParams: " + ToSaveData(day));
        return 0;
    }
    return day.LevelSeed();
}

bool DailyChallengeCtrl::CheckCurrentDay(const DailyChallengeDayData& day) const {
    return DayId(day) == GetCurrentDay().Id;
}

// A deal is recognised by its seed. OnLevelStart stores that seed, so this has to be asked before
// it runs. Deals of other days never count as a first entry.
bool DailyChallengeCtrl::CheckFirstEnter(const DailyChallengeDayData& day) const {
    return CheckCurrentDay(day) &&
           std::ranges::find(saveData.enteredSeedsOfToday, day.LevelSeed()) == saveData.enteredSeedsOfToday.end();
}

void DailyChallengeCtrl::OnLevelStart(const DailyChallengeDayData& day) {
    if (!CheckCurrentDay(day)) {
        return;
    }
    // The list carries no date, so a seed that matches none of this day's deals is taken as left
    // over from another day and removed.
    std::vector<int>& seeds = saveData.enteredSeedsOfToday;
    for (auto it = seeds.end(); it != seeds.begin();) {
        --it;
        if (*it != day.firstLevelSeed && *it != day.secondLevelSeed && *it != day.thirdLevelSeed) {
            // erase returns the position after the removed seed and the loop steps back from
            // there, so no element is skipped.
            it = seeds.erase(it);
            SetIsNeedSave(true);
        }
    }
    const int seed = day.LevelSeed();
    if (std::ranges::find(seeds, seed) == seeds.end()) {
        seeds.push_back(seed);
        SetIsNeedSave(true);
    }
}

// Credits the entered deal of a day of any date, not just today's. Without an entered deal nothing
// happens.
void DailyChallengeCtrl::OnLevelPass(DailyChallengeDayData* day) {
    if (day == nullptr) {
        return;
    }
    NeedRefreshLevelReward crown = NeedRefreshLevelReward::NoNeedRefresh;
    bool* flag = nullptr;
    switch (day->enterLevel) {
    case DailyChallengeEnterLevel::LevelOne:
        flag = &day->isFinishFirstLevel;
        crown = NeedRefreshLevelReward::NeedRefreshLevelOne;
        break;
    case DailyChallengeEnterLevel::LevelTwo:
        flag = &day->isFinishSecondLevel;
        crown = NeedRefreshLevelReward::NeedRefreshLevelTwo;
        break;
    case DailyChallengeEnterLevel::LevelThree:
        flag = &day->isFinishThirdLevel;
        crown = NeedRefreshLevelReward::NeedRefreshLevelThree;
        break;
    default: return;
    }
    // A deal that was won before ends here, so a replay brings no second crown and does not raise
    // `finishedLevelCount`.
    if (*flag) {
        return;
    }
    *flag = true;
    day->needRefreshLevelReward = crown;
    day->enterLevel = DailyChallengeEnterLevel::NotEnter;
    if (EventComponent* bus = GameMain::Event()) {
        bus->Broadcast(std::string(MessageEventName::DAILYCHALLENGE_PASSLEVEL), *day);
    }
    DailyChallengeDayData& stored = allDayDatas[DayId(*day)];
    // `day` may be the stored record itself or a caller's copy; a copy is written back so that the
    // save includes the win.
    if (&stored != day) {
        stored = *day;
    }
    ++saveData.finishedLevelCount;
    SetIsNeedSave(true);
}

// Ends the wait of a crown, after which GetMonthData includes it in the displayed total. A day
// with nothing waiting causes no save.
void DailyChallengeCtrl::RefreshAndSaveViewDisplayDayData(DailyChallengeDayData* day) {
    if (day == nullptr || day->needRefreshLevelReward == NeedRefreshLevelReward::NoNeedRefresh) {
        return;
    }
    day->needRefreshLevelReward = NeedRefreshLevelReward::NoNeedRefresh;
    DailyChallengeDayData& stored = allDayDatas[DayId(*day)];
    if (&stored != day) {
        stored = *day;
    }
    SetIsNeedSave(true);
}

// Compares dates, not elapsed time: entries at 23:59 and 00:01 are both first entries. The answer
// stays true until EnterDailyChallenge stores the present time, so ask before calling that.
bool DailyChallengeCtrl::IsTodayFirstEnter() const {
    const DateTime last = DateTime::FromTicks(saveData.lastEnterTimeStamp);
    return last.Date() != Clock::LocalNow().Date();
}

void DailyChallengeCtrl::EnterDailyChallenge() {
    saveData.lastEnterTimeStamp = Clock::LocalNow().Ticks();
    SetIsNeedSave(true);
}

CustomDayData DailyChallengeCtrl::GetLastMonthFirstDayData() const {
    const DateTime now = Clock::LocalNow();
    return now.Month() == 1 ? FirstOfMonth(now.Year() - 1, 12) : FirstOfMonth(now.Year(), now.Month() - 1);
}

// The view reaches back to the first day of last month, or of the register month if that is later.
// In June, a player registered in March sees from 1 May, one registered in June from 1 June.
CustomDayData DailyChallengeCtrl::GetEarliestDayDataForView() const {
    const CustomDayData lastMonth = GetLastMonthFirstDayData();
    const CustomDayData registered = FirstOfMonth(saveData.registerTime.Year, saveData.registerTime.Month);
    return registered.Id > lastMonth.Id ? registered : lastMonth;
}

// The field order is a contract with ParseData: date, weekday, three win flags, crown mark. Flags
// of 1_1_0 mean that the first two deals are won and the third is not.
std::string DailyChallengeCtrl::ToSaveData(const DailyChallengeDayData& day) {
    return fmt::format("{}_{}_{}_{}_{}_{}_{}_{}", day.Year, day.Month, day.Day, day.DayOfWeek,
                       day.isFinishFirstLevel ? 1 : 0, day.isFinishSecondLevel ? 1 : 0, day.isFinishThirdLevel ? 1 : 0,
                       static_cast<int>(day.needRefreshLevelReward));
}

std::optional<DailyChallengeDayData> DailyChallengeCtrl::ParseData(std::string_view packed) {
    const std::vector<std::string> parts = ToolString::SplitStringToStringList(packed, "_");
    if (parts.size() < 8) {
        return std::nullopt;
    }
    int values[8];
    for (int i = 0; i < 8; ++i) {
        const std::string& part = parts[i];
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), values[i]);
        // The number has to fill the whole part: "12a" stops early and is rejected, as are an
        // empty part and a value too large for int.
        if (error != std::errc() || end != part.data() + part.size() || part.empty()) {
            return std::nullopt;
        }
    }
    // The last value is cast to an enum below, so it is limited to 0 to 3. The date has to exist,
    // so 30 February is refused.
    if (values[7] < 0 || values[7] > 3 || !DateTime::FromParts(values[0], values[1], values[2])) {
        return std::nullopt;
    }
    DailyChallengeDayData day;
    day.Year = values[0];
    day.Month = values[1];
    day.Day = values[2];
    day.DayOfWeek = values[3];
    day.isFinishFirstLevel = values[4] == 1;
    day.isFinishSecondLevel = values[5] == 1;
    day.isFinishThirdLevel = values[6] == 1;
    day.needRefreshLevelReward = static_cast<NeedRefreshLevelReward>(values[7]);
    return day;
}

void DailyChallengeCtrl::InitRecord() {
    saveData = {};
    std::int64_t installSeconds = 0;
    if (gameCtrl != nullptr && gameCtrl->AppService() != nullptr) {
        installSeconds = gameCtrl->AppService()->GetAppServiceData().installUtcTime;
    }
    // Without a known install time the player counts as registered now. `registerTime` has to be
    // set before the earliest day for the view is worked out from it.
    const DateTime installed = installSeconds > 0 ? DateTime::FromUnixSeconds(installSeconds) : Clock::UtcNow();
    saveData.registerTime = installed.Year() < DEFAULT_YEAR
                                ? CustomDayData(DEFAULT_YEAR, DEFAULT_MONTH, DEFAULT_DAY)
                                : CustomDayData(installed.Year(), installed.Month(), installed.Day());
    saveData.earliestTimeForView = GetEarliestDayDataForView();
    // A fresh record already has the current layout, so the next load converts nothing.
    saveData.version = AppServiceController::Version();
}

void DailyChallengeCtrl::ConvertSaveData() {
    // An older record loses its entered seeds and claimed steps, while the days in `openedData`
    // stay for LoadProfile to unpack.
    if (saveData.version < CONVERT_VERSION) {
        saveData.enteredSeedsOfToday.clear();
        saveData.monthGetRewardLevelData.clear();
        saveData.earliestTimeForView = GetEarliestDayDataForView();
        SetIsNeedSave(true);
    }
    saveData.version = AppServiceController::Version();
}

bool DailyChallengeCtrl::LoadProfile(std::string_view recordContent) {
    allDayDatas.clear();
    const std::optional<DailyChallengeSaveData> decoded =
        SaveRecord::Decode<DailyChallengeSaveData>(SaveContentKey(), recordContent);
    // An undecodable record is replaced by a fresh one and reported with false; no days are
    // loaded.
    if (!decoded) {
        InitRecord();
        return false;
    }
    saveData = *decoded;
    ConvertSaveData();
    saveData.earliestTimeForView = GetEarliestDayDataForView();
    for (const auto& [key, packed] : saveData.openedData) {
        const std::optional<DailyChallengeDayData> day = ParseData(packed);
        if (!day) {
            Debugger::LogError(kLogTag, fmt::format("DailyChallenge skips an unreadable day {}: {}", key, packed));
            continue;
        }
        const int id = DayId(*day);
        // Days before the view limit are left out, and as SaveProfile rebuilds `openedData`, the
        // next save drops them: in June, April days go and May days can stay. The key also has to
        // match the date inside the text.
        if (id >= saveData.earliestTimeForView.Id && std::to_string(id) == key) {
            allDayDatas[id] = *day;
        }
    }
    for (auto& [id, day] : allDayDatas) {
        CopySeeds(day);
    }
    return true;
}

std::optional<std::string> DailyChallengeCtrl::SaveProfile() {
    // Rebuilt from `allDayDatas`, so no stale entry remains. GetMonthData fills in whole months,
    // and IsOpened decides which of those days are written.
    saveData.openedData.clear();
    for (const auto& [id, day] : allDayDatas) {
        if (IsOpened(day)) {
            saveData.openedData[std::to_string(id)] = ToSaveData(day);
        }
    }
    return SaveRecord::Encode(SaveContentKey(), saveData);
}

} // namespace Velmora
