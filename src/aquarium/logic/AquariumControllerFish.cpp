/*
 * Keeps the fish and decorations of the archive, and answers the album and the fish shop from
 * them. A granted fish goes into an aquarium's list or the bag, and both ways end in
 * `MarkFishGot`, which logs it, marks it new for the album and raises the tally `fishIDNumMap`.
 * Moving a fish between aquarium and bag changes only the archive, as that fish was counted when
 * it was granted. Album entries and reward boxes are worked out on request from the tally, the new
 * marks and the saved flags. Changes reach the save through `SetIsNeedSave`.
 */
#include <algorithm>

#include "aquarium/logic/AquariumController.h"
#include "services/logic/GameLogController.h"
#include "utils/Debugger.h"

namespace Velmora {
namespace {

bool Contains(const std::vector<int>& list, int id) {
    return std::ranges::find(list, id) != list.end();
}

// Takes out a single occurrence, because a list holds one element per fish: removing 7 from [7, 9,
// 7] leaves [9, 7]. The answer lets callers credit only what was really there.
bool RemoveFirst(std::vector<int>& list, int id) {
    const auto found = std::ranges::find(list, id);
    if (found == list.end()) {
        return false;
    }
    list.erase(found);
    return true;
}

} // namespace

bool AquariumController::CanAddFishInAquarium(int fishId, int aquariumId) const {
    const int aquarium = aquariumId == -1 ? archive.currentAquariumID : aquariumId;
    const FishConfig* fish = GetFishConfig(fishId);
    if (fish == nullptr) {
        return false;
    }
    const AquariumFish* entry = GetAquariumFishFromAquarium(aquarium);
    // An aquarium without an entry accepts the fish, since `GetNewFish` then creates the entry
    // with this fish as its first.
    if (entry == nullptr) {
        return true;
    }
    const AquariumsConfig* row = GetAquariumConfig(aquarium);
    // The limit on the whole aquarium comes first and counts fish of all kinds, repeats included.
    if (row == nullptr || static_cast<int>(entry->fishes.size()) >= row->MaxFishNum) {
        return false;
    }
    // The second limit is per kind. With `MaxNum` 2 and fishes [A, A, B], another A is refused (2
    // < 2 fails) while B may still pass under its own `MaxNum`.
    return std::ranges::count(entry->fishes, fishId) < fish->MaxNum;
}

bool AquariumController::GetNewFishToAquariumOrBag(int fishId, ItemGotSourceType source, int aquariumId) {
    // Room is tested before the grant, because the grant itself changes the counts the test reads.
    // A false answer means the fish went to the bag, not that it was lost.
    const bool fits = CanAddFishInAquarium(fishId, aquariumId);
    if (fits) {
        GetNewFish(fishId, source, aquariumId);
    } else {
        GetNewFishToBag(fishId, source);
    }
    return fits;
}

// Adds the fish without looking at room or limits, so a caller that cares asks
// `CanAddFishInAquarium` first, as `GetNewFishToAquariumOrBag` does.
void AquariumController::GetNewFish(int fishId, ItemGotSourceType source, int aquariumId) {
    const int aquarium = aquariumId == -1 ? archive.currentAquariumID : aquariumId;
    if (AquariumFish* entry = GetAquariumFishFromAquarium(aquarium)) {
        entry->fishes.push_back(fishId);
    } else {
        AquariumFish created;
        created.aquariumID = aquarium;
        created.fishes.push_back(fishId);
        archive.ownedSceneFishesList.push_back(std::move(created));
    }
    MarkFishGot(fishId, source);
}

void AquariumController::GetNewFishToBag(int fishId, ItemGotSourceType source) {
    // The map's `operator[]` starts a missing id at 0, so the first fish of a kind gives a count
    // of 1.
    ++archive.fishBag[fishId];
    MarkFishGot(fishId, source);
}

void AquariumController::MarkFishGot(int fishId, ItemGotSourceType source) {
    if (GameLogController* log = Log()) {
        log->FishGot(fishId, source);
    }
    // The mark must come before the tally is raised: `AddAlbumNewFish` ignores a fish whose tally
    // is above 0, so in the other order a first catch would never be marked new.
    AddAlbumNewFish(fishId);
    ++fishIDNumMap[fishId];
    SetIsNeedSave(true);
}

// True means the aquarium has the decoration afterwards, whether it was added now or held before.
// False means there is no row, no aquarium named by the row, or that aquarium is not owned;
// nothing changes then.
bool AquariumController::GetNewDecoration(int decoId, ItemGotSourceType source) {
    const DecoConfig* row = GetDecoConfig(decoId);
    if (row == nullptr || row->AQuariumID <= 0) {
        return false;
    }
    AquariumFish* entry = GetAquariumFishFromAquarium(row->AQuariumID);
    if (entry == nullptr) {
        return false;
    }
    // A repeated grant counts as success but leaves the list, the new mark and the log as they
    // are.
    if (Contains(entry->decos, decoId)) {
        return true;
    }
    // Marked before the id joins the list, since `AddAlbumNewDeco` turns down a decoration that
    // `IsCachedDeco` already reports.
    AddAlbumNewDeco(*row);
    entry->decos.push_back(decoId);
    if (GameLogController* log = Log()) {
        log->DecoGot(decoId, source);
    }
    SetIsNeedSave(true);
    return true;
}

// Both the bag and the aquarium are checked before either is touched, so a refusal cannot lose a
// fish. Room is not tested here; `CanBagToAquarium` answers that question beforehand.
bool AquariumController::PlaceFish(int fishId, int aquariumId) {
    const auto bagged = archive.fishBag.find(fishId);
    AquariumFish* entry = GetAquariumFishFromAquarium(aquariumId);
    if (bagged == archive.fishBag.end() || bagged->second <= 0 || entry == nullptr) {
        return false;
    }
    if (--bagged->second <= 0) {
        // The last fish of a kind takes its key along, so the bag keeps no zero counts from here
        // and `empty()` in `GetNotInShopStoredFishList` stays meaningful.
        archive.fishBag.erase(bagged);
    }
    entry->fishes.push_back(fishId);
    SetIsNeedSave(true);
    return true;
}

void AquariumController::MoveFishToBag(const std::vector<const FishConfig*>& fish, const AquariumsConfig& aquarium) {
    AquariumFish* entry = GetAquariumFishFromAquarium(aquarium.ID);
    for (const FishConfig* row : fish) {
        // The bag grows only when a fish really left the aquarium, which keeps the total the same.
        // Null rows and fish not found there are passed over.
        if (entry != nullptr && row != nullptr && RemoveFirst(entry->fishes, row->ID)) {
            ++archive.fishBag[row->ID];
        }
    }
    SetIsNeedSave(true);
}

void AquariumController::MoveFishToBag(const FishConfig& fish, const AquariumsConfig& aquarium) {
    MoveFishToBag(std::vector<const FishConfig*>{&fish}, aquarium);
}

std::vector<const FishConfig*> AquariumController::RemoveFish(const std::vector<const FishConfig*>& fish,
                                                              const AquariumsConfig& aquarium) {
    std::vector<const FishConfig*> removed;
    AquariumFish* entry = GetAquariumFishFromAquarium(aquarium.ID);
    for (const FishConfig* row : fish) {
        // A row listed twice needs two such fish: with a single 7 in the aquarium, the rows {7, 7}
        // yield one removed row, so a sale is paid once.
        if (entry != nullptr && row != nullptr && RemoveFirst(entry->fishes, row->ID)) {
            removed.push_back(row);
        }
    }
    if (!removed.empty()) {
        SetIsNeedSave(true);
    }
    return removed;
}

bool AquariumController::CanAquariumToBag(int fishId, int aquariumId) const {
    return GetFishAquariumCount(fishId, aquariumId) > 0;
}

bool AquariumController::CanBagToAquarium(int fishId, int aquariumId) const {
    return GetFishBagCount(fishId) > 0 && CanAddFishInAquarium(fishId, aquariumId);
}

int AquariumController::GetFishBagCount(int fishId) const {
    const auto found = archive.fishBag.find(fishId);
    return found != archive.fishBag.end() ? found->second : 0;
}

int AquariumController::GetFishAquariumCount(int fishId, int aquariumId) const {
    const AquariumFish* entry = GetAquariumFishFromAquarium(aquariumId);
    return entry != nullptr ? static_cast<int>(std::ranges::count(entry->fishes, fishId)) : 0;
}

int AquariumController::GetOwnedFishCount(int aquariumId, bool) const {
    const AquariumFish* entry = GetAquariumFishFromAquarium(aquariumId);
    return entry != nullptr ? static_cast<int>(entry->fishes.size()) : 0;
}

const std::vector<int>& AquariumController::GetAllOwnedFishes(int aquariumId) const {
    // The static empty list lets the method return a reference that outlives the call when there
    // is no entry. Otherwise the caller sees the live list, which later grants and moves alter.
    static const std::vector<int> none;
    const AquariumFish* entry = GetAquariumFishFromAquarium(aquariumId);
    return entry != nullptr ? entry->fishes : none;
}

int AquariumController::GetTotalFishCount() const {
    int total = 0;
    for (const AquariumFish& entry : archive.ownedSceneFishesList) {
        total += static_cast<int>(entry.fishes.size());
    }
    return total;
}

// Reads the tally rather than searching aquariums and bag, so it answers for both places at once.
// An id never counted gives 0.
int AquariumController::GetTotalFishCountByFishId(int fishId) const {
    const auto found = fishIDNumMap.find(fishId);
    return found != fishIDNumMap.end() ? found->second : 0;
}

int AquariumController::GetTotalFishCountIncludeCache() const {
    int total = 0;
    for (const auto& [fish, count] : fishIDNumMap) {
        total += count;
    }
    return total;
}

bool AquariumController::IsFishOwn(int fishId, int aquariumId) const {
    const AquariumFish* entry = GetAquariumFishFromAquarium(aquariumId);
    return entry != nullptr && Contains(entry->fishes, fishId);
}

// Replaces the whole list, creating the entry if needed. It applies no limits and leaves tally,
// album marks and log alone, unlike a grant through `GetNewFish`.
void AquariumController::SetOwnedFish(int aquariumId, std::vector<int> fishes) {
    if (AquariumFish* entry = GetAquariumFishFromAquarium(aquariumId)) {
        entry->fishes = std::move(fishes);
    } else {
        AquariumFish created;
        created.aquariumID = aquariumId;
        created.fishes = std::move(fishes);
        archive.ownedSceneFishesList.push_back(std::move(created));
    }
    SetIsNeedSave(true);
}

// Album

AlbumMainDialogData AquariumController::MakeFishEntry(const FishConfig& row) const {
    AlbumMainDialogData entry;
    entry.isFish = true;
    entry.fishConfig = &row;
    // Active follows the tally, while the box looks at the bag only: a fish whose copies all swim
    // in aquariums is active but shows no box.
    entry.isActive = GetTotalFishCountByFishId(row.ID) > 0;
    entry.IsNew = Album_IsNewGetFish(row.ID);
    entry.isShowBox = GetFishBagCount(row.ID) > 0;
    return entry;
}

std::vector<AlbumMainDialogData> AquariumController::GetAlbumExclusiveList(int aquariumId, int& collected) const {
    // Reset first, so the caller's old value never leaks into the count, even when the aquarium
    // has neither fish nor decorations. The result is the number of active entries of both sorts,
    // the figure `GetAquariumBox` compares with `NeedFish`.
    collected = 0;
    std::vector<AlbumMainDialogData> entries;
    if (const auto* fish = GetAquariumFishConfig(aquariumId)) {
        for (const FishConfig* row : *fish) {
            entries.push_back(MakeFishEntry(*row));
            collected += entries.back().isActive ? 1 : 0;
        }
    }
    if (const auto* decos = GetAquariumDecoConfig(aquariumId)) {
        for (const DecoConfig* row : *decos) {
            AlbumMainDialogData entry;
            entry.decoConfig = row;
            // Decorations are matched by `RewardID`, the id kept in the new marks as well; the
            // row's own `ID` serves only for sorting.
            entry.isActive = IsCachedDeco(aquariumId, row->RewardID);
            entry.IsNew = Album_IsNewGetDeco(row->RewardID);
            collected += entry.isActive ? 1 : 0;
            entries.push_back(entry);
        }
    }
    // Active entries lead, then fish before decorations, then fish by falling `ColorType` and
    // rising `ID`. An active decoration therefore stands ahead of an inactive fish, and among
    // active fish a `ColorType` of 3 precedes a 1.
    std::ranges::stable_sort(entries, [](const AlbumMainDialogData& a, const AlbumMainDialogData& b) {
        if (a.isActive != b.isActive) {
            return a.isActive;
        }
        if (a.isFish != b.isFish) {
            return a.isFish;
        }
        // Both entries are of the same sort from here on, so testing one is enough to know which
        // config pointer may be read.
        if (a.isFish) {
            if (a.fishConfig->ColorType != b.fishConfig->ColorType) {
                return a.fishConfig->ColorType > b.fishConfig->ColorType;
            }
            return a.fishConfig->ID < b.fishConfig->ID;
        }
        return a.decoConfig->ID < b.decoConfig->ID;
    });
    return entries;
}

std::vector<AlbumMainDialogData> AquariumController::GetAlbumUniqueList() const {
    std::vector<AlbumMainDialogData> entries;
    // Rows indexed under aquarium 0 form this list. It holds fish alone, so the sort below can
    // read `fishConfig` without checking the sort of entry.
    if (const auto* fish = GetAquariumFishConfig(0)) {
        for (const FishConfig* row : *fish) {
            entries.push_back(MakeFishEntry(*row));
        }
    }
    std::ranges::stable_sort(entries, [](const AlbumMainDialogData& a, const AlbumMainDialogData& b) {
        if (a.isActive != b.isActive) {
            return a.isActive;
        }
        return a.fishConfig->ID < b.fishConfig->ID;
    });
    return entries;
}

void AquariumController::AddAlbumNewFish(int fishId) {
    // A fish is new only while its tally is still 0, and the second test keeps its id from being
    // listed twice. Saving is left to the caller; `MarkFishGot` requests it.
    if (GetTotalFishCountByFishId(fishId) > 0 || Contains(archive.Album_newFishID, fishId)) {
        return;
    }
    archive.Album_newFishID.push_back(fishId);
}

void AquariumController::AddAlbumNewDeco(const DecoConfig& deco) {
    if (!AquariumIsUnLock(deco.AQuariumID) || IsCachedDeco(deco.AQuariumID, deco.RewardID) ||
        Contains(archive.Album_newDecoID, deco.RewardID)) {
        return;
    }
    archive.Album_newDecoID.push_back(deco.RewardID);
}

bool AquariumController::Album_IsNewGetFish(int fishId) const {
    return Contains(archive.Album_newFishID, fishId);
}

bool AquariumController::Album_IsNewGetDeco(int decoId) const {
    return Contains(archive.Album_newDecoID, decoId);
}

void AquariumController::RemoveAlbumNew(const std::vector<AlbumMainDialogData>& entries) {
    for (const AlbumMainDialogData& entry : entries) {
        // `IsNew` is a copy from when the entry was built, so the entries passed in decide which
        // marks are cleared. An id already gone from the archive is simply not found.
        if (!entry.IsNew) {
            continue;
        }
        if (entry.isFish && entry.fishConfig != nullptr) {
            RemoveFirst(archive.Album_newFishID, entry.fishConfig->ID);
        } else if (!entry.isFish && entry.decoConfig != nullptr) {
            RemoveFirst(archive.Album_newDecoID, entry.decoConfig->RewardID);
        }
    }
    SetIsNeedSave(true);
}

std::vector<bool>& AquariumController::BoxFlags(int aquariumId) {
    const auto found = archive.aquariumBox.find(aquariumId);
    if (found != archive.aquariumBox.end()) {
        return found->second;
    }
    // The first access stores one false flag per configured box, in the order of
    // `aquariumBoxData`. Flags belong to boxes by position, not by box id.
    return archive.aquariumBox[aquariumId] = std::vector<bool>(aquariumBoxData[aquariumId].size(), false);
}

std::vector<AquariumBox>* AquariumController::GetAquariumBox(int aquariumId, int collected) {
    const auto boxes = aquariumBoxData.find(aquariumId);
    if (boxes == aquariumBoxData.end()) {
        return nullptr;
    }
    // A reference into the archive, so flags appended below become part of the record.
    std::vector<bool>& flags = BoxFlags(aquariumId);
    for (std::size_t k = 0; k < boxes->second.size(); ++k) {
        AquariumBox& box = boxes->second[k];
        if (k < flags.size()) {
            box.isReward = flags[k];
            // A box can be claimed once, when enough is collected: with `NeedFish` 5, a count of 5
            // opens it and 4 does not, and a rewarded box stays closed at any count.
            box.isCan = !box.isReward && collected >= box.config->NeedFish;
        } else {
            box.isReward = false;
            // Fills up a saved list shorter than the table: with 3 flags and 5 boxes, positions 3
            // and 4 each append a false, ending at 5.
            flags.push_back(false);
        }
    }
    return &boxes->second;
}

void AquariumController::SetAquariumBox(int aquariumId, int boxId) {
    const auto boxes = aquariumBoxData.find(aquariumId);
    if (boxes != aquariumBoxData.end()) {
        Debugger::LogD(fmt::format("AlbumMainDialog GetBoxReward aquariumId == {}  boxId == {}", aquariumId, boxId));
        std::vector<bool>& flags = BoxFlags(aquariumId);
        for (std::size_t k = 0; k < boxes->second.size(); ++k) {
            AquariumBox& box = boxes->second[k];
            // Updates the box shown and the saved flag together, so the next `GetAquariumBox`
            // reads the same state back. An unknown box id matches nothing.
            if (box.config->ID == boxId) {
                box.isCan = false;
                box.isReward = true;
                if (k < flags.size()) {
                    flags[k] = true;
                }
            }
        }
    }
    SetIsNeedSave(true);
}

// Fish shop

int FishShopItemData::GetCurPrice(int index) const {
    if (config == nullptr || config->Cost.empty()) {
        return AquariumController::NO_PRICE;
    }
    const auto& prices = config->Cost;
    // Clamps at both ends: with `Cost` [100, 200, 300], index -1 gives 100, 1 gives 200 and 5
    // gives 300. The empty list was ruled out above, so `front` and `back` are valid.
    if (index <= 0) {
        return prices.front();
    }
    if (index >= static_cast<int>(prices.size())) {
        return prices.back();
    }
    return prices[index];
}

const FishShopItemData* AquariumController::GetFishShopItemData(int fishId) const {
    const auto found = fishStateDataMap.find(fishId);
    return found != fishStateDataMap.end() ? found->second.get() : nullptr;
}

int AquariumController::GetNextBuyFishPrice(const FishShopItemData& offer) const {
    return offer.state == FishState::eLocked ? NO_PRICE : offer.GetCurPrice(0);
}

int AquariumController::GetCheapestFishPrice() const {
    // Starting from the largest int lets locked and unpriced offers, which report the same value,
    // drop out of the minimum. `NO_PRICE` comes back when nothing can be bought.
    int cheapest = NO_PRICE;
    for (const auto& offer : fishStateDataList) {
        cheapest = std::min(cheapest, GetNextBuyFishPrice(*offer));
    }
    return cheapest;
}

int AquariumController::GetCurrentBoughtPrice(int fishId) const {
    const FishShopItemData* offer = GetFishShopItemData(fishId);
    if (offer == nullptr) {
        Debugger::LogDError("error in GetFishShopItemData");
    }
    // The null test comes first so that the offer is not read when missing. Unlike `GetCurPrice`,
    // this falls back to 1000 instead of `NO_PRICE`.
    if (offer == nullptr || offer->config->Cost.empty()) {
        Debugger::LogDError("error in GetBoughtPrice");
        return 1000;
    }
    return offer->GetCurPrice(0);
}

std::optional<std::vector<FishShopItemData>> AquariumController::GetNotInShopStoredFishList(int fishType) const {
    // An empty bag gives no list at all, while a bag without a matching fish gives an empty list;
    // callers can tell the two apart.
    if (archive.fishBag.empty()) {
        return std::nullopt;
    }
    std::vector<FishShopItemData> offers;
    for (const auto& [fishId, count] : archive.fishBag) {
        const FishConfig* row = GetFishConfig(fishId);
        // Rows with a positive `Order` are left out, as are other fish types and bagged ids
        // without a row.
        if (row == nullptr || row->FishType != fishType || row->Order > 0) {
            continue;
        }
        FishShopItemData offer;
        offer.config = row;
        offer.state = FishState::eUnlocked;
        offer.storedNum = count;
        offers.push_back(offer);
    }
    return offers;
}

} // namespace Velmora
