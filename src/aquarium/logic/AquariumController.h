#pragma once

#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "aquarium/logic/IAquariumAccess.h"
#include "data/config/ConfigRecords.h"
#include "data/save/BaseSaveCtrl.h"
#include "economy/logic/ItemHelper.h"
#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "engine/core/Fields.h"

namespace Velmora {

class GameLogController;

/// One owned aquarium: its fish in order of arrival (repeats allowed) and its decoration item ids.
struct AquariumFish {
    int aquariumID = 41101;
    std::vector<int> fishes;
    std::vector<int> decos;
    VELMORA_FIELDS(aquariumID, fishes, decos)
};

/// The saved record "Aquarium".
struct AquariumArchiveData {
    int version = 0;
    std::vector<AquariumFish> ownedSceneFishesList = {AquariumFish{}};
    int currentAquariumID = 41101;
    std::vector<int> Album_newFishID;
    std::vector<int> Album_newDecoID;
    std::map<int, int> fishBag;
    int historyMaxFishNum = -1;
    std::map<int, std::vector<bool>> aquariumBox;
    bool aquariumSpecialTipShowed = false;
    std::vector<int> useSpecial;
    VELMORA_FIELDS(version, ownedSceneFishesList, currentAquariumID, Album_newFishID, Album_newDecoID, fishBag,
                   historyMaxFishNum, aquariumBox, aquariumSpecialTipShowed, useSpecial)
};

VELMORA_ENUM(AquariumState, eNone = 0, eUnlocked = 1, eCurrentSelected = 2, eLocked = 3);
VELMORA_ENUM(FishState, eNone = 0, eUnlocked = 1, eLocked = 2);

/// One entry of the aquarium lists; no row marks a coming-soon filler.
struct AquariumListItemData {
    const AquariumsConfig* config = nullptr;
    AquariumState state = AquariumState::eNone;
};

/// One fish shop offer. Prices are the row's `Cost` list.
struct FishShopItemData {
    const FishConfig* config = nullptr;
    FishState state = FishState::eLocked;
    int indexInRow = 0;
    int storedNum = 0;

    /// The largest int without prices; the index is clamped into the list.
    int GetCurPrice(int index) const;
};

/// One album entry, fish or decoration.
struct AlbumMainDialogData {
    bool isFish = false;
    const FishConfig* fishConfig = nullptr;
    const DecoConfig* decoConfig = nullptr;
    bool isActive = false;
    bool IsNew = false;
    bool isShowBox = false;
    /// Set by the album item before the detail opens: whether the bag's count changed.
    Action<bool> CloseAlbumDetailAction;
};

/// One album reward box of an aquarium.
struct AquariumBox {
    const AquariumsRewardConfig* config = nullptr;
    bool isReward = false;
    bool isCan = false;
};

/// The four tables the aquarium store indexes.
struct AquariumTables {
    std::vector<FishConfig> fish;
    std::vector<AquariumsConfig> aquariums;
    std::vector<AquariumsRewardConfig> rewards;
    std::vector<DecoConfig> decos;

    static AquariumTables FromConfig();
};

/// The store of the aquarium collection: owned aquariums with their fish and decorations, the fish bag, album marks
/// and reward boxes, time-limited aquariums and the fish shop's offers. It is the saved record "Aquarium"; the logic
/// root creates it once and routes every fish, aquarium and decoration grant here. A saved current aquarium that has
/// no row or is not owned reads as the starting aquarium, which is then owned.
class AquariumController : public BaseSaveCtrl {
public:
    static constexpr int DEFAULT_FISH_ID = 40001;
    static constexpr int DEFAULT_AQUARIUM_ID = 41101;
    static constexpr int DEFAULT_GUIDE_AQUARIUM_ID = 41102;
    static constexpr int DEFAULT_GUIDE_SECOND_FISH_ID = 40002;
    static constexpr int DEFAULT_GUIDE_DECO_ID = 42001;
    static constexpr int NO_PRICE = INT_MAX;

    AquariumController();
    ~AquariumController() override;

    /// What the fishing and ball draws use of the store.
    IAquariumAccess& Access() { return *access; }

    /// Tables used in place of the configuration's; set before `Init`.
    void SetTables(AquariumTables tables);
    void SetLogController(GameLogController* log) { logController = log; }
    /// The player level for the time-limited aquariums; by default the profile's.
    void SetPlayerLevelSource(std::function<int()> source) { playerLevelSource = std::move(source); }
    /// The local now for the time-limited aquariums; by default the clock's.
    void SetClock(std::function<DateTime()> source) { clock = std::move(source); }

    void Init(GameCtrl* gameController) override;
    std::string SaveContentKey() const override;
    std::optional<std::string> Load(std::string_view recordContent) override;
    const AquariumArchiveData& GetRecord() const { return archive; }
    /// The new-local-day hook: the time-limited tip may show again.
    void OnNewLocalDay();

    // Store and archive
    int CurrentAquariumID() const { return archive.currentAquariumID; }
    const AquariumsConfig* GetCurrentAquariumConfig() const;
    const AquariumsConfig* GetAquariumConfig(int id) const;
    const FishConfig* GetFishConfig(int id) const;
    const DecoConfig* GetDecoConfig(int decoId) const;
    const std::vector<const FishConfig*>* GetAquariumFishConfig(int aquariumId) const;
    const std::vector<const DecoConfig*>* GetAquariumDecoConfig(int aquariumId) const;
    AquariumFish* GetAquariumFishFromAquarium(int aquariumId);
    const AquariumFish* GetAquariumFishFromAquarium(int aquariumId) const;
    bool AquariumIsUnLock(int id) const { return GetAquariumFishFromAquarium(id) != nullptr; }
    bool IsAquariumUnlocked(int id) const { return loaded && AquariumIsUnLock(id); }
    int GetOwnAquariumCount() const { return static_cast<int>(archive.ownedSceneFishesList.size()); }
    bool IsCachedDeco(int aquariumId, int decoId) const;
    void SwitchAquarium(int id);
    bool UnlockAquarium(int id, ItemGotSourceType source);
    std::vector<int> GetAllUnlockDecoID() const;

    // Time-limited aquariums
    bool UnlockSpecil();
    bool ShouldDisplay(int id) const;
    bool IsInPeriod(int id) const;
    bool IsSpecilUnlock(int id) const;
    bool IsOverdue(int id) const;
    bool ShouldDisplayCountDown(int id) const { return IsInPeriod(id) && AquariumIsUnLock(id); }
    DateTime GetAquariumEndTime(int id) const;
    int CheckSpecialTip() const;
    void TodaySpecialPoped();
    bool HasPopSpecialToday() const { return archive.aquariumSpecialTipShowed; }
    /// The tank picture of the special-aquarium bubble for `id`, or empty when no bubble is due: an id of 0, an
    /// aquarium whose period is over or without a picture, or a bubble shown already today.
    std::string SpecialTipIcon(int id) const;

    int GetHistoryMaxFishCount() const { return archive.historyMaxFishNum; }
    int GetLeftFishCountToUnlockAquariumList() const;
    const std::vector<std::vector<std::shared_ptr<AquariumListItemData>>>& GetAquariumDatas() const {
        return aquariumStateDataList;
    }
    const std::vector<std::shared_ptr<AquariumListItemData>>& GetAquariumDatas_New() const {
        return aquariumStateDataList_New;
    }
    std::vector<std::shared_ptr<AquariumListItemData>> GetAquariumDatasSpecial() const;

    // Fish placement, bag, sale and moves; aquarium -1 is the current one.
    bool CanAddFishInAquarium(int fishId, int aquariumId = -1) const;
    bool GetNewFishToAquariumOrBag(int fishId, ItemGotSourceType source, int aquariumId = -1);
    void GetNewFish(int fishId, ItemGotSourceType source, int aquariumId = -1);
    void GetNewFishToBag(int fishId, ItemGotSourceType source);
    bool GetNewDecoration(int decoId, ItemGotSourceType source);
    /// Takes one fish of the id out of the bag into the owned aquarium; false, changing nothing, when the bag
    /// holds none or the aquarium is not owned.
    bool PlaceFish(int fishId, int aquariumId);
    void MoveFishToBag(const std::vector<const FishConfig*>& fish, const AquariumsConfig& aquarium);
    void MoveFishToBag(const FishConfig& fish, const AquariumsConfig& aquarium);
    /// Takes one fish of each listed row out of the aquarium; answers the rows of the fish really taken, which are
    /// all a sale may pay for.
    std::vector<const FishConfig*> RemoveFish(const std::vector<const FishConfig*>& fish,
                                              const AquariumsConfig& aquarium);
    bool CanAquariumToBag(int fishId, int aquariumId) const;
    bool CanBagToAquarium(int fishId, int aquariumId) const;
    int GetFishBagCount(int fishId) const;
    int GetFishNumToBag(int fishId) const { return GetFishBagCount(fishId); }
    int GetFishAquariumCount(int fishId, int aquariumId) const;
    int GetOwnedFishCount(int aquariumId, bool flag = false) const;
    /// The aquarium's own list, or an empty one when it is not owned.
    const std::vector<int>& GetAllOwnedFishes(int aquariumId) const;
    int GetTotalFishCount() const;
    int GetTotalFishCountByFishId(int fishId) const;
    bool IsHaveFish(int fishId) const { return GetTotalFishCountByFishId(fishId) > 0; }
    int GetTotalFishCountIncludeCache() const;
    bool IsFishOwn(int fishId, int aquariumId) const;
    void SetOwnedFish(int aquariumId, std::vector<int> fishes);

    // Album lists, new marks and reward boxes
    std::vector<AlbumMainDialogData> GetAlbumExclusiveList(int aquariumId, int& collected) const;
    std::vector<AlbumMainDialogData> GetAlbumUniqueList() const;
    void AddAlbumNewFish(int fishId);
    void AddAlbumNewDeco(const DecoConfig& deco);
    bool Album_IsNewGetFish(int fishId) const;
    bool Album_IsNewGetDeco(int decoId) const;
    void RemoveAlbumNew(const std::vector<AlbumMainDialogData>& entries);
    /// The aquarium's own boxes, refreshed for the collected count; null without a row.
    std::vector<AquariumBox>* GetAquariumBox(int aquariumId, int collected);
    void SetAquariumBox(int aquariumId, int boxId);

    // Fish shop offers and prices
    const std::vector<std::shared_ptr<FishShopItemData>>& GetFishDatas() const { return fishStateDataList; }
    const FishShopItemData* GetFishShopItemData(int fishId) const;
    int GetNextBuyFishPrice(const FishShopItemData& offer) const;
    int GetCheapestFishPrice() const;
    int GetCurrentBoughtPrice(int fishId) const;
    std::optional<std::vector<FishShopItemData>> GetNotInShopStoredFishList(int fishType) const;

    // Marks and counters kept switched off.
    bool IsNewAqua(int) const { return false; }
    bool IsNeedStress(int) const { return false; }
    bool IsNeedStressFish() const { return false; }
    bool CheckNeedStressByFishId(int) const { return false; }
    bool IsFishTypeNeedStress(int) const { return false; }
    bool IsNewUnlockedFish(int) const { return false; }
    bool IsFishNeedShowNewTag(int) const { return false; }
    bool IsFishShopNavigationBarShowRedPoint() const { return false; }
    bool IsDiamondFishNeedShowRedPoint() const { return false; }
    bool IsNeedSomethingToTip() const { return false; }
    bool CheckDiamondFishEnabled(bool = false) const { return false; }
    bool IsFishUnlocked(int) const { return true; }
    const DecoConfig* GetLastCachedDecoConfig(int) const { return nullptr; }
    int GetBoughtFromShopNum(int = 0) const { return 0; }
    int GetBoughtFishNum(int = 0) const { return 0; }
    int GetUnlockedFishCount() const { return 0; }
    int GetNextShowUnlockTipDiamondFishID() const { return 0; }
    int GetOceanTourLeftUnlockFishes() const { return 10000; }
    void OnAquarStressOver(int) {}
    void OnAfterStressAfish(int) {}
    void UnlockAFish(int) {}
    void CleanFishCache() {}
    void CleanCachedDecos() {}
    void SetDiamondFishEnabled(bool) {}
    void ClearUnlockTipDiamondFishIDs() {}
    void OnShowDiamondFishUnlockTip() {}
    void ABTestUpdateFishPrice() {}

    // Ball machine (AquariumControllerBall.cpp)
    /// The current aquarium has a row and the coins, pending ones included, reach its price.
    bool CanRollBall() const;

protected:
    std::optional<std::string> SaveProfile() override;
    bool LoadProfile(std::string_view recordContent) override;

private:
    struct Period {
        DateTime start;
        DateTime end;
    };
    void BuildConfigIndexes();
    void RebuildState();
    std::optional<Period> GetPeriod(int id) const;
    DateTime Now() const;
    int PlayerLevel() const;
    void MarkFishGot(int fishId, ItemGotSourceType source);
    AlbumMainDialogData MakeFishEntry(const FishConfig& row) const;
    std::vector<bool>& BoxFlags(int aquariumId);
    GameLogController* Log() const;

    class StoreAccess;
    std::unique_ptr<IAquariumAccess> access;
    AquariumTables tables;
    bool hasTables = false;
    bool loaded = false;
    AquariumArchiveData archive;
    std::map<int, int> fishIDNumMap;
    std::map<int, const FishConfig*> fishConfig;
    std::map<int, std::vector<const FishConfig*>> aquariumFishConfigs;
    std::map<int, std::vector<const DecoConfig*>> aquariumDecoConfigs;
    std::map<int, const AquariumsConfig*> aquariumConfig;
    std::map<int, const DecoConfig*> decoConfig;
    std::map<int, const AquariumsRewardConfig*> rewardConfig;
    std::vector<std::shared_ptr<AquariumListItemData>> aquariumStateDataList_New;
    std::vector<std::vector<std::shared_ptr<AquariumListItemData>>> aquariumStateDataList;
    std::map<int, std::shared_ptr<AquariumListItemData>> aquariumStateDataMap;
    std::vector<std::shared_ptr<FishShopItemData>> fishStateDataList;
    std::map<int, std::shared_ptr<FishShopItemData>> fishStateDataMap;
    std::map<int, std::vector<AquariumBox>> aquariumBoxData;

    GameLogController* logController = nullptr;
    std::function<int()> playerLevelSource;
    std::function<DateTime()> clock;
};

} // namespace Velmora
