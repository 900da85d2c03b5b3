#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/config/ConfigRecords.h"
#include "data/save/BaseSaveCtrl.h"
#include "economy/logic/ItemHelper.h"
#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "engine/core/Fields.h"

namespace Velmora {

/// The saved text of the minimum date-time: no date.
inline constexpr const char* kNoDate = "0001-01-01T00:00:00";

/// The saved record "DailyBonus". Dates are ISO 8601 texts; a claim date of year 1 means no claim in this round.
struct DailyBonusRecordData {
    int version = 1;
    std::string lastRewardDate = kNoDate;
    int usedRound = 1;
    int finishedRound = 0;
    int gotBonusIndex = -1;
    std::string currentRoundStartDate;
    VELMORA_FIELDS(version, lastRewardDate, usedRound, finishedRound, gotBonusIndex, currentRoundStartDate)
};

VELMORA_ENUM(DailyBonusDayState, eFinished = 0, eClaimable = 1, eFuture = 2);
VELMORA_ENUM(DailyBonusClaimProgress, Init = 0, NormalOnly = 1, RvOnly = 2, Both = 3);

/// The seven-day login bonus: one claim per local date, seven claims a round, the rewards of each round from the
/// table. A missed date costs nothing; the next claim is the next day of the round. Round 1 is played once, then
/// rounds 2 to the last repeat. Every question about today runs the day check first, so a window open over midnight
/// never reads past the round.
class DailyBonusCtrl : public BaseSaveCtrl {
public:
    static constexpr int dayCountPerRound = 7;
    static constexpr int kVideoCoinMultiples = 2;
    /// Wins needed before the window offers the video that doubles the coins.
    static constexpr int kVideoMinWins = 2;

    DailyBonusCtrl();
    ~DailyBonusCtrl() override;

    void Init(GameCtrl* gameController) override;
    std::string SaveContentKey() const override;
    std::optional<std::string> Load(std::string_view recordContent) override;
    void LoadRows(const std::vector<DailyRewardConfig>& rows);

    /// The day check: at load, on focus and resume, at a new local day, when the window opens and before a claim.
    void OnLogin();
    void OnEnterNewLocalDay() { OnLogin(); }
    /// The application listeners: focus gained, and resume (a pause itself changes nothing).
    void CheckNewDay(bool hasFocus);
    void CheckNewDayPause(bool isPause);
    /// Further entries to the day check, kept for a host that reports the day change itself.
    void OnDailyReawrdCrossDay() { OnLogin(); }
    void InitRuntimeData() { OnLogin(); }

    bool CanClaimToday();
    int TodayIndex();
    const DailyRewardConfig* TodayConfig();
    std::map<int, CommonRewardItemData> GetTodayReward();
    /// Grants today's row as temporary; with `byRvAds` each share twice. Nothing when no claim is open.
    std::map<int, CommonRewardItemData> ClaimToday(bool byRvAds);
    /// The window's video: whether it is offered, and its claim with the extra coins from the video.
    bool CanOfferVideo(bool videoAvailable);
    std::map<int, CommonRewardItemData> ClaimTodayByVideo();
    DailyBonusClaimProgress TodayClaimState();
    DailyBonusDayState GetDayState(int days);
    bool DailyRewardIsToday(int day) { return day == TodayIndex() + 1; }
    const std::vector<DailyRewardConfig>* GetCurrentRoundData() const { return GetCurrentRoundData(record.usedRound); }
    const std::vector<DailyRewardConfig>* GetCurrentRoundData(int round) const;
    int GetCurRound() const { return record.usedRound; }
    bool FeatureUnlocked() const;
    bool CanShowDailyRewardBtn() const { return FeatureUnlocked(); }
    bool IsFirstDailyReward() { return record.finishedRound == 0 && TodayIndex() == 0; }
    /// The picture key of the fish on the seventh day of the current round; empty without one.
    std::string GetDay7FishIcon() const;
    const DailyBonusRecordData& Record() const { return record; }

    /// Shared with the other controllers of the daily reward table.
    static DateTime Today();
    static DateTime ParseDate(const std::string& text);
    static std::string FormatDate(DateTime local);
    /// Round 1 is played once, then rounds 2 to `roundCount` repeat; a one-round table repeats round 1.
    static int RoundAfter(int finishedRound, int roundCount);
    /// Round number -> its rows by `Days`, in table order within a day.
    static std::map<int, std::vector<DailyRewardConfig>> GroupRounds(const std::vector<DailyRewardConfig>& rows);
    /// The rewards of a row, and the order they are granted in: coins, then the fish, then diamonds.
    static std::map<int, CommonRewardItemData> RewardsOf(const DailyRewardConfig& row);
    static std::vector<int> GrantOrder(const std::map<int, CommonRewardItemData>& rewards);
    static bool FeatureUnlocked(const GameCtrl* game, bool enabled, int level);

protected:
    std::optional<std::string> SaveProfile() override;
    bool LoadProfile(std::string_view recordContent) override;

private:
    DateTime LastRewardDay() const { return ParseDate(record.lastRewardDate).Date(); }
    bool NeedRestart(DateTime today) const;
    void Restart(DateTime today);
    void SetRound();

    std::map<int, std::vector<DailyRewardConfig>> roundDataMap;
    int unlockLevel = 0;
    bool featureEnabled = true;
    bool listening = false;
    DailyBonusRecordData record;
};

} // namespace Velmora
