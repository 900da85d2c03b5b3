/*
 * Runs the season pass from the rows of its table and one saved record. A won deal reaches
 * OnGamePass, which may start a due season and adds pending experience; ClearTmpExp later moves it
 * into the level, and loading a record commits it as well. Claims write 1 into the two status
 * lists, and once neither holds a 0 the season's end moves to the next midnight. Tuning and
 * seasons have to be in place before the record is read, because level lookups go through them.
 */
#include "events/logic/PassController.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/config/ConfigManager.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/save/SaveModleName.h"
#include "data/save/SaveRecord.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/core/Clock.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "play/GameCtrl.h"
#include "services/logic/GameLogController.h"
#include "utils/Debugger.h"

namespace Velmora {

std::string PassController::SaveContentKey() const {
    return "Pass";
}

void MiniGameOceanPassSaveData::ClearOceanPass() {
    freeRewardState.clear();
    rvRewardState.clear();
    finalRewardState = false;
    startTime = 0;
    endTime = 0;
    curRewardIndex = 0;
    finishLevelCount = 0;
    keyCount = 0;
    keyTempCount = 0;
    keyUiShown = false;
    passEnded = false;
}

void PassController::Init(GameCtrl* gameController) {
    tuning.enableLevel = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Pass_EnableLevel);
    tuning.levelExp = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Pass_Exp);
    tuning.seasonDuration = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Pass_SeasonDuration);
    BuildSeasons(ConfigManager::GetPassConfig());
    RecordSaveCtrl::Init(gameController);
}

void PassController::InitWithConfig(GameCtrl* gameController, const std::vector<PassConfig>& rows,
                                    PassTuning passTuning) {
    tuning = passTuning;
    BuildSeasons(rows);
    RecordSaveCtrl::Init(gameController);
}

// Season ids have to appear in rising order from 1 without a gap: a row either joins a season
// already begun or opens the next one. With two seasons built, ids 1 to 3 are taken and 4 is
// logged and skipped. Rows keep their table order, and a row's position in its season is its
// level.
void PassController::BuildSeasons(const std::vector<PassConfig>& rows) {
    seasonConfigList.clear();
    for (const PassConfig& row : rows) {
        if (row.SeasonId < 1 || row.SeasonId > static_cast<int>(seasonConfigList.size()) + 1) {
            Debugger::LogDError(fmt::format("PassConfig: season {} out of order; row skipped", row.SeasonId));
            continue;
        }
        if (static_cast<int>(seasonConfigList.size()) < row.SeasonId) {
            seasonConfigList.push_back({row});
        } else {
            seasonConfigList[row.SeasonId - 1].push_back(row);
        }
    }
}

bool PassController::LoadProfile(std::string_view recordContent) {
    const SaveRecord::Outcome outcome = SaveRecord::Restore(SaveContentKey(), recordContent, record);
    // Any other outcome starts from a blank record. Its empty refresh time reads as Min, so the
    // first season begins here when the player's level allows it; otherwise seasonId stays 0.
    if (outcome != SaveRecord::Outcome::Read) {
        record = PassArchiveData{};
        RefreshSeasonData(false);
        SetIsNeedSave(true);
    } else {
        FitStatusLists();
    }
    ClearTmpExp();
    return true;
}

// Claims write to index level - 1 without a length check, so lists shorter than the season are
// padded with 0, meaning unclaimed. Longer lists are left as they are.
void PassController::FitStatusLists() {
    const size_t rows = static_cast<size_t>(MaxLevel());
    for (std::vector<int>* list : {&record.freeStatusList, &record.rvStatusList}) {
        if (list->size() < rows) {
            list->resize(rows, 0);
            SetIsNeedSave(true);
        }
    }
}

DateTime PassController::RefreshTime() const {
    return record.refreshTime.empty() ? DateTime::Min() : DateTime::Parse(record.refreshTime).value_or(DateTime::Min());
}

int PassController::MaxLevel() const {
    const std::vector<PassConfig>* rows = GetSeasonConfigList(0);
    return rows ? static_cast<int>(rows->size()) : 0;
}

int PassController::PlayerLevel() const {
    return gameCtrl && gameCtrl->PlayerInfo() ? gameCtrl->PlayerInfo()->GetPlayerLevel() : 0;
}

bool PassController::IsLocked() const {
    return PlayerLevel() < tuning.enableLevel;
}

bool PassController::HasRedDot() const {
    for (int level = 1; level <= record.level; ++level) {
        const PassConfig* row = GetPassConfig(level);
        // A big reward is one claim that marks both lists, so the free list alone decides for it.
        if (row && (GetFreeStatus(level) == 0 || (row->Type == 0 && GetRvStatus(level) == 0))) {
            return true;
        }
    }
    return false;
}

void PassController::RefreshSeasonData(bool force) {
    if (!force && (IsLocked() || Clock::LocalNow() < RefreshTime())) {
        return;
    }
    if (seasonConfigList.empty()) {
        Debugger::LogDError("PassConfig has no season; the pass does not start");
        return;
    }
    // Pending experience of the old season is dropped, not carried over.
    record.tmpExp = 0;
    record.level = 1;
    record.exp = 0;
    // Steps to the next season and wraps: with three seasons 0 gives 1, 2 gives 3 and 3 gives 1.
    record.seasonId = record.seasonId % static_cast<int>(seasonConfigList.size()) + 1;
    const DateTime now = Clock::LocalNow();
    record.refreshTime =
        now.AddSeconds(tuning.seasonDuration).ToIso8601(Clock::UtcOffsetMinutes(Clock::ToUtc(now)), false);
    record.freeStatusList.assign(static_cast<size_t>(MaxLevel()), 0);
    record.rvStatusList.assign(static_cast<size_t>(MaxLevel()), 0);
    SetIsNeedSave(true);
    if (gameCtrl) {
        gameCtrl->LogController().Logpass_levelup(record.seasonId, 1);
    }
}

int PassController::OnGamePass() {
    bool unlockedNow = false;
    if (IsLocked()) {
        // A locked player's win counts only when the level-up that is now possible reaches the
        // enable level, so the unlocking deal itself can earn experience.
        PlayerInfoCtrl* info = gameCtrl ? gameCtrl->PlayerInfo() : nullptr;
        if (!info || tuning.enableLevel != PlayerLevel() + 1 || !info->CheckCanLevelUp()) {
            return 0;
        }
        unlockedNow = true;
    }
    // Until the first season has started: later wins before the level-up lands must not skip a season.
    RefreshSeasonData(unlockedNow && record.seasonId == 0);
    if (record.seasonId == 0 || record.level >= MaxLevel()) {
        return 0;
    }
    record.tmpExp += tuning.levelExp;
    SetIsNeedSave(true);
    const int need = GetLevelNeedExp(record.level + 1);
    // Pending experience is included although not yet committed. With 80 held, 10 a win and 100
    // needed, the first win makes 90 and returns 1, the second makes 100 and returns 2. A due
    // level-up takes precedence over the unlock result 3.
    if (record.exp + record.tmpExp >= need) {
        return 2;
    }
    return unlockedNow ? 3 : 1;
}

void PassController::ClearTmpExp() {
    if (record.tmpExp <= 0) {
        return;
    }
    record.exp += record.tmpExp;
    record.tmpExp = 0;
    const int need = GetLevelNeedExp(record.level + 1);
    // The surplus stays as experience: 90 held plus 30 pending against a need of 100 gives the
    // next level with 20. On reaching the top level the surplus is dropped, because no row
    // follows.
    if (record.exp >= need) {
        ++record.level;
        record.exp -= need;
        if (record.level >= MaxLevel()) {
            record.exp = 0;
        }
        if (gameCtrl) {
            gameCtrl->LogController().Logpass_levelup(record.seasonId, record.level);
        }
    }
    SetIsNeedSave(true);
}

const std::vector<PassConfig>* PassController::GetSeasonConfigList(int seasonId) const {
    const int season = seasonId <= 0 ? record.seasonId : seasonId;
    if (season < 1 || season > static_cast<int>(seasonConfigList.size())) {
        return nullptr;
    }
    return &seasonConfigList[season - 1];
}

// Levels count from 1. Null also covers a record with no season yet, and the pointer stays valid
// until the seasons are built again.
const PassConfig* PassController::GetPassConfig(int level) const {
    const std::vector<PassConfig>* rows = GetSeasonConfigList(0);
    if (!rows || level < 1 || level > static_cast<int>(rows->size())) {
        return nullptr;
    }
    return &(*rows)[level - 1];
}

int PassController::GetLevelNeedExp(int level) const {
    const PassConfig* row = GetPassConfig(level);
    return row ? row->Exp : 0;
}

int PassController::Status(const std::vector<int>& list, int level) {
    return level >= 1 && level <= static_cast<int>(list.size()) ? list[level - 1] : 0;
}

int PassController::GetFreeStatus(int level) const {
    return Status(record.freeStatusList, level);
}

int PassController::GetRvStatus(int level) const {
    return Status(record.rvStatusList, level);
}

void PassController::Grant(int itemId, int count, bool fromVideo) {
    if (itemId > 0 && gameCtrl && gameCtrl->PlayerProperty()) {
        gameCtrl->PlayerProperty()->AddItem(itemId, count,
                                            fromVideo ? ItemGotSourceType::passRv : ItemGotSourceType::pass, false);
    }
}

bool PassController::ClaimFreeReward(int level) {
    const PassConfig* row = GetPassConfig(level);
    if (!row || row->Type != 0 || level > record.level || GetFreeStatus(level) != 0) {
        return false;
    }
    Grant(row->RewardType1, row->RewardValue1, false);
    record.freeStatusList[level - 1] = 1;
    // Runs after the level is marked; before that, the last claim of a season would still be seen
    // as open.
    CheckAllRewardFinished();
    SetIsNeedSave(true);
    return true;
}

bool PassController::ClaimRvReward(int level) {
    const PassConfig* row = GetPassConfig(level);
    if (!row || row->Type != 0 || level > record.level || GetRvStatus(level) != 0) {
        return false;
    }
    Grant(row->RewardType2, row->RewardValue2, true);
    Grant(row->RewardType3, row->RewardValue3, true);
    record.rvStatusList[level - 1] = 1;
    CheckAllRewardFinished();
    SetIsNeedSave(true);
    return true;
}

bool PassController::ClaimBigReward(int level) {
    const PassConfig* row = GetPassConfig(level);
    if (!row || row->Type != 1 || level > record.level || GetFreeStatus(level) != 0) {
        return false;
    }
    Grant(row->RewardType1, row->RewardValue1, false);
    Grant(row->RewardType2, row->RewardValue2, false);
    Grant(row->RewardType3, row->RewardValue3, false);
    record.freeStatusList[level - 1] = 1;
    // Both lists are marked, or the 0 left in the video list would keep CheckAllRewardFinished
    // from succeeding.
    record.rvStatusList[level - 1] = 1;
    CheckAllRewardFinished();
    SetIsNeedSave(true);
    return true;
}

// Levels not yet reached hold 0 too, so this succeeds only with the whole season claimed. A last
// claim at 15:30 on the 4th sets the end to 00:00 on the 5th.
bool PassController::CheckAllRewardFinished() {
    const auto open = [](const std::vector<int>& list) { return std::ranges::find(list, 0) != list.end(); };
    if (open(record.freeStatusList) || open(record.rvStatusList)) {
        return false;
    }
    const DateTime midnight = Clock::LocalNow().Date().AddDays(1);
    record.refreshTime = midnight.ToIso8601(Clock::UtcOffsetMinutes(Clock::ToUtc(midnight)), false);
    SetIsNeedSave(true);
    return true;
}

// Falls back to the top level when no big reward lies ahead. curLevel has to be 0 or more, as
// levels below 1 have no row.
int PassController::GetNextBigRewardLevel(int curLevel) const {
    for (int level = curLevel + 1; level <= MaxLevel(); ++level) {
        if (GetPassConfig(level)->Type == 1) {
            return level;
        }
    }
    return MaxLevel();
}

void PassController::BackDoorSetPassLevel(int level) {
    record.level = std::clamp(level, 1, std::max(1, MaxLevel()));
    if (record.level >= MaxLevel()) {
        record.exp = 0;
    }
    SetIsNeedSave(true);
}

void PassController::BackDoorSetPassExp(int exp) {
    const int need = GetLevelNeedExp(record.level + 1);
    if (need <= 0) {
        return;
    }
    // Stops one short of the need, so a level-up still comes through a commit: with 100 needed,
    // 250 becomes 99.
    record.exp = std::clamp(exp, 0, need - 1);
    SetIsNeedSave(true);
}

void PassController::BackDoorSetPassSeason(int season) {
    if (seasonConfigList.empty()) {
        return;
    }
    // One below the wanted season, because the forced refresh moves on by one: 3 is stored as 2
    // and becomes 3 again.
    record.seasonId = std::clamp(season, 1, static_cast<int>(seasonConfigList.size())) - 1;
    RefreshSeasonData(true);
    SetIsNeedSave(true);
}

} // namespace Velmora
