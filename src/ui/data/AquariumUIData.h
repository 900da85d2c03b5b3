#pragma once

#include <memory>
#include <vector>

#include "data/app/OneOffEventCtrl.h"
#include "engine/core/Callback.h"
#include "engine/core/Enum.h"
#include "tools/logic/GuideTypes.h"

namespace Velmora {

class AquariumController;
class Node;
struct AquariumListItemData;
struct AquariumsConfig;
struct FishConfig;
struct FishShopItemData;

using FishList = std::vector<const FishConfig*>;

/// The records of the aquarium management and fish shop windows, filled by the window controller: values taken when
/// the window opens and callbacks into the logic. A callback left empty is absent, and the window skips it.

/// The first aquarium list (69).
struct AquariumListUIData {
    AquariumController* aquariumCtrl = nullptr;
    std::vector<std::vector<std::shared_ptr<AquariumListItemData>>> dataList;
    Action<std::shared_ptr<AquariumListItemData>> onClick;
    Callback<int()> getLeftFishNumToUnlock;
    Action<std::shared_ptr<AquariumListItemData>> onSwitch;
};

/// One aquarium's fish (75).
struct AquariumListFishListUIData {
    Callback<FishList(const AquariumsConfig&)> getDataList;
    const AquariumsConfig* config = nullptr;
    Action<FishList, const AquariumsConfig*> clickSell;
    Action<FishList, const AquariumsConfig*> clickMove;
    Action<> onClickFlyCoinBar;
};

/// The sale's confirmation (80): the fish and their aquarium; confirming sells, closing flies what the sale paid.
struct AquariumSellFishUIData {
    FishList fishConfig;
    const AquariumsConfig* aquariumsConfig = nullptr;
    Action<FishList, const AquariumsConfig*, Node*, Node*> onConfirmed;
    Action<int, int> afterCloseConfirmSellFish;
};

/// The move to the bag's confirmation (91).
struct AquariumMoveFishUIData {
    Action<> onConfirmed;
};

/// The switch window of the first list (76); `canClose` answers once the new scene has started loading.
struct AquariumSwitchUIData {
    AquariumController* aquariumCtrl = nullptr;
    const AquariumsConfig* oldAquarium = nullptr;
    std::shared_ptr<AquariumListItemData> target;
    Callback<bool()> canClose;
};

/// The callbacks that the fish shop's cells share.
struct FishShopItemDelegates {
    Action<std::shared_ptr<FishShopItemData>> onClick;
    Callback<bool(int)> isNew;
    Callback<bool(int)> isNeedAddress;
    Callback<bool()> isNeedStressFish;
    Action<int> onAfterStressFish;
    Callback<int(int)> getBoughtNum;
    Action<> clearUnlockTipDiamondFishIDs;
    Callback<bool()> isDiamondFishNeedShowRedPoint;
    Action<> onClickCoinBar;
    Callback<bool()> needTipSecondFishBuy;
    Action<> afterTipSecondFishBuy;
    Action<> afterShowCheckGuide;
    Callback<GuideEventType()> getCurrentGuideEventType;
    Action<> onShowGuideBlockLayer;
    Action<> onDiamondFishHelpBtn;
    Callback<bool(bool)> checkDiamondEnable;
    Action<GuideFinishResultType> closeGuide;
    Callback<int(int)> getBagNum;
    /// The bag's fish of a fish type that the shop does not stock, as buyable offers.
    Callback<std::vector<FishShopItemData>(int)> getNotInShopStoredFishList;
    Callback<bool(OneOffEventType)> oneOffCheckTriggered;
    Action<OneOffEventType, bool> oneOffTriggerEvent;
    Callback<const AquariumsConfig*(int)> getAquariumConfig;
    Callback<int(int)> getFishUnlockLv;
};

/// The fish shop's tabs.
VELMORA_ENUM(FishShopState, eNone = 0, normalFish = 1, diamondFish = 2);

/// The fish shop (71), opened on the tab `showState`.
struct FishShopMainUIData {
    std::vector<std::shared_ptr<FishShopItemData>> dataList;
    FishShopState showState = FishShopState::normalFish;
    int levelToUnlockDiamondFish = 0;
    std::shared_ptr<FishShopItemDelegates> delegates;
};

/// The buy window of one fish (73); `price` stays 0 for a fish waiting in the bag.
struct FishShopBuyUIData {
    std::shared_ptr<FishShopItemData> fishData;
    Callback<bool(std::shared_ptr<FishShopItemData>)> onBuyClick;
    Action<> onCancelClick;
    Action<> onClickCoinBar;
    Action<> afterShoeCheckGuide;
    Callback<GuideEventType()> getCurrentGuide;
    Callback<bool(int)> getIsNew;
    int price = 0;
};

/// The diamond fish's unlock window (81), which opens the fish shop as it closes.
struct DiamondFishUnlockUIData {
    Action<> OnClose;
};

/// The album's reward window (102): the box's row and what runs once it has closed.
struct AlbumRewradDialogData {
    const struct AquariumsRewardConfig* config = nullptr;
    Action<> closeAction;
};

/// The aquarium selection's record; the selection reads the list from the aquarium controller itself.
struct SelectAquariumDialogData {
    AquariumController* aquariumCtrl = nullptr;
    std::vector<std::shared_ptr<AquariumListItemData>> dataList;
};

/// The fish-cycle help has nothing to be told, and opens with no record.
struct FishCycleDesUIData {};

} // namespace Velmora
