/*
 * Keeps the player's backgrounds, card backs, card decks and win animations, and answers the
 * questions about draw prices. LoadDefaultData copies the config tables into members and gives
 * starting gifts to a record that owns none; most lookups below search those members, so it has to
 * run first. The record holds what is owned and chosen as plain ids, and the getters join them
 * with config rows on request. An id without a row therefore gives an empty optional, not an
 * error.
 */
#include <algorithm>

#include "data/config/ConfigManager.h"
#include "data/config/FeatureConfigMgr.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "framework/VelmoraException.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "play/GameCtrl.h"
#include "table/logic/CardDeckConfigMgr.h"
#include "utils/Debugger.h"

namespace Velmora {
namespace {

bool Contains(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Returns a copy, so the result stays valid even when rows is a temporary table. If two rows share
// an id, the first one wins.
template <class Row>
std::optional<Row> RowOf(const std::vector<Row>& rows, int id) {
    const auto found = std::find_if(rows.begin(), rows.end(), [id](const Row& row) { return row.Id == id; });
    return found != rows.end() ? std::optional<Row>(*found) : std::nullopt;
}

// Takes the rows by value, so sorting does not disturb the caller's table. The sort is stable: ids
// 10, 11, 12 with keys 2, 1, 2 come out as 11, 10, 12, with 10 still ahead of 12.
template <class Row, class Key>
std::vector<Row> SortedBy(std::vector<Row> rows, Key key) {
    std::stable_sort(rows.begin(), rows.end(), [key](const Row& a, const Row& b) { return a.*key < b.*key; });
    return rows;
}

} // namespace

// Can run on a record that already has data: gifts and first choices are set only while the
// matching owned list is empty, so a returning player keeps theirs. A default choice that is
// missing from its gifts stops the load with an exception, and the steps after it do not run.
void PlayerPropertyCtrl::LoadDefaultData() {
    PlayerInfoCtrl* profile = gameCtrl != nullptr ? gameCtrl->PlayerInfo() : nullptr;
    // Without a profile the configured starting level stands in, so the background gifts can still
    // be worked out.
    const int playerLevel = profile != nullptr
                                ? profile->GetPlayerLevel()
                                : FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::CommonConst_InitLevel);

    // A kind whose table has no rows is not configured, and its starting gifts are not checked.
    allBackgroundConfigs =
        SortedBy(ConfigManager::GetBackgroundSourceConfigData(), &BackgroundSourceConfig::DisplayOrder);
    if (record.ownBackgrounds.empty() && !allBackgroundConfigs.empty()) {
        for (const BackgroundSourceConfig& row : allBackgroundConfigs) {
            // At level 5, rows with UnlockLv 1, 5 and 8 give the first two. This runs only for an
            // empty list, so a background whose level is reached later is not added here.
            if (row.UnlockLv <= playerLevel) {
                record.ownBackgrounds.push_back(row.Id);
            }
        }
        const int chosen = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::CommonConst_InitChooseBackground);
        if (!Contains(record.ownBackgrounds, chosen)) {
            throw VelmoraException("初始赠送的背景不包括默认选中背景！");
        }
        record.curChooseBackground = chosen;
    }

    allCardAniConfigs = ConfigManager::GetCardAniConfigData();
    if (record.ownCardAnis.empty()) {
        // The gifts go straight into the chosen list as well, so a new player has win animations
        // to rotate through. Unlike UnlockAni, this does not list them in newCardAni.
        for (const int id :
             FeatureConfigMgr::GetValueListByKey<int>(FeatureConfigEnum::CommonConst_InitChooseCardAni)) {
            record.ownCardAnis.push_back(id);
            record.allChooseCardAni.push_back(id);
        }
    }

    // Stands before the card back and deck steps, so their tests for an empty list see the record
    // as this call leaves it.
    ConvertSaveData();

    allCardBackConfigs = SortedBy(ConfigManager::GetCardBackSourceConfigData(), &CardBackSourceConfig::DisplayOrder);
    if (record.ownCardBacks.empty() && !allCardBackConfigs.empty()) {
        for (const CardBackSourceConfig& row : allCardBackConfigs) {
            // Card backs are given by a flag in their row; the player's level plays no part.
            if (row.InitUnlock == 1) {
                record.ownCardBacks.push_back(row.Id);
            }
        }
        const int chosen = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::CommonConst_InitChooseCardBack);
        if (!Contains(record.ownCardBacks, chosen)) {
            throw VelmoraException("初始赠送的牌背不包括默认选中牌背！");
        }
        record.curChooseCardBack = chosen;
    }

    allCardDeckConfigs = SortedBy(ConfigManager::GetCardDeckConfigData(), &CardDeckConfig::UnlockOrder);
    // Read outside the block below because the loop after it needs the list for existing records
    // too.
    const std::vector<int> basicDecks =
        FeatureConfigMgr::GetValueListByKey<int>(FeatureConfigEnum::CommonConst_InitDefaultCardDeck);
    if (record.ownCardDecks.empty() && !allCardDeckConfigs.empty()) {
        record.ownCardDecks = basicDecks;
        const int chosen = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::CommonConst_InitChooseCardDeck);
        if (!Contains(record.ownCardDecks, chosen)) {
            throw VelmoraException("初始赠送的套牌不包括默认的基础牌！");
        }
        // UnuseCardDeck returns to this deck, so it has to be one the player owns.
        record.defaultCardDeck = chosen;
        if (!Contains(record.ownCardDecks, record.defaultCardDeck)) {
            throw VelmoraException("初始赠送的套牌不包括默认选中的基础牌！");
        }
        record.curChooseCardDeck = chosen;
    }
    // Tops up existing records when the configured list has grown: owned 1, 7 with basic decks 1,
    // 2 becomes 1, 7, 2.
    for (const int deck : basicDecks) {
        if (!Contains(record.ownCardDecks, deck)) {
            record.ownCardDecks.push_back(deck);
        }
    }

    drawCardCostArray = FeatureConfigMgr::GetValueListByKey<int>(FeatureConfigEnum::DrawCardFromDeck_CostArray);
    drawCardPriorityCount = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::DrawCardFromDeck_PriorityCount);
    drawCardPriorityPercent = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::DrawCardFromDeck_PriorityPercent);
    allItemConfigs = ConfigManager::GetItemConfigData();
    drawCardRedPointUnlockDeal = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::DrawCard_RedPoint_UnlockDeal);
    SetIsNeedSave(true);
}

// True means the deck is newly owned; false covers both an unknown id, which leaves the record
// untouched, and a deck already owned.
bool PlayerPropertyCtrl::AddCardDeck(int faceId) {
    if (!RowOf(allCardDeckConfigs, faceId)) {
        Debugger::LogDError(fmt::format("error in AddCardDeck {}", faceId));
        return false;
    }
    const bool added = !Contains(record.ownCardDecks, faceId);
    if (added) {
        record.ownCardDecks.push_back(faceId);
    }
    // Set for a deck already owned as well, so its face animation becomes pending again.
    record.curUnCompleteAniFace = faceId;
    SetIsNeedSave(true);
    return added;
}

bool PlayerPropertyCtrl::UseCardDeck(const OwnCardDeckData& deck) {
    if (deck.CardDeckId == record.curChooseCardDeck) {
        return false;
    }
    record.curChooseCardDeck = deck.CardDeckId;
    SetIsNeedSave(true);
    return true;
}

// Falls back to the default deck, so the choice is not left blank: with default 1 and chosen 4,
// dropping 4 selects 1. A deck that is not the chosen one changes nothing.
bool PlayerPropertyCtrl::UnuseCardDeck(const OwnCardDeckData& deck) {
    if (deck.CardDeckId != record.curChooseCardDeck) {
        return false;
    }
    record.curChooseCardDeck = record.defaultCardDeck;
    SetIsNeedSave(true);
    return true;
}

std::optional<CardDeckConfig> PlayerPropertyCtrl::GetCurrentDeckConfig() const {
    return RowOf(allCardDeckConfigs, record.curChooseCardDeck);
}

// The card id is ignored, so every card gets the config of the chosen deck.
const CardDeckConfigEasy* PlayerPropertyCtrl::GetCurUseDeckConfigEasyByPokerId(int /*pokerCardId*/) const {
    return CardDeckConfigMgr::Instance().GetCardDeckConfigData(record.curChooseCardDeck);
}

OwnCardDeckData PlayerPropertyCtrl::GetOwnCardDeckDataById(int id) const {
    // The values are matched by position, so they must follow the member order of OwnCardDeckData:
    // id, row, default, chosen, owned.
    return {id, RowOf(ConfigManager::GetCardDeckConfigData(), id), id == record.defaultCardDeck,
            id == record.curChooseCardDeck, Contains(record.ownCardDecks, id)};
}

// Owned decks come first in the order they were gained, then the others by UnlockOrder. With 3 and
// 1 owned and a table sorted 1, 2, 3, 4 the result is 3, 1, 2, 4. Owned ids without a row are left
// out.
std::vector<OwnCardDeckData> PlayerPropertyCtrl::GetAllOwnCardDeckDatas() const {
    std::vector<OwnCardDeckData> decks;
    for (const int id : record.ownCardDecks) {
        if (RowOf(allCardDeckConfigs, id)) {
            decks.push_back(GetOwnCardDeckDataById(id));
        }
    }
    for (const CardDeckConfig& row : allCardDeckConfigs) {
        if (!Contains(record.ownCardDecks, row.Id)) {
            decks.push_back(GetOwnCardDeckDataById(row.Id));
        }
    }
    return decks;
}

// Walks the config table in its own order, not in the UnlockOrder sorting of allCardDeckConfigs.
std::optional<CardDeckConfig> PlayerPropertyCtrl::GetNextUnOwnedCardDeck() const {
    for (const CardDeckConfig& row : ConfigManager::GetCardDeckConfigData()) {
        if (!Contains(record.ownCardDecks, row.Id)) {
            return row;
        }
    }
    return std::nullopt;
}

void PlayerPropertyCtrl::UnlockFaceAni() {
    // Zero stands for no pending animation.
    record.curUnCompleteAniFace = 0;
    SetIsNeedSave(true);
}

// Reports a pending id only while its row exists, so a deck gone from the table does not hold up
// callers waiting for zero.
int PlayerPropertyCtrl::CurUnCompleteAniFace() const {
    return RowOf(allCardDeckConfigs, record.curUnCompleteAniFace) ? record.curUnCompleteAniFace : 0;
}

bool PlayerPropertyCtrl::AddCardBack(int cardBackId) {
    if (!RowOf(allCardBackConfigs, cardBackId)) {
        Debugger::LogDError(fmt::format("error in AddCardBack {}", cardBackId));
        return false;
    }
    const bool added = !Contains(record.ownCardBacks, cardBackId);
    if (added) {
        record.ownCardBacks.push_back(cardBackId);
    }
    record.curUnCompleteAniBack = cardBackId;
    SetIsNeedSave(true);
    return added;
}

// Refuses a back that is not owned or is already chosen, so true always means the choice changed.
bool PlayerPropertyCtrl::UseCardBack(const CardBackData& back) {
    if (!Contains(record.ownCardBacks, back.CardBackId) || back.CardBackId == record.curChooseCardBack) {
        return false;
    }
    record.curChooseCardBack = back.CardBackId;
    SetIsNeedSave(true);
    return true;
}

std::optional<CardBackSourceConfig> PlayerPropertyCtrl::GetCurUseBackSourceConfig() const {
    return RowOf(allCardBackConfigs, record.curChooseCardBack);
}

CardBackData PlayerPropertyCtrl::GetCardBackDataById(int id) const {
    return {id, Contains(record.ownCardBacks, id), id == record.curChooseCardBack, RowOf(allCardBackConfigs, id)};
}

// Owned backs are listed even when their row is gone, so callers must expect an empty config in an
// entry.
std::vector<CardBackData> PlayerPropertyCtrl::GetAllCardBackDatas() const {
    std::vector<CardBackData> backs;
    for (const int id : record.ownCardBacks) {
        backs.push_back(GetCardBackDataById(id));
    }
    for (const CardBackSourceConfig& row : allCardBackConfigs) {
        if (!Contains(record.ownCardBacks, row.Id)) {
            backs.push_back(GetCardBackDataById(row.Id));
        }
    }
    return backs;
}

std::string PlayerPropertyCtrl::GetCardBackResByID(int id) const {
    const std::optional<CardBackSourceConfig> row = RowOf(allCardBackConfigs, id);
    return row ? row->CardBackName : std::string();
}

std::optional<CardBackSourceConfig> PlayerPropertyCtrl::GetNextUnOwnedCardBack() const {
    for (const CardBackSourceConfig& row : ConfigManager::GetCardBackSourceConfigData()) {
        if (!Contains(record.ownCardBacks, row.Id)) {
            return row;
        }
    }
    return std::nullopt;
}

void PlayerPropertyCtrl::UnlockBackAni() {
    record.curUnCompleteAniBack = 0;
    SetIsNeedSave(true);
}

// Unlike AddCardBack, this returns true for a background already owned; false means only that the
// id has no row.
bool PlayerPropertyCtrl::AddBackground(int backgroundId) {
    if (!RowOf(allBackgroundConfigs, backgroundId)) {
        return false;
    }
    if (!Contains(record.ownBackgrounds, backgroundId)) {
        record.ownBackgrounds.push_back(backgroundId);
    }
    SetIsNeedSave(true);
    return true;
}

// Temporary backgrounds have a list of their own. UseBackground looks only at the owned list, so
// an entry here does not make a background selectable there.
void PlayerPropertyCtrl::AddTempBackground(int backgroundId) {
    if (RowOf(allBackgroundConfigs, backgroundId) && !Contains(record.tempBackgrounds, backgroundId)) {
        record.tempBackgrounds.push_back(backgroundId);
        SetIsNeedSave(true);
    }
}

bool PlayerPropertyCtrl::UseBackground(int backgroundId) {
    if (!Contains(record.ownBackgrounds, backgroundId)) {
        return false;
    }
    record.curChooseBackground = backgroundId;
    SetIsNeedSave(true);
    return true;
}

BackgroundData PlayerPropertyCtrl::GetBackgroundDataById(int id) const {
    return {id, Contains(record.ownBackgrounds, id), id == record.curChooseBackground, RowOf(allBackgroundConfigs, id)};
}

std::vector<BackgroundData> PlayerPropertyCtrl::GetAllBackgroundDatas() const {
    std::vector<BackgroundData> backgrounds;
    for (const BackgroundSourceConfig& row : allBackgroundConfigs) {
        backgrounds.push_back(GetBackgroundDataById(row.Id));
    }
    return backgrounds;
}

// Unlocking does not select: the animation joins the rotation only through UseCardAni. The early
// return keeps a repeated unlock from marking it as new again.
void PlayerPropertyCtrl::UnlockAni(int id) {
    if (Contains(record.ownCardAnis, id)) {
        return;
    }
    record.ownCardAnis.push_back(id);
    record.newCardAni.push_back(id);
    SetIsNeedSave(true);
}

void PlayerPropertyCtrl::UseCardAni(int id) {
    if (!Contains(record.allChooseCardAni, id)) {
        record.allChooseCardAni.push_back(id);
    }
    SetIsNeedSave(true);
}

void PlayerPropertyCtrl::CancelCardAni(int id) {
    std::erase(record.allChooseCardAni, id);
    SetIsNeedSave(true);
}

bool PlayerPropertyCtrl::IsCardAniUnLock(int id) const {
    return Contains(record.ownCardAnis, id);
}

// Only looks at the current animation, so repeated calls give the same id until UseWinAniIdForGame
// moves on. Zero means none is chosen.
int PlayerPropertyCtrl::GetWinAniIdForGame() {
    if (record.allChooseCardAni.empty()) {
        return 0;
    }
    // CancelCardAni can shorten the list without moving the index, so the index is checked again
    // before use.
    if (currentWinAniIndexInChooseListForGame >= record.allChooseCardAni.size()) {
        currentWinAniIndexInChooseListForGame = 0;
    }
    return record.allChooseCardAni[currentWinAniIndexInChooseListForGame];
}

// Steps to the next chosen animation and wraps: with 5 and 8 chosen the games get 5, 8, 5. An
// empty list puts the index back to 0.
void PlayerPropertyCtrl::UseWinAniIdForGame() {
    ++currentWinAniIndexInChooseListForGame;
    if (currentWinAniIndexInChooseListForGame >= record.allChooseCardAni.size()) {
        currentWinAniIndexInChooseListForGame = 0;
    }
}

void PlayerPropertyCtrl::ClearNewCardAni() {
    if (!record.newCardAni.empty()) {
        record.newCardAni.clear();
        SetIsNeedSave(true);
    }
}

// The face goes through CurUnCompleteAniFace, so a pending deck without a row does not count.
bool PlayerPropertyCtrl::CheckUnCompleteAniFaceOrFace() const {
    return CurUnCompleteAniFace() > 0 || record.curUnCompleteAniBack > 0 || hasNewCardAni();
}

std::string PlayerPropertyCtrl::GetFishResByID(int fishId) const {
    // FishConfig spells its id field ID, while RowOf reads Id, hence the separate loop.
    for (const FishConfig& row : ConfigManager::GetFishConfig()) {
        if (row.ID == fishId) {
            return row.FishImg;
        }
    }
    return {};
}

bool PlayerPropertyCtrl::BD_ClearAllCardDeck() {
    // Goes back to the basic decks instead of an empty list, which LoadDefaultData would treat as
    // a new player's.
    record.ownCardDecks = FeatureConfigMgr::GetValueListByKey<int>(FeatureConfigEnum::CommonConst_InitDefaultCardDeck);
    return true;
}

bool PlayerPropertyCtrl::BD_RemoveCardBack(int cardBackId) {
    if (!RowOf(allCardBackConfigs, cardBackId)) {
        Debugger::LogDError(fmt::format("error in AddCardBack {}", cardBackId));
        return false;
    }
    const bool owned = std::erase(record.ownCardBacks, cardBackId) > 0;
    SetIsNeedSave(true);
    return owned;
}

void PlayerPropertyCtrl::BD_AddAllBackgrounds() {
    for (const BackgroundSourceConfig& row : allBackgroundConfigs) {
        if (!Contains(record.ownBackgrounds, row.Id)) {
            record.ownBackgrounds.push_back(row.Id);
            SetIsNeedSave(true);
        }
    }
}

int PlayerPropertyCtrl::GetCurrentDrawCardCost() const {
    // Must come first: with no prices, size() - 1 below would wrap round to a huge unsigned
    // number.
    if (drawCardCostArray.empty()) {
        return 0;
    }
    // The count is held between the first and last price: with costs 100, 200, 300, counts 0, 2
    // and 9 cost 100, 300 and 300. A negative count is raised to 0 before the cast, which would
    // otherwise turn it into a huge index.
    const auto index = static_cast<std::size_t>(std::max(record.costCoinDrawCardCount, 0));
    return drawCardCostArray[std::min(index, drawCardCostArray.size() - 1)];
}

bool PlayerPropertyCtrl::IsDrawCardRedPointUnlocked() const {
    return gameCtrl != nullptr && gameCtrl->AllFinishedLevelCount() >= drawCardRedPointUnlockDeal;
}

} // namespace Velmora
