/*
 * Runs a reward calendar, claimed once a day, whose position is kept as dates instead of a day
 * counter. SetTodayConfig takes the distance from currentRoundStartDate to today and looks up that
 * row in the round named by usedRound, so moving the start date moves the player within the round.
 * DayCheck does this moving after loading and when the local day changes, while ClaimToday pays
 * the row, dates the claim and counts finished rounds. A change of the start date or the rows has
 * to be followed by SetTodayConfig, because the queries read its copy in todayConfig.
 */
#include "economy/logic/DailyRewardCtrl.h"

#include <algorithm>
#include <cmath>

#include "data/config/ConfigManager.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/save/SaveModleName.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/core/Clock.h"
#include "play/GameCtrl.h"
#include "services/logic/ApplicationMgr.h"

namespace Velmora {

DailyRewardCtrl::DailyRewardCtrl() {
    // Gives the record a usable round start before any save is loaded, with today as day one.
    record.lastActiveDate = DailyBonusCtrl::FormatDate(Clock::LocalNow());
    record.currentRoundStartDate = record.lastActiveDate;
}

DailyRewardCtrl::~DailyRewardCtrl() {
    // The callbacks point to this object and must not outlive it; the manager itself may already
    // be gone at shutdown.
    if (listening && ApplicationMgr::HasInstance()) {
        ApplicationMgr::Instance().UnregisterApplicationFocus({this, &DailyRewardCtrl::CheckNewDay});
        ApplicationMgr::Instance().UnregisterApplicationPause({this, &DailyRewardCtrl::CheckNewDayPause});
    }
}

void DailyRewardCtrl::Init(GameCtrl* gameController) {
    // Registering with the save manager would replace the bonus's module of the same key.
    gameCtrl = gameController;
    LoadRows(ConfigManager::GetDailyRewardData());
    unlockLevel = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::DailyReward_EnableLevel);
    featureEnabled = FeatureConfigMgr::GetValueByKey<bool>(FeatureConfigEnum::DailyReward_IsEnable);
    if (!listening) {
        listening = true;
        ApplicationMgr::Instance().RegisterApplicationFocus({this, &DailyRewardCtrl::CheckNewDay});
        ApplicationMgr::Instance().RegisterApplicationPause({this, &DailyRewardCtrl::CheckNewDayPause});
    }
}

std::string DailyRewardCtrl::SaveContentKey() const {
    return std::string(SaveModleName::DAILY_BONUS);
}

void DailyRewardCtrl::LoadRows(const std::vector<DailyRewardConfig>& rows) {
    roundDataMap = DailyBonusCtrl::GroupRounds(rows);
    configById.clear();
    // The longest day number in the table sets the round length; the constant only serves an empty
    // table, and starting from it otherwise would hide shorter rounds.
    roundLength = rows.empty() ? DailyBonusCtrl::dayCountPerRound : 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        DailyReawardConfigData& entry = configById[rows[i].ID];
        entry.current = rows[i];
        // The next row follows table order, so the last day of one round points to the first row
        // of the following round, and the last row of the table has none.
        entry.next = i + 1 < rows.size() ? std::optional(rows[i + 1]) : std::nullopt;
        roundLength = std::max(roundLength, rows[i].Days);
    }
    SetTodayConfig();
}

// The pointer leads into configById and is valid only until LoadRows clears the map.
const DailyReawardConfigData* DailyRewardCtrl::GetConfig(int id) const {
    const auto found = configById.find(id);
    return found == configById.end() ? nullptr : &found->second;
}

void DailyRewardCtrl::OnRecordLoaded() {
    const std::string now = DailyBonusCtrl::FormatDate(Clock::LocalNow());
    // Blank dates become now, so a record without them starts its round today.
    for (std::string* date : {&record.lastActiveDate, &record.currentRoundStartDate}) {
        if (date->empty()) {
            *date = now;
        }
    }
    record.finishedRound = std::max(0, record.finishedRound);
    DayCheck();
    SetIsNeedSave(true);
}

int DailyRewardCtrl::DaysBetween(DateTime from, DateTime to) {
    // Both ends are cut to midnight, so only calendar days count: 23:50 to 00:10 is one day.
    // Rounding absorbs a day that is an hour short, since 82,800 / 86,400 is about 0.96 and gives
    // 1. The result is negative when the second date is earlier.
    return static_cast<int>(std::lround(to.Date().SecondsSince(from.Date()) / 86'400.0));
}

DateTime DailyRewardCtrl::RoundStartDay() const {
    return DailyBonusCtrl::ParseDate(record.currentRoundStartDate).Date();
}

DateTime DailyRewardCtrl::LastRewardDay() const {
    return DailyBonusCtrl::ParseDate(record.lastRewardDate).Date();
}

bool DailyRewardCtrl::HasClaim() const {
    // A last reward date that parses to the minimum date stands for no claim in this round.
    return LastRewardDay() > DateTime::Min();
}

bool DailyRewardCtrl::ActiveToday() const {
    return DailyBonusCtrl::ParseDate(record.lastActiveDate).Date() == DailyBonusCtrl::Today();
}

bool DailyRewardCtrl::RoundComplete(DateTime today) const {
    // Adds one because the start day and the last claimed day both count: a start on the 1st and a
    // last claim on the 7th give 6 + 1 = 7, a full round of seven.
    return !(today < RoundStartDay()) && HasClaim() && DaysBetween(RoundStartDay(), LastRewardDay()) + 1 >= roundLength;
}

// Makes today day one with no claim yet. It leaves usedRound as it is, so DayCheck calls SetRound
// before coming here.
void DailyRewardCtrl::Restart(DateTime today) {
    record.lastActiveDate = DailyBonusCtrl::FormatDate(today);
    record.currentRoundStartDate = record.lastActiveDate;
    record.lastRewardDate = kNoDate;
    record.claimProgress = DailyRewardClaimProgress::Init;
    SetTodayConfig();
}

void DailyRewardCtrl::SetRound() {
    record.usedRound = DailyBonusCtrl::RoundAfter(record.finishedRound, static_cast<int>(roundDataMap.size()));
}

void DailyRewardCtrl::SetTodayConfig() {
    todayConfig.reset();
    const auto round = roundDataMap.find(record.usedRound);
    if (round == roundDataMap.end() || round->second.empty()) {
        return;
    }
    const int offset = DaysBetween(RoundStartDay(), DailyBonusCtrl::Today());
    // Works only while the ids within a round are consecutive: with a first id of 101 and a start
    // three days ago, today's row is 104.
    const DailyReawardConfigData* row = GetConfig(round->second.front().ID + offset);
    // A date outside the round has no row, rather than one of the next round.
    if (offset >= 0 && row != nullptr && row->current.Round == record.usedRound) {
        todayConfig = row->current;
    }
}

void DailyRewardCtrl::DayCheck() {
    const DateTime now = Clock::LocalNow();
    const DateTime today = now.Date();
    // With the clock set back to an earlier day, the record stays untouched, so no progress is
    // reset or shifted until the date catches up.
    if (today < DailyBonusCtrl::ParseDate(record.lastActiveDate).Date()) {
        return;
    }
    SetRound();
    if (!ActiveToday()) {
        if (RoundComplete(today)) {
            Restart(today);
            return;
        }
        // Missed days do not cost progress: the dates slide forward so that the last claim falls
        // on yesterday. With a start on the 1st, a last claim on the 3rd and today the 8th,
        // claimedIndex is 2, the start becomes the 5th and the last claim the 7th, so today is day
        // four.
        if (HasClaim() && DaysBetween(LastRewardDay(), today) > 1) {
            const int claimedIndex = DaysBetween(RoundStartDay(), LastRewardDay());
            record.currentRoundStartDate = DailyBonusCtrl::FormatDate(today.AddDays(-(claimedIndex + 1)));
            record.lastRewardDate = DailyBonusCtrl::FormatDate(today.AddDays(-1));
        } else if (!HasClaim()) {
            // Until the first claim, the round start follows the current date, so the player stays
            // on day one.
            record.currentRoundStartDate = DailyBonusCtrl::FormatDate(today);
        }
        record.claimProgress = DailyRewardClaimProgress::Init;
    }
    record.lastActiveDate = DailyBonusCtrl::FormatDate(now);
    SetTodayConfig();
}

void DailyRewardCtrl::CheckNewDay(bool hasFocus) {
    if (hasFocus) {
        OnEnterNewLocalDay();
    }
}

void DailyRewardCtrl::CheckNewDayPause(bool isPause) {
    if (!isPause) {
        OnEnterNewLocalDay();
    }
}

void DailyRewardCtrl::OnEnterNewLocalDay() {
    // Focus and pause events come many times a day; this test keeps them from marking the record
    // for saving each time.
    if (!ActiveToday()) {
        DayCheck();
        SetIsNeedSave(true);
    }
}

void DailyRewardCtrl::OnDailyReawrdCrossDay() {
    DayCheck();
    SetIsNeedSave(true);
}

void DailyRewardCtrl::InitRuntimeData() {
    DayCheck();
    SetIsNeedSave(true);
}

DailyRewardClaimProgress DailyRewardCtrl::TodayClaimState() const {
    // The saved progress belongs to the day of the last claim, so an older claim reads as Init.
    // Comparing with >= also keeps a clock set back before that day from opening a new claim.
    return LastRewardDay() >= DailyBonusCtrl::Today() ? record.claimProgress : DailyRewardClaimProgress::Init;
}

DailyRewardDayState DailyRewardCtrl::GetDayState(int days) const {
    // Day numbers start at 1, so day one is the start date itself. With a start on the 5th, a last
    // claim on the 7th and today the 8th, days one to three are finished, day four is claimable
    // and day five lies ahead.
    const DateTime date = RoundStartDay().AddDays(days - 1);
    if (HasClaim() && date <= LastRewardDay()) {
        return DailyRewardDayState::eFinished;
    }
    return date == DailyBonusCtrl::Today() ? DailyRewardDayState::eClaimable : DailyRewardDayState::eFuture;
}

bool DailyRewardCtrl::CanShowDailyReward() const {
    return DailyBonusCtrl::FeatureUnlocked(gameCtrl, featureEnabled, unlockLevel) &&
           !(DailyBonusCtrl::Today() < RoundStartDay()) &&
           !(Clock::LocalNow() < DailyBonusCtrl::ParseDate(record.lastActiveDate)) && todayConfig &&
           TodayClaimState() == DailyRewardClaimProgress::Init;
}

bool DailyRewardCtrl::CanShowDailyRewardBtn() const {
    return DailyBonusCtrl::FeatureUnlocked(gameCtrl, featureEnabled, unlockLevel) && todayConfig &&
           (todayConfig->Days != DailyBonusCtrl::dayCountPerRound ||
            record.claimProgress == DailyRewardClaimProgress::Init);
}

int DailyRewardCtrl::GetTodayGoldReward(bool byRv) const {
    if (!todayConfig) {
        return 0;
    }
    // While nothing is claimed, a video brings both shares, so 100 coins show as 200. After the
    // plain claim only the video's own share is left, and 100 shows as 100.
    return byRv && record.claimProgress == DailyRewardClaimProgress::Init ? todayConfig->Coins * 2 : todayConfig->Coins;
}

int DailyRewardCtrl::GetTodayFishRewardId() const {
    return todayConfig && record.claimProgress == DailyRewardClaimProgress::Init ? todayConfig->FishID : 0;
}

bool DailyRewardCtrl::IsFirstDailyReward() const {
    return record.finishedRound == 0 && todayConfig && todayConfig->Days == 1;
}

bool DailyRewardCtrl::DailyRewardIsToday(int day) const {
    return todayConfig && day == todayConfig->Days;
}

std::map<int, CommonRewardItemData> DailyRewardCtrl::ClaimToday(bool byRvAds) {
    const DailyRewardClaimProgress state = TodayClaimState();
    // Each day has two equal shares. A first claim without a video pays the plain one, a first
    // claim with a video pays both, and a video after a plain claim pays the second. Everything
    // else returns an empty map and changes nothing.
    const bool plainShare = state == DailyRewardClaimProgress::Init;
    const bool videoShare = byRvAds && state != DailyRewardClaimProgress::Both;
    if (!todayConfig || (!plainShare && !videoShare)) {
        return {};
    }
    std::map<int, CommonRewardItemData> rewards = DailyBonusCtrl::RewardsOf(*todayConfig);
    PlayerPropertyCtrl* property = gameCtrl != nullptr ? gameCtrl->PlayerProperty() : nullptr;
    for (const int id : DailyBonusCtrl::GrantOrder(rewards)) {
        CommonRewardItemData& reward = rewards[id];
        if (property != nullptr) {
            if (plainShare) {
                property->AddItem(id, reward.Count, ItemGotSourceType::daily_reward, true);
            }
            if (videoShare) {
                property->AddItem(id, reward.Count, ItemGotSourceType::daily_reward_rv, true);
            }
        }
        // Multiplied only after the grants above, which book each share separately under its own
        // source. The returned count is the total paid: 50 coins become 100 when both shares went
        // out.
        reward.Count *= (plainShare ? 1 : 0) + (videoShare ? 1 : 0);
    }
    // Must be stored together with claimProgress, since TodayClaimState ignores the progress
    // unless this date is today or later.
    record.lastRewardDate = DailyBonusCtrl::FormatDate(Clock::LocalNow());
    // A video claim after the plain one is the same day's claim: the round ends once.
    if (plainShare && todayConfig->Days == roundLength) {
        ++record.finishedRound;
        SetRound();
    }
    record.claimProgress = byRvAds ? DailyRewardClaimProgress::Both : DailyRewardClaimProgress::NormalOnly;
    SetIsNeedSave(true);
    return rewards;
}

void DailyRewardCtrl::FixSaveWhenTodayItemIsNull() {
    const DateTime today = DailyBonusCtrl::Today();
    // If the last claim completed the round, the calendar starts again today at day one.
    if (RoundComplete(today)) {
        Restart(today);
    } else {
        record.claimProgress = DailyRewardClaimProgress::Both;
    }
    SetIsNeedSave(true);
}

void DailyRewardCtrl::Debug() {
    const DateTime now = Clock::LocalNow();
    // Sets up a round that began six days ago with its last claim yesterday, so today has offset 6
    // and is day seven. Progress is Init, so that day is open to claim.
    record.lastActiveDate = DailyBonusCtrl::FormatDate(now.AddDays(-6));
    record.currentRoundStartDate = record.lastActiveDate;
    record.lastRewardDate = DailyBonusCtrl::FormatDate(now.AddDays(-1));
    record.finishedRound = 0;
    record.claimProgress = DailyRewardClaimProgress::Init;
    SetRound();
    SetTodayConfig();
}

} // namespace Velmora
