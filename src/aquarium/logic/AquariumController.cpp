/*
 * Keeps the player's aquariums, with their fish and decorations, and answers what may be shown,
 * unlocked or selected. Init turns the config tables into indexes of pointers to their rows;
 * LoadProfile then fills the archive, and RebuildState checks it against those indexes and derives
 * the fish counts and list states. Later changes go to the archive and to the shared list entries
 * together and mark the save as needed. Aquariums with UnLockType 1 are special: a date period and
 * a player level decide when they appear, and the queries near the end build on that.
 */
#include "aquarium/logic/AquariumController.h"

#include <algorithm>

#include "data/config/ConfigManager.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/save/SaveLoadMgr.h"
#include "data/save/SaveModleName.h"
#include "data/save/SaveRecord.h"
#include "engine/core/Clock.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "play/GameCtrl.h"
#include "services/logic/GameLogController.h"
#include "utils/Debugger.h"
#include "utils/TimeUtil.h"
#include "utils/ToolDateTime.h"

namespace Velmora {

AquariumTables AquariumTables::FromConfig() {
    // Filled by position: fish, aquariums, rewards, decorations. The order must match the members
    // of AquariumTables.
    return {ConfigManager::GetFishConfig(), ConfigManager::GetAquariumConfig(),
            ConfigManager::GetAquariumsRewardConfig(), ConfigManager::GetDecoConfig()};
}

/// The store as the coin draws see it.
class AquariumController::StoreAccess : public IAquariumAccess {
public:
    // Holds a reference to the controller that owns it, so it reads live state and must not be
    // used after that controller is gone.
    explicit StoreAccess(AquariumController& store) : store(store) {}

    int CurrentAquariumId() const override { return store.CurrentAquariumID(); }
    const std::vector<FishConfig>& AllFishConfigs() const override { return store.tables.fish; }
    const FishConfig* GetFishConfig(int fishId) const override { return store.GetFishConfig(fishId); }
    const AquariumsConfig* GetAquariumConfig(int id) const override { return store.GetAquariumConfig(id); }
    bool IsHaveFish(int fishId) const override { return store.IsHaveFish(fishId); }
    bool CanAddFishInAquarium(int fishId, int aquariumId) const override {
        return store.CanAddFishInAquarium(fishId, aquariumId);
    }
    void GetNewFishToAquariumOrBag(int fishId, ItemGotSourceType source, int aquariumId) override {
        store.GetNewFishToAquariumOrBag(fishId, source, aquariumId);
    }

private:
    AquariumController& store;
};

AquariumController::AquariumController() : access(std::make_unique<StoreAccess>(*this)) {}

AquariumController::~AquariumController() = default;

// Call it before Init. The indexes point into these vectors, so replacing the tables later would
// leave them pointing at freed rows.
void AquariumController::SetTables(AquariumTables value) {
    tables = std::move(value);
    hasTables = true;
}

// Tables set beforehand win over the config. The indexes must be built before a profile is loaded,
// because RebuildState drops each saved aquarium that aquariumConfig does not know.
void AquariumController::Init(GameCtrl* gameController) {
    if (!hasTables) {
        tables = AquariumTables::FromConfig();
        hasTables = true;
    }
    BuildConfigIndexes();
    BaseSaveCtrl::Init(gameController);
}

std::string AquariumController::SaveContentKey() const {
    return std::string(SaveModleName::AQUARIUM);
}

// Works on the given text alone and leaves the archive as it is; LoadProfile is what changes the
// live state.
std::optional<std::string> AquariumController::Load(std::string_view recordContent) {
    return SaveRecord::Normalize<AquariumArchiveData>(SaveContentKey(), recordContent);
}

std::optional<std::string> AquariumController::SaveProfile() {
    return SaveRecord::Encode(SaveContentKey(), archive);
}

// Anything but a clean read marks the save as needed, so the record gets written again. The state
// is rebuilt even after an unreadable record, so the controller still ends up with a current
// aquarium; the result is false just in that case.
bool AquariumController::LoadProfile(std::string_view recordContent) {
    const auto outcome = SaveRecord::Restore(SaveContentKey(), recordContent, archive);
    if (outcome != SaveRecord::Outcome::Read) {
        SetIsNeedSave(true);
    }
    RebuildState();
    return outcome != SaveRecord::Outcome::Unreadable;
}

// Run once per controller: the lists are appended to and not cleared first, so a second run would
// double the entries.
void AquariumController::BuildConfigIndexes() {
    std::vector<const FishConfig*> sorted;
    for (const FishConfig& row : tables.fish) {
        sorted.push_back(&row);
    }
    // Sorts by type first, then by order within the type: type 1 with order 300 gives 10300 and
    // comes before type 2 with order 5, which gives 20005. This holds while Order stays below
    // 10000. Rows with equal keys keep their table order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const FishConfig* a, const FishConfig* b) {
        return a->Order + a->FishType * 10000 < b->Order + b->FishType * 10000;
    });
    for (const FishConfig* row : sorted) {
        // Fish of another stock type get into none of the indexes, so GetFishConfig returns null
        // for them although the row is still in the tables.
        if (row->StockType != 1) {
            continue;
        }
        fishConfig[row->ID] = row;
        auto offer = std::make_shared<FishShopItemData>();
        offer->config = row;
        fishStateDataList.push_back(offer);
        fishStateDataMap[row->ID] = offer;
        aquariumFishConfigs[row->UnlockAquarium].push_back(row);
    }
    for (const AquariumsRewardConfig& row : tables.rewards) {
        rewardConfig[row.ID] = &row;
    }
    for (std::size_t i = 0; i < tables.aquariums.size(); ++i) {
        const AquariumsConfig& row = tables.aquariums[i];
        aquariumConfig[row.ID] = &row;
        // The map, the flat list and the paired list share this one entry, so a state changed
        // through the map shows in both lists.
        auto entry = std::make_shared<AquariumListItemData>();
        entry->config = &row;
        entry->state = row.ID == DEFAULT_AQUARIUM_ID ? AquariumState::eUnlocked : AquariumState::eLocked;
        aquariumStateDataMap[row.ID] = entry;
        aquariumStateDataList_New.push_back(entry);
        // Even positions open a new row of two: five aquariums give rows of 2, 2 and 1.
        if (i % 2 == 0) {
            aquariumStateDataList.emplace_back();
        }
        aquariumStateDataList.back().push_back(entry);
        std::vector<AquariumBox>& boxes = aquariumBoxData[row.ID];
        for (const int boxId : row.AquariumBoxId) {
            // A box id without a reward row is passed over, so an aquarium may have fewer boxes
            // than its config lists.
            if (const auto found = rewardConfig.find(boxId); found != rewardConfig.end()) {
                boxes.push_back({found->second, false, false});
            }
        }
    }
    // An entry without a config is a filler, and code that walks the lists must test for it. In
    // the paired list it completes a half row, or opens a new row when the last one is full: five
    // aquariums end in a row of one aquarium and the filler, four in a third row with the filler
    // alone.
    auto filler = std::make_shared<AquariumListItemData>();
    if (aquariumStateDataList.empty() || aquariumStateDataList.back().size() >= 2) {
        aquariumStateDataList.emplace_back();
    }
    aquariumStateDataList.back().push_back(filler);
    aquariumStateDataList_New.push_back(std::make_shared<AquariumListItemData>());
    aquariumStateDataList_New.push_back(std::make_shared<AquariumListItemData>());
    for (const DecoConfig& row : tables.decos) {
        // Decorations with aquarium 0 belong to no aquarium and are left out, so GetDecoConfig
        // does not find them. The key is the reward id.
        if (row.AQuariumID != 0) {
            decoConfig[row.RewardID] = &row;
            aquariumDecoConfigs[row.AQuariumID].push_back(&row);
        }
    }
}

// Brings a freshly loaded archive in line with the tables, then derives what is not saved: fish
// counts and list states. The steps build on each other: the owned list is cleaned before it is
// counted, and the current aquarium is settled before the states are set.
void AquariumController::RebuildState() {
    std::vector<AquariumFish> owned;
    for (AquariumFish& entry : archive.ownedSceneFishesList) {
        if (!aquariumConfig.contains(entry.aquariumID)) {
            continue;
        }
        // When an aquarium was saved twice, the later entry replaces the earlier one but keeps its
        // place: 1, 2, 1 becomes 1, 2 with the contents of the last.
        const auto same = std::find_if(owned.begin(), owned.end(),
                                       [&](const AquariumFish& kept) { return kept.aquariumID == entry.aquariumID; });
        if (same != owned.end()) {
            *same = std::move(entry);
        } else {
            owned.push_back(std::move(entry));
        }
    }
    // Entries are only dropped or merged, never added, so a different size is enough to tell that
    // the list changed.
    if (owned.size() != archive.ownedSceneFishesList.size()) {
        SetIsNeedSave(true);
    }
    archive.ownedSceneFishesList = std::move(owned);
    fishIDNumMap.clear();
    for (const AquariumFish& entry : archive.ownedSceneFishesList) {
        for (const int fish : entry.fishes) {
            ++fishIDNumMap[fish];
        }
    }
    for (const auto& [fish, count] : archive.fishBag) {
        ++fishIDNumMap[fish];
    }
    loaded = true;
    // The current aquarium must be both in the tables and owned; otherwise the default one takes
    // its place, and is added to the owned list if it is not there.
    if (!aquariumConfig.contains(archive.currentAquariumID) || !AquariumIsUnLock(archive.currentAquariumID)) {
        if (archive.currentAquariumID != DEFAULT_AQUARIUM_ID) {
            Debugger::LogDError(fmt::format("Aquarium: current aquarium {} is not owned, back to {}",
                                            archive.currentAquariumID, DEFAULT_AQUARIUM_ID));
        }
        archive.currentAquariumID = DEFAULT_AQUARIUM_ID;
        if (!AquariumIsUnLock(DEFAULT_AQUARIUM_ID)) {
            archive.ownedSceneFishesList.push_back(AquariumFish{});
        }
        SetIsNeedSave(true);
    }
    // Sets the plain state for each aquarium first; the current one is marked afterwards, or this
    // loop would overwrite its mark.
    for (auto& [id, entry] : aquariumStateDataMap) {
        entry->state = AquariumIsUnLock(id) ? AquariumState::eUnlocked : AquariumState::eLocked;
    }
    if (const auto current = aquariumStateDataMap.find(archive.currentAquariumID);
        current != aquariumStateDataMap.end()) {
        current->second->state = AquariumState::eCurrentSelected;
    }
    // -1 marks a maximum that was never recorded; it starts from the fish owned now.
    if (archive.historyMaxFishNum == -1) {
        archive.historyMaxFishNum = GetTotalFishCount();
    }
}

// Clears the flag that TodaySpecialPoped sets, so the tip for a special aquarium counts as not yet
// shown on the new day.
void AquariumController::OnNewLocalDay() {
    archive.aquariumSpecialTipShowed = false;
    SetIsNeedSave(true);
}

// A log controller set directly wins over the game's; with neither the result is null, so callers
// must test it.
GameLogController* AquariumController::Log() const {
    if (logController != nullptr) {
        return logController;
    }
    return gameCtrl != nullptr ? &gameCtrl->LogController() : nullptr;
}

const AquariumsConfig* AquariumController::GetCurrentAquariumConfig() const {
    const AquariumsConfig* row = GetAquariumConfig(archive.currentAquariumID);
    if (row == nullptr) {
        Debugger::LogDError("error in GetCurrentAquariumConfig");
    }
    return row;
}

const AquariumsConfig* AquariumController::GetAquariumConfig(int id) const {
    const auto found = aquariumConfig.find(id);
    return found != aquariumConfig.end() ? found->second : nullptr;
}

const FishConfig* AquariumController::GetFishConfig(int id) const {
    const auto found = fishConfig.find(id);
    return found != fishConfig.end() ? found->second : nullptr;
}

const DecoConfig* AquariumController::GetDecoConfig(int decoId) const {
    const auto found = decoConfig.find(decoId);
    return found != decoConfig.end() ? found->second : nullptr;
}

const std::vector<const FishConfig*>* AquariumController::GetAquariumFishConfig(int aquariumId) const {
    const auto found = aquariumFishConfigs.find(aquariumId);
    return found != aquariumFishConfigs.end() ? &found->second : nullptr;
}

const std::vector<const DecoConfig*>* AquariumController::GetAquariumDecoConfig(int aquariumId) const {
    const auto found = aquariumDecoConfigs.find(aquariumId);
    return found != aquariumDecoConfigs.end() ? &found->second : nullptr;
}

// The pointer leads into the owned list and may dangle once an aquarium is added, as
// UnlockAquarium does; do not keep it across such a call.
AquariumFish* AquariumController::GetAquariumFishFromAquarium(int aquariumId) {
    for (AquariumFish& entry : archive.ownedSceneFishesList) {
        if (entry.aquariumID == aquariumId) {
            return &entry;
        }
    }
    return nullptr;
}

const AquariumFish* AquariumController::GetAquariumFishFromAquarium(int aquariumId) const {
    // The other overload only searches, so casting const away here changes nothing.
    return const_cast<AquariumController*>(this)->GetAquariumFishFromAquarium(aquariumId);
}

bool AquariumController::IsCachedDeco(int aquariumId, int decoId) const {
    const AquariumFish* entry = GetAquariumFishFromAquarium(aquariumId);
    return entry != nullptr && std::ranges::find(entry->decos, decoId) != entry->decos.end();
}

// Does not check that the aquarium is owned; callers must. The old entry is reset before the new
// one is marked, so switching to the current aquarium still leaves it selected.
void AquariumController::SwitchAquarium(int id) {
    if (const auto old = aquariumStateDataMap.find(archive.currentAquariumID); old != aquariumStateDataMap.end()) {
        old->second->state = AquariumState::eUnlocked;
    }
    archive.currentAquariumID = id;
    if (const auto target = aquariumStateDataMap.find(id); target != aquariumStateDataMap.end()) {
        target->second->state = AquariumState::eCurrentSelected;
    }
    // Remembers each special aquarium once it has been selected; CheckSpecialTip then no longer
    // offers it.
    if (IsSpecilUnlock(id) && std::ranges::find(archive.useSpecial, id) == archive.useSpecial.end()) {
        archive.useSpecial.push_back(id);
    }
    SetIsNeedSave(true);
}

// Returns true for an aquarium already owned, without a second entry or log record. A new one
// starts empty and is not selected. The id is not checked against the tables, and RebuildState
// would drop an unknown one at the next load.
bool AquariumController::UnlockAquarium(int id, ItemGotSourceType source) {
    if (AquariumIsUnLock(id)) {
        return true;
    }
    AquariumFish entry;
    entry.aquariumID = id;
    archive.ownedSceneFishesList.push_back(std::move(entry));
    if (const auto listed = aquariumStateDataMap.find(id); listed != aquariumStateDataMap.end()) {
        listed->second->state = AquariumState::eUnlocked;
    }
    if (GameLogController* log = Log()) {
        log->AquariumGot(id, source);
    }
    SetIsNeedSave(true);
    return true;
}

// Mixes two kinds of id: each owned aquarium's own id, followed by its decorations. Aquarium 1
// with decorations 101 and 102 gives 1, 101, 102.
std::vector<int> AquariumController::GetAllUnlockDecoID() const {
    std::vector<int> ids;
    for (const AquariumFish& entry : archive.ownedSceneFishesList) {
        ids.push_back(entry.aquariumID);
        ids.insert(ids.end(), entry.decos.begin(), entry.decos.end());
    }
    return ids;
}

DateTime AquariumController::Now() const {
    return clock ? clock() : Clock::LocalNow();
}

int AquariumController::PlayerLevel() const {
    if (playerLevelSource) {
        return playerLevelSource();
    }
    return gameCtrl != nullptr && gameCtrl->PlayerInfo() != nullptr ? gameCtrl->PlayerInfo()->GetPlayerLevel() : 0;
}

// Gives a period only for a special aquarium whose text is two dates of eight digits joined by a
// dash. An empty text is quietly no period, while a malformed one is also logged.
std::optional<AquariumController::Period> AquariumController::GetPeriod(int id) const {
    const AquariumsConfig* row = GetAquariumConfig(id);
    if (row == nullptr || row->UnLockType != 1 || row->Period.empty()) {
        return std::nullopt;
    }
    const auto parse = [](std::string_view text) -> std::optional<DateTime> {
        // Checking for exactly eight digits first means stoi cannot throw: 99999999 still fits an
        // int.
        if (text.size() != 8 || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) {
            return std::nullopt;
        }
        const int value = std::stoi(std::string(text));
        return DateTime::FromParts(ToolDateTime::GetYeatByDayID(value), ToolDateTime::GetMonthByDayID(value),
                                   ToolDateTime::GetDayByDayID(value));
    };
    const std::string_view period = row->Period;
    const std::size_t dash = period.find('-');
    const auto start = dash == std::string_view::npos ? std::nullopt : parse(period.substr(0, dash));
    const auto end = dash == std::string_view::npos ? std::nullopt : parse(period.substr(dash + 1));
    if (!start || !end) {
        Debugger::LogDError(fmt::format("Aquarium {}: period \"{}\" is not yyyyMMdd-yyyyMMdd", id, row->Period));
        return std::nullopt;
    }
    return Period{*start, *end};
}

// Both ends count as inside. Without a period the answer is false, as it is in IsOverdue, so such
// an aquarium is neither running nor over.
bool AquariumController::IsInPeriod(int id) const {
    const auto period = GetPeriod(id);
    const DateTime now = Now();
    return period && TimeUtil::DiffSpanSeconds(now, period->start) >= 0 &&
           TimeUtil::DiffSpanSeconds(period->end, now) >= 0;
}

bool AquariumController::IsOverdue(int id) const {
    const auto period = GetPeriod(id);
    return period && TimeUtil::DiffSpanSeconds(Now(), period->end) >= 0;
}

// An aquarium without a period is always displayable. One with a period stays hidden up to and
// including its start, then until the player reaches LimitLevel; once the period is over the level
// no longer matters.
bool AquariumController::ShouldDisplay(int id) const {
    const auto period = GetPeriod(id);
    if (!period) {
        return true;
    }
    if (TimeUtil::DiffSpanSeconds(period->start, Now()) >= 0) {
        return false;
    }
    // Cannot be null here, since GetPeriod found a period in this same row.
    const AquariumsConfig* row = GetAquariumConfig(id);
    return !(IsInPeriod(id) && PlayerLevel() < row->LimitLevel);
}

bool AquariumController::IsSpecilUnlock(int id) const {
    const AquariumsConfig* row = GetAquariumConfig(id);
    return row != nullptr && row->UnLockType == 1;
}

DateTime AquariumController::GetAquariumEndTime(int id) const {
    const auto period = GetPeriod(id);
    return period ? period->end : DateTime{};
}

// Grants each special aquarium that may be displayed, is not over and is not owned yet, and tells
// whether there was one. A special aquarium without a valid period also passes, since it is
// displayable and never overdue.
bool AquariumController::UnlockSpecil() {
    bool any = false;
    for (const AquariumsConfig& row : tables.aquariums) {
        if (!AquariumIsUnLock(row.ID) && ShouldDisplay(row.ID) && IsSpecilUnlock(row.ID) && !IsOverdue(row.ID)) {
            UnlockAquarium(row.ID, ItemGotSourceType::activity);
            any = true;
        }
    }
    return any;
}

// Returns the first special aquarium, in list order, that is owned, running and not yet selected
// by the player; 0 stands for none, and SpecialTipIcon answers it with an empty name.
int AquariumController::CheckSpecialTip() const {
    for (const auto& entry : aquariumStateDataList_New) {
        if (entry->config == nullptr) {
            continue;
        }
        const int id = entry->config->ID;
        if (IsSpecilUnlock(id) && ShouldDisplay(id) && AquariumIsUnLock(id) && IsInPeriod(id) &&
            std::ranges::find(archive.useSpecial, id) == archive.useSpecial.end()) {
            return id;
        }
    }
    return 0;
}

std::string AquariumController::SpecialTipIcon(int id) const {
    if (id == 0 || IsOverdue(id) || HasPopSpecialToday()) {
        return {};
    }
    const AquariumsConfig* row = GetAquariumConfig(id);
    return row ? row->FishTankImg : std::string();
}

void AquariumController::TodaySpecialPoped() {
    archive.aquariumSpecialTipShowed = true;
    SetIsNeedSave(true);
}

// Measured against the highest count on record, not the present one: a need of 30 with a maximum
// of 12 leaves 18. Zero or less means the need is met.
int AquariumController::GetLeftFishCountToUnlockAquariumList() const {
    return FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::AquariumList_UnlockFishNeed) -
           archive.historyMaxFishNum;
}

std::vector<std::shared_ptr<AquariumListItemData>> AquariumController::GetAquariumDatasSpecial() const {
    using Entry = std::shared_ptr<AquariumListItemData>;
    // Fillers are set apart because the steps below read the config of each entry in the normal
    // list; they return at the very end.
    std::vector<Entry> normal;
    std::vector<Entry> fillers;
    std::vector<Entry> special;
    for (const Entry& entry : aquariumStateDataList_New) {
        if (entry->config == nullptr) {
            fillers.push_back(entry);
        } else if (entry->config->UnLockType == 1) {
            special.push_back(entry);
        } else {
            normal.push_back(entry);
        }
    }
    for (const Entry& entry : special) {
        const int id = entry->config->ID;
        const bool overdue = IsOverdue(id);
        if (!overdue && ShouldDisplay(id)) {
            // Each one goes to the front, so of two running specials the later in the table comes
            // first. Specials that are not over but not displayable yet are left out of the
            // result.
            normal.insert(normal.begin(), entry);
        } else if (overdue && AquariumIsUnLock(id)) {
            // An owned aquarium whose period is over goes behind the leading unlocked ones: with 1
            // and 2 owned and 3 locked, 9 gives 1, 2, 9, 3. With none locked it goes to the end.
            const auto locked =
                std::ranges::find_if(normal, [&](const Entry& e) { return !AquariumIsUnLock(e->config->ID); });
            normal.insert(locked, entry);
        } else if (overdue) {
            normal.push_back(entry);
            std::ranges::stable_sort(normal, {}, [](const Entry& e) { return e->config->ID; });
        }
    }
    normal.insert(normal.end(), fillers.begin(), fillers.end());
    return normal;
}

} // namespace Velmora
