#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/config/ConfigRecords.h"
#include "data/save/BaseSaveCtrl.h"
#include "engine/core/Fields.h"
#include "play/LevelSummaryBaseData.h"
#include "solitaire/SolitaireTypes.h"

namespace Velmora {

using KlondikeSolitaireSDK::SolitaireMode;

/// Deal counters of one level mode and draw mode.
struct LevelPassDataForGta {
    int levelDealStartTotalTimes = 0;
    int levelDealFirstStuckTimes = 0;
    int levelDealTotalStuckTimes = 0;
    int levelFailTimes = 0;
    int winTimes = 0;
    VELMORA_FIELDS(levelDealStartTotalTimes, levelDealFirstStuckTimes, levelDealTotalStuckTimes, levelFailTimes,
                   winTimes)
};

struct HighScoreRankData {
    std::int64_t TimeStmap = 0;
    int Score = 0;
    VELMORA_FIELDS(TimeStmap, Score)
};

/// The saved record "PlayerProfileSave".
struct PlayerInfoSaveData {
    int Version = 0;
    int PlayerCurLevel = 0;
    int PlayerExp = 0;
    int PlayerExpCache = 0;
    bool JustPassLevelViewNotRefresh = false;
    std::optional<std::string> PlayerNickname;
    int PlayerProfilePictureId = 0;
    int lastWinDayId = 0;
    int newDealCountToday = 0;
    bool isStuckJustNow = false;
    int winCountToday = 0;
    int winCountTodayMainLevel = 0;
    int winCountTodayDailyChallenge = 0;
    LevelPassDataForGta mainLevelDraw1, mainLevelDraw3, dailyChallengeDraw1, dailyChallengeDraw3, betLevelDraw1,
        betLevelDraw3;
    int longestWinStreakCountDraw1 = 0, longestWinStreakCountDraw3 = 0, longestWinStreakCount = 0;
    int curWinStreakCountDraw1 = 0, curWinStreakCountDraw3 = 0, curWinStreakCount = 0;
    LevelSummaryBaseData bestSummaryDraw1, bestSummaryTodayDraw1, bestSummaryDraw3, bestSummaryTodayDraw3;
    std::map<int, int> useBoostTimeDict;
    std::vector<HighScoreRankData> HighScoreRankDraw1, HighScoreRankDraw3;
    VELMORA_FIELDS(Version, PlayerCurLevel, PlayerExp, PlayerExpCache, JustPassLevelViewNotRefresh, PlayerNickname,
                   PlayerProfilePictureId, lastWinDayId, newDealCountToday, isStuckJustNow, winCountToday,
                   winCountTodayMainLevel, winCountTodayDailyChallenge, mainLevelDraw1, mainLevelDraw3,
                   dailyChallengeDraw1, dailyChallengeDraw3, betLevelDraw1, betLevelDraw3, longestWinStreakCountDraw1,
                   longestWinStreakCountDraw3, longestWinStreakCount, curWinStreakCountDraw1, curWinStreakCountDraw3,
                   curWinStreakCount, bestSummaryDraw1, bestSummaryTodayDraw1, bestSummaryDraw3, bestSummaryTodayDraw3,
                   useBoostTimeDict, HighScoreRankDraw1, HighScoreRankDraw3)
};

/// The player as a person: level and experience, nickname and avatar, and the statistics of every level mode and
/// draw mode. The level screens report deals, wins, stucks and losses; the home screen commits pending experience
/// into level-ups, whose rewards go through the property store; the deal chooser, the profile windows and analytics
/// read it.
class PlayerInfoCtrl : public RecordSaveCtrl<PlayerInfoSaveData> {
public:
    static constexpr size_t kHighScoreCount = 10;

    void Init(GameCtrl* gameController) override;
    std::string SaveContentKey() const override;

    /// The level table, in any order; `Init` takes the packed one.
    void SetLevelTable(std::vector<PlayerLevelConfig> rows);
    /// The debug back door's rapid level-up: each won deal then brings the next level.
    void SetRapidLevelUp(bool on) { rapidLevelUp = on; }

    // Recording a deal's life.
    void OnLevelStart(SolitaireMode mode, bool isDraw3);
    void OnNewDealWithSeed(SolitaireMode mode, bool isDraw3, int hardLevel, int seed);
    void OnLevelStuck(SolitaireMode gameMode, bool isDraw3, bool isLevelDealFirstStuck);
    void OnLevelFail(SolitaireMode gameMode, bool isDraw3, bool isLevelDealFirstStuck);
    void OnLevelPass(SolitaireMode mode, bool isDraw3);
    bool UpdateBestLevelSummary(bool isDraw3, const LevelSummaryBaseData& summary);
    void OnUseBoostItem(int itemId, int count);
    void EnterNewDay();
    void ClearWinCountToday();
    void OnEnterHome() { IsLevelFinishedJustNow = false; }
    void JustPassLevelViewRefreshed();
    void SetNickNameAndIcon(const std::string& nickName, int headId);

    // Experience and levels.
    void AddExpOnLevelPass(int exp);
    void AddExp(int exp, bool toCache);
    bool CleanExpCache();
    /// Commits the experience into level-ups, each paying its reward, unless `isOnlyCheckLevelUp`. True when at
    /// least one level is due.
    bool ProcessExpForLevelUp(bool isOnlyCheckLevelUp);
    bool CheckCanLevelUp() { return ProcessExpForLevelUp(true); }
    void OnLoadingBarFinished();
    /// Every player level reached owns its reward aquarium and its reward decoration.
    void UnlockCoinFishByPlayerLevel();
    int GetPlayerLevel() const { return record.PlayerCurLevel; }
    int GetPlayerExp(bool withCache) const;
    int GetExpCost(int level) const;
    PlayerLevelConfig GetPlayerLevelConfig(int level) const;
    float CalculatePlayerLevelProgress(bool withCache) const;
    /// The levels the last commit of experience reached, in order; each row then holds the reward it paid.
    const std::vector<int>& LastClimb() const { return lastClimb; }
    /// The reward of a level's row as item and count: the row's, or its extra aquarium when that aquarium is not
    /// owned and its period is over.
    std::pair<int, int> LevelRewardOf(const PlayerLevelConfig& row) const;

    // Reading the statistics.
    const LevelPassDataForGta* GetLevelPassDataForGta(SolitaireMode mode, bool isDraw3) const;
    int GetWinTotalCount(SolitaireMode mode, bool isDraw3) const;
    int GetGamePlayedTimes(bool draw1) const;
    int GetGameWinTimes(bool draw1) const;
    int GetGameFirstStuckTimes(bool draw1) const;
    int GetGameFailTimes(bool draw1) const;
    int GetGamePlayedTimesByMode(SolitaireMode mode) const;
    int GetGameWinTimesByMode(SolitaireMode mode) const;
    int GetHighScore(bool draw1) const { return Best(draw1).score; }
    int GetBestTime(bool draw1) const { return Best(draw1).timeInSecond; }
    int GetFewestSteps(bool draw1) const { return Best(draw1).moves; }
    const std::vector<HighScoreRankData>& GetHighScoreRank(bool draw1) const;
    int GetLongestWinSteakByDrawMode(bool draw1) const;
    int GetLongestWinSteak() const { return record.longestWinStreakCount; }
    int GetCurWinStreak() const { return record.curWinStreakCount; }
    int GetWinCountToday() const { return record.winCountToday; }
    int GetWinCountTodayByGameMode(SolitaireMode mode) const;
    int GetNewDealCountToday() const { return record.newDealCountToday; }
    bool IsGameStuckJustNow() const { return record.isStuckJustNow; }
    int GetTotalUsedBoostItemCount(int itemId) const;
    const PlayerInfoSaveData& GetAllPlayInfo() const { return record; }
    /// The nickname as typed; empty when none is stored or the stored one does not decode.
    std::string GetPlayerNickName() const;
    int GetPlayerLevelForUnlockCoinFish(int) const { return 0; }

    /// The default name's number from a draw, as the name rule makes it.
    static int DefaultNameNumber(int draw, int base);

    // Debug tools.
    void BD_SetPlayerLevel(int level);
    void BD_SetPlayerExp(int exp);
    void BD_GotoLevel_MainLevel(int levelId);
    void BD_AddMainGameLevelDraw3Count(int count);

    bool IsLevelFinishedJustNow = false;

protected:
    bool LoadProfile(std::string_view recordContent) override;

private:
    void NewRecord();
    void FillDefaultNameAndIcon();
    void LoadLevelTable();
    void ClaimLevelReward(int level);
    LevelPassDataForGta* Counters(SolitaireMode mode, bool isDraw3);
    const LevelSummaryBaseData& Best(bool draw1) const {
        return draw1 ? record.bestSummaryDraw1 : record.bestSummaryDraw3;
    }

    std::vector<PlayerLevelConfig> levelRows;
    std::vector<int> lastClimb;
    bool rapidLevelUp = false;
};

} // namespace Velmora
