#pragma once

#include <map>
#include <vector>

#include "data/save/BaseSaveCtrl.h"
#include "economy/logic/IItemReceiver.h"
#include "engine/core/Enum.h"
#include "engine/core/Fields.h"

namespace Velmora {

class GameLogController;

/// The saved record "PropertySave": balances by item id, permanent and not yet committed, the ever-owned marks, and
/// the card cosmetics the player owns and uses.
struct PlayerPropertySaveData {
    int Version = 0;
    std::map<int, int> playerPropertyDic;
    std::map<int, int> tempPlayerPropertyDic;
    std::map<int, bool> playerPropertyUnlockStateDic;
    int collectMissionGoldReardCache = 0;
    std::vector<int> ownCardDecks;
    int defaultCardDeck = 0;
    int curChooseCardDeck = 0;
    int costCoinDrawCardCount = 0;
    int totalDrawCardCount = 0;
    std::vector<int> ownCardBacks;
    int curChooseCardBack = 0;
    std::vector<int> ownCardAnis;
    std::vector<int> allChooseCardAni;
    std::vector<int> newCardAni;
    std::vector<int> ownBackgrounds;
    int curChooseBackground = 0;
    std::vector<int> tempBackgrounds;
    int curUnCompleteAniBack = 0;
    int curUnCompleteAniFace = 0;
    VELMORA_FIELDS(Version, playerPropertyDic, tempPlayerPropertyDic, playerPropertyUnlockStateDic,
                   collectMissionGoldReardCache, ownCardDecks, defaultCardDeck, curChooseCardDeck,
                   costCoinDrawCardCount, totalDrawCardCount, ownCardBacks, curChooseCardBack, ownCardAnis,
                   allChooseCardAni, newCardAni, ownBackgrounds, curChooseBackground, tempBackgrounds,
                   curUnCompleteAniBack, curUnCompleteAniFace)
};

/// What a commit of temporary balances takes along.
VELMORA_ENUM(CleanPropertyCacheType, init = 0, normal = 11, collect_mission_claim = 21);

/// The one place where the player's items are granted, held and spent. A reward on its way to the coin bar is
/// granted as temporary at once and committed into the permanent balance when it lands, at the next deal or at the
/// next start; spends may draw on it. Every balance stays within 0 and the largest int, however large the grants.
class PlayerPropertyCtrl : public RecordSaveCtrl<PlayerPropertySaveData> {
public:
    static constexpr int DEFAULT_WIN_ANI_ID = 50001;

    void Init(GameCtrl* gameController) override;
    std::string SaveContentKey() const override;

    /// Grants through the logic root's receiver and analytics; tests and tools may set others.
    void SetItemReceiver(IItemReceiver* receiver) { itemReceiver = receiver; }
    void SetLogController(GameLogController* log) { logController = log; }

    void InitRecored();
    bool ConvertSaveData();
    void OnLevelStart();
    void OnLevelPass() {}

    void AddItem(int itemId, int count, ItemGotSourceType sourceType, bool isAddTemp);
    void InitPlayerData();
    void InitDiamondPropertyData();
    void InitBetPropertyData();

    void CleanTempPropertyDic(CleanPropertyCacheType cleanType);
    void CleanCollectMissionTempProperty();

    int GetItemCount(int itemId, bool isAddTemp) const;
    int GetTempItemCount(int itemId) const;
    int GetItemCost(int itemId) const;
    int GetItemEnableLevel(int itemId) const;
    bool GetItemUnlockState(int itemId) const;
    std::map<int, int> CurrentAllItemCount() const;

    /// Only coins and props (classes 20 and 21) can be spent. With `isCanUseTemp`, what the permanent balance lacks
    /// comes from the temporary one. Coin and diamond listeners hear of every attempt, paid or not.
    bool UseItem(int itemId, int count, ItemUsedSourceType costType, SpendCoinTargetType target, bool isCanUseTemp);
    /// Buys a booster with coins and uses it at once; the caller has checked that the coins suffice.
    void BuyUseItem(int itemId, int itemCount);

protected:
    void OnRecordLoaded() override;

private:
    void AddPlayerItem(int itemId, int count);
    void AddPlayerTempItem(int itemId, int count, ItemGotSourceType sourceType);
    void MarkOwned(int itemId, int count);
    void CleanTempBackground();
    void BroadcastBalance(int itemId) const;
    GameLogController* Log() const;

    IItemReceiver* itemReceiver = nullptr;
    GameLogController* logController = nullptr;
};

} // namespace Velmora
