/*
 * Runs a race between the player and computer racers: the player scores one point per passed
 * level, while the others take their score from a time curve, so nothing has to tick between
 * calls. Tables are read and checked first, then the saved record is held against them. A cycle
 * moves from NotStart to InProgress, then WaitForClaim, then HasFinished, and passes counted in
 * that last state open the next one. Scores and ranks are refreshed only in OnLevelPass and
 * TryFinishActivity, and the latter also notices that the race is over. Changes to the record are
 * followed by SetIsNeedSave so that they get written.
 */
#include "events/logic/MiniGameRaceCtrl.h"

#include <algorithm>
#include <iterator>
#include <set>

#include <fmt/format.h>

#include "data/app/AppServiceController.h"
#include "data/config/ConfigManager.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/save/SaveModleName.h"
#include "engine/core/Clock.h"
#include "play/GameCtrl.h"
#include "services/logic/GameLogController.h"
#include "utils/Debugger.h"
#include "utils/ToolMath.h"
#include "utils/ToolString.h"

namespace Velmora {

namespace {

/// "[0,1,2]" or "0,1,2" as numbers; false when a part is not a number.
bool ParseControlList(std::string_view text, std::vector<int>& values) {
    // The brackets are dropped first, so both spellings reach the splitter as the same plain list.
    std::string plain;
    std::ranges::copy_if(text, std::back_inserter(plain), [](char c) { return c != '[' && c != ']'; });
    try {
        values = ToolString::SplitStringToIntList(plain, ",");
        return true;
    } catch (const std::exception&) {
        // A failed parse leaves an empty list, never a half-read one.
        values.clear();
        return false;
    }
}

} // namespace

std::string MiniGameRaceCtrl::SaveContentKey() const {
    return std::string(SaveModleName::MINI_GAME_Race);
}

void MiniGameRaceCtrl::Init(GameCtrl* gameController) {
    // The tables must be in place before the base class initialises, because OnRecordLoaded checks
    // the saved lanes against `config`.
    LoadConfigData();
    RecordSaveCtrl::Init(gameController);
}

void MiniGameRaceCtrl::InitWithConfig(GameCtrl* gameController, RaceConfigData tuning) {
    ApplyConfig(std::move(tuning));
    RecordSaveCtrl::Init(gameController);
}

void MiniGameRaceCtrl::LoadConfigData() {
    RaceConfigData tuning;
    tuning.enableLevel = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Race_EnableLevel);
    tuning.durationTimeInConfig = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Race_Duration);
    tuning.targetLevel = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Race_TargetLevel);
    tuning.nextCycleInterval = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Race_Cycle_Interval);
    tuning.nameCount = static_cast<int>(ConfigManager::GetRaceNameConfigs().size());

    std::vector<RacingRewardConfig> rewards = ConfigManager::GetRacingRewardConfigData();
    // GetRewardByRank finds a reward by position, so the order of IDs decides the places: the row
    // with the lowest ID pays rank 1.
    std::stable_sort(rewards.begin(), rewards.end(),
                     [](const RacingRewardConfig& a, const RacingRewardConfig& b) { return a.ID < b.ID; });
    for (const RacingRewardConfig& row : rewards) {
        std::vector<CommonRewardItemData> items;
        if (row.RewardCount1 > 0) {
            items.push_back({row.RewardID1, row.RewardCount1});
        }
        if (row.RewardCount2 > 0) {
            items.push_back({row.RewardID2, row.RewardCount2});
        }
        // A row without any positive count still adds an empty entry; skipping it would shift the
        // rewards of all later ranks up by one.
        tuning.rewardList.push_back(std::move(items));
    }

    for (const RacingProgressConfig& row : ConfigManager::GetRaceControlConfigs()) {
        std::vector<int> curve;
        if (!ParseControlList(row.ProgressControl, curve)) {
            Debugger::LogDError(fmt::format("RacingProgressConfig {}: unreadable ProgressControl", row.ID));
            // The unreadable curve stays in the table as an empty one, so its length cannot match
            // a non-empty slot list and ApplyConfig refuses the race instead of running it with a
            // racer missing.
            curve.clear();
        }
        tuning.controlDic[row.ID] = std::move(curve);
    }
    const std::string* slots = FeatureConfigMgr::RawValue("Race_Point_Ctrl");
    if (!slots || !ParseControlList(*slots, tuning.controlTimeList)) {
        Debugger::LogDError("Race_Point_Ctrl: unreadable time slots");
        tuning.controlTimeList.clear();
    }
    ApplyConfig(std::move(tuning));
}

// Takes over the tuning and records in `configProblem` the first reason why a race cannot start;
// an empty text means it can. StartNewMiniGameCycle relies on these checks for its random draws.
void MiniGameRaceCtrl::ApplyConfig(RaceConfigData tuning) {
    config = std::move(tuning);
    configProblem.clear();
    const int curves = static_cast<int>(config.controlDic.size());
    if (config.nameCount < robotCount) {
        configProblem = fmt::format("{} racer names, {} needed", config.nameCount, robotCount);
    } else if (curves < robotCount) {
        configProblem = fmt::format("{} progress curves, {} needed", curves, robotCount);
    } else if (config.controlTimeList.empty()) {
        configProblem = "no time slots";
    } else if (config.targetLevel <= 0) {
        configProblem = "a target of 0";
    } else {
        // Curves are drawn by a random number from 1 to the curve count, so the IDs must have no
        // gap. With IDs 1, 2, 3 and 5 the count is 4, ID 4 is not found and the race is refused.
        for (int id = 1; id <= curves; ++id) {
            const auto found = config.controlDic.find(id);
            if (found == config.controlDic.end()) {
                configProblem = fmt::format("no progress curve {}", id);
                break;
            }
            // Curve entry k is the score from time slot k onwards, so both lists need the same
            // length.
            if (found->second.size() != config.controlTimeList.size()) {
                configProblem = fmt::format("progress curve {} does not match the time slots", id);
                break;
            }
        }
    }
    if (!configProblem.empty()) {
        Debugger::LogDError("race not started: " + configProblem);
    }
}

int MiniGameRaceCtrl::Now() {
    return static_cast<int>(Clock::UnixSeconds());
}

// Resets what belongs to one cycle. `round` is left alone, since it goes on counting across
// cycles.
void MiniGameRaceCtrl::ClearRecord() {
    record.playersData.clear();
    record.startTime = 0;
    record.endTime = 0;
    record.levelPass = 0;
    record.miniGameState = static_cast<int>(MiniGameState::NotStart);
    record.hasLogActivityEnd = false;
    record.hasPopAfterEnd = false;
}

void MiniGameRaceCtrl::OnRecordLoaded() {
    record.version = AppServiceController::Version();
    const MiniGameState state = GetMiniGameState();
    if (state != MiniGameState::NotStart && state != MiniGameState::InProgress &&
        state != MiniGameState::WaitForClaim && state != MiniGameState::HasFinished) {
        // The state is saved as a plain number, so a value outside the four known ones can turn up
        // here; no branch elsewhere would move it on.
        Debugger::LogDError(fmt::format("MiniGameRace: unknown state {}; the race is reset", record.miniGameState));
        ClearRecord();
        SetIsNeedSave(true);
        return;
    }
    // Lanes matter only while a race runs or waits for its claim; in the other two states they are
    // not checked.
    if (state != MiniGameState::InProgress && state != MiniGameState::WaitForClaim) {
        return;
    }
    // The lanes of a running race must be the player and four distinct racers that the tables know.
    bool fits = record.playersData.size() == robotCount + 1 && record.playersData[0].nameID == -1 &&
                record.playersData[0].robotID == -1;
    std::set<int> names;
    std::set<int> robots;
    for (size_t i = 1; fits && i < record.playersData.size(); ++i) {
        const MiniGameRaceItemData& lane = record.playersData[i];
        // `insert(...).second` is false for a value already present, so two lanes sharing a name
        // or a curve fail the check too.
        fits = lane.nameID >= 1 && lane.nameID <= config.nameCount && config.controlDic.contains(lane.robotID) &&
               names.insert(lane.nameID).second && robots.insert(lane.robotID).second;
    }
    if (!fits) {
        Debugger::LogDError("MiniGameRace: saved lanes do not fit the tables; the race is reset");
        ClearRecord();
        SetIsNeedSave(true);
    }
}

bool MiniGameRaceCtrl::CheckEnableByLevel() const {
    return gameCtrl && gameCtrl->AllFinishedLevelCount() >= config.enableLevel;
}

bool MiniGameRaceCtrl::CheckWillEnterActivity() const {
    const MiniGameState state = GetMiniGameState();
    // The level gate applies to the first race only. After a finished one, the passes counted
    // since then decide: with an interval of 5, the fifth pass makes this true.
    return (state == MiniGameState::NotStart && CheckEnableByLevel()) ||
           (state == MiniGameState::HasFinished && record.levelPass >= config.nextCycleInterval);
}

// Sets up a new race from scratch, dropping whatever lanes the record held. Returns false, with
// the record untouched, when ApplyConfig found a problem.
bool MiniGameRaceCtrl::StartNewMiniGameCycle() {
    if (!configProblem.empty()) {
        Debugger::LogDError("race not started: " + configProblem);
        return false;
    }
    ClearRecord();
    record.miniGameState = static_cast<int>(MiniGameState::InProgress);
    record.startTime = Now();
    record.endTime = record.startTime + config.durationTimeInConfig;
    // The player takes the first lane and is marked by -1 in both IDs, which no draw from 1
    // upwards can produce. OnRecordLoaded expects this lane at position 0.
    record.playersData.push_back({.index = 1, .nameID = -1, .robotID = -1});
    const int curves = static_cast<int>(config.controlDic.size());
    for (int slot = 0; slot < robotCount; ++slot) {
        // Taking a pointer to the member lets one check serve both names and curves.
        const auto taken = [this](auto field, int value) {
            return std::ranges::any_of(record.playersData,
                                       [&](const MiniGameRaceItemData& lane) { return lane.*field == value; });
        };
        int nameID = 0;
        // Draws again until the name is free. This ends because ApplyConfig made sure there are at
        // least `robotCount` names, and likewise curves for the loop below.
        do {
            nameID = ToolMath::GetRandom(1, config.nameCount + 1);
        } while (taken(&MiniGameRaceItemData::nameID, nameID));
        int robotID = 0;
        do {
            robotID = ToolMath::GetRandom(1, curves + 1);
        } while (taken(&MiniGameRaceItemData::robotID, robotID));
        record.playersData.push_back({.index = slot + 2, .nameID = nameID, .robotID = robotID});
    }
    ++record.round;
    if (gameCtrl) {
        gameCtrl->LogController().MiniGameRaceStart(record.round);
    }
    SetIsNeedSave(true);
    return true;
}

// A race waiting for its claim still counts as on, unless the caller asks for one that is actively
// running.
bool MiniGameRaceCtrl::CheckInActivity(bool activeRequired) const {
    switch (GetMiniGameState()) {
    case MiniGameState::InProgress: return true;
    case MiniGameState::WaitForClaim: return !activeRequired;
    default: return false;
    }
}

// Sets the score of each computer racer from the time since the start. The score is looked up
// afresh rather than added to, so calling this often or after a long pause gives the same result.
// For slots 0, 600, 1200 and curve 0, 3, 7, a racer has 3 points at 700 seconds and 7 from 1200
// on.
void MiniGameRaceCtrl::CaculateProcress() {
    const std::vector<int>& slots = config.controlTimeList;
    if (slots.empty()) {
        return;
    }
    const int elapsed = Now() - record.startTime;
    for (MiniGameRaceItemData& lane : record.playersData) {
        // The player's score comes from passed levels and must not be overwritten by a curve.
        if (lane.nameID == -1) {
            continue;
        }
        const auto found = config.controlDic.find(lane.robotID);
        if (found == config.controlDic.end() || found->second.empty()) {
            continue;
        }
        const std::vector<int>& curve = found->second;
        if (elapsed < slots.front()) {
            lane.currentScore = 0;
        } else if (elapsed >= slots.back()) {
            lane.currentScore = curve.back();
        } else {
            for (size_t k = 0; k + 1 < curve.size() && k + 1 < slots.size(); ++k) {
                if (slots[k] <= elapsed && elapsed < slots[k + 1]) {
                    lane.currentScore = curve[k];
                }
            }
        }
    }
}

// Ranks the lanes by score and tells whether the player moved up. Equal scores share the better
// rank and a score of 0 is always last: 5, 5, 3, 0, 0 gives ranks 1, 1, 3, 5, 5.
bool MiniGameRaceCtrl::UpdateRank() {
    // Pointers are sorted instead of the lanes, so the player stays at position 0 of the saved
    // list.
    std::vector<MiniGameRaceItemData*> order;
    for (MiniGameRaceItemData& lane : record.playersData) {
        order.push_back(&lane);
    }
    std::ranges::stable_sort(order, [](const MiniGameRaceItemData* a, const MiniGameRaceItemData* b) {
        return a->currentScore > b->currentScore;
    });
    bool improved = false;
    for (size_t p = 0; p < order.size(); ++p) {
        MiniGameRaceItemData& lane = *order[p];
        const int oldRank = lane.rank;
        lane.rank = static_cast<int>(p) + 1;
        if (p > 0 && lane.currentScore == order[p - 1]->currentScore) {
            lane.rank = order[p - 1]->rank;
        }
        // This comes after the tie rule and overrides it, so nobody holds a good place before
        // scoring.
        if (lane.currentScore == 0) {
            lane.rank = static_cast<int>(order.size());
        }
        if (lane.nameID == -1) {
            // A smaller number is a better place; `oldRank` was read before the new rank replaced
            // it.
            improved = lane.rank < oldRank;
        }
    }
    return improved;
}

void MiniGameRaceCtrl::OnLevelPass() {
    const MiniGameState state = GetMiniGameState();
    if (state == MiniGameState::InProgress) {
        MiniGameRaceItemData* player = Player();
        if (!player) {
            return;
        }
        // The player's score stops at the target, however many levels are passed before the race
        // is closed.
        player->currentScore = std::min(player->currentScore + 1, config.targetLevel);
        // The others are brought up to the present before ranking, otherwise the player would be
        // compared with their scores from the previous refresh.
        CaculateProcress();
        hasRankChange = UpdateRank();
        std::string others;
        for (const MiniGameRaceItemData& lane : record.playersData) {
            if (lane.nameID != -1) {
                others += (others.empty() ? "" : ",") + std::to_string(lane.currentScore);
            }
        }
        if (gameCtrl) {
            gameCtrl->LogController().MiniGameRaceProgress(player->currentScore, player->rank, others);
        }
        SetIsNeedSave(true);
    } else if (state == MiniGameState::HasFinished) {
        ++record.levelPass;
        SetIsNeedSave(true);
    }
}

// Marks the current scores as dealt with. Until this call, the gap between `lastScore` and
// `currentScore` holds the progress made since the previous one.
void MiniGameRaceCtrl::ScoreDeal() {
    for (MiniGameRaceItemData& lane : record.playersData) {
        lane.lastScore = lane.currentScore;
    }
    hasRankChange = false;
    SetIsNeedSave(true);
}

// Closes a running race once any lane, the player's or another's, has reached the target or the
// time is up. Scores are refreshed first, because the others advance by time even when no level is
// passed.
void MiniGameRaceCtrl::TryFinishActivity() {
    if (GetMiniGameState() != MiniGameState::InProgress) {
        return;
    }
    CaculateProcress();
    UpdateRank();
    const bool someoneArrived = std::ranges::any_of(record.playersData, [this](const MiniGameRaceItemData& lane) {
        return lane.currentScore >= config.targetLevel;
    });
    if (someoneArrived || Now() >= record.endTime) {
        FinishAndWaitForClaimState();
    }
}

// Logs the end once per cycle, guarded by a saved flag that ClearRecord resets. Callers mark the
// record for saving.
void MiniGameRaceCtrl::ReportEnd() {
    if (record.hasLogActivityEnd) {
        return;
    }
    const int rank = GetPlayerData().rank;
    if (gameCtrl) {
        // The first value is 2 when the race ends ahead of its planned end and 1 when the time had
        // run out.
        gameCtrl->LogController().MiniGameRaceEnd(Now() < record.endTime ? 2 : 1, rank, rank);
    }
    record.hasLogActivityEnd = true;
}

bool MiniGameRaceCtrl::FinishAndWaitForClaimState() {
    // The report must come before `endTime` is overwritten below, as it compares the present with
    // the planned end.
    ReportEnd();
    record.miniGameState = static_cast<int>(MiniGameState::WaitForClaim);
    // From here on `endTime` is the actual end, which is also what GetActivityFinishLocalTime then
    // returns.
    record.endTime = Now();
    SetIsNeedSave(true);
    return true;
}

bool MiniGameRaceCtrl::FinishCurMiniGameCycle() {
    // Logs nothing if the move to WaitForClaim already did; it matters when a cycle is finished
    // straight from a running race.
    ReportEnd();
    // The count starts at zero so that only passes after this race lead to the next.
    record.levelPass = 0;
    record.miniGameState = static_cast<int>(MiniGameState::HasFinished);
    SetIsNeedSave(true);
    return true;
}

// Returns a pointer into the saved lanes, so it must not be kept across a change of that list;
// null when there are no lanes, as after ClearRecord.
MiniGameRaceItemData* MiniGameRaceCtrl::Player() {
    for (MiniGameRaceItemData& lane : record.playersData) {
        if (lane.nameID == -1 || lane.robotID == -1) {
            return &lane;
        }
    }
    return nullptr;
}

// Hands out a copy, and a default lane when no race is set up, so callers need no null check.
MiniGameRaceItemData MiniGameRaceCtrl::GetPlayerData() const {
    for (const MiniGameRaceItemData& lane : record.playersData) {
        if (lane.nameID == -1 || lane.robotID == -1) {
            return lane;
        }
    }
    return {};
}

bool MiniGameRaceCtrl::isFull() const {
    return GetPlayerData().currentScore >= config.targetLevel;
}

DateTime MiniGameRaceCtrl::GetActivityFinishLocalTime() const {
    return Clock::ToLocal(DateTime::FromUnixSeconds(record.endTime));
}

bool MiniGameRaceCtrl::CheckCanClaim(bool) const {
    return GetMiniGameState() == MiniGameState::WaitForClaim;
}

bool MiniGameRaceCtrl::HasReward() const {
    // The first three places pay.
    return GetPlayerData().rank < 4;
}

std::vector<CommonRewardItemData> MiniGameRaceCtrl::GetRewardByRank(int rank) const {
    // Ranks count from 1 and the list from 0; a rank without a row gives no items.
    if (rank < 1 || rank > static_cast<int>(config.rewardList.size())) {
        return {};
    }
    return config.rewardList[rank - 1];
}

// Checks the state and marks the record for saving. The state itself stays as it is until
// FinishCurMiniGameCycle moves it on.
bool MiniGameRaceCtrl::ClaimCurReward() {
    const MiniGameState state = GetMiniGameState();
    if (state == MiniGameState::NotStart || state == MiniGameState::HasFinished) {
        Debugger::LogDError("error in ClaimCurReward");
        return false;
    }
    SetIsNeedSave(true);
    return true;
}

bool MiniGameRaceCtrl::NeedShowAfterEnd() const {
    return GetMiniGameState() == MiniGameState::WaitForClaim && !record.hasPopAfterEnd;
}

void MiniGameRaceCtrl::PopMainUIEnd() {
    // The flag is set only once the race is over; closing the screen during the race must not use
    // up the showing that NeedShowAfterEnd asks for.
    if (GetMiniGameState() == MiniGameState::WaitForClaim) {
        record.hasPopAfterEnd = true;
    }
    hasRankChange = false;
    SetIsNeedSave(true);
}

void MiniGameRaceCtrl::IncreasePorcess() {
    if (MiniGameRaceItemData* player = Player()) {
        // The rank is not touched here and follows at the next UpdateRank.
        ++player->currentScore;
        SetIsNeedSave(true);
    }
}

void MiniGameRaceCtrl::IncreaseIntervalPorcess() {
    ++record.levelPass;
    SetIsNeedSave(true);
}

void MiniGameRaceCtrl::RankLast() {
    if (MiniGameRaceItemData* player = Player()) {
        player->currentScore = 0;
        player->lastScore = 0;
        // The last of the five lanes, the same rank UpdateRank gives to a score of 0.
        player->rank = 5;
        SetIsNeedSave(true);
    }
}

std::string MiniGameRaceCtrl::GetOtherPlayers() const {
    std::string text;
    for (const MiniGameRaceItemData& lane : record.playersData) {
        text += " " + std::to_string(lane.robotID);
    }
    return text;
}

void MiniGameRaceCtrl::BD_AddScissor(int, bool) {
    SetIsNeedSave(true);
}

} // namespace Velmora
