/*
 * Keeps the star box's saved progress and its box table in step. Stars gather in a cache,
 * RefreshCache moves them into the current box, and RefreshNextBox closes that box and steps along
 * the chain. A new day only raises a flag; TryRefresh then restarts the chain and picks each item
 * box's offer. The offer's position is held twice, in the record for the next day's step and in
 * the table for the views, and RefreshUIData copies the rest of the visible state.
 */
#include "home/logic/StarBoxCtrl.h"

#include <algorithm>

#include "data/config/CommonConst.h"
#include "data/config/ConfigManager.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/save/SaveModleName.h"
#include "data/save/SaveRecord.h"
#include "engine/core/Clock.h"
#include "framework/Components.h"
#include "play/GameCtrl.h"
#include "utils/Debugger.h"
#include "utils/ToolString.h"

namespace Velmora {

StarBoxCtrl::StarBoxCtrl() = default;
StarBoxCtrl::~StarBoxCtrl() = default;

std::string StarBoxCtrl::SaveContentKey() const {
    return std::string(SaveModleName::COLLECT_MISSION);
}

// Works on the text alone and leaves saveData as it is; LoadProfile is what fills it.
std::optional<std::string> StarBoxCtrl::Load(std::string_view recordContent) {
    return SaveRecord::Normalize<StarBoxRecordData>(SaveContentKey(), recordContent);
}

void StarBoxCtrl::Init(GameCtrl* gameController) {
    // The table comes before the base Init so that a profile loaded from then on finds its boxes;
    // against an empty table RefreshUIData would fall back to box 1.
    CreateEasyConfig(ConfigManager::GetStarBoxConfig());
    BaseSaveCtrl::Init(gameController);
    enableLevel = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::StarBox_EnableLevel);
}

void StarBoxCtrl::CreateEasyConfig(const std::vector<StarBoxConfig>& rows) {
    oneBoxData.clear();
    boxOrder.clear();
    for (const StarBoxConfig& row : rows) {
        StarBoxOneBoxUIData box;
        box.boxId = row.ID;
        box.nextId = row.NextID;
        box.needStarNum = row.NeedStarNum;
        box.minCoins = row.RewardCoinsMinValue;
        box.maxCoins = row.RewardCoinsMaxValue;
        box.otherRewardID = ToolString::SplitStringToIntList(row.RewardItemID, ",");
        box.isOtherReward = !box.otherRewardID.empty();
        if (box.isOtherReward) {
            box.otherMinCoins = row.OtherCoinsMinValue;
            box.otherMaxCoins = row.OtherCoinsMaxValue;
        }
        // The first row with an ID wins. A repeat is logged and kept out of boxOrder too, or the
        // daily step would move that box twice.
        if (!oneBoxData.emplace(row.ID, box).second) {
            Debugger::LogError("StarBox", fmt::format("StarBoxConfig repeats box {}", row.ID));
            continue;
        }
        boxOrder.push_back(row.ID);
    }
    // Rebuilding set each index to 0, so the saved positions are put back.
    ApplySavedIndexes();
}

bool StarBoxCtrl::CheckEnabled() const {
    return gameCtrl != nullptr && gameCtrl->AllFinishedLevelCount() >= enableLevel;
}

// These stars stay out of the displayed count until RefreshCache, yet IsCanReward already counts
// them.
void StarBoxCtrl::AddProgress(int stars) {
    saveData.cacheStarNum += stars;
    SetIsNeedSave(true);
}

void StarBoxCtrl::RefreshCache() {
    saveData.curStarNum += saveData.cacheStarNum;
    saveData.cacheStarNum = 0;
    RefreshUIData();
    SetIsNeedSave(true);
}

const StarBoxOneBoxUIData* StarBoxCtrl::GetBox(int boxId) const {
    const auto found = oneBoxData.find(boxId);
    return found == oneBoxData.end() ? nullptr : &found->second;
}

const StarBoxOneBoxUIData* StarBoxCtrl::CurrentBox() const {
    return GetBox(uIData.curBoxId);
}

// With 25 stars shown, 5 cached and a need of 30, the box is ready before the views have caught
// up.
bool StarBoxCtrl::IsCanReward() const {
    const StarBoxOneBoxUIData* box = CurrentBox();
    return box != nullptr && uIData.curStarNum + saveData.cacheStarNum >= box->needStarNum;
}

// Neither checks the need nor pays anything; the caller does both. Cached stars are not touched
// and count towards the next box, so call RefreshCache first if they belong to this one.
void StarBoxCtrl::RefreshNextBox() {
    const StarBoxOneBoxUIData* box = CurrentBox();
    if (box == nullptr) {
        return;
    }
    if (box->isOtherReward) {
        // Remembers the position in the list, not the item's ID, so reordering a box's list
        // changes what counts as won.
        saveData.rewardIndex[box->boxId].push_back(box->index);
    }
    saveData.curStarNum = 0; // stars above the need are dropped
    saveData.curId = box->nextId;
    RefreshUIData();
    SetIsNeedSave(true);
}

void StarBoxCtrl::EnterNewDay() {
    // Set before the broadcast, so that a listener calling TryRefresh already sees the new day.
    isNewDay = true;
    if (EventComponent* bus = GameMain::Event()) {
        bus->Broadcast(std::string(MessageEventName::UI_STAR_BOX_REFRESH));
    }
}

// A curId of 0 means the chain has never started, which forces a start even without a new day.
// True tells the caller that the chain was restarted.
bool StarBoxCtrl::TryRefresh() {
    if (!isNewDay && saveData.curId != 0) {
        return false;
    }
    isNewDay = false;
    InitNewRecordData();
    return true;
}

// Restarts the chain but keeps the cached stars and the won positions. For each item box it steps
// on from the last saved position and searches for one not yet won.
void StarBoxCtrl::InitNewRecordData() {
    saveData.curStarNum = 0;
    saveData.curId = 1;
    for (const int id : boxOrder) {
        StarBoxOneBoxUIData& box = oneBoxData[id];
        if (!box.isOtherReward) {
            continue;
        }
        const int last = static_cast<int>(box.otherRewardID.size()) - 1;
        std::vector<int>& won = saveData.rewardIndex[id];
        const auto saved = saveData.curRewardIndex.find(id);
        int previous = saved == saveData.curRewardIndex.end() ? -1 : saved->second;
        if (previous < -1 || previous > last) {
            previous = -1; // a position that the list no longer has starts the box over
        }
        if (previous == -1) {
            saveData.curRewardIndex[id] = 0;
            box.index = 0;
            continue;
        }
        int cur = previous + 1;
        // The last position is the extra coins, so the normal rotation wraps before it: with four
        // entries, position 2 is followed by 0.
        if (cur >= last) {
            cur = 0;
        }
        const auto isWon = [&won](int position) { return std::ranges::find(won, position) != won.end(); };
        if (isWon(last)) {
            cur = last;
        } else {
            // Here last also means "nothing found yet". With four entries, previous 1 and position
            // 2 won, the search starts at 2, wraps and picks 0; if 0 and 1 were won as well, it
            // stays at 3, the extra coins.
            int pick = last;
            for (int p = cur; p < last && pick == last; ++p) {
                if (!isWon(p)) {
                    pick = p;
                }
            }
            for (int p = 0; p < cur && pick == last; ++p) {
                if (!isWon(p)) {
                    pick = p;
                }
            }
            cur = pick;
        }
        saveData.curRewardIndex[id] = cur;
        box.index = cur;
    }
    RefreshUIData();
    SetIsNeedSave(true);
}

void StarBoxCtrl::RefreshUIData() {
    // Only the displayed id falls back to box 1; the saved one is left as it is.
    uIData.curBoxId = oneBoxData.contains(saveData.curId) ? saveData.curId : 1;
    uIData.curStarNum = saveData.curStarNum;
    uIData.NextRefreshTime = GetNextRefreshTime();
}

DateTime StarBoxCtrl::GetNextRefreshTime() {
    return Clock::LocalNow().Date().AddDays(1);
}

void StarBoxCtrl::ApplySavedIndexes() {
    for (auto& [id, box] : oneBoxData) {
        const auto saved = saveData.curRewardIndex.find(id);
        // The cast keeps the sum signed: an empty list gives -1, so a coins-only box gets index 0
        // instead of an unsigned wrap-around.
        const int last = static_cast<int>(box.otherRewardID.size()) - 1;
        box.index =
            saved != saveData.curRewardIndex.end() && saved->second >= 0 && saved->second <= last ? saved->second : 0;
    }
}

// Leaves curId at 0, so the next TryRefresh starts the chain, while the views show box 1
// meanwhile.
void StarBoxCtrl::InitRecordData() {
    saveData = {};
    RefreshUIData();
}

std::optional<std::string> StarBoxCtrl::SaveProfile() {
    return SaveRecord::Encode(SaveContentKey(), saveData);
}

bool StarBoxCtrl::LoadProfile(std::string_view recordContent) {
    if (SaveRecord::IsBlank(recordContent)) {
        InitRecordData();
        SetIsNeedSave(true);
        return true;
    }
    std::optional<StarBoxRecordData> decoded = SaveRecord::Decode<StarBoxRecordData>(SaveContentKey(), recordContent);
    if (!decoded) {
        Debugger::LogError("StarBox", "error in StarChestCtrl LoadProfile");
        // Falls back to defaults without marking them for saving, unlike the blank case, and still
        // reports success.
        InitRecordData();
        return true;
    }
    saveData = std::move(*decoded);
    // A record adopted from the server shows at once.
    RefreshUIData();
    // The offer's position lives in the box table, so replacing the record alone would leave the
    // old offers showing.
    ApplySavedIndexes();
    return true;
}

} // namespace Velmora
