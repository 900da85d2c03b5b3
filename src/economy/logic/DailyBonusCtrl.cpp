/*
 * Runs a login bonus with one claim per local calendar day. Config rows are grouped by round, and
 * `record` holds the progress: the index of the last claimed day, the date of that claim and the
 * number of finished rounds. OnLogin moves this state: it picks the round in use and opens a new
 * one when seven days are claimed and a later day has come. Questions about today run it first,
 * then compare the last claim date with the clock. ClaimToday grants the row and moves index and
 * date forward.
 */
#include "economy/logic/DailyBonusCtrl.h"

#include <algorithm>

#include "aquarium/logic/AquariumController.h"

#include "data/config/ConfigManager.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/save/SaveModleName.h"
#include "data/save/SaveRecord.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/core/Clock.h"
#include "play/GameCtrl.h"
#include "services/logic/ApplicationMgr.h"
#include "utils/Debugger.h"

namespace Velmora {

DailyBonusCtrl::DailyBonusCtrl() = default;
// Takes back the listeners with the same object and method pairs that Init registered, so no
// callback reaches a destroyed controller.
DailyBonusCtrl::~DailyBonusCtrl() {
    if (listening && ApplicationMgr::HasInstance()) {
        ApplicationMgr::Instance().UnregisterApplicationFocus({this, &DailyBonusCtrl::CheckNewDay});
        ApplicationMgr::Instance().UnregisterApplicationPause({this, &DailyBonusCtrl::CheckNewDayPause});
    }
}

void DailyBonusCtrl::Init(GameCtrl* gameController) {
    // The rows go in before the base Init, because LoadProfile runs the day check and SetRound
    // needs the number of rounds.
    LoadRows(ConfigManager::GetDailyRewardData());
    unlockLevel = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::DailyReward_EnableLevel);
    featureEnabled = FeatureConfigMgr::GetValueByKey<bool>(FeatureConfigEnum::DailyReward_IsEnable);
    if (!listening) {
        listening = true;
        ApplicationMgr::Instance().RegisterApplicationFocus({this, &DailyBonusCtrl::CheckNewDay});
        ApplicationMgr::Instance().RegisterApplicationPause({this, &DailyBonusCtrl::CheckNewDayPause});
    }
    BaseSaveCtrl::Init(gameController);
}

void DailyBonusCtrl::CheckNewDay(bool hasFocus) {
    if (hasFocus) {
        OnLogin();
    }
}

void DailyBonusCtrl::CheckNewDayPause(bool isPause) {
    if (!isPause) {
        OnLogin();
    }
}

void DailyBonusCtrl::LoadRows(const std::vector<DailyRewardConfig>& rows) {
    roundDataMap = GroupRounds(rows);
}

// TodayConfig later picks a day by its position in the vector, so the sort matters: rows with Days
// 3, 1, 2 end up with day 1 at index 0.
std::map<int, std::vector<DailyRewardConfig>> DailyBonusCtrl::GroupRounds(const std::vector<DailyRewardConfig>& rows) {
    std::map<int, std::vector<DailyRewardConfig>> rounds;
    for (const DailyRewardConfig& row : rows) {
        rounds[row.Round].push_back(row);
    }
    for (auto& [round, days] : rounds) {
        std::ranges::stable_sort(days, {}, &DailyRewardConfig::Days);
    }
    return rounds;
}

std::string DailyBonusCtrl::SaveContentKey() const {
    return std::string(SaveModleName::DAILY_BONUS);
}

std::optional<std::string> DailyBonusCtrl::Load(std::string_view recordContent) {
    return SaveRecord::Normalize<DailyBonusRecordData>(SaveContentKey(), recordContent);
}

std::optional<std::string> DailyBonusCtrl::SaveProfile() {
    return SaveRecord::Encode(SaveContentKey(), record);
}

bool DailyBonusCtrl::LoadProfile(std::string_view recordContent) {
    SaveRecord::Restore(SaveContentKey(), recordContent, record);
    if (record.currentRoundStartDate.empty()) {
        record.currentRoundStartDate = FormatDate(Clock::LocalNow());
    }
    // -1 means nothing claimed in this round and 6 is the seventh day, so a stored 9 becomes 6.
    // This comes before OnLogin, which decides on a restart from the index.
    if (record.gotBonusIndex < -1 || record.gotBonusIndex >= dayCountPerRound) {
        Debugger::LogError("DailyBonus", fmt::format("DailyBonus gotBonusIndex {} out of range", record.gotBonusIndex));
        record.gotBonusIndex = std::clamp(record.gotBonusIndex, -1, dayCountPerRound - 1);
    }
    record.finishedRound = std::max(0, record.finishedRound);
    OnLogin();
    return true;
}

DateTime DailyBonusCtrl::Today() {
    return Clock::LocalNow().Date();
}

// Unreadable text becomes the minimum date, so a damaged claim date counts as no claim instead of
// blocking the bonus.
DateTime DailyBonusCtrl::ParseDate(const std::string& text) {
    int offset = 0;
    const std::optional<DateTime> parsed = DateTime::Parse(text, &offset);
    if (!parsed) {
        return DateTime::Min();
    }
    // The text carries the local offset it was written with; the wall-clock time is what counts.
    return *parsed;
}

std::string DailyBonusCtrl::FormatDate(DateTime local) {
    return local.ToIso8601(Clock::UtcOffsetMinutes(Clock::ToUtc(local)), false);
}

// The check on the last claim date keeps a finished round in place for the rest of the day of its
// seventh claim; the next round starts on a later day.
bool DailyBonusCtrl::NeedRestart(DateTime today) const {
    return !(today < ParseDate(record.currentRoundStartDate).Date()) && LastRewardDay() < today &&
           record.gotBonusIndex + 1 >= dayCountPerRound;
}

// Clearing the claim date lets day 1 of the new round be claimed on the day of the restart.
// `usedRound` still names the old round here, so SetRound has to follow.
void DailyBonusCtrl::Restart(DateTime today) {
    record.currentRoundStartDate = FormatDate(today);
    record.lastRewardDate = kNoDate;
    ++record.finishedRound;
    record.gotBonusIndex = -1;
    SetIsNeedSave(true);
}

int DailyBonusCtrl::RoundAfter(int finishedRound, int roundCount) {
    if (finishedRound <= 0 || roundCount <= 1) {
        return 1;
    }
    if (finishedRound < roundCount) {
        return finishedRound + 1;
    }
    // With 4 rounds, 4 finished gives (4 - 1) % 3 + 2 = 2, 5 gives 3, 6 gives 4 and 7 gives 2
    // again. The first guard also keeps the divisor from being zero for a one-round table.
    return (finishedRound - 1) % (roundCount - 1) + 2;
}

void DailyBonusCtrl::SetRound() {
    record.usedRound = RoundAfter(record.finishedRound, static_cast<int>(roundDataMap.size()));
}

void DailyBonusCtrl::OnLogin() {
    const DateTime today = Today();
    // A clock set back behind the last claim changes nothing until the date catches up.
    if (today < LastRewardDay()) {
        return;
    }
    SetRound();
    if (LastRewardDay() < today && NeedRestart(today)) {
        Restart(today);
        SetRound();
    }
}

bool DailyBonusCtrl::CanClaimToday() {
    OnLogin();
    return LastRewardDay() < Today() && TodayConfig() != nullptr;
}

// Zero-based. After the third claim `gotBonusIndex` is 2: the result stays 2 for the rest of that
// day and is 3 from the next day on.
int DailyBonusCtrl::TodayIndex() {
    OnLogin();
    return LastRewardDay() >= Today() ? record.gotBonusIndex : record.gotBonusIndex + 1;
}

const std::vector<DailyRewardConfig>* DailyBonusCtrl::GetCurrentRoundData(int round) const {
    const auto found = roundDataMap.find(round);
    return found == roundDataMap.end() ? nullptr : &found->second;
}

const DailyRewardConfig* DailyBonusCtrl::TodayConfig() {
    OnLogin();
    const std::vector<DailyRewardConfig>* round = GetCurrentRoundData();
    const int index = TodayIndex();
    if (round == nullptr || index < 0 || index >= static_cast<int>(round->size())) {
        return nullptr;
    }
    return &(*round)[index];
}

std::map<int, CommonRewardItemData> DailyBonusCtrl::RewardsOf(const DailyRewardConfig& row) {
    std::map<int, CommonRewardItemData> rewards;
    if (row.Coins > 0) {
        rewards[ItemHelper::Coin] = {ItemHelper::Coin, row.Coins};
    }
    if (row.FishID > 0) {
        rewards[row.FishID] = {row.FishID, 1};
    }
    if (row.Diamond > 0) {
        rewards[ItemHelper::Diamond] = {ItemHelper::Diamond, row.Diamond};
    }
    return rewards;
}

// The map is sorted by item id, so the order of granting is built here: fish first, then coins put
// in front and diamonds behind.
std::vector<int> DailyBonusCtrl::GrantOrder(const std::map<int, CommonRewardItemData>& rewards) {
    std::vector<int> order;
    for (const auto& [id, reward] : rewards) {
        if (id != ItemHelper::Coin && id != ItemHelper::Diamond) {
            order.push_back(id);
        }
    }
    if (rewards.contains(ItemHelper::Coin)) {
        order.insert(order.begin(), ItemHelper::Coin);
    }
    if (rewards.contains(ItemHelper::Diamond)) {
        order.push_back(ItemHelper::Diamond);
    }
    return order;
}

std::map<int, CommonRewardItemData> DailyBonusCtrl::GetTodayReward() {
    const DailyRewardConfig* row = TodayConfig();
    return row != nullptr ? RewardsOf(*row) : std::map<int, CommonRewardItemData>{};
}

std::map<int, CommonRewardItemData> DailyBonusCtrl::ClaimToday(bool byRvAds) {
    if (!CanClaimToday()) {
        return {};
    }
    std::map<int, CommonRewardItemData> rewards = GetTodayReward();
    PlayerPropertyCtrl* property = gameCtrl != nullptr ? gameCtrl->PlayerProperty() : nullptr;
    for (const int id : GrantOrder(rewards)) {
        CommonRewardItemData& reward = rewards[id];
        if (property != nullptr) {
            property->AddItem(id, reward.Count, ItemGotSourceType::daily_reward, true);
            // The video share is a second entry with its own source type: 100 coins are added as
            // 100 and 100, and the returned count becomes 200.
            if (byRvAds) {
                property->AddItem(id, reward.Count, ItemGotSourceType::daily_reward_rv, true);
            }
        }
        if (byRvAds) {
            reward.Count *= 2;
        }
    }
    // Index and date move together: from here CanClaimToday is false, while TodayIndex still gives
    // the day just claimed.
    ++record.gotBonusIndex;
    record.lastRewardDate = FormatDate(Today());
    SetIsNeedSave(true);
    return rewards;
}

bool DailyBonusCtrl::CanOfferVideo(bool videoAvailable) {
    const int wins = gameCtrl != nullptr ? gameCtrl->AllFinishedLevelCount() : 0;
    // The count must be above kVideoMinWins, so with 2 the offer starts at three finished levels.
    if (!videoAvailable || wins <= kVideoMinWins || !CanClaimToday()) {
        return false;
    }
    const DailyRewardConfig* row = TodayConfig();
    return row != nullptr && row->Coins > 0;
}

// The normal claim comes first, then the extra coins: 100 bring 100 * (2 - 1) = 100 more, and the
// returned map keeps the 100. Without an open claim the map is empty and nothing is added.
std::map<int, CommonRewardItemData> DailyBonusCtrl::ClaimTodayByVideo() {
    std::map<int, CommonRewardItemData> rewards = ClaimToday(false);
    const auto coins = rewards.find(ItemHelper::Coin);
    if (coins != rewards.end() && gameCtrl != nullptr && gameCtrl->PlayerProperty() != nullptr) {
        gameCtrl->PlayerProperty()->AddItem(ItemHelper::Coin, coins->second.Count * (kVideoCoinMultiples - 1),
                                            ItemGotSourceType::rv_daily_bonus, true);
    }
    return rewards;
}

DailyBonusClaimProgress DailyBonusCtrl::TodayClaimState() {
    OnLogin();
    return LastRewardDay() >= Today() ? DailyBonusClaimProgress::Both : DailyBonusClaimProgress::Init;
}

DailyBonusDayState DailyBonusCtrl::GetDayState(int days) {
    OnLogin();
    // `days` counts from 1, `gotBonusIndex` from 0. With an index of 2, days 1 to 3 are finished
    // and day 4 opens on the next date.
    if (record.gotBonusIndex + 1 >= days) {
        return DailyBonusDayState::eFinished;
    }
    if (days == TodayIndex() + 1 && CanClaimToday()) {
        return DailyBonusDayState::eClaimable;
    }
    return DailyBonusDayState::eFuture;
}

// Does not run the day check, so it answers for the round that the last OnLogin chose.
std::string DailyBonusCtrl::GetDay7FishIcon() const {
    const std::vector<DailyRewardConfig>* round = GetCurrentRoundData();
    if (round == nullptr || round->size() < static_cast<size_t>(dayCountPerRound) || gameCtrl == nullptr ||
        gameCtrl->Aquarium() == nullptr) {
        return {};
    }
    const FishConfig* fish = gameCtrl->Aquarium()->GetFishConfig((*round)[dayCountPerRound - 1].FishID);
    return fish != nullptr ? fish->FishImg : std::string();
}

bool DailyBonusCtrl::FeatureUnlocked() const {
    return FeatureUnlocked(gameCtrl, featureEnabled, unlockLevel);
}

bool DailyBonusCtrl::FeatureUnlocked(const GameCtrl* game, bool enabled, int level) {
    return enabled && game != nullptr && game->AllFinishedLevelCount() >= level;
}

} // namespace Velmora
