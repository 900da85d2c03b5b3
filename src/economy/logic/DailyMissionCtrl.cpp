/*
 * Draws a set of missions for each day, collects progress towards them and turns finished ones
 * into points that open gold boxes. Progress and points both pass through two stages in the saved
 * record. AddMissionProgress fills cacheList and CleanMissionCache moves that into the mission's
 * y; ClaimMissinPoint puts points under POINT_CACHE_KEY and CleanTotalProgressCache moves them
 * into currentPointsNum, which ClaimProgressReward tests. Loading, returning to the app and new
 * progress all go through CheckDay first, and a changed date key discards the old day's state
 * through OnDayOver.
 */
#include "economy/logic/DailyMissionCtrl.h"

#include <algorithm>

#include <fmt/format.h>

#include "assets/localization/TextLocalizaionMgr.h"
#include "data/config/ConfigManager.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/save/SaveModleName.h"
#include "economy/logic/ItemHelper.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "home/logic/PlayerSettingCtrl.h"
#include "play/GameCtrl.h"
#include "services/logic/ApplicationMgr.h"
#include "utils/TextFormat.h"

namespace Velmora {

DailyMissionCtrl::~DailyMissionCtrl() {
    // The registered callbacks hold this object's address, so they have to be removed before it
    // goes. At shutdown the manager may already be gone, and then there is nothing to unregister
    // from.
    if (listening && ApplicationMgr::HasInstance()) {
        ApplicationMgr::Instance().UnregisterApplicationFocus({this, &DailyMissionCtrl::OnAppFocus});
        ApplicationMgr::Instance().UnregisterApplicationPause({this, &DailyMissionCtrl::OnAppPause});
    }
}

void DailyMissionCtrl::Init(GameCtrl* gameController) {
    // Yesterday's missions go at the first return to the app after midnight, not only at the next win.
    if (!listening) {
        // Keeps a second Init from registering the same callbacks twice, and tells the destructor
        // whether there is anything to remove.
        listening = true;
        ApplicationMgr::Instance().RegisterApplicationFocus({this, &DailyMissionCtrl::OnAppFocus});
        ApplicationMgr::Instance().RegisterApplicationPause({this, &DailyMissionCtrl::OnAppPause});
    }
    RecordSaveCtrl::Init(gameController);
}

void DailyMissionCtrl::OnAppFocus(bool hasFocus) {
    if (hasFocus) {
        CheckDay();
    }
}

// The end of a pause counts as gaining focus. When both events arrive for one return, the second
// CheckDay finds the new date key already stored and does nothing.
void DailyMissionCtrl::OnAppPause(bool isPause) {
    OnAppFocus(!isPause);
}

DailyMissionCtrl::DailyMissionCtrl() {
    maxMissionNum = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::DailyMissionNum);
    const std::vector<std::vector<int>> groups =
        FeatureConfigMgr::GetListValueListByKey<int>(FeatureConfigEnum::DailyMissionReward, ";", ",");
    for (std::size_t index = 0; index < groups.size(); ++index) {
        // A group with fewer than two numbers still yields a box, so the box indexes in
        // claimedBoxIndex keep matching the configured positions. A broken third group, for
        // example, becomes a box that needs 300 points and pays 300.
        const int fallback = 100 * static_cast<int>(index + 1);
        progressTargetList.push_back(groups[index].size() >= 2 ? MissionBox{groups[index][0], groups[index][1]}
                                                               : MissionBox{fallback, fallback});
    }
    if (progressTargetList.empty()) {
        progressTargetList.push_back({100, 100});
    }
    for (const DailyMissionConfig& row : ConfigManager::GetDailyMissionConfigData()) {
        // A repeated id replaces the earlier row but enters configOrder once, so it neither gets a
        // double chance in the draw nor can be drawn twice.
        if (!idDataConfigMap.contains(row.MissionID)) {
            configOrder.push_back(row.MissionID);
        }
        idDataConfigMap[row.MissionID] = row;
    }
}

std::string DailyMissionCtrl::SaveContentKey() const {
    return std::string(SaveModleName::DAILY_MISSION);
}

std::string DailyMissionCtrl::TodayKey() {
    const DateTime local = Clock::LocalNow();
    return fmt::format("{}-{}-{}", local.Year(), local.Month(), local.Day());
}

void DailyMissionCtrl::OnRecordLoaded() {
    // A store set earlier through SetPropertyStore is kept.
    if (propertyStore == nullptr && gameCtrl != nullptr) {
        propertyStore = gameCtrl->PlayerProperty();
    }
    CheckDay();
}

void DailyMissionCtrl::CheckDay() {
    // Tests for a different date, not a later one, so setting the clock back also starts a new
    // day. A new record with an empty yearDay differs too and gets its first missions here.
    if (record.yearDay != TodayKey()) {
        OnDayOver();
    }
}

void DailyMissionCtrl::DrawMissions() {
    std::vector<int> candidates = configOrder;
    // The inner max turns a negative setting into 0 before the cast, which would otherwise make it
    // a huge unsigned number. The outer min keeps the loop from drawing out of an empty list when
    // the table has fewer rows than asked for.
    const std::size_t count = std::min(candidates.size(), static_cast<std::size_t>(std::max(maxMissionNum, 0)));
    record.missions.clear();
    for (std::size_t drawn = 0; drawn < count; ++drawn) {
        const auto index = static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())));
        // The clamp keeps the index valid even if the random range can return its upper bound.
        const int id = candidates[std::min(index, candidates.size() - 1)];
        // The target is copied into the saved entry, so a later change to the table does not move
        // the goal of a mission already drawn.
        record.missions.push_back({id, 0, idDataConfigMap.at(id).MissionTargetNum});
        std::erase(candidates, id);
    }
    // The draw order is random; sorting by id gives a fixed order, which the lookups that walk the
    // list rely on to return the lowest id first.
    std::sort(record.missions.begin(), record.missions.end(),
              [](const MissionEntry& a, const MissionEntry& b) { return a.x < b.x; });
}

// Uncredited progress, waiting points and unclaimed boxes of the old day are lost here, because
// the claims and the whole cache are cleared along with the points.
void DailyMissionCtrl::OnDayOver() {
    DrawMissions();
    record.currentPointsNum = 0;
    record.yearDay = TodayKey();
    record.claimedMissionIds.clear();
    record.claimedBoxIndex.clear();
    record.cacheList.clear();
    allowShowRedPoint = true;
    SetIsNeedSave(true);
}

void DailyMissionCtrl::AddMissionProgress(int missionId, int count) {
    // Has to run before the reference below is taken: a new day clears cacheList, which would
    // leave that reference dangling. It also makes a win after midnight count for the new
    // missions.
    CheckDay();
    int& cache = record.cacheList[missionId];
    cache += count;
    const auto mission = std::find_if(record.missions.begin(), record.missions.end(),
                                      [missionId](const MissionEntry& entry) { return entry.x == missionId; });
    if (mission != record.missions.end()) {
        // A fully credited mission caches nothing more. Otherwise the cache stops at the target:
        // with a target of 10 and 8 cached, adding 5 leaves 10. Ids that are not among today's
        // missions skip this and add up without a limit until the day ends.
        cache = mission->y >= mission->z ? 0 : std::min(cache, mission->z);
    }
    SetIsNeedSave(true);
}

int DailyMissionCtrl::GetDailyRewardCache(int missionId) const {
    const auto found = record.cacheList.find(missionId);
    return found != record.cacheList.end() ? found->second : 0;
}

int DailyMissionCtrl::GetMissionReward(int missionId) const {
    const auto found = idDataConfigMap.find(missionId);
    return found != idDataConfigMap.end() ? found->second.MissionPointNum : 0;
}

std::string DailyMissionCtrl::GetMissionDes(int missionId) const {
    const auto found = idDataConfigMap.find(missionId);
    if (found == idDataConfigMap.end()) {
        return {};
    }
    const PlayerSettingCtrl* settings = gameCtrl != nullptr ? gameCtrl->PlayerSetting() : nullptr;
    // Falls back to English while no game controller or settings are present.
    const LocalizationType language = settings != nullptr ? settings->GetLocalizationType() : LocalizationType::en;
    return FormatText(TextLocalizaionMgr::Instance().GetText(found->second.MissionDesc, language),
                      found->second.MissionTargetNum);
}

bool DailyMissionCtrl::IsDailyMissionClaimed(int missionId) const {
    return std::find(record.claimedMissionIds.begin(), record.claimedMissionIds.end(), missionId) !=
           record.claimedMissionIds.end();
}

bool DailyMissionCtrl::IsFinished(const MissionEntry& mission) const {
    // Counts cached progress as well as credited progress, so a mission with 3 credited and 2
    // cached of 5 can be claimed before any window has credited the rest.
    return GetDailyRewardCache(mission.x) + mission.y >= mission.z;
}

int DailyMissionCtrl::GetFinishButNoClaimMissionID() const {
    for (const MissionEntry& mission : record.missions) {
        if (IsFinished(mission) && !IsDailyMissionClaimed(mission.x)) {
            return mission.x;
        }
    }
    // Mission ids are positive table ids, so -1 can stand for no match.
    return -1;
}

std::vector<int> DailyMissionCtrl::GetClaimableMissions() const {
    std::vector<int> ids;
    for (const MissionEntry& mission : record.missions) {
        if (IsFinished(mission) && !IsDailyMissionClaimed(mission.x)) {
            ids.push_back(mission.x);
        }
    }
    return ids;
}

bool DailyMissionCtrl::AnyMissionNoFinish() const {
    // Goes by claims, not by finished targets: with three missions a day and two claimed, the
    // result stays true even when the third is finished but unclaimed.
    return record.claimedMissionIds.empty() || static_cast<int>(record.claimedMissionIds.size()) < maxMissionNum;
}

int DailyMissionCtrl::ReachProgressTarget() const {
    for (std::size_t index = 0; index < progressTargetList.size(); ++index) {
        // Points still waiting in the cache do not count here until CleanTotalProgressCache has
        // credited them.
        if (progressTargetList[index].x <= record.currentPointsNum &&
            std::find(record.claimedBoxIndex.begin(), record.claimedBoxIndex.end(), static_cast<int>(index)) ==
                record.claimedBoxIndex.end()) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

void DailyMissionCtrl::ClaimMissinPoint(int missionId) {
    // Only one of today's missions, finished and not yet claimed, pays: a second tap or a stale window pays nothing.
    const auto mission = std::find_if(record.missions.begin(), record.missions.end(),
                                      [missionId](const MissionEntry& entry) { return entry.x == missionId; });
    if (mission == record.missions.end() || !IsFinished(*mission) || IsDailyMissionClaimed(missionId)) {
        return;
    }
    if (idDataConfigMap.contains(missionId)) {
        // Points go to the waiting cache, not straight to currentPointsNum. A mission whose row
        // has left the table can still be claimed, but adds no points.
        AddTotalProgressCache(GetMissionReward(missionId));
    }
    record.claimedMissionIds.push_back(missionId);
    CleanMissionCache(missionId);
    SetIsNeedSave(true);
}

void DailyMissionCtrl::CleanMissionCache(int missionId) {
    for (MissionEntry& mission : record.missions) {
        if (mission.x == missionId) {
            // The cache may be as large as the whole target although part is credited already,
            // hence the cap: 3 credited plus 5 cached of 5 gives 5, not 8. A mission that was
            // finished stays finished after its cache is emptied.
            mission.y = std::min(mission.z, mission.y + GetDailyRewardCache(missionId));
            record.cacheList[missionId] = 0;
        }
    }
}

void DailyMissionCtrl::AddTotalProgressCache(int count) {
    int largest = 0;
    for (const MissionBox& box : progressTargetList) {
        largest = std::max(largest, box.x);
    }
    int& waiting = record.cacheList[POINT_CACHE_KEY];
    // Waiting points never exceed the highest box threshold. With boxes at 100, 200 and 300, 280
    // waiting plus 50 becomes 300. Setting the save flag is left to the callers.
    waiting = std::min(waiting + count, largest);
}

void DailyMissionCtrl::CleanTotalProgressCache(int count) {
    record.currentPointsNum += count;
    int& waiting = record.cacheList[POINT_CACHE_KEY];
    // Crediting more than is waiting still adds the full count to the points; only the cache stops
    // at zero.
    waiting = std::max(waiting - count, 0);
}

void DailyMissionCtrl::AddDailyMissionPoint(int count) {
    AddTotalProgressCache(count);
    record.currentPointsNum += count;
    SetIsNeedSave(true);
}

void DailyMissionCtrl::ClaimProgressReward(int boxIndex) {
    // A box pays once, and only when the points reach its threshold.
    if (boxIndex < 0 || boxIndex >= static_cast<int>(progressTargetList.size()) ||
        record.currentPointsNum < progressTargetList[static_cast<std::size_t>(boxIndex)].x ||
        std::find(record.claimedBoxIndex.begin(), record.claimedBoxIndex.end(), boxIndex) !=
            record.claimedBoxIndex.end()) {
        return;
    }
    // The index is stored as a position in progressTargetList, so reordering the configured boxes
    // would shift which ones count as claimed.
    record.claimedBoxIndex.push_back(boxIndex);
    if (propertyStore != nullptr) {
        propertyStore->AddItem(ItemHelper::Coin, progressTargetList[static_cast<std::size_t>(boxIndex)].y,
                               ItemGotSourceType::daily_mission, true);
    }
    SetIsNeedSave(true);
}

} // namespace Velmora
