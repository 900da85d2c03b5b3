/*
 * Decides which fish hangs on the hook in an aquarium and settles a cast. For each aquarium a
 * saved record holds the fresh fish in three pools, those drawn before, the position in a script
 * and the next fish. The next fish is drawn ahead and kept, so asking again gives the same one
 * until a paid cast delivers it and rolls anew. The script names the pool for each draw; once it
 * is used up, draws come from the fish drawn before. The aquarium store must be set before
 * rolling, as it supplies the fish rows.
 */
#include "aquarium/logic/AquariumFishingController.h"

#include <algorithm>

#include "aquarium/logic/IAquariumAccess.h"
#include "data/config/ConfigManager.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/save/SaveModleName.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "play/GameCtrl.h"
#include "utils/Debugger.h"
#include "utils/TextFormat.h"
#include "utils/ToolMath.h"
#include "utils/ToolString.h"

namespace Velmora {

namespace {

int RandomBelow(int count) {
    // Callers use the result as an index, so it has to stay below `count`; a count of 0 or less
    // gives 0 without a draw.
    return count > 0 ? ToolMath::GetRandom(0, count) : 0;
}

} // namespace

void AquariumFishingController::Init(GameCtrl* gameController) {
    // A property store set earlier is kept, and so are fishing rows set before this call; only
    // what is still absent is fetched.
    if (gameController != nullptr && property == nullptr) {
        property = gameController->PlayerProperty();
    }
    RecordSaveCtrl::Init(gameController);
    if (fishingConfigs.empty()) {
        SetFishingConfigs(ConfigManager::GetFishingConfig());
    }
    next_epic_key_rate = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Fishing_Next_Epic);
    next_new_key_rate = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Fishing_Next_New);
}

std::string AquariumFishingController::SaveContentKey() const {
    return std::string(SaveModleName::Fishing);
}

void AquariumFishingController::OnRecordLoaded() {
    // The map is keyed by aquarium; an entry always carries its own id.
    for (auto& [id, data] : record.fishingAquariumDataList) {
        // `RandomSelect` finds the script through this id, so a stale one would draw by another
        // aquarium's script.
        data.ID = id;
    }
}

void AquariumFishingController::SetFishingConfigs(const std::vector<FishingConfig>& rows) {
    fishingConfigs.clear();
    for (const FishingConfig& row : rows) {
        // `emplace` does not overwrite, so the first of several rows with the same `ID` wins.
        fishingConfigs.emplace(row.ID, row);
    }
}

const FishingConfig* AquariumFishingController::GetFishingConfig(int aquariumId) const {
    const auto found = fishingConfigs.find(aquariumId);
    if (found == fishingConfigs.end()) {
        Debugger::LogDError(FormatText("Cann't find fishing config of: {0}", aquariumId));
        return nullptr;
    }
    return &found->second;
}

std::vector<const FishConfig*> AquariumFishingController::FishableFish(int aquariumId) const {
    std::vector<const FishConfig*> rows;
    if (aquarium == nullptr) {
        return rows;
    }
    for (const FishConfig& fish : aquarium->AllFishConfigs()) {
        // The rows that can be caught in this aquarium; they fill its fresh pools and the fish on
        // screen.
        if (fish.StockType == 1 && fish.GetFrom == 1 && fish.UnlockAquarium == aquariumId) {
            rows.push_back(&fish);
        }
    }
    return rows;
}

bool AquariumFishingController::HasFishRow(int fishId) const {
    // Ids of 0 or below are never looked up, which keeps 0 free to mean that no fish is on the
    // hook.
    return fishId > 0 && aquarium != nullptr && aquarium->GetFishConfig(fishId) != nullptr;
}

AquariumFishingData& AquariumFishingController::GetFishingAquariumDatas(int aquariumId) {
    const auto found = record.fishingAquariumDataList.find(aquariumId);
    if (found != record.fishingAquariumDataList.end()) {
        return found->second;
    }
    // The first visit deals the aquarium's fish into fresh pools by `ColorType`. This happens once
    // per record, so a fish row added later does not join the saved pools.
    AquariumFishingData data;
    data.ID = aquariumId;
    for (const FishConfig* fish : FishableFish(aquariumId)) {
        switch (fish->ColorType) {
        case 1: data.commonFish_New.push_back(fish->ID); break;
        case 2: data.rareFish_New.push_back(fish->ID); break;
        case 3: data.epicFish_New.push_back(fish->ID); break;
        default: break;
        }
    }
    SetIsNeedSave(true);
    return record.fishingAquariumDataList.emplace(aquariumId, std::move(data)).first->second;
}

// Draws the next fish and stores it in `data`. With the script "1,0,2", the first draw takes a
// fresh common fish, the second repeats one from `allFish_Old`, the third takes a fresh rare one,
// and the fourth finds the script finished and uses `allFish_Old` from then on. A result of 0
// means that no fish could be drawn.
int AquariumFishingController::RandomSelect(AquariumFishingData& data) {
    const auto config = fishingConfigs.find(data.ID);
    if (config == fishingConfigs.end()) {
        Debugger::LogDError(FormatText("fishingConfigs 不包含 aquariumID {0}", data.ID));
        return 0;
    }
    const std::vector<int> script = ToolString::SplitStringToIntList(config->second.NewFishArray, ",");
    const int length = static_cast<int>(script.size());
    int index = data.curIndex;

    bool debugSpin = record.DebugOptions_setSpin;
    // The debug fish needs a row, because the row is read further down without a null check.
    if (debugSpin && !HasFishRow(record.DebugOptions_spinReslut)) {
        Debugger::LogDError(FormatText("debug fish {0} has no row", record.DebugOptions_spinReslut));
        debugSpin = false;
    }
    if (debugSpin) {
        // Ends the script and pours the fresh pools into the old one, so the forced fish is drawn
        // as a repeat and no fresh pool is changed for it. This is saved, so the script stays
        // finished after the switch is turned off.
        index = length;
        data.curIndex = length;
        for (std::vector<int>* fresh : {&data.commonFish_New, &data.rareFish_New, &data.epicFish_New}) {
            data.allFish_Old.insert(data.allFish_Old.end(), fresh->begin(), fresh->end());
            fresh->clear();
        }
    }

    const bool inScript = index >= 0 && index < length;
    // Outside the script the value is 0, which like a scripted 0 selects `allFish_Old`. Values
    // other than 0, 1 and 2 select the epic pool.
    const int value = inScript ? script[index] : 0;
    std::vector<int>* pool = &data.allFish_Old;
    if (inScript && value == 1) {
        pool = &data.commonFish_New;
    } else if (inScript && value == 2) {
        pool = &data.rareFish_New;
    } else if (inScript && value != 0) {
        pool = &data.epicFish_New;
    }
    // Ids whose row has gone since they were saved would be paid for and never shown.
    const auto dropRowless = [this, value](std::vector<int>& list) {
        const auto rowless = std::remove_if(list.begin(), list.end(), [this](int id) { return !HasFishRow(id); });
        if (rowless != list.end()) {
            Debugger::LogDError(FormatText("fishing pool {0} drops fish without a row", value));
            list.erase(rowless, list.end());
            SetIsNeedSave(true);
        }
    };
    dropRowless(*pool);
    if (pool->empty()) {
        // The script asks for a pool that has run dry (its table changed since the record was made): the entry is
        // passed over and the catch comes from the fish caught before, or from any fresh ones left, so that the
        // player's cast is never refused for it.
        Debugger::LogDError(FormatText("列表长度为0  列表ID == {0}", value));
        pool = nullptr;
        for (std::vector<int>* other :
             {&data.allFish_Old, &data.commonFish_New, &data.rareFish_New, &data.epicFish_New}) {
            dropRowless(*other);
            if (!other->empty()) {
                pool = other;
                break;
            }
        }
        if (pool == nullptr) {
            return 0;
        }
    }
    // Judged after the fallback, since the pool may have changed: a scripted 1 that ended up in
    // `allFish_Old` is no fresh catch.
    const bool freshPool = pool != &data.allFish_Old;

    const int k = RandomBelow(static_cast<int>(pool->size()));
    data.NextFishId = debugSpin ? record.DebugOptions_spinReslut : (*pool)[k];
    // A fresh fish moves to the old pool, so it is new only once. The id was copied above, so
    // erasing position `k` does not affect it.
    if (freshPool) {
        data.allFish_Old.push_back(data.NextFishId);
        pool->erase(pool->begin() + k);
    }

    data.curSpeekKey.clear();
    const FishConfig* row = aquarium->GetFishConfig(data.NextFishId);
    // An epic fish rolls for the epic key even when drawn before, and if that fails it gets no
    // new-fish key instead. With a rate of 30, draws 0 to 29 succeed.
    if (row->ColorType == 3) {
        if (RandomBelow(100) < next_epic_key_rate) {
            data.curSpeekKey = NEW_EPIC_KEY;
        }
    } else if (freshPool) {
        if (RandomBelow(100) < next_new_key_rate) {
            data.curSpeekKey = NEW_FISH_KEY;
        }
    }
    // The position moves on even when the scripted pool was dry, so one bad entry cannot hold up
    // the script.
    if (inScript) {
        ++data.curIndex;
    }
    SetIsNeedSave(true);
    return data.NextFishId;
}

int AquariumFishingController::GenerateFishingResult(int aquariumId, bool reroll) {
    if (aquarium == nullptr) {
        // Without the fish rows every saved id would look rowless and the pools would be emptied.
        Debugger::LogDError("fishing has no aquarium store");
        return 0;
    }
    AquariumFishingData& data = GetFishingAquariumDatas(aquariumId);
    // Clearing the stored fish is what forces a new draw; without a reroll the kept fish is
    // returned and the script does not advance.
    if (reroll) {
        data.NextFishId = 0;
        SetIsNeedSave(true);
    }
    if (data.NextFishId != 0 && !HasFishRow(data.NextFishId)) {
        Debugger::LogDError(FormatText("fish on the hook {0} has no row; rolling again", data.NextFishId));
        data.NextFishId = 0;
        SetIsNeedSave(true);
    }
    if (data.NextFishId != 0) {
        return data.NextFishId;
    }
    return RandomSelect(data);
}

// Settles one cast. The fish and the rows are checked before coins are taken, so a cast that
// cannot deliver costs nothing.
FishingCastResult AquariumFishingController::GetFishingResult(int aquariumId) {
    FishingCastResult result;
    const int fish = GenerateFishingResult(aquariumId, false);
    if (fish <= 0 || aquarium == nullptr) {
        return result;
    }
    const AquariumsConfig* aquariumRow = aquarium->GetAquariumConfig(aquariumId);
    if (aquariumRow == nullptr || property == nullptr) {
        Debugger::LogDError(FormatText("no aquarium row or store for fishing in {0}", aquariumId));
        return result;
    }
    // A failed payment leaves the hooked fish in the record, so the next try is for the same fish.
    if (!property->UseItem(ItemHelper::Coin, aquariumRow->UnlockCoin, ItemUsedSourceType::coin,
                           SpendCoinTargetType::Fish, true)) {
        result.state = FishingCastState::NoCoins;
        return result;
    }
    aquarium->GetNewFishToAquariumOrBag(fish, ItemGotSourceType::ball, aquariumId);
    result.state = FishingCastState::Caught;
    result.caughtFishId = fish;

    const int next = GenerateFishingResult(aquariumId, true);
    SetIsNeedSave(true);
    if (next > 0) {
        // The sign tells whether the next fish would fit: 40002 means there is room, -40002 means
        // it would go to the bag. It is tested after the caught fish was placed, since that one
        // may have filled the last space.
        result.nextFishId = aquarium->CanAddFishInAquarium(next, aquariumId) ? next : -next;
    }
    return result;
}

std::vector<int> AquariumFishingController::GetAllFishes(int aquariumId) {
    std::vector<int> fishes;
    const FishingConfig* config = GetFishingConfig(aquariumId);
    if (config == nullptr) {
        return fishes;
    }
    std::vector<const FishConfig*> candidates = FishableFish(aquariumId);
    // A negative setting is raised to 0 before the cast, as it would otherwise turn into a huge
    // unsigned number.
    const size_t wanted = static_cast<size_t>(std::max(0, config->MaxScreenFishNum));
    while (!candidates.empty() && fishes.size() < wanted) {
        const int k = RandomBelow(static_cast<int>(candidates.size()));
        fishes.push_back(candidates[k]->ID);
        candidates.erase(candidates.begin() + k);
    }
    // Fixed before repeats are added, so they are drawn evenly from the different fish: with 3
    // candidates and 5 wanted, positions 3 and 4 repeat one of the first three. With no candidates
    // it is 0 and the list stays empty.
    const int distinct = static_cast<int>(fishes.size());
    while (distinct > 0 && fishes.size() < wanted) {
        fishes.push_back(fishes[RandomBelow(distinct)]);
    }
    return fishes;
}

std::string AquariumFishingController::RandomLine(const std::vector<std::string>& lines) {
    return lines.empty() ? std::string() : lines[RandomBelow(static_cast<int>(lines.size()))];
}

std::string AquariumFishingController::GetFishSpeekKey() const {
    const CharacterConfig* current = character != nullptr ? character->CurrentCharacter() : nullptr;
    return current != nullptr ? RandomLine(current->GetFishText) : std::string();
}

std::string AquariumFishingController::GetFishEpicOrNewSpeekKey(int aquariumId) {
    std::string key = GetFishingAquariumDatas(aquariumId).curSpeekKey;
    const CharacterConfig* current = character != nullptr ? character->CurrentCharacter() : nullptr;
    const bool epic = key == NEW_EPIC_KEY || key.starts_with("fishing_epic_fish_text");
    const bool fresh = key == NEW_FISH_KEY || key.starts_with("fishing_new_fish_text");
    // Any other stored key, the empty one included, is passed on as it is. Only the two markers
    // are swapped for a line of the current character, drawn afresh at each call.
    if (!epic && !fresh) {
        return key;
    }
    if (current == nullptr) {
        return std::string();
    }
    return RandomLine(epic ? current->EpicFishText : current->NewFishText);
}

std::vector<std::string> AquariumFishingController::InitKey(FeatureConfigEnum key) {
    std::vector<std::string> texts;
    const std::string name = EnumName(key);
    for (const std::string& text : FeatureConfigMgr::GetValueListByKey<std::string>(key)) {
        texts.push_back(name + text);
    }
    return texts;
}

void AquariumFishingController::DebugOptions_SetSpin(bool value) {
    record.DebugOptions_setSpin = value;
    SetIsNeedSave(true);
}

void AquariumFishingController::DebugOptions_SpinReslut(int fishId) {
    // Takes effect at the next draw, not on a fish already hooked. The id is stored unchecked;
    // `RandomSelect` ignores it when it has no row.
    record.DebugOptions_spinReslut = fishId;
    SetIsNeedSave(true);
}

} // namespace Velmora
