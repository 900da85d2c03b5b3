#pragma once

#include <string>

#include "data/save/BaseSaveCtrl.h"
#include "engine/core/DateTime.h"
#include "engine/core/Fields.h"
#include "events/logic/MiniGameState.h"

namespace Velmora {

/// The saved record "MiniGamePig"; times are UTC seconds.
struct MiniGamePigSaveData {
    int version = 0;
    int miniGameState = 0;
    int startTime = 0;
    int endTime = 0;
    int coinCount = 0;
    int coinTotalCount = 0;
    int coinCountInCache = 0;
    bool hasLogActivityEnd = false;
    bool hasPopUpToday = false;
    bool hasPopFirst = false;
    bool hasPopFillFirst = false;
    VELMORA_FIELDS(version, miniGameState, startTime, endTime, coinCount, coinTotalCount, coinCountInCache,
                   hasLogActivityEnd, hasPopUpToday, hasPopFirst, hasPopFillFirst)
};

/// The tuning of the piggy bank, read from its feature keys.
struct PigConfigData {
    int enableLevel = 0;
    /// The piggy bank has no switch: it is never off.
    bool isDisableTemporaryInConfig = false;
    int durationTimeInConfig = 0;
    int cdTimeInConfig = 0;
    int levelRewardCoin = 0;
    int minCoins = 0;
    int maxCoin = 0;
};

/// The piggy bank: it starts with a sum of coins, each won deal saves more up to a maximum, and buying the piggy
/// product pays the coins and starts a new one at once. Saved coins wait in a cache, shown as new, until the next level
/// start, the window or the home entrance commits them. An unbought piggy bank ends with its time and a new one comes
/// after a cool-down.
class MiniGamePigCtrl : public RecordSaveCtrl<MiniGamePigSaveData> {
public:
    void Init(GameCtrl* gameController) override;
    /// With the given tuning in place of the feature keys, before the saved record is read back.
    void InitWithConfig(GameCtrl* gameController, PigConfigData tuning);
    std::string SaveContentKey() const override;

    void LoadConfigData();
    /// Takes tuning as it stands; tuning without 0 < min < max is logged and starts no piggy bank.
    void ApplyConfig(PigConfigData tuning);

    bool CheckEnableByLevel() const;
    bool CheckEnableByDisableTemporary() const { return !config.isDisableTemporaryInConfig; }
    bool CheckWillEnterActivity() const;
    /// False, with a log line, when the tuning cannot run a piggy bank.
    bool StartNewMiniGameCycle();
    bool CheckInActivity(bool activeRequired) const;
    bool CheckCanClaim(bool withCache) const;
    void TryFinishActivity();
    bool FinishCurMiniGameCycle();
    bool FinishAndWaitForClaimState();

    void OnLevelStart() { CleanCoinCache(); }
    void OnLevelPass();
    void AddCoin(int coinCount, bool addToCache);
    /// Whether coins were committed; coins beyond the maximum are dropped.
    bool CleanCoinCache();

    int GetCoinCount(bool withCache) const;
    int GetCoinCountOnlyInCache() const { return record.coinCountInCache; }
    int GetCoinCountTotal() const { return record.coinTotalCount; }
    bool isFull() const { return record.coinCount >= config.maxCoin; }
    int GetCoinLimit() const { return config.maxCoin; }
    int GetCoinMinLimit() const { return config.minCoins; }
    int GetPassLevel() const { return levelPass; }
    int GetFullPassLevel() const { return levelFullPass; }
    bool HasFistPop() const { return record.hasPopFirst; }
    bool HasFillFistPop() const { return record.hasPopFillFirst; }
    void FirstPoped();
    void FullFirstPoped();
    bool CheckNeedPopUpToday() const;
    void OnActivityUIOpen();
    void OnEnterNewDay() {}
    MiniGameState GetMiniGameState() const { return static_cast<MiniGameState>(record.miniGameState); }
    int GetActivityEndTimeAsSecond() const { return record.endTime; }
    DateTime GetActivityFinishLocalTime() const;
    /// Pays the saved coins, cache included, as temporary coins.
    void AddReward();
    bool ClaimCurReward();
    void ConvertSaveDataOnVer117();

    void SetCoin(int count);
    void BD_AddScissor(int count, bool addToTemp);

protected:
    void OnRecordLoaded() override;

private:
    void ClearRecord();
    static int Now();

    PigConfigData config;
    std::string configProblem;
    int levelPass = 0;
    int levelFullPass = 0;
};

} // namespace Velmora
