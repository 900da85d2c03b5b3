/*
 * Runs the picture puzzle: each cycle picks the next picture, hands out its fragments through won
 * levels and pays three rewards as the fragment total passes the picture's costs. New fragments
 * wait in a cache that counts towards rewards at once and is moved into the main count at the next
 * level start, pass or load. A cycle ends by its clock or when all fragments are there, but its
 * state turns to `HasFinished` only after the cool-down, and that is what lets the rotation pass
 * the turn on. The picture rows have to be loaded before the record, which is checked against
 * them.
 */
#include "events/logic/MiniGamePuzzleCtrl.h"

#include <algorithm>
#include <numeric>

#include "data/app/AppServiceController.h"
#include "data/config/ConfigManager.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/save/SaveModleName.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/core/Clock.h"
#include "events/logic/MiniGameOneByOneCtrl.h"
#include "play/GameCtrl.h"
#include "tools/logic/BackDoorCtrl.h"
#include "utils/Debugger.h"
#include "utils/ToolMath.h"
#include "utils/ToolString.h"

namespace Velmora {
namespace {

// A cell that cannot be parsed becomes an empty list, so one bad row is logged by the size checks
// in `LoadConfigData` and does not stop the other rows from loading.
std::vector<int> SplitInts(const std::string& text) {
    try {
        return ToolString::SplitStringToIntList(text, ",");
    } catch (const std::exception& error) {
        Debugger::LogDError("MiniGamePuzzleConfig: \"" + text + "\" is not a list of numbers: " + error.what());
        return {};
    }
}

} // namespace

std::string MiniGamePuzzleCtrl::SaveContentKey() const {
    return std::string(SaveModleName::MINI_GAME_PUZZLE);
}

// Without a rotation `CheckWillEnterNewPuzzle` answers false, so this has to be set before a cycle
// can be offered.
void MiniGamePuzzleCtrl::SetRotation(MiniGameOneByOneCtrl* oneByOne) {
    rotation = oneByOne;
    if (rotation != nullptr) {
        rotation->Register(MiniGameOneByOneType::Puzzle, this);
    }
}

// Sources set beforehand are kept; the defaults hold the raw controller pointer, which must
// outlive them. The rows are loaded before the base `Init`, since `OnRecordLoaded` drops a saved
// picture that has no row.
void MiniGamePuzzleCtrl::Init(GameCtrl* gameController) {
    if (!finishedLevels && gameController != nullptr) {
        finishedLevels = [gameController] { return gameController->AllFinishedLevelCount(); };
    }
    if (!fragmentTimes && gameController != nullptr) {
        fragmentTimes = [gameController] { return gameController->PuzzleFragmentRewardTimes(); };
    }
    LoadConfigData();
    RecordSaveCtrl::Init(gameController);
}

void MiniGamePuzzleCtrl::LoadConfigData() {
    LoadConfigData(pictureTable ? *pictureTable : ConfigManager::GetMiniGamePuzzleConfigs());
}

void MiniGamePuzzleCtrl::LoadConfigData(const std::vector<MiniGamePuzzleConfig>& rows) {
    enableLevel = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::MiniGamePuzzle_EnableLevel);
    disabled = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::MiniGamePuzzle_DisableTemporary) == 1;
    durationTime = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::MiniGamePuzzle_DurationTime);
    cdTime = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::MiniGamePuzzle_CDTime);
    const std::vector<int> nInM =
        FeatureConfigMgr::GetValueListByKey<int>(FeatureConfigEnum::MiniGamePuzzle_NInMInfoFromLevel);
    // With a malformed list the pace stays 0 in 0, and after the first two passes of a cycle
    // `CheckHasFragmentOnEnterLevel` then offers no fragment, unless the rapid mode is on.
    paceN = paceM = 0;
    if (nInM.size() == 2) {
        paceN = nInM[0];
        paceM = nInM[1];
    } else {
        Debugger::LogDError("error in nInMInfoData.Count");
    }
    easyConfigs.clear();
    for (const MiniGamePuzzleConfig& row : rows) {
        MiniGamePuzzleEasyConfig easy;
        easy.config = row;
        easy.costs = SplitInts(row.CostInfo);
        // A faulty row is logged but still stored; `StartNewMiniGameCycle` asks `IsPlayable`
        // before using it, and `GetRewardCountWithCache` counts no reward without exactly three
        // costs.
        if (easy.costs.size() != 3) {
            Debugger::LogDError("error in easyConfig.costs.Count");
        }
        easy.keyAreaIds = SplitInts(row.KeyAreaInfo);
        if (easy.keyAreaIds.size() <= 2) {
            Debugger::LogDError("error in LoadConfigData keyAreaIds");
        }
        easy.reward1 = ItemHelper::ParseStringToRewardData(row.Reward1);
        easy.reward2 = ItemHelper::ParseStringToRewardData(row.Reward2);
        easy.rewardFinalFish = {{row.FishRewardId, 1}};
        easyConfigs.push_back(std::move(easy));
    }
}

// An id of 0 or less means no picture and is answered quietly, while an unknown id is logged. The
// pointer leads into `easyConfigs` and is dead once the rows are loaded again.
const MiniGamePuzzleEasyConfig* MiniGamePuzzleCtrl::GetEasyConfig(int puzzleId) const {
    if (puzzleId <= 0) {
        return nullptr;
    }
    for (const MiniGamePuzzleEasyConfig& easy : easyConfigs) {
        if (easy.config.Id == puzzleId) {
            return &easy;
        }
    }
    Debugger::LogDError("error in GetEasyConfig");
    return nullptr;
}

const MiniGamePuzzleEasyConfig* MiniGamePuzzleCtrl::GetCurEasyConfig() const {
    if (record.currentPuzzleId <= 0) {
        Debugger::LogDError("error in GetCurEasyConfig");
        return nullptr;
    }
    return GetEasyConfig(record.currentPuzzleId);
}

bool MiniGamePuzzleCtrl::CheckEnableByLevel() const {
    return finishedLevels && finishedLevels() >= enableLevel;
}

bool MiniGamePuzzleCtrl::CheckEnableByDisableTemporary() const {
    return !disabled;
}

bool MiniGamePuzzleCtrl::CheckWillEnterNewPuzzle() const {
    if (!CheckEnable() || rotation == nullptr ||
        !rotation->CheckNewMiniGameCycleAvailable(MiniGameOneByOneType::Puzzle)) {
        return false;
    }
    // The first picture needs no cool-down. Later ones need strictly more than `cdTime` since the
    // end, on top of the rotation's consent.
    return record.currentPuzzleId == 0 || Clock::UnixSeconds() - record.endTime > cdTime;
}

// Resets what belongs to one cycle. The lifetime counters and `hasMultiTimesToday` survive, and
// `miniGameState` is left for the caller to set.
void MiniGamePuzzleCtrl::ClearOnNewPuzzle() {
    record.currentPuzzleId = 0;
    record.startTime = record.endTime = 0;
    record.hasActivityEnded = false;
    record.fragmentIdOrderList.clear();
    record.hasShownEnded = false;
    record.passLevelCount = 0;
    record.nInMData = {};
    record.claimedRewardCount = record.gotFragmentCount = record.gotFragmentCountCache = 0;
}

// Two different key areas, picked at random, become the first and last fragment, with the rest
// shuffled between them. If the shuffled keys begin 8, 20, the order is 8, then the 34 other ids,
// then 20. Needs at least two key areas, as `keys[0]` and `keys[1]` are read unchecked.
std::vector<int> MiniGamePuzzleCtrl::MakeFragmentOrder(const MiniGamePuzzleEasyConfig& easy) const {
    std::vector<int> keys = easy.keyAreaIds;
    ToolMath::ShuffleArray(keys);
    const int first = keys[0];
    const int last = keys[1];
    std::vector<int> all(TOTAL_FRAGMENT_COUNT);
    std::iota(all.begin(), all.end(), 1);
    ToolMath::ShuffleArray(all);
    std::vector<int> order{first};
    for (int id : all) {
        if (id != first && id != last) {
            order.push_back(id);
        }
    }
    order.push_back(last);
    return order;
}

bool MiniGamePuzzleCtrl::StartNewMiniGameCycle() {
    constexpr int first = static_cast<int>(MiniGamePuzzleId::FirstPuzzle);
    constexpr int last = static_cast<int>(MiniGamePuzzleId::ThirdPuzzle);
    int next = first;
    if (record.currentPuzzleId != 0) {
        // After the third picture the series goes back to the first.
        next = record.currentPuzzleId + 1 > last ? first : record.currentPuzzleId + 1;
    }
    // A picture without a usable row does not start; the record stays as it was.
    const MiniGamePuzzleEasyConfig* easy = GetEasyConfig(next);
    if (easy == nullptr || !easy->IsPlayable()) {
        Debugger::LogDError("MiniGamePuzzle: no playable row for picture " + std::to_string(next) +
                            "; the puzzle does not start");
        return false;
    }
    // Must run before `ClearOnNewPuzzle`, which sets the id to 0 and would hide that a picture
    // came before.
    if (record.currentPuzzleId != 0) {
        ++record.endedPuzzleCount;
    }
    ClearOnNewPuzzle();
    record.miniGameState = static_cast<int>(MiniGameState::InProgress);
    record.currentPuzzleId = next;
    record.startTime = Clock::UnixSeconds();
    const DateTime local = Clock::LocalNow();
    // Seconds until the next 04:00 local time, counted from 28 hours after midnight. At 10:00 this
    // gives 64800, or 18 hours; at 01:00 it gives 97200, which the step below brings down to
    // 10800, or 3 hours. At exactly 04:00 the result is 0. The cycle then lasts `durationTime`
    // beyond that moment.
    std::int64_t untilFour = 100800 - (local.Hour() * 3600 + local.Minute() * 60 + local.Second());
    if (untilFour >= 86400) {
        untilFour -= 86400;
    }
    record.endTime = record.startTime + untilFour + durationTime;
    record.fragmentIdOrderList = MakeFragmentOrder(*easy);
    if (rotation != nullptr) {
        rotation->SetCurMiniGameType(MiniGameOneByOneType::Puzzle);
    }
    SetIsNeedSave(true);
    return true;
}

// Only the flag changes. `miniGameState` stays `InProgress` through the cool-down, so the rotation
// still sees an unfinished puzzle and holds the bingo back.
bool MiniGamePuzzleCtrl::FinishCurMiniGameCycle() {
    record.hasActivityEnded = true;
    SetIsNeedSave(true);
    return true;
}

void MiniGamePuzzleCtrl::OnEnterNewLocalDay() {
    SetHasMultiTimesToday(false);
}

void MiniGamePuzzleCtrl::SetHasMultiTimesToday(bool has) {
    record.hasMultiTimesToday = has;
    SetIsNeedSave(true);
}

void MiniGamePuzzleCtrl::TryFinishedCurPuzzle() {
    if (record.currentPuzzleId <= 0) {
        return;
    }
    const std::int64_t now = Clock::UnixSeconds();
    if (record.endTime < now) {
        if (!record.hasActivityEnded) {
            FinishCurMiniGameCycle();
        }
        // Second stage, after the cool-down: with an end at 1000 and a `cdTime` of 600 the cycle
        // is ended from 1001 and finished from 1601. Setting the counts to 0 lets unclaimed
        // rewards lapse.
        if (record.endTime + cdTime < now && record.miniGameState != static_cast<int>(MiniGameState::HasFinished)) {
            record.gotFragmentCount = record.gotFragmentCountCache = record.claimedRewardCount = 0;
            record.miniGameState = static_cast<int>(MiniGameState::HasFinished);
            SetIsNeedSave(true);
        }
    }
    // A complete picture ends the cycle early. Pulling `endTime` back to the present makes the
    // cool-down start now instead of at the planned end.
    if (GetFragmentCount(true) >= TOTAL_FRAGMENT_COUNT) {
        if (now < record.endTime) {
            record.endTime = now;
            SetIsNeedSave(true);
        }
        if (!record.hasActivityEnded) {
            FinishCurMiniGameCycle();
        }
    }
}

// An ended cycle still counts as in activity while a reached reward is unclaimed, so it can be
// collected; `activeRequired` leaves that phase out.
bool MiniGamePuzzleCtrl::CheckInActivity(bool activeRequired) const {
    if (record.currentPuzzleId <= 0) {
        return false;
    }
    if (!record.hasActivityEnded) {
        return true;
    }
    return !activeRequired && record.claimedRewardCount < GetRewardCountWithCache();
}

MiniGamePuzzleDataInHome MiniGamePuzzleCtrl::GetPuzzleDataInHome() const {
    MiniGamePuzzleDataInHome data;
    // Filled in before the early return, because a new puzzle usually becomes available when none
    // is in activity.
    data.willStartNewPuzzle = CheckWillEnterNewPuzzle();
    if (!CheckInActivity(false)) {
        return data;
    }
    data.willPlayAddAni = record.gotFragmentCountCache > 0;
    data.willAutoEnterPuzzleUI = data.willPlayAddAni && record.claimedRewardCount < GetRewardCountWithCache();
    data.canClaimReward = CheckCanClaimReward();
    return data;
}

// The end window waits until the reached rewards are claimed or the cool-down is over, and
// `AfterShowEndUI` keeps it from coming back in the same cycle.
bool MiniGamePuzzleCtrl::NeedShowEndUI() const {
    return !record.hasShownEnded && record.currentPuzzleId > 0 && record.hasActivityEnded &&
           (record.claimedRewardCount >= GetRewardCountWithCache() || Clock::UnixSeconds() - record.endTime > cdTime);
}

void MiniGamePuzzleCtrl::AfterShowEndUI() {
    record.hasShownEnded = true;
    SetIsNeedSave(true);
}

int MiniGamePuzzleCtrl::GetFragmentCount(bool addCache) const {
    return record.gotFragmentCount + (addCache ? record.gotFragmentCountCache : 0);
}

// An index out of range falls back to the first fragment. The answer 0 means the saved order is
// too short, since fragment ids start at 1.
int MiniGamePuzzleCtrl::GetFragmentItemIdByOrderIndex(int orderIndex) const {
    if (orderIndex < 0 || orderIndex >= TOTAL_FRAGMENT_COUNT) {
        Debugger::LogDError("error in GetFragmentItemIndexByOrderIndex");
        orderIndex = 0;
    }
    return orderIndex < static_cast<int>(record.fragmentIdOrderList.size()) ? record.fragmentIdOrderList[orderIndex]
                                                                            : 0;
}

// Fragments above the total are dropped: 34 plus 4 cached gives 36. Saving is left to the caller.
void MiniGamePuzzleCtrl::MoveCacheIn() {
    record.gotFragmentCount = std::min(record.gotFragmentCount + record.gotFragmentCountCache, TOTAL_FRAGMENT_COUNT);
    record.gotFragmentCountCache = 0;
}

bool MiniGamePuzzleCtrl::CleanFragmentCache(int /*cleanCacheType*/) {
    const bool had = record.gotFragmentCountCache > 0;
    MoveCacheIn();
    SetIsNeedSave(true);
    return had;
}

// Looks from the highest reward down, which relies on rising costs. With costs 10, 20 and 36, a
// total of 22 fragments reaches two rewards. Cached fragments count, so a reward is claimable
// before the cache is moved in.
int MiniGamePuzzleCtrl::GetRewardCountWithCache() const {
    const MiniGamePuzzleEasyConfig* easy = GetEasyConfig(record.currentPuzzleId);
    if (easy == nullptr || easy->costs.size() != 3) {
        return 0;
    }
    const int total = GetFragmentCount(true);
    for (int k = TOTAL_REWARD_COUNT; k >= 1; --k) {
        if (total >= easy->costs[k - 1]) {
            return k;
        }
    }
    return 0;
}

bool MiniGamePuzzleCtrl::CheckCanClaimReward() const {
    if (!CheckInActivity(false)) {
        return false;
    }
    return record.claimedRewardCount < GetRewardCountWithCache();
}

std::optional<std::vector<CommonRewardItemData>> MiniGamePuzzleCtrl::GetCurRewardData() const {
    if (!CheckInActivity(false)) {
        return std::nullopt;
    }
    // The number of rewards already claimed is also the index of the next one. Whether enough
    // fragments are there is answered by `CheckCanClaimReward`, not here.
    return GetRewardDataByRewardIndex(record.claimedRewardCount);
}

std::optional<std::vector<CommonRewardItemData>> MiniGamePuzzleCtrl::GetRewardDataByRewardIndex(int rewardIndex) const {
    const MiniGamePuzzleEasyConfig* easy = GetEasyConfig(record.currentPuzzleId);
    if (easy == nullptr || rewardIndex < 0 || rewardIndex > 2) {
        Debugger::LogDError("error in GetCurRewardData");
        return std::nullopt;
    }
    return rewardIndex == 0 ? easy->reward1 : rewardIndex == 1 ? easy->reward2 : easy->rewardFinalFish;
}

// Pays by item class: fish go to the aquarium or bag and raise `finishedPuzzleCount`, class 20
// goes to the player's items, and another class is logged and skipped. The claim is counted in
// each of these cases, so the next call moves on to the following reward.
bool MiniGamePuzzleCtrl::ClaimCurReward() {
    const std::optional<std::vector<CommonRewardItemData>> rewards = GetCurRewardData();
    if (!rewards) {
        Debugger::LogDError("error in ClaimCurReward");
        return false;
    }
    for (const CommonRewardItemData& item : *rewards) {
        const int itemClass = ItemHelper::GetItemClass(item.ID);
        if (itemClass == 40) {
            if (gameCtrl != nullptr) {
                gameCtrl->GetNewFishToAquariumOrBag(item.ID, ItemGotSourceType::minigame_puzzle);
            }
            ++record.finishedPuzzleCount;
        } else if (itemClass == 20) {
            if (gameCtrl != nullptr && gameCtrl->PlayerProperty() != nullptr) {
                gameCtrl->PlayerProperty()->AddItem(item.ID, item.Count, ItemGotSourceType::minigame_puzzle, true);
            }
        } else {
            Debugger::LogDError("error in ClaimCurReward");
        }
    }
    ++record.claimedRewardCount;
    SetIsNeedSave(true);
    return true;
}

bool MiniGamePuzzleCtrl::CheckHasFragmentOnEnterLevel() const {
    const BackDoorCtrl* backDoor = gameCtrl != nullptr ? gameCtrl->BackDoor() : nullptr;
    if (isRapidPuzzleInLevel || (backDoor != nullptr && backDoor->IsRapidPuzzleInLevel())) {
        return true;
    }
    if (GetFragmentCount(true) > TOTAL_FRAGMENT_COUNT - 1) {
        return false;
    }
    // The first two passes of a cycle come with a fragment whatever the pace says.
    if (record.passLevelCount < 2) {
        return true;
    }
    const auto [x, y] = std::pair(record.nInMData.x, record.nInMData.y);
    // Aims at `paceN` fragment wins in each window of `paceM` passes. With 3 in 5, three wins stop
    // the offers until the window restarts, and two passes without a fragment force one in the
    // remaining levels. In between a random draw decides. Lost levels do not count, as only
    // `OnLevelPass` moves the window.
    if (x >= paceN) {
        return false;
    }
    if (y - x >= paceM - paceN) {
        return true;
    }
    return ToolMath::GetRandom(0, 2) > 0;
}

void MiniGamePuzzleCtrl::OnLevelStart() {
    MoveCacheIn();
    // Fragments picked up in a level that was not won are forgotten here, so they cannot count in
    // the next one.
    curLevelData = {};
    SetIsNeedSave(true);
}

void MiniGamePuzzleCtrl::OnLevelPass() {
    const int rewardTimes = fragmentTimes ? fragmentTimes() : 1;
    ++record.nInMData.y;
    // The old cache has to move in first: the assignment below would overwrite it, and the free
    // room is worked out from the updated count. With 33 fragments held, 2 picked up and a factor
    // of 2, the cache gets 3 and not 4.
    MoveCacheIn();
    if (curLevelData.baseCount > 0) {
        record.gotFragmentCountCache =
            std::min(curLevelData.baseCount * std::max(rewardTimes, 1), TOTAL_FRAGMENT_COUNT - record.gotFragmentCount);
        ++record.nInMData.x;
    }
    // The window restarts only after this pass has been counted in both numbers.
    if (record.nInMData.y >= paceM) {
        record.nInMData = {};
    }
    ++record.passLevelCount;
    SetIsNeedSave(true);
}

// Both paths keep the count and cache together within the total; the direct one moves the cache in
// first so that nothing waiting is lost.
void MiniGamePuzzleCtrl::BD_AddFragment(int count, bool addToTemp) {
    if (addToTemp) {
        record.gotFragmentCountCache =
            std::min(record.gotFragmentCountCache + count, TOTAL_FRAGMENT_COUNT - record.gotFragmentCount);
    } else {
        MoveCacheIn();
        record.gotFragmentCount = std::min(record.gotFragmentCount + count, TOTAL_FRAGMENT_COUNT);
    }
    SetIsNeedSave(true);
}

void MiniGamePuzzleCtrl::BD_ToNextEvent() {
    // Puts the end far in the past, so the next `TryFinishedCurPuzzle` ends the cycle and, with an
    // ordinary cool-down, finishes it as well.
    record.endTime = 111;
    SetIsNeedSave(true);
}

// Comparing a sorted copy with 1 to 36 catches a wrong length, a duplicate and a foreign id at
// once, and leaves the saved order untouched.
bool MiniGamePuzzleCtrl::IsOrderValid() const {
    std::vector<int> sorted = record.fragmentIdOrderList;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(TOTAL_FRAGMENT_COUNT);
    std::iota(expected.begin(), expected.end(), 1);
    return sorted == expected;
}

void MiniGamePuzzleCtrl::OnRecordLoaded() {
    // Records up to version 8 get their state worked out from the activity itself. This has to
    // happen before the current version is stamped below, or the test would no longer recognise
    // them.
    if (record.version <= 8) {
        if (CheckInActivity(false)) {
            record.miniGameState = static_cast<int>(MiniGameState::InProgress);
        } else if (CheckEnableByLevel()) {
            record.miniGameState = static_cast<int>(MiniGameState::HasFinished);
        }
    }
    record.version = AppServiceController::Version();
    // Each count is limited by itself here; their sum is cut to the total by `MoveCacheIn` at the
    // end.
    record.gotFragmentCount = std::clamp(record.gotFragmentCount, 0, TOTAL_FRAGMENT_COUNT);
    record.gotFragmentCountCache = std::clamp(record.gotFragmentCountCache, 0, TOTAL_FRAGMENT_COUNT);
    // A saved order that is not the 36 fragment ids once each, or a picture without a row, cannot be shown: that
    // cycle is dropped and the next one starts from the first picture.
    const bool unknownPicture = record.currentPuzzleId != 0 && GetEasyConfig(record.currentPuzzleId) == nullptr;
    if (record.currentPuzzleId != 0 && (unknownPicture || !IsOrderValid())) {
        Debugger::LogDError("MiniGamePuzzle: the saved cycle does not fit the pictures; it is dropped");
        ClearOnNewPuzzle();
        // Marked as finished and not as running, so that the dropped cycle does not block the
        // rotation.
        record.miniGameState = static_cast<int>(MiniGameState::HasFinished);
    }
    MoveCacheIn();
    SetIsNeedSave(true);
}

} // namespace Velmora
