/*
 * Grants, holds, commits and spends the player's items in one saved record. Balances sit in a
 * permanent and a temporary map, with the collect mission's coins in a field of their own. AddItem
 * routes a grant by its id class to the cosmetics, to the item receiver or to one of these
 * balances. CleanTempPropertyDic later moves the temporary amounts into the permanent map, and
 * UseItem pays from the permanent map first. Grants and spends that change a balance flag the
 * record for saving, and those of coins and diamonds are also broadcast.
 */
#include "economy/logic/PlayerPropertyCtrl.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/app/AppServiceController.h"
#include "data/config/CommonConst.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/save/SaveModleName.h"
#include "framework/Components.h"
#include "play/GameCtrl.h"
#include "services/logic/GameLogController.h"
#include "utils/Debugger.h"

namespace Velmora {
namespace {

// The limits are 64-bit so that a sum of two ints is clamped before it is narrowed: 2147483647 +
// 10 becomes 2147483647 instead of overflowing.
constexpr std::int64_t kMaxBalance = std::numeric_limits<int>::max();
constexpr std::int64_t kMinBalance = std::numeric_limits<int>::min();

// Callers choose the floor: 0 for a committed balance, kMinBalance for temporary amounts and for
// totals that include them, which may be negative.
int Saturated(std::int64_t value, std::int64_t low) {
    return static_cast<int>(std::clamp(value, low, kMaxBalance));
}

// Looks up without inserting, so asking about an item the player never had leaves no zero entry in
// the saved maps.
int Find(const std::map<int, int>& balances, int itemId) {
    const auto found = balances.find(itemId);
    return found == balances.end() ? 0 : found->second;
}

bool IsSpendable(int itemId) {
    const int itemClass = ItemHelper::GetItemClass(itemId);
    return itemClass == 20 || itemClass == 21;
}

} // namespace

void PlayerPropertyCtrl::Init(GameCtrl* gameController) {
    if (gameController != nullptr) {
        // A receiver or log set before Init is kept; the game controller fills in just the ones
        // still missing.
        itemReceiver = itemReceiver != nullptr ? itemReceiver : gameController;
        logController = logController != nullptr ? logController : &gameController->LogController();
    }
    // LoadDefaultData and the commit both work on the record, so the base class's Init goes first.
    // The commit then settles temporary amounts left over from the previous session, including the
    // collect mission's coins.
    RecordSaveCtrl::Init(gameController);
    LoadDefaultData();
    CleanTempPropertyDic(CleanPropertyCacheType::init);
    SetIsNeedSave(true);
}

std::string PlayerPropertyCtrl::SaveContentKey() const {
    return std::string(SaveModleName::PROPERTY);
}

void PlayerPropertyCtrl::OnRecordLoaded() {}

void PlayerPropertyCtrl::InitRecored() {
    record = PlayerPropertySaveData{};
}

bool PlayerPropertyCtrl::ConvertSaveData() {
    record.Version = AppServiceController::Version();
    return true;
}

// Commits what is still temporary when a deal starts. The normal kind leaves the collect mission's
// coins waiting for their own claim.
void PlayerPropertyCtrl::OnLevelStart() {
    CleanTempPropertyDic(CleanPropertyCacheType::normal);
}

GameLogController* PlayerPropertyCtrl::Log() const {
    static GameLogController silent;
    return logController != nullptr ? logController : &silent;
}

// The id's thousands choose the route: 20001 / 1000 = 20 leads to the balances below the switch,
// 40001 / 1000 = 40 to the receiver. Cosmetics are owned or not, so their count goes no further
// than the log. Ids of an unlisted class are ignored.
void PlayerPropertyCtrl::AddItem(int itemId, int count, ItemGotSourceType sourceType, bool isAddTemp) {
    switch (ItemHelper::GetItemClass(itemId)) {
    case 10:
        // Table backgrounds belong with the card cosmetics; the temporary ones become owned at the next commit.
        if (isAddTemp) {
            AddTempBackground(itemId);
        } else {
            AddBackground(itemId);
        }
        Log()->ItemAdd(itemId, count, sourceType);
        return;
    case 11:
        AddCardBack(itemId);
        Log()->ItemAdd(itemId, count, sourceType);
        return;
    case 12:
        AddCardDeck(itemId);
        Log()->ItemAdd(itemId, count, sourceType);
        return;
    case 20:
    case 21: break;
    case 40:
    case 41:
    case 42:
    case 60:
        // These items are not stored in this record, so without a receiver the grant is dropped
        // with a warning.
        if (itemReceiver == nullptr) {
            Debugger::LogDWarning(fmt::format("PlayerPropertyCtrl: nothing receives item {}", itemId));
            return;
        }
        if (ItemHelper::GetItemClass(itemId) == 40) {
            itemReceiver->GetNewFishToAquariumOrBag(itemId, sourceType);
        } else if (ItemHelper::GetItemClass(itemId) == 41) {
            itemReceiver->UnlockAquarium(itemId, sourceType);
        } else if (ItemHelper::GetItemClass(itemId) == 42) {
            itemReceiver->GetNewDecoration(itemId, sourceType);
        } else {
            itemReceiver->UnlockCharacter(itemId);
        }
        return;
    default: return;
    }

    // Experience shares class 20 with the coins but belongs to the receiver, so it must be taken
    // out here before it reaches the balance maps.
    if (itemId == ItemHelper::Experience) {
        if (itemReceiver != nullptr) {
            itemReceiver->AddExperience(count, isAddTemp);
        }
        Log()->ItemAdd(itemId, count, sourceType);
        SetIsNeedSave(true);
        return;
    }
    if (isAddTemp) {
        AddPlayerTempItem(itemId, count, sourceType);
    } else {
        AddPlayerItem(itemId, count);
    }
    if (ItemHelper::IsCurrency(itemId)) {
        // The log gets the total after the grant, temporary part included, so this call has to
        // follow the balance change.
        Log()->CurrencyAdd(itemId, count, GetItemCount(itemId, true), sourceType);
    } else {
        Log()->ItemAdd(itemId, count, sourceType);
    }
    SetIsNeedSave(true);
    // Listeners are told last, when a read of the balance already gives the new amount.
    BroadcastBalance(itemId);
}

// The mark records that the item was once held and outlives the balance being spent to 0. A grant
// of 0 or less sets none, and try_emplace leaves an existing mark as it is.
void PlayerPropertyCtrl::MarkOwned(int itemId, int count) {
    if (count > 0) {
        record.playerPropertyUnlockStateDic.try_emplace(itemId, true);
    }
}

void PlayerPropertyCtrl::AddPlayerItem(int itemId, int count) {
    MarkOwned(itemId, count);
    int& balance = record.playerPropertyDic[itemId];
    // A negative count can lower the balance but not below 0: 5 with -20 gives 0.
    balance = Saturated(std::int64_t{balance} + count, 0);
}

void PlayerPropertyCtrl::AddPlayerTempItem(int itemId, int count, ItemGotSourceType sourceType) {
    MarkOwned(itemId, count);
    int& balance = record.tempPlayerPropertyDic[itemId];
    if (itemId == ItemHelper::Coin && sourceType == ItemGotSourceType::collect_mission) {
        // The collect mission keeps only its latest amount apart, until its claim commits it.
        record.collectMissionGoldReardCache = count;
        return;
    }
    balance = Saturated(std::int64_t{balance} + count, kMinBalance);
}

// The amount is added to what is held, not set, so a second call would pay the starting coins
// again.
void PlayerPropertyCtrl::InitPlayerData() {
    AddItem(ItemHelper::Coin, FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::CommonConst_InitCoin),
            ItemGotSourceType::init, false);
}

void PlayerPropertyCtrl::InitDiamondPropertyData() {
    AddItem(ItemHelper::Diamond, FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::CommonConst_InitDiamond),
            ItemGotSourceType::init, false);
}

void PlayerPropertyCtrl::InitBetPropertyData() {
    AddItem(ItemHelper::BetTicket, FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::CommonConst_InitBetTicket),
            ItemGotSourceType::init, false);
}

// The claim kind commits the collect mission's coins alone. The normal kind commits the temporary
// balances and backgrounds, and init does both.
void PlayerPropertyCtrl::CleanTempPropertyDic(CleanPropertyCacheType cleanType) {
    if (cleanType == CleanPropertyCacheType::collect_mission_claim) {
        CleanCollectMissionTempProperty();
        return;
    }
    const std::map<int, int> pending = std::move(record.tempPlayerPropertyDic);
    // A moved-from map is valid but its contents are unspecified, so the clear is what guarantees
    // that no amount is committed twice.
    record.tempPlayerPropertyDic.clear();
    for (const auto& [itemId, amount] : pending) {
        AddPlayerItem(itemId, amount);
    }
    // The commit is written like any other change, so the saved balances are the ones the bars show.
    if (!pending.empty()) {
        SetIsNeedSave(true);
    }
    if (cleanType == CleanPropertyCacheType::init) {
        CleanCollectMissionTempProperty();
    }
    CleanTempBackground();
}

void PlayerPropertyCtrl::CleanCollectMissionTempProperty() {
    if (record.collectMissionGoldReardCache > 0) {
        AddPlayerItem(ItemHelper::Coin, record.collectMissionGoldReardCache);
        // Zeroing the amount once it is paid makes a repeated call do nothing, which lets both the
        // claim and the next start use this method.
        record.collectMissionGoldReardCache = 0;
        SetIsNeedSave(true);
    }
}

void PlayerPropertyCtrl::CleanTempBackground() {
    // The temporary list is kept as it is; a background already owned is not added twice.
    for (const int background : record.tempBackgrounds) {
        if (std::find(record.ownBackgrounds.begin(), record.ownBackgrounds.end(), background) ==
            record.ownBackgrounds.end()) {
            record.ownBackgrounds.push_back(background);
            SetIsNeedSave(true);
        }
    }
}

// With isAddTemp the result is what the player sees, for example 100 permanent + 50 temporary =
// 150; without it, just the committed 100. Collect mission coins are in neither map and do not
// count until they are committed.
int PlayerPropertyCtrl::GetItemCount(int itemId, bool isAddTemp) const {
    const std::int64_t permanent = Find(record.playerPropertyDic, itemId);
    return isAddTemp ? Saturated(permanent + Find(record.tempPlayerPropertyDic, itemId), kMinBalance)
                     : static_cast<int>(permanent);
}

int PlayerPropertyCtrl::GetTempItemCount(int itemId) const {
    return Find(record.tempPlayerPropertyDic, itemId);
}

// Just the magic stick and the shuffle have a configured price; for other items the 0 makes
// BuyUseItem take no coins.
int PlayerPropertyCtrl::GetItemCost(int itemId) const {
    if (itemId == ItemHelper::MagicStick) {
        return FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::MagicStick_Cost);
    }
    if (itemId == ItemHelper::Shuffle) {
        return FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Shuffle_Cost);
    }
    return 0;
}

int PlayerPropertyCtrl::GetItemEnableLevel(int itemId) const {
    if (itemId == ItemHelper::MagicStick) {
        return FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::MagicStick_EnableLevel);
    }
    if (itemId == ItemHelper::Shuffle) {
        return FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::Shuffle_EnableLevel);
    }
    return 0;
}

// Answers from the ever-owned marks, not the balance, so an item used up still counts as unlocked.
bool PlayerPropertyCtrl::GetItemUnlockState(int itemId) const {
    const auto found = record.playerPropertyUnlockStateDic.find(itemId);
    return found != record.playerPropertyUnlockStateDic.end() && found->second;
}

std::map<int, int> PlayerPropertyCtrl::CurrentAllItemCount() const {
    std::map<int, int> counts;
    for (const auto& [itemId, amount] : record.playerPropertyDic) {
        counts[itemId] = amount;
    }
    for (const auto& [itemId, amount] : record.tempPlayerPropertyDic) {
        // An item held only as temporary has no entry yet; the subscript creates it as 0 before
        // the amount is added.
        counts[itemId] = Saturated(std::int64_t{counts[itemId]} + amount, kMinBalance);
    }
    return counts;
}

// Either the full count is paid or no balance changes. The permanent balance pays alone when it
// can; otherwise, if allowed, it is emptied and the temporary one covers the rest.
bool PlayerPropertyCtrl::UseItem(int itemId, int count, ItemUsedSourceType, SpendCoinTargetType target,
                                 bool isCanUseTemp) {
    if (!IsSpendable(itemId)) {
        return false;
    }
    bool paid = false;
    const auto permanent = record.playerPropertyDic.find(itemId);
    // Held is 64-bit so that adding the temporary amount below cannot overflow.
    const std::int64_t held = permanent == record.playerPropertyDic.end() ? 0 : permanent->second;
    if (permanent != record.playerPropertyDic.end() && held >= count) {
        permanent->second -= count;
        paid = true;
    } else if (isCanUseTemp && held + Find(record.tempPlayerPropertyDic, itemId) >= count) {
        if (permanent != record.playerPropertyDic.end()) {
            permanent->second = 0;
        }
        int& temporary = record.tempPlayerPropertyDic[itemId];
        // With 30 permanent and 50 temporary, a spend of 60 sets the permanent balance to 0 and
        // leaves 50 - (60 - 30) = 20 temporary.
        temporary = Saturated(std::int64_t{temporary} - (count - held), kMinBalance);
        paid = true;
    }
    if (paid && ItemHelper::IsCurrency(itemId)) {
        Log()->CurrencyUse(itemId, count, GetItemCount(itemId, true), target);
    }
    BroadcastBalance(itemId);
    if (paid) {
        SetIsNeedSave(true);
    }
    return paid;
}

void PlayerPropertyCtrl::BuyUseItem(int itemId, int itemCount) {
    if (!IsSpendable(itemId)) {
        return;
    }
    // The target tells analytics which booster the coins went to; other items are reported as
    // None.
    const SpendCoinTargetType target = itemId == ItemHelper::Hint         ? SpendCoinTargetType::Hint
                                       : itemId == ItemHelper::MagicStick ? SpendCoinTargetType::MagicStick
                                       : itemId == ItemHelper::Shuffle    ? SpendCoinTargetType::Shuffle
                                                                          : SpendCoinTargetType::None;
    // Multiplied in 64 bits and clamped on the way to UseItem: 2 items at a cost of 50 take 100
    // coins, and a price below 1 skips the coin spend.
    const std::int64_t price = std::int64_t{itemCount} * GetItemCost(itemId);
    if (price >= 1) {
        UseItem(ItemHelper::Coin, Saturated(price, 0), ItemUsedSourceType::unknown, target, true);
    }
    // The booster is added to the permanent balance and then spent through UseItem, so buying also
    // sets its ever-owned mark. The grant bypasses AddItem and is therefore logged here, with coin
    // as its source.
    AddPlayerItem(itemId, itemCount);
    Log()->CreateRandomSourceId();
    Log()->ItemAdd(itemId, itemCount, ItemGotSourceType::coin);
    UseItem(itemId, itemCount, ItemUsedSourceType::unknown, target, true);
    SetIsNeedSave(true);
}

// Does nothing while there is no event component, so balances can change without one. Items other
// than coins and diamonds have no message here.
void PlayerPropertyCtrl::BroadcastBalance(int itemId) const {
    EventComponent* bus = GameMain::Event();
    if (bus == nullptr) {
        return;
    }
    if (itemId == ItemHelper::Coin) {
        bus->Broadcast(std::string(MessageEventName::COIN_COUNT_CHANGED));
    } else if (itemId == ItemHelper::Diamond) {
        bus->Broadcast(std::string(MessageEventName::DIAMOND_COUNT_CHANGED));
    }
}

} // namespace Velmora
