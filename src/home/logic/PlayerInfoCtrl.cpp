/*
 * Keeps the player's profile record: deal and win counters by mode and draw type, streaks, best
 * results, nickname and experience. The level events update the counters, and EnterNewDay resets
 * the daily ones. Experience from a passed level waits in PlayerExpCache until
 * OnLoadingBarFinished turns it into levels and rewards through ProcessExpForLevelUp. Costs and
 * rewards come from levelRows, which is indexed by level minus one and has to be loaded before a
 * climb.
 */
#include "home/logic/PlayerInfoCtrl.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "aquarium/logic/AquariumController.h"
#include "data/app/AppServiceController.h"
#include "data/config/ConfigManager.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/save/SaveModleName.h"
#include "economy/logic/ItemHelper.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "play/GameCtrl.h"
#include "utils/Base64.h"
#include "utils/Debugger.h"
#include "utils/ToolDateTime.h"
#include "utils/ToolString.h"

namespace Velmora {
namespace {

int TodayId() {
    return ToolDateTime::GetDayID(Clock::LocalNow());
}

// Each figure is judged alone, so the best may combine several deals: 500 points, 120 seconds, 90
// moves against a new 450, 100, 95 becomes 500, 100, 90. Ties change nothing. The flag is only
// ever set here, so one flag can collect the result of several calls.
void Improve(LevelSummaryBaseData& best, const LevelSummaryBaseData& summary, bool& changed) {
    if (summary.score > best.score) {
        best.score = summary.score;
        changed = true;
    }
    if (summary.timeInSecond < best.timeInSecond) {
        best.timeInSecond = summary.timeInSecond;
        changed = true;
    }
    if (summary.moves < best.moves) {
        best.moves = summary.moves;
        changed = true;
    }
}

// Highest first; equal scores keep their order, so the older entry stays ahead.
void SortByScore(std::vector<HighScoreRankData>& list) {
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.Score > b.Score; });
}

} // namespace

void PlayerInfoCtrl::Init(GameCtrl* gameController) {
    RecordSaveCtrl::Init(gameController);
    // Without the table GetExpCost answers 0 for every level, so it has to be in place before
    // experience is processed.
    LoadLevelTable();
}

std::string PlayerInfoCtrl::SaveContentKey() const {
    return std::string(SaveModleName::PLAYER_PROFILE);
}

bool PlayerInfoCtrl::LoadProfile(std::string_view recordContent) {
    const SaveRecord::Outcome outcome = SaveRecord::Restore(SaveContentKey(), recordContent, record);
    if (outcome == SaveRecord::Outcome::Read) {
        // Either a missing nickname or picture id 0 replaces both with defaults.
        if (!record.PlayerNickname || record.PlayerProfilePictureId == 0) {
            FillDefaultNameAndIcon();
        }
    } else {
        // A blank or unreadable text alike starts a proper new player, never a blank record at level 0.
        NewRecord();
    }
    // Stamped after the restore, so the version of the running app replaces the one read from the
    // text.
    record.Version = AppServiceController::Version();
    return outcome != SaveRecord::Outcome::Unreadable;
}

void PlayerInfoCtrl::NewRecord() {
    record = PlayerInfoSaveData{};
    // The configured start level can raise the record's default level but not lower it.
    record.PlayerCurLevel =
        std::max(record.PlayerCurLevel, FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::CommonConst_InitLevel));
    FillDefaultNameAndIcon();
}

// A draw that is not a multiple of the base moves up by one: with base 10, 123 becomes 124 and 120
// stays. Base 0 skips the modulo, which would divide by zero, and then any draw other than 0 moves
// up.
int PlayerInfoCtrl::DefaultNameNumber(int draw, int base) {
    const int remainder = base == 0 ? draw : draw % base;
    return remainder != 0 ? draw + 1 : draw;
}

void PlayerInfoCtrl::FillDefaultNameAndIcon() {
    const int low = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Profile_Name_Range_Min);
    const int high = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Profile_Name_Range_Max);
    const int base = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Profile_Name_Base_Num);
    const int number = DefaultNameNumber(Random::Range(low, high), base);
    // The nickname is stored as Base64, as in SetNickNameAndIcon, because GetPlayerNickName
    // decodes whatever is there.
    record.PlayerNickname = Base64::Encode(fmt::format("Player{}", number));
    record.PlayerProfilePictureId = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Profile_Head_ID);
}

void PlayerInfoCtrl::LoadLevelTable() {
    SetLevelTable(ConfigManager::GetPlayerlevelConfigData());
}

// Other methods read the row of a level at index level minus one, so the ids have to run from 1
// without gaps; the sort only puts them in order.
void PlayerInfoCtrl::SetLevelTable(std::vector<PlayerLevelConfig> rows) {
    levelRows = std::move(rows);
    std::stable_sort(levelRows.begin(), levelRows.end(),
                     [](const PlayerLevelConfig& a, const PlayerLevelConfig& b) { return a.LevelId < b.LevelId; });
}

LevelPassDataForGta* PlayerInfoCtrl::Counters(SolitaireMode mode, bool isDraw3) {
    // Shares the const lookup for writing. The cast only removes the const that the lookup added,
    // as this method runs on a non-const object.
    return const_cast<LevelPassDataForGta*>(GetLevelPassDataForGta(mode, isDraw3));
}

// Whether the result is null depends on the mode alone, not on the draw type. Main, DailyChallenge
// and Bet always have counters; other modes log an error and give null, which callers have to
// expect.
const LevelPassDataForGta* PlayerInfoCtrl::GetLevelPassDataForGta(SolitaireMode mode, bool isDraw3) const {
    switch (mode) {
    case SolitaireMode::Main: return isDraw3 ? &record.mainLevelDraw3 : &record.mainLevelDraw1;
    case SolitaireMode::DailyChallenge: return isDraw3 ? &record.dailyChallengeDraw3 : &record.dailyChallengeDraw1;
    case SolitaireMode::Bet: return isDraw3 ? &record.betLevelDraw3 : &record.betLevelDraw1;
    default: Debugger::LogDError("error in GetLevelPassDataForGta"); return nullptr;
    }
}

void PlayerInfoCtrl::OnLevelStart(SolitaireMode mode, bool isDraw3) {
    if (LevelPassDataForGta* counters = Counters(mode, isDraw3)) {
        ++counters->levelDealStartTotalTimes;
    }
    // Clears the mark that OnLevelPass sets, even for a mode without counters.
    IsLevelFinishedJustNow = false;
    SetIsNeedSave(true);
}

// The deal counts towards today whatever its mode, and a fresh deal ends the stuck state.
void PlayerInfoCtrl::OnNewDealWithSeed(SolitaireMode, bool, int, int) {
    ++record.newDealCountToday;
    record.isStuckJustNow = false;
    SetIsNeedSave(true);
}

// The caller decides whether this is the first time the deal got stuck; the total rises on each
// call.
void PlayerInfoCtrl::OnLevelStuck(SolitaireMode gameMode, bool isDraw3, bool isLevelDealFirstStuck) {
    if (LevelPassDataForGta* counters = Counters(gameMode, isDraw3)) {
        counters->levelDealFirstStuckTimes += isLevelDealFirstStuck ? 1 : 0;
        ++counters->levelDealTotalStuckTimes;
    }
    record.isStuckJustNow = true;
    SetIsNeedSave(true);
}

// A failure ends the streak of its own draw type and the overall one. The streak of the other draw
// type and the longest streaks stay.
void PlayerInfoCtrl::OnLevelFail(SolitaireMode gameMode, bool isDraw3, bool) {
    if (LevelPassDataForGta* counters = Counters(gameMode, isDraw3)) {
        ++counters->levelFailTimes;
    }
    (isDraw3 ? record.curWinStreakCountDraw3 : record.curWinStreakCountDraw1) = 0;
    record.curWinStreakCount = 0;
    SetIsNeedSave(true);
}

void PlayerInfoCtrl::OnLevelPass(SolitaireMode mode, bool isDraw3) {
    IsLevelFinishedJustNow = true;
    if (LevelPassDataForGta* counters = Counters(mode, isDraw3)) {
        ++counters->winTimes;
    }
    int& streak = isDraw3 ? record.curWinStreakCountDraw3 : record.curWinStreakCountDraw1;
    int& longest = isDraw3 ? record.longestWinStreakCountDraw3 : record.longestWinStreakCountDraw1;
    // The streak is raised before the comparison: a streak of 4 with a longest of 4 makes both 5.
    // The overall streak below works the same way across both draw types.
    longest = std::max(longest, ++streak);
    record.longestWinStreakCount = std::max(record.longestWinStreakCount, ++record.curWinStreakCount);
    record.lastWinDayId = TodayId();
    // Counts wins of all modes, so a Bet win appears here without a daily counter of its own.
    ++record.winCountToday;
    if (mode == SolitaireMode::DailyChallenge) {
        ++record.winCountTodayDailyChallenge;
    } else if (mode == SolitaireMode::Main) {
        ++record.winCountTodayMainLevel;
    }
    SetIsNeedSave(true);
}

// The result tells whether the best summary or today's improved; entering the high score list
// alone does not make it true.
bool PlayerInfoCtrl::UpdateBestLevelSummary(bool isDraw3, const LevelSummaryBaseData& summary) {
    std::vector<HighScoreRankData>& ranks = isDraw3 ? record.HighScoreRankDraw3 : record.HighScoreRankDraw1;
    // Sorting first puts the weakest score in the last slot, the one a full list gives up. If that
    // slot holds 300, a new 300 is turned away, while 310 replaces it and is sorted into place.
    SortByScore(ranks);
    if (ranks.size() < kHighScoreCount) {
        ranks.push_back({summary.timeStamp, summary.score});
        SetIsNeedSave(true);
    } else if (summary.score > ranks[kHighScoreCount - 1].Score) {
        ranks[kHighScoreCount - 1] = {summary.timeStamp, summary.score};
        SortByScore(ranks);
        SetIsNeedSave(true);
    }
    bool changed = false;
    Improve(isDraw3 ? record.bestSummaryDraw3 : record.bestSummaryDraw1, summary, changed);
    Improve(isDraw3 ? record.bestSummaryTodayDraw3 : record.bestSummaryTodayDraw1, summary, changed);
    return changed;
}

void PlayerInfoCtrl::OnUseBoostItem(int itemId, int count) {
    // An item used for the first time starts from 0, as the map creates its entry.
    record.useBoostTimeDict[itemId] += count;
    SetIsNeedSave(true);
}

void PlayerInfoCtrl::EnterNewDay() {
    record.bestSummaryTodayDraw1 = LevelSummaryBaseData::DefaultSummaryData();
    record.bestSummaryTodayDraw3 = LevelSummaryBaseData::DefaultSummaryData();
    record.newDealCountToday = 0;
    record.isStuckJustNow = false;
    // This call also requests the save for the resets above.
    ClearWinCountToday();
}

void PlayerInfoCtrl::ClearWinCountToday() {
    record.winCountToday = 0;
    record.winCountTodayMainLevel = 0;
    record.winCountTodayDailyChallenge = 0;
    SetIsNeedSave(true);
}

void PlayerInfoCtrl::JustPassLevelViewRefreshed() {
    record.JustPassLevelViewNotRefresh = false;
    SetIsNeedSave(true);
}

void PlayerInfoCtrl::SetNickNameAndIcon(const std::string& nickName, int headId) {
    record.PlayerNickname = Base64::Encode(nickName);
    record.PlayerProfilePictureId = headId;
    SetIsNeedSave(true);
}

std::string PlayerInfoCtrl::GetPlayerNickName() const {
    if (!record.PlayerNickname) {
        return {};
    }
    // A stored name that cannot be decoded reads as empty instead of passing the exception on to
    // the caller.
    try {
        return Base64::Decode(*record.PlayerNickname);
    } catch (const std::exception&) {
        return {};
    }
}

void PlayerInfoCtrl::AddExpOnLevelPass(int exp) {
    if (rapidLevelUp) {
        // Replaces the given amount with exactly what the next level still lacks: at cost 100 with
        // 30 owned and 20 cached, 50 is added. If enough is already there, nothing is added.
        exp = std::max(0, GetExpCost(record.PlayerCurLevel + 1) - record.PlayerExp - record.PlayerExpCache);
    }
    record.PlayerExpCache += exp;
    SetIsNeedSave(true);
}

// Only books the amount; the level does not change until ProcessExpForLevelUp runs.
void PlayerInfoCtrl::AddExp(int exp, bool toCache) {
    (toCache ? record.PlayerExpCache : record.PlayerExp) += exp;
    SetIsNeedSave(true);
}

// Moves the cache into the owned experience without checking for a level-up, and gives false when
// there is nothing to move.
bool PlayerInfoCtrl::CleanExpCache() {
    if (record.PlayerExpCache <= 0) {
        return false;
    }
    record.PlayerExp += record.PlayerExpCache;
    record.PlayerExpCache = 0;
    SetIsNeedSave(true);
    return true;
}

// At level 3 with 80 owned and 150 cached, and costs of 100, 120 and 150 for the next levels, 230
// shrinks to 130 and then 10, so the player ends at level 5 with 10 left. With isOnlyCheckLevelUp
// the answer comes back before anything is changed.
bool PlayerInfoCtrl::ProcessExpForLevelUp(bool isOnlyCheckLevelUp) {
    int need = GetExpCost(record.PlayerCurLevel + 1);
    // Summed in 64 bits because two large int values could overflow.
    std::int64_t rest = std::int64_t{record.PlayerExp} + record.PlayerExpCache;
    const bool due = need <= rest;
    if (isOnlyCheckLevelUp) {
        return due;
    }
    if (due) {
        // Cleared only when a climb is due, so the levels of the last climb stay readable after a
        // call that changes nothing.
        lastClimb.clear();
    }
    while (need <= rest) {
        if (need <= 0) {
            // A level that costs nothing would be climbed for ever.
            Debugger::LogDError(fmt::format("PlayerLevelConfig: level {} costs no experience; the climb stops",
                                            record.PlayerCurLevel + 1));
            break;
        }
        ++record.PlayerCurLevel;
        // The level is raised first, so the reward claimed is that of the level just reached.
        ClaimLevelReward(record.PlayerCurLevel);
        lastClimb.push_back(record.PlayerCurLevel);
        rest -= need;
        need = GetExpCost(record.PlayerCurLevel + 1);
    }
    record.PlayerExp = static_cast<int>(std::min<std::int64_t>(rest, INT_MAX));
    record.PlayerExpCache = 0;
    SetIsNeedSave(true);
    return due;
}

// An extra reward written as item-count replaces the ordinary one only if the item is of class 41,
// its aquarium is still locked, and IsOverdue holds for it. In every other case, including a
// missing aquarium controller, the row's own reward applies.
std::pair<int, int> PlayerInfoCtrl::LevelRewardOf(const PlayerLevelConfig& row) const {
    if (!row.ExtraReward.empty()) {
        const std::vector<int> extra = ToolString::SplitStringToIntList(row.ExtraReward, "-");
        const AquariumController* aquarium = gameCtrl != nullptr ? gameCtrl->Aquarium() : nullptr;
        // The size test has to stay first, as the tests after it read extra[0].
        if (extra.size() >= 2 && ItemHelper::GetItemClass(extra[0]) == 41 && aquarium != nullptr &&
            !aquarium->IsAquariumUnlocked(extra[0]) && aquarium->IsOverdue(extra[0])) {
            return {extra[0], extra[1]};
        }
    }
    return {row.RewardType, row.RewardValue};
}

// Levels beyond the table still pay, using the row that GetPlayerLevelConfig makes up, but there
// is no entry to write back to.
void PlayerInfoCtrl::ClaimLevelReward(int level) {
    const auto [item, count] = LevelRewardOf(GetPlayerLevelConfig(level));
    if (level >= 1 && level <= static_cast<int>(levelRows.size())) {
        // The level keeps the reward it paid.
        levelRows[level - 1].RewardType = item;
        levelRows[level - 1].RewardValue = count;
    }
    if (item > 0 && gameCtrl != nullptr && gameCtrl->PlayerProperty() != nullptr) {
        gameCtrl->PlayerProperty()->AddItem(item, count, ItemGotSourceType::player_levelup, true);
    }
}

void PlayerInfoCtrl::OnLoadingBarFinished() {
    // The climb goes first so that the repair below also covers the levels just reached.
    ProcessExpForLevelUp(false);
    UnlockCoinFishByPlayerLevel();
}

void PlayerInfoCtrl::UnlockCoinFishByPlayerLevel() {
    // Repair: every level reached owns its aquarium and its decoration, whatever an older run left out.
    AquariumController* aquarium = gameCtrl != nullptr ? gameCtrl->Aquarium() : nullptr;
    if (aquarium == nullptr) {
        return;
    }
    // Starts from level 1 on each call. The ownership checks let it run repeatedly, since items
    // already held are skipped.
    for (int level = 1; level <= record.PlayerCurLevel; ++level) {
        const int item = LevelRewardOf(GetPlayerLevelConfig(level)).first;
        const int itemClass = ItemHelper::GetItemClass(item);
        if (itemClass == 41 && !aquarium->IsAquariumUnlocked(item)) {
            aquarium->UnlockAquarium(item, ItemGotSourceType::player_levelup);
        } else if (itemClass == 42) {
            const DecoConfig* deco = aquarium->GetDecoConfig(item);
            if (deco != nullptr && !aquarium->IsCachedDeco(deco->AQuariumID, item)) {
                aquarium->GetNewDecoration(item, ItemGotSourceType::player_levelup);
            }
        }
    }
}

int PlayerInfoCtrl::GetPlayerExp(bool withCache) const {
    return record.PlayerExp + (withCache ? record.PlayerExpCache : 0);
}

// Level 1 is the start and costs nothing. Beyond the table the last row's cost repeats: with 3
// rows, level 5 costs as much as level 3.
int PlayerInfoCtrl::GetExpCost(int level) const {
    if (level < 2 || levelRows.empty()) {
        return 0;
    }
    return level <= static_cast<int>(levelRows.size()) ? levelRows[level - 1].ExpCost : levelRows.back().ExpCost;
}

PlayerLevelConfig PlayerInfoCtrl::GetPlayerLevelConfig(int level) const {
    if (level >= 1 && level <= static_cast<int>(levelRows.size())) {
        return levelRows[level - 1];
    }
    // A level outside the table gets a made-up row with the last row's cost and reward.
    // ExtraReward is not copied, so such levels pay the ordinary reward.
    PlayerLevelConfig row;
    row.LevelId = level;
    if (!levelRows.empty()) {
        row.ExpCost = levelRows.back().ExpCost;
        row.RewardType = levelRows.back().RewardType;
        row.RewardValue = levelRows.back().RewardValue;
    }
    return row;
}

float PlayerInfoCtrl::CalculatePlayerLevelProgress(bool withCache) const {
    const int cost = GetExpCost(record.PlayerCurLevel + 1);
    // A cost of 0 shows a full bar and avoids dividing by zero. Otherwise, 30 owned and 20 cached
    // against a cost of 200 give 0.15, or 0.25 with the cache.
    if (cost <= 0) {
        return 1.0f;
    }
    return std::min(1.0f, static_cast<float>(GetPlayerExp(withCache)) / static_cast<float>(cost));
}

int PlayerInfoCtrl::GetWinTotalCount(SolitaireMode mode, bool isDraw3) const {
    const LevelPassDataForGta* counters = GetLevelPassDataForGta(mode, isDraw3);
    if (counters == nullptr) {
        Debugger::LogDError("error in GetWinTotalCount");
        return 0;
    }
    return counters->winTimes;
}

// The parameter means draw one, while the lookup expects draw three, hence the inversion. The
// three modes named here always have counters, so the pointers need no null test; the three sums
// below rely on the same.
int PlayerInfoCtrl::GetGamePlayedTimes(bool draw1) const {
    const bool d3 = !draw1;
    return GetLevelPassDataForGta(SolitaireMode::Main, d3)->levelDealStartTotalTimes +
           GetLevelPassDataForGta(SolitaireMode::DailyChallenge, d3)->levelDealStartTotalTimes +
           GetLevelPassDataForGta(SolitaireMode::Bet, d3)->levelDealStartTotalTimes;
}

int PlayerInfoCtrl::GetGameWinTimes(bool draw1) const {
    const bool d3 = !draw1;
    return GetLevelPassDataForGta(SolitaireMode::Main, d3)->winTimes +
           GetLevelPassDataForGta(SolitaireMode::DailyChallenge, d3)->winTimes +
           GetLevelPassDataForGta(SolitaireMode::Bet, d3)->winTimes;
}

int PlayerInfoCtrl::GetGameFirstStuckTimes(bool draw1) const {
    const bool d3 = !draw1;
    return GetLevelPassDataForGta(SolitaireMode::Main, d3)->levelDealFirstStuckTimes +
           GetLevelPassDataForGta(SolitaireMode::DailyChallenge, d3)->levelDealFirstStuckTimes +
           GetLevelPassDataForGta(SolitaireMode::Bet, d3)->levelDealFirstStuckTimes;
}

int PlayerInfoCtrl::GetGameFailTimes(bool draw1) const {
    const bool d3 = !draw1;
    return GetLevelPassDataForGta(SolitaireMode::Main, d3)->levelFailTimes +
           GetLevelPassDataForGta(SolitaireMode::DailyChallenge, d3)->levelFailTimes +
           GetLevelPassDataForGta(SolitaireMode::Bet, d3)->levelFailTimes;
}

int PlayerInfoCtrl::GetGamePlayedTimesByMode(SolitaireMode mode) const {
    const LevelPassDataForGta* draw1 = GetLevelPassDataForGta(mode, false);
    if (draw1 == nullptr) {
        Debugger::LogDError("error in PlayInfoCtrl GetGamePlayedTimesByMode");
        return 0;
    }
    // The null test above covers this second lookup too, because a mode has counters for both draw
    // types or for neither.
    return draw1->levelDealStartTotalTimes + GetLevelPassDataForGta(mode, true)->levelDealStartTotalTimes;
}

int PlayerInfoCtrl::GetGameWinTimesByMode(SolitaireMode mode) const {
    const LevelPassDataForGta* draw1 = GetLevelPassDataForGta(mode, false);
    if (draw1 == nullptr) {
        Debugger::LogDError("error in PlayInfoCtrl GetGameWinTimesByMode");
        return 0;
    }
    return draw1->winTimes + GetLevelPassDataForGta(mode, true)->winTimes;
}

const std::vector<HighScoreRankData>& PlayerInfoCtrl::GetHighScoreRank(bool draw1) const {
    return draw1 ? record.HighScoreRankDraw1 : record.HighScoreRankDraw3;
}

int PlayerInfoCtrl::GetLongestWinSteakByDrawMode(bool draw1) const {
    return draw1 ? record.longestWinStreakCountDraw1 : record.longestWinStreakCountDraw3;
}

int PlayerInfoCtrl::GetWinCountTodayByGameMode(SolitaireMode mode) const {
    // Every mode other than DailyChallenge reads the main level count.
    return mode == SolitaireMode::DailyChallenge ? record.winCountTodayDailyChallenge : record.winCountTodayMainLevel;
}

int PlayerInfoCtrl::GetTotalUsedBoostItemCount(int itemId) const {
    // Looks the item up without creating an entry, so an item never used gives 0 and the record
    // stays as it was.
    const auto found = record.useBoostTimeDict.find(itemId);
    return found == record.useBoostTimeDict.end() ? 0 : found->second;
}

// Sets the level without a climb, so no level reward is claimed here. Aquariums and decorations of
// the levels passed over follow when UnlockCoinFishByPlayerLevel next runs.
void PlayerInfoCtrl::BD_SetPlayerLevel(int level) {
    record.PlayerCurLevel = level;
    SetIsNeedSave(true);
}

void PlayerInfoCtrl::BD_SetPlayerExp(int exp) {
    // The level stays as it is until ProcessExpForLevelUp compares the new amount with the cost.
    record.PlayerExp = exp;
    SetIsNeedSave(true);
}

// Puts all main wins on draw one: with levelId 50, GetGameWinTimesByMode gives 50 for Main, as the
// draw-three wins become 0. The draw-three start count is left alone.
void PlayerInfoCtrl::BD_GotoLevel_MainLevel(int levelId) {
    record.mainLevelDraw1.levelDealStartTotalTimes = levelId;
    record.mainLevelDraw1.winTimes = levelId;
    record.mainLevelDraw3.winTimes = 0;
}

void PlayerInfoCtrl::BD_AddMainGameLevelDraw3Count(int count) {
    // The count replaces the draw-three wins and is not added to them.
    record.mainLevelDraw3.winTimes = count;
}

} // namespace Velmora
