/*
 * Runs the piggy bank as a small state machine over one saved record: a cycle starts with the
 * minimum coins, collects coins from won levels, and ends by time or by a claim. Won coins first
 * go to a cache in the record, and `CleanCoinCache` moves them into the main count, cut at the
 * maximum. The tuning must be in place before the record is read back, because loading already
 * commits that cache. Methods that change the record flag it for saving, while the two level
 * counters live in memory.
 */
#include "events/logic/MiniGamePigCtrl.h"

#include <algorithm>

#include "data/app/AppServiceController.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/save/SaveModleName.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/core/Clock.h"
#include "play/GameCtrl.h"
#include "utils/Debugger.h"

namespace Velmora {

std::string MiniGamePigCtrl::SaveContentKey() const {
    return std::string(SaveModleName::MINI_GAME_PIG);
}

// The tuning comes first: the base `Init` leads to `OnRecordLoaded`, which cuts the coins at
// `maxCoin`, and with the default of 0 a saved cache would bring the count down to 0.
void MiniGamePigCtrl::Init(GameCtrl* gameController) {
    LoadConfigData();
    RecordSaveCtrl::Init(gameController);
}

void MiniGamePigCtrl::InitWithConfig(GameCtrl* gameController, PigConfigData tuning) {
    ApplyConfig(tuning);
    RecordSaveCtrl::Init(gameController);
}

void MiniGamePigCtrl::LoadConfigData() {
    PigConfigData tuning;
    tuning.enableLevel = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Piggy_EnableLevel);
    tuning.durationTimeInConfig = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Piggy_Duration);
    tuning.cdTimeInConfig = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Piggy_Cooldown);
    tuning.levelRewardCoin = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Piggy_SavedCoins);
    tuning.maxCoin = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Piggy_MaxCoins);
    tuning.minCoins = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Piggy_MinCoins);
    ApplyConfig(tuning);
}

// The values are kept even when they fail the check; the text left in `configProblem` is what
// makes `StartNewMiniGameCycle` refuse. Equal limits fail too: 500 and 500 start nothing.
void MiniGamePigCtrl::ApplyConfig(PigConfigData tuning) {
    config = tuning;
    levelPass = 0;
    levelFullPass = 0;
    configProblem.clear();
    if (config.minCoins <= 0 || config.minCoins >= config.maxCoin) {
        configProblem = "Piggy_MinCoins must lie between 0 and Piggy_MaxCoins";
        Debugger::LogDError("piggy bank not started: " + configProblem);
    }
}

int MiniGamePigCtrl::Now() {
    return static_cast<int>(Clock::UnixSeconds());
}

// Everything but the version returns to its default, including the first-popup flags and the coin
// total.
void MiniGamePigCtrl::ClearRecord() {
    const int version = record.version;
    record = MiniGamePigSaveData{};
    record.version = version;
}

void MiniGamePigCtrl::OnRecordLoaded() {
    record.version = AppServiceController::Version();
    const MiniGameState state = GetMiniGameState();
    if (state != MiniGameState::NotStart && state != MiniGameState::InProgress &&
        state != MiniGameState::WaitForClaim && state != MiniGameState::HasFinished) {
        Debugger::LogDError("MiniGamePig: unknown state; the piggy bank is reset");
        ClearRecord();
        SetIsNeedSave(true);
        return;
    }
    CleanCoinCache();
}

bool MiniGamePigCtrl::CheckEnableByLevel() const {
    return gameCtrl && gameCtrl->AllFinishedLevelCount() >= config.enableLevel;
}

// A finished cycle waits until more than the cool-down has passed since `endTime`: with an end at
// 1000 and a cool-down of 600, second 1600 is too early and 1601 is enough.
bool MiniGamePigCtrl::CheckWillEnterActivity() const {
    const MiniGameState state = GetMiniGameState();
    return (state == MiniGameState::NotStart && CheckEnableByLevel()) ||
           (state == MiniGameState::HasFinished && Now() - record.endTime > config.cdTimeInConfig);
}

bool MiniGamePigCtrl::StartNewMiniGameCycle() {
    if (!configProblem.empty()) {
        Debugger::LogDError("piggy bank not started: " + configProblem);
        return false;
    }
    ClearRecord();
    record.miniGameState = static_cast<int>(MiniGameState::InProgress);
    record.startTime = Now();
    record.hasPopUpToday = true;
    record.endTime = record.startTime + config.durationTimeInConfig;
    // The starting coins are not part of `coinTotalCount`, which stays at 0 until coins are added.
    record.coinCount = config.minCoins;
    levelPass = 0;
    levelFullPass = 0;
    SetIsNeedSave(true);
    return true;
}

bool MiniGamePigCtrl::CheckInActivity(bool activeRequired) const {
    const MiniGameState state = GetMiniGameState();
    return (state == MiniGameState::InProgress || state == MiniGameState::WaitForClaim) && !activeRequired;
}

bool MiniGamePigCtrl::CheckCanClaim(bool) const {
    const MiniGameState state = GetMiniGameState();
    return state == MiniGameState::InProgress || state == MiniGameState::WaitForClaim;
}

// Only a running cycle times out here; one in `WaitForClaim` stays claimable past its end.
void MiniGamePigCtrl::TryFinishActivity() {
    if (GetMiniGameState() == MiniGameState::InProgress && Now() >= record.endTime) {
        FinishCurMiniGameCycle();
    }
}

// `endTime` is left alone, so the cool-down counts from the planned end, whereas
// `FinishAndWaitForClaimState` moves it to the present.
bool MiniGamePigCtrl::FinishCurMiniGameCycle() {
    record.hasLogActivityEnd = true;
    record.miniGameState = static_cast<int>(MiniGameState::HasFinished);
    SetIsNeedSave(true);
    return true;
}

bool MiniGamePigCtrl::FinishAndWaitForClaimState() {
    record.hasLogActivityEnd = true;
    record.miniGameState = static_cast<int>(MiniGameState::WaitForClaim);
    record.endTime = Now();
    SetIsNeedSave(true);
    return true;
}

void MiniGamePigCtrl::OnLevelPass() {
    if (GetMiniGameState() == MiniGameState::InProgress) {
        AddCoin(config.levelRewardCoin, true);
    }
}

// Fullness is tested before adding and without the cache, so the win that fills the bank does not
// raise `levelFullPass`. The total takes the whole amount: at 990 of 1000, adding 20 directly
// gives a count of 1000 but raises the total by 20.
void MiniGamePigCtrl::AddCoin(int coinCount, bool addToCache) {
    if (record.coinCount >= config.maxCoin) {
        ++levelFullPass;
    }
    if (addToCache) {
        record.coinCountInCache += coinCount;
    } else {
        record.coinCount = std::min(record.coinCount + coinCount, config.maxCoin);
    }
    record.coinTotalCount += coinCount;
    ++levelPass;
    SetIsNeedSave(true);
}

bool MiniGamePigCtrl::CleanCoinCache() {
    if (record.coinCountInCache <= 0) {
        return false;
    }
    record.coinCount = std::min(record.coinCount + record.coinCountInCache, config.maxCoin);
    record.coinCountInCache = 0;
    SetIsNeedSave(true);
    return true;
}

// The cache is not capped while it fills, so the cap is applied on reading: 950 saved plus 80
// cached, with a maximum of 1000, reads as 1000.
int MiniGamePigCtrl::GetCoinCount(bool withCache) const {
    return std::min(record.coinCount + (withCache ? record.coinCountInCache : 0), config.maxCoin);
}

void MiniGamePigCtrl::FirstPoped() {
    record.hasPopFirst = true;
    SetIsNeedSave(true);
}

void MiniGamePigCtrl::FullFirstPoped() {
    record.hasPopFillFirst = true;
    SetIsNeedSave(true);
}

bool MiniGamePigCtrl::CheckNeedPopUpToday() const {
    return CheckInActivity(false) && !record.hasPopUpToday;
}

void MiniGamePigCtrl::OnActivityUIOpen() {
    if (!record.hasPopUpToday) {
        record.hasPopUpToday = true;
    }
    SetIsNeedSave(true);
}

DateTime MiniGamePigCtrl::GetActivityFinishLocalTime() const {
    return Clock::ToLocal(DateTime::FromUnixSeconds(record.endTime));
}

// Pays without emptying the record, so it has to run before `ClaimCurReward`, which sets both
// counts to 0.
void MiniGamePigCtrl::AddReward() {
    if (gameCtrl && gameCtrl->PlayerProperty()) {
        gameCtrl->PlayerProperty()->AddItem(ItemHelper::Coin, GetCoinCount(true), ItemGotSourceType::piggy, true);
    }
}

// The state is unchanged: after a claim the cycle goes on with no coins until another call
// finishes or restarts it.
bool MiniGamePigCtrl::ClaimCurReward() {
    const MiniGameState state = GetMiniGameState();
    if (state == MiniGameState::NotStart || state == MiniGameState::HasFinished) {
        Debugger::LogDError("error in ClaimCurReward");
        return false;
    }
    record.coinCount = 0;
    record.coinCountInCache = 0;
    SetIsNeedSave(true);
    return true;
}

// A record that never ran has an `endTime` of 0, so once marked finished its cool-down reads as
// long over and `CheckWillEnterActivity` can let a cycle in.
void MiniGamePigCtrl::ConvertSaveDataOnVer117() {
    if (gameCtrl && gameCtrl->AppService() && gameCtrl->AppService()->InstallVersion() <= 116 &&
        GetMiniGameState() == MiniGameState::NotStart && gameCtrl->AllFinishedLevelCount() > config.enableLevel) {
        record.miniGameState = static_cast<int>(MiniGameState::HasFinished);
        SetIsNeedSave(true);
    }
}

void MiniGamePigCtrl::SetCoin(int count) {
    record.coinCount = count;
    SetIsNeedSave(true);
}

// Unlike `AddCoin`, this leaves the level counters alone. The direct path commits the cache first
// and then adds without a cap; `GetCoinCount` still limits what is read.
void MiniGamePigCtrl::BD_AddScissor(int count, bool addToTemp) {
    if (addToTemp) {
        record.coinCountInCache += count;
    } else {
        CleanCoinCache();
        record.coinCount += count;
    }
    record.coinTotalCount += count;
    SetIsNeedSave(true);
}

} // namespace Velmora
