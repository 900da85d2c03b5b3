#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/config/ConfigRecords.h"
#include "data/save/BaseSaveCtrl.h"
#include "economy/logic/IItemReceiver.h"
#include "engine/core/Enum.h"
#include "engine/core/Fields.h"
#include "table/logic/PokerCardId.h"

namespace Velmora {

class GameLogController;
struct CardDeckConfigEasy;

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

/// The cards drawn so far of one deck, from the retired card draw; decks are now granted whole.
struct PlayerPropertyCardDeckSaveData {
    int CardDeckId = 0;
    std::vector<PokerCardId> ownCardList;
    VELMORA_FIELDS(CardDeckId, ownCardList)
};

/// A card deck as the collection lists it; the row is empty when the table has none.
struct OwnCardDeckData {
    int CardDeckId = 0;
    std::optional<CardDeckConfig> configData;
    bool IsDefault = false;
    bool IsUsing = false;
    bool IsOwn = false;
};

struct CardBackData {
    int CardBackId = 0;
    bool IsOwn = false;
    bool IsUsing = false;
    std::optional<CardBackSourceConfig> configData;
};

struct BackgroundData {
    int BackgroundId = 0;
    bool IsOwn = false;
    bool IsUsing = false;
    std::optional<BackgroundSourceConfig> configData;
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

    // Card cosmetics: decks, backs, table backgrounds and win animations (PlayerPropertyCtrlCosmetics.cpp).

    /// Gives a new record the starting cosmetics, and every record the basic decks. Throws when the starting
    /// choices are not among the starting gifts.
    void LoadDefaultData();

    /// Decks and backs without a table row are refused. A grant, new or not, becomes the pending unlock animation.
    bool AddCardDeck(int faceId);
    /// Decks are granted whole, so there is nothing to unlock card by card.
    void CheckUnlockCardDeck() {}
    bool UseCardDeck(const OwnCardDeckData& deck);
    bool UnuseCardDeck(const OwnCardDeckData& deck);
    int GetCurrentUseCardDeckId() const { return record.curChooseCardDeck; }
    std::optional<CardDeckConfig> GetCurrentDeckConfig() const;
    /// The skin of the deck in use, whichever card asks; none for a deck the deck table does not know.
    const CardDeckConfigEasy* GetCurUseDeckConfigEasyByPokerId(int pokerCardId) const;
    OwnCardDeckData GetOwnCardDeckDataById(int id) const;
    /// Owned decks in grant order, then the others by unlock order; saved decks without a row are left out.
    std::vector<OwnCardDeckData> GetAllOwnCardDeckDatas() const;
    std::optional<CardDeckConfig> GetNextUnOwnedCardDeck() const;
    void UnlockFaceAni();
    /// The deck whose unlock animation is pending, or 0; a saved deck without a row is never pending.
    int CurUnCompleteAniFace() const;

    bool AddCardBack(int cardBackId);
    bool UseCardBack(const CardBackData& back);
    int GetCurrentUseCardBackId() const { return record.curChooseCardBack; }
    std::optional<CardBackSourceConfig> GetCurUseBackSourceConfig() const;
    CardBackData GetCardBackDataById(int id) const;
    std::vector<CardBackData> GetAllCardBackDatas() const;
    std::string GetCardBackResByID(int id) const;
    std::optional<CardBackSourceConfig> GetNextUnOwnedCardBack() const;
    void UnlockBackAni();
    int CurUnCompleteAniBack() const { return record.curUnCompleteAniBack; }

    bool AddBackground(int backgroundId);
    void AddTempBackground(int backgroundId);
    bool UseBackground(int backgroundId);
    int GetCurBackgroundId() const { return record.curChooseBackground; }
    BackgroundData GetCurBackgroundData() const { return GetBackgroundDataById(record.curChooseBackground); }
    BackgroundData GetBackgroundDataById(int id) const;
    std::vector<BackgroundData> GetAllBackgroundDatas() const;

    void UnlockAni(int id);
    void UseCardAni(int id);
    void CancelCardAni(int id);
    bool IsCardAniUnLock(int id) const;
    const std::vector<int>& GetOwnAnis() const { return record.ownCardAnis; }
    std::vector<int> GetAllChooseAnis() const { return record.allChooseCardAni; }
    /// The chosen animations play in list order, one per won deal, from the first at each start.
    int GetWinAniIdForGame();
    void UseWinAniIdForGame();
    bool hasNewCardAni() const { return !record.newCardAni.empty(); }
    void ClearNewCardAni();

    /// The collection button's red dot: a deck or back unlock animation pending, or a new win animation.
    bool CheckUnCompleteAniFaceOrFace() const;
    std::string GetFishResByID(int fishId) const;

    bool BD_ClearAllCardDeck();
    bool BD_RemoveCardBack(int cardBackId);
    void BD_AddAllBackgrounds();

    // The retired draw-card feature still answers its windows.
    std::optional<OwnCardDeckData> GetCurrentDrawCardData() const { return std::nullopt; }
    int GetCurrentDrawCardId() const { return 0; }
    bool DrawCard(int /*cardDeckId*/, int /*pokerCardId*/, int /*cost*/) { return true; }
    bool CanDrawCard() const { return false; }
    int GetTotalDrawCardCount() const { return record.totalDrawCardCount; }
    int GetCurrentDrawCardCost() const;
    bool IsDrawCardRedPointUnlocked() const;

protected:
    void OnRecordLoaded() override;

private:
    void AddPlayerItem(int itemId, int count);
    void AddPlayerTempItem(int itemId, int count, ItemGotSourceType sourceType);
    void MarkOwned(int itemId, int count);
    void CleanTempBackground();
    void BroadcastBalance(int itemId) const;
    GameLogController* Log() const;

    std::vector<BackgroundSourceConfig> allBackgroundConfigs;
    std::vector<CardBackSourceConfig> allCardBackConfigs;
    std::vector<CardDeckConfig> allCardDeckConfigs;
    std::vector<WinAniPathConfig> allCardAniConfigs;
    std::vector<ItemConfig> allItemConfigs;
    // Settings of the retired card draw, kept as read.
    std::vector<int> drawCardCostArray;
    int drawCardPriorityCount = 0;
    int drawCardPriorityPercent = 0;
    int drawCardRedPointUnlockDeal = 0;
    std::size_t currentWinAniIndexInChooseListForGame = 0;
    IItemReceiver* itemReceiver = nullptr;
    GameLogController* logController = nullptr;
};

} // namespace Velmora
