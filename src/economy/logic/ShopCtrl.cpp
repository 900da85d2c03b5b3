/*
 * Sells the configured products through the platform's store and keeps the record of what was
 * bought. Init loads the shop table, then starts the store with its product ids and the callbacks
 * for localized prices and late purchases. Purchase and Restore send a request and pass the answer
 * to the caller's callback; they book nothing, which is the work of PurchaseShopItemSuccess.
 * GetAllShopItemData rebuilds the list of offers that GetNoAdsItem and GetShopItemData read, so
 * call it before them and again after a booking.
 */
#include "economy/logic/ShopCtrl.h"

#include <nlohmann/json.hpp>

#include "data/config/ConfigManager.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/save/SaveModleName.h"
#include "data/save/SaveRecord.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "play/GameCtrl.h"
#include "services/logic/GameLogController.h"
#include "services/logic/PlatformManager.h"
#include "services/logic/SDKManager.h"
#include "services/logic/SDKStoreBridge.h"
#include "utils/Debugger.h"
#include "utils/TimeUtil.h"

namespace Velmora {

// Reduces the store's codes to what the log needs to know. Codes not listed, such as
// ePurchaseResult_Purching, fall to Silent, so an interim answer is logged neither as a sale nor
// as a failure.
ShopCtrl::PurchaseOutcome ShopCtrl::PurchaseOutcomeOf(SDKPurchaseResult result) {
    switch (result) {
    case SDKPurchaseResult::ePurchaseResult_Success:
    case SDKPurchaseResult::ePurchaseResult_RestoreSuccess: return PurchaseOutcome::Delivered;
    case SDKPurchaseResult::ePurchaseResult_Failure:
    case SDKPurchaseResult::ePurchaseResult_InitFail:
    case SDKPurchaseResult::ePurchaseResult_RestoreFailure:
    case SDKPurchaseResult::ePurchaseResult_UnavailableProduct:
    case SDKPurchaseResult::ePurchaseResult_UserCancelled:
    case SDKPurchaseResult::ePurchaseResult_Error: return PurchaseOutcome::Failed;
    default: return PurchaseOutcome::Silent;
    }
}

void ShopCtrl::Init(GameCtrl* gameController) {
    // A property store set beforehand is kept.
    if (gameController != nullptr && propertyStore == nullptr) {
        propertyStore = gameController->PlayerProperty();
    }
    RecordSaveCtrl::Init(gameController);
    // Must come before GetSDKInitUserData, which builds the store's product table from
    // shopConfigs.
    LoadConfig();
    // A store set beforehand is started directly, and the platform manager is left alone.
    if (sdk != nullptr) {
        sdk->Init(GetSDKInitUserData());
    } else if (gameController != nullptr) {
        // In the game the store is the platform manager's, made here once.
        PlatformManager::Instance().InitSDK(GetSDKInitUserData());
        sdk = PlatformManager::Instance().Store();
    }
}

std::string ShopCtrl::SaveContentKey() const {
    return std::string(SaveModleName::IAP);
}

bool ShopCtrl::LoadProfile(std::string_view recordContent) {
    const bool usable = RecordSaveCtrl::LoadProfile(recordContent);
    // A blank record is marked for saving even though nothing was bought; the base class's verdict
    // is returned unchanged.
    if (SaveRecord::IsBlank(recordContent)) {
        SetIsNeedSave(true);
    }
    return usable;
}

// Clears both containers first, so a second call rebuilds the groups instead of doubling them.
void ShopCtrl::LoadConfig() {
    shopConfigs = ConfigManager::GetShopData();
    allShopItemData.clear();
    groupOrder.clear();
    for (const ShopConfig& row : shopConfigs) {
        ShopItemData item;
        item.productId = row.SortId;
        item.productKey = row.IAPKey;
        item.DisplayPrice = row.DisplayPrice;
        item.Price = row.Price;
        item.IAP_Type_Google = item.IAP_Type_Apple = row.IAP_Type > 0;
        item.Bouns = row.Bouns;
        item.BestValue = row.ItemTag;
        item.items = ItemHelper::ParseStringToRewardData(row.ItemList);
        item.IsOnce = row.IsOnce > 0;
        item.AppIconName = row.AppIconName;
        item.productName = row.AppDisplayTitleKey;
        item.productDesc = row.AppDisplayDescKey;
        item.iap_id_apple = row.iap_id_apple;
        item.iap_id_google = row.iap_id_google;
        item.iap_id_amazon = row.iap_id_amazon;
        item.inShop = row.BuyFromShop;
        // The no-ads key is tested first, so that product lands in the ad group even when its row
        // is also marked IsOnce.
        item.itemType = row.IAPKey == NOADSKEY ? SHOPITEMTYPE::SHOPITEM_ONCE_AD
                        : item.IsOnce          ? SHOPITEMTYPE::SHOPITEM_ONCE_NORMAL
                                               : SHOPITEMTYPE::SHOPITEM_REPEAT_NORMAL;
        // Has to precede the push below, whose operator[] would create the group and make this
        // test fail. groupOrder keeps the order in which types first appear in the table, which
        // the map, sorted by type, does not.
        if (!allShopItemData.contains(item.itemType)) {
            groupOrder.push_back(item.itemType);
        }
        allShopItemData[item.itemType].push_back(std::move(item));
    }
}

// Product ids are collected only for Google and Apple; on another channel the table stays empty
// and userData is not set. Both callbacks capture this, so the controller must live as long as the
// store may call them.
IapUserDefineData ShopCtrl::GetSDKInitUserData() {
    IapUserDefineData data;
    data.distChannel = channel.value_or(PlatformManager::GetSDKType());
    SDKProductTable products;
    for (const ShopConfig& row : shopConfigs) {
        if (data.distChannel == DistChannel::Google) {
            products[row.iap_id_google] =
                row.IAP_Type <= 0 ? SDKProductType::eProductType_Normal : SDKProductType::eProductType_Subscription;
        } else if (data.distChannel == DistChannel::Apple) {
            // The same IAP_Type above 0 means a non-consumable product here but a subscription on
            // Google.
            products[row.iap_id_apple] =
                row.IAP_Type <= 0 ? SDKProductType::eProductType_Normal : SDKProductType::eProductType_Nonconsumable;
        }
    }
    if (!products.empty()) {
        data.userData = products;
    }
    data.userInitSuccessCallback = [this] { SetSDKLocalizedPrice(); };
    data.userReplenishment = [this](const std::string& productId, const std::string& transactionId) {
        Replenishment(productId, transactionId);
    };
    return data;
}

// Prices go into allShopItemData only. The offer lists hold copies, so they show the new prices
// after the next GetAllShopItemData.
void ShopCtrl::SetSDKLocalizedPrice() {
    const std::map<std::string, std::string>* prices = sdk != nullptr ? sdk->SDKGetLocalizedProducts() : nullptr;
    if (prices == nullptr || prices->empty()) {
        return;
    }
    for (const auto& [storeId, price] : *prices) {
        for (const SHOPITEMTYPE type : groupOrder) {
            for (ShopItemData& item : allShopItemData[type]) {
                const std::string own = StoreIdOf(item);
                if (!own.empty() && own == storeId) {
                    item.SDKLocalizedPrice = price;
                    // Leaves only the current group, so a product in another group with the same
                    // store id gets the price too.
                    break;
                }
            }
        }
    }
}

// Gives an empty string on channels other than Google and Apple, so callers that match by store id
// test for empty first.
std::string ShopCtrl::StoreIdOf(const ShopItemData& item) const {
    switch (channel.value_or(PlatformManager::GetSDKType())) {
    case DistChannel::Google: return item.iap_id_google;
    case DistChannel::Apple: return item.iap_id_apple;
    default: return {};
    }
}

// Every type gets an entry, even if it has nothing to offer. The returned reference is to a member
// that the next call refills, so copy what has to last.
const std::map<SHOPITEMTYPE, std::vector<ShopItemData>>& ShopCtrl::GetAllShopItemData() {
    allowPurchaseShopItemDatas.clear();
    for (const SHOPITEMTYPE type : EnumValues<SHOPITEMTYPE>()) {
        allowPurchaseShopItemDatas[type] = GetCanPay(type);
    }
    return allowPurchaseShopItemDatas;
}

std::vector<ShopItemData> ShopCtrl::GetCanPay(SHOPITEMTYPE type) const {
    std::vector<ShopItemData> offered;
    const auto group = allShopItemData.find(type);
    if (group == allShopItemData.end()) {
        return offered;
    }
    const bool isAdGroup = type == SHOPITEMTYPE::SHOPITEM_ONCE_AD;
    for (const ShopItemData& item : group->second) {
        const auto bought = record.purchasedItems.find(item.productId);
        // Left out are rows with id -1, rows not sold in the shop and once-only products already
        // bought. The whole ad group goes as well once no-ads is owned or while it is switched off
        // for the channel.
        if (item.productId == -1 || item.inShop == 0 ||
            (item.IsOnce && bought != record.purchasedItems.end() && bought->second >= 1) ||
            (isAdGroup && (record.HasPurchaseNoAds || !IsEnableNoAds()))) {
            continue;
        }
        offered.push_back(item);
    }
    return offered;
}

// Reads the offers as last built, so it finds nothing before the first GetAllShopItemData.
std::optional<ShopItemData> ShopCtrl::GetNoAdsItem() const {
    const auto group = allowPurchaseShopItemDatas.find(SHOPITEMTYPE::SHOPITEM_ONCE_AD);
    if (group == allowPurchaseShopItemDatas.end() || group->second.empty()) {
        return std::nullopt;
    }
    return group->second.front();
}

// Searches the unfiltered groups, because GetCanPay drops the very items with inShop 0 that are
// wanted here. at() finds each type, since LoadConfig adds it to groupOrder and to the map
// together.
std::optional<ShopItemData> ShopCtrl::GetMiniGameIAPPigItem() const {
    for (const SHOPITEMTYPE type : groupOrder) {
        for (const ShopItemData& item : allShopItemData.at(type)) {
            if (item.inShop == 0) {
                return item;
            }
        }
    }
    return std::nullopt;
}

// Sees only current offers: a once-only product disappears from here when the offers are rebuilt
// after its purchase.
std::optional<ShopItemData> ShopCtrl::GetShopItemData(int productId) const {
    for (const auto& [type, items] : allowPurchaseShopItemDatas) {
        for (const ShopItemData& item : items) {
            if (item.productId == productId) {
                return item;
            }
        }
    }
    return std::nullopt;
}

// Loads the table on demand, so it works before LoadConfig. An id without a row gets the last row;
// an empty result means the table itself is empty.
std::optional<ShopConfig> ShopCtrl::GetShopConfigById(int productId) {
    if (shopConfigs.empty()) {
        shopConfigs = ConfigManager::GetShopData();
    }
    if (shopConfigs.empty()) {
        return std::nullopt;
    }
    for (const ShopConfig& row : shopConfigs) {
        if (row.SortId == productId) {
            return row;
        }
    }
    return shopConfigs.back();
}

bool ShopCtrl::IsEnableNoAds() const {
    // The config switch is read only on Apple; other channels have no-ads enabled.
    return channel.value_or(PlatformManager::GetSDKType()) != DistChannel::Apple ||
           FeatureConfigMgr::GetValueByKey<bool>(FeatureConfigEnum::RemoveAds_IsEnable_Apple);
}

bool ShopCtrl::IsShopItemNoAds(const std::optional<ShopItemData>& item) {
    return item.has_value() && item->productKey == NOADSKEY;
}

// Books the purchase but hands out no items; as Replenishment shows, adding the rewards is up to
// the caller.
void ShopCtrl::PurchaseShopItemSuccess(const std::optional<ShopItemData>& item) {
    if (!item) {
        return;
    }
    ++record.purchasedItems[item->productId];
    if (item->productKey == NOADSKEY || item->itemType == SHOPITEMTYPE::SHOPITEM_ONCE_AD) {
        record.HasPurchaseNoAds = true;
    }
    ++record.payTimes;
    // Zero or less means no payment so far, so the time and the log property are set by the first
    // purchase alone.
    if (record.firstPayDateTime <= 0) {
        record.firstPayDateTime = TimeUtil::GetUtcDtSec();
        if (gameCtrl != nullptr) {
            gameCtrl->LogController().SetOnceProperty(EGTASetOnceKey::first_paymant_time,
                                                      TimeUtil::GetLocalDateTimeStringForGTA(record.firstPayDateTime));
        }
    }
    SetIsNeedSave(true);
}

float ShopCtrl::GetTotalPayedMoney() {
    float total = 0.0F;
    for (const auto& [productId, count] : record.purchasedItems) {
        if (const std::optional<ShopConfig> row = GetShopConfigById(productId)) {
            total += static_cast<float>(row->Price);
        }
    }
    return total;
}

// A true answer also proves that sdk is set, which Purchase and Restore rely on when they call it
// without a further test.
bool ShopCtrl::CanTakeRequest() const {
    const SDKStoreBridge* bridge = sdk != nullptr ? sdk->Bridge() : nullptr;
    return bridge != nullptr && !bridge->PurchaseInProgress();
}

void ShopCtrl::ShowMask(bool show) const {
    if (purchaseMask) {
        purchaseMask(show);
    }
}

void ShopCtrl::OnResult(const PurchaseCallback& callback, const ShopItemData& item, SDKPurchaseResult result,
                        bool isRestore) const {
    // The mask stays up while the store is still working: for a purchase on any channel, for a
    // restore only on Apple. The callback gets interim results too, so it must be ready to run
    // more than once for one request.
    const bool keepsWaiting = result == SDKPurchaseResult::ePurchaseResult_Purching &&
                              (!isRestore || channel.value_or(PlatformManager::GetSDKType()) == DistChannel::Apple);
    if (!keepsWaiting) {
        ShowMask(false);
    }
    if (callback) {
        callback(item, result);
    }
}

void ShopCtrl::ReportPurchase(const ShopItemData& item, SDKPurchaseResult result,
                              const std::string& transaction) const {
    if (gameCtrl == nullptr) {
        return;
    }
    switch (PurchaseOutcomeOf(result)) {
    case PurchaseOutcome::Delivered: gameCtrl->LogController().PurchaseFinished(item, transaction); break;
    case PurchaseOutcome::Failed: gameCtrl->LogController().PurchaseFailOrCancel(item); break;
    case PurchaseOutcome::Silent: break;
    }
}

// Does the same for restores, but logs the config row, so without a row nothing is written.
void ShopCtrl::ReportRestore(const std::optional<ShopConfig>& row, SDKPurchaseResult result,
                             const std::string& transaction) const {
    if (gameCtrl == nullptr || !row) {
        return;
    }
    switch (PurchaseOutcomeOf(result)) {
    case PurchaseOutcome::Delivered: gameCtrl->LogController().RestoreFinished(*row, transaction); break;
    case PurchaseOutcome::Failed: gameCtrl->LogController().RestoreFailOrCancel(*row); break;
    case PurchaseOutcome::Silent: break;
    }
}

// The mask goes up before the store is asked, so each way out has to pass through OnResult to take
// it down. That includes the refusal below, which also logs a failure to match the PurchaseBegin
// entry.
void ShopCtrl::Purchase(const ShopItemData& item, PurchaseCallback callback) {
    ShowMask(true);
    if (gameCtrl != nullptr) {
        gameCtrl->LogController().PurchaseBegin(item);
    }
    if (!CanTakeRequest()) {
        Debugger::LogDWarning(fmt::format("ShopCtrl: the store cannot take a purchase of {}", item.productId));
        ReportPurchase(item, SDKPurchaseResult::ePurchaseResult_Failure, {});
        OnResult(callback, item, SDKPurchaseResult::ePurchaseResult_Failure, false);
        return;
    }
    IapUserDefineData request;
    request.distChannel = channel.value_or(PlatformManager::GetSDKType());
    request.userData = item;
    request.platformProductId = StoreIdOf(item);
    // Item and callback are captured by copy, because the store may answer after the caller's
    // objects are gone.
    request.userPurchaseCallback = [this, item, callback](const std::any&, SDKPurchaseResult result,
                                                          const std::string& transaction) {
        ReportPurchase(item, result, transaction);
        OnResult(callback, item, result, false);
    };
    if (gameCtrl != nullptr) {
        // The focus the store's page takes away belongs to this purchase.
        gameCtrl->SetFocusType(FocusLoseType::Iap);
    }
    sdk->SDKPay(request);
}

void ShopCtrl::Restore(const ShopItemData& item, PurchaseCallback callback) {
    ShowMask(true);
    // Looked up once and captured below, since the restore log entries take the config row and not
    // the shop item.
    const std::optional<ShopConfig> row = GetShopConfigById(item.productId);
    if (!CanTakeRequest()) {
        Debugger::LogDWarning(fmt::format("ShopCtrl: the store cannot take a restore of {}", item.productId));
        ReportRestore(row, SDKPurchaseResult::ePurchaseResult_RestoreFailure, {});
        OnResult(callback, item, SDKPurchaseResult::ePurchaseResult_RestoreFailure, true);
        return;
    }
    IapUserDefineData request;
    request.distChannel = channel.value_or(PlatformManager::GetSDKType());
    request.userData = item;
    request.userPurchaseCallback = [this, item, row, callback](const std::any&, SDKPurchaseResult result,
                                                               const std::string& transaction) {
        ReportRestore(row, result, transaction);
        OnResult(callback, item, result, true);
    };
    if (gameCtrl != nullptr) {
        // While this focus type is set, PromotionIapViewCtrl drops the keys it receives.
        gameCtrl->SetFocusType(FocusLoseType::Iap);
    }
    sdk->SDKRestore(request);
    if (gameCtrl != nullptr && row) {
        gameCtrl->LogController().RestoreBegin(*row);
    }
}

// Books a paid purchase that the store reports by its own product id, outside any request. The
// first matching product in table group order that may still be bought gets the booking, its
// rewards and the log entry.
void ShopCtrl::Replenishment(const std::string& productId, const std::string& transactionId) {
    Debugger::Log(LogTag::Iap, "ShopCtrl Replenishment productID:" + productId);
    std::optional<ShopItemData> found;
    bool alreadyBooked = false;
    for (const SHOPITEMTYPE type : groupOrder) {
        for (const ShopItemData& item : allShopItemData[type]) {
            const std::string own = StoreIdOf(item);
            if (own.empty() || own != productId) {
                continue;
            }
            const auto bought = record.purchasedItems.find(item.productId);
            // With a count of 1 already in the record, a once-only product is passed over, so a
            // repeated report gives no second reward. The search goes on, as another product may
            // share the store id.
            if (item.IsOnce && bought != record.purchasedItems.end() && bought->second >= 1) {
                alreadyBooked = true;
                continue;
            }
            found = item;
            break;
        }
        // The inner break leaves only one group; without this one a match in a later group would
        // replace the item found.
        if (found) {
            break;
        }
    }
    if (found) {
        PurchaseShopItemSuccess(found);
        if (propertyStore != nullptr) {
            for (const CommonRewardItemData& reward : found->items) {
                propertyStore->AddItem(reward.ID, reward.Count, ItemGotSourceType::iap, false);
            }
        }
        if (gameCtrl != nullptr) {
            gameCtrl->LogController().PurchaseFinished(*found, transactionId);
        }
    } else {
        // The flag only picks the message, telling a repeated report from an unknown product id.
        Debugger::Log(LogTag::Iap, alreadyBooked
                                       ? "ShopCtrl Replenishment skipped, the once-only product is already booked"
                                       : "ShopCtrl Replenishment failed itemData is null");
    }
    Debugger::Log(LogTag::Iap, "ShopCtrl Replenishment over " + transactionId);
}

} // namespace Velmora
