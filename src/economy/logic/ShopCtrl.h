#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/config/ConfigRecords.h"
#include "data/save/BaseSaveCtrl.h"
#include "economy/logic/ItemHelper.h"
#include "engine/core/DateTime.h"
#include "engine/core/Fields.h"
#include "services/logic/SDKBase.h"

namespace Velmora {

class SDKManager;
class PlayerPropertyCtrl;

/// The shop's product groups.
VELMORA_ENUM(SHOPITEMTYPE, SHOPITEM_ONCE_AD = 1, SHOPITEM_ONCE_NORMAL = 2, SHOPITEM_REPEAT_NORMAL = 3);

/// One product of the catalogue, built from its table row.
struct ShopItemData {
    int productId = 0;
    std::string productKey;
    std::string DisplayPrice;
    std::string SDKLocalizedPrice;
    int Price = 0;
    bool IAP_Type_Google = false;
    bool IAP_Type_Apple = false;
    std::string Bouns;
    int BestValue = 0;
    std::vector<CommonRewardItemData> items;
    bool IsOnce = false;
    std::string AppIconName;
    std::string productName;
    std::string productDesc;
    std::string iap_id_apple;
    std::string iap_id_google;
    std::string iap_id_amazon;
    int inShop = 1;
    int FoldShowIndex = 0;
    int NormalShowIndex = 0;
    std::string position;
    SHOPITEMTYPE itemType = SHOPITEMTYPE::SHOPITEM_REPEAT_NORMAL;
};

/// The saved record "IAPSave": what was bought, how often and since when.
struct ShopSaveData {
    int Version = 1;
    bool HasPurchaseNoAds = false;
    int firstPayDateTime = 0;
    int payTimes = 0;
    std::map<int, int> purchasedItems;
    VELMORA_FIELDS(Version, HasPurchaseNoAds, firstPayDateTime, payTimes, purchasedItems)
};

/// The shop's catalogue and its bookkeeping. Table rows become products in three groups; what is offered follows
/// the purchase record. Purchases and restores go to the channel's store bridge and come back to the caller, who
/// books and grants; a paid purchase that no request took is booked and granted here. The logic root creates it
/// after the property store and hands it the store manager of the platform layer.
class ShopCtrl : public RecordSaveCtrl<ShopSaveData> {
public:
    static constexpr std::string_view NOADSKEY = "22001";
    using PurchaseCallback = std::function<void(const ShopItemData&, SDKPurchaseResult)>;

    /// The store requests go to; without one every request fails at once.
    void SetStore(SDKManager* manager) { sdk = manager; }
    void SetChannel(DistChannel value) { channel = value; }
    /// Grants bought items (the logic root's property store unless set).
    void SetPropertyStore(PlayerPropertyCtrl* store) { propertyStore = store; }
    /// Shows or hides the purchase wait window.
    void SetPurchaseMask(std::function<void(bool)> mask) { purchaseMask = std::move(mask); }

    void Init(GameCtrl* gameController) override;
    std::string SaveContentKey() const override;

    void LoadConfig();
    IapUserDefineData GetSDKInitUserData();
    void SetSDKLocalizedPrice();

    const std::map<SHOPITEMTYPE, std::vector<ShopItemData>>& GetAllShopItemData();
    std::vector<ShopItemData> GetCanPay(SHOPITEMTYPE type) const;
    std::optional<ShopItemData> GetNoAdsItem() const;
    std::optional<ShopItemData> GetMiniGameIAPPigItem() const;
    std::optional<ShopItemData> GetShopItemData(int productId) const;
    /// The row of the product; the last row for an id without one, none for an empty table.
    std::optional<ShopConfig> GetShopConfigById(int productId);
    bool IsEnableNoAds() const;
    static bool IsShopItemNoAds(const std::optional<ShopItemData>& item);

    /// Books one purchase; the first one also stamps the time of the first payment, once.
    void PurchaseShopItemSuccess(const std::optional<ShopItemData>& item);
    bool HasPurchaseNoAds() const { return record.HasPurchaseNoAds; }
    const std::map<int, int>& GetPurchasedDict() const { return record.purchasedItems; }
    int GetPayTimes() const { return record.payTimes; }
    /// When the first payment was booked (UTC); the epoch when there has been none.
    DateTime GetFirstPayTime() const { return DateTime::FromUnixSeconds(record.firstPayDateTime); }
    /// Each product bought counts its price once, however often it was bought.
    float GetTotalPayedMoney();

    /// A request the store cannot take (no store on the channel, or a payment under way) fails at once.
    void Purchase(const ShopItemData& item, PurchaseCallback callback);
    void Restore(const ShopItemData& item, PurchaseCallback callback);
    /// Books and grants a paid purchase that reached no request, found by its store id in the whole catalogue;
    /// a once-only product already booked is not booked again.
    void Replenishment(const std::string& productId, const std::string& transactionId);

    /// How the analytics hear of a store's answer: delivered (0, 4), failed (1, 2, 5-8), or not at all (3, still
    /// under way, and 9 or any later value).
    enum class PurchaseOutcome { Delivered, Failed, Silent };
    static PurchaseOutcome PurchaseOutcomeOf(SDKPurchaseResult result);

protected:
    /// A new record is written at the next save.
    bool LoadProfile(std::string_view recordContent) override;

private:
    std::string StoreIdOf(const ShopItemData& item) const;
    bool CanTakeRequest() const;
    void ShowMask(bool show) const;
    void OnResult(const PurchaseCallback& callback, const ShopItemData& item, SDKPurchaseResult result,
                  bool isRestore) const;
    /// The purchase's end for the analytics: delivered with the store's order id, or failed.
    void ReportPurchase(const ShopItemData& item, SDKPurchaseResult result, const std::string& transaction) const;
    void ReportRestore(const std::optional<ShopConfig>& row, SDKPurchaseResult result,
                       const std::string& transaction) const;

    std::vector<ShopConfig> shopConfigs;
    std::map<SHOPITEMTYPE, std::vector<ShopItemData>> allShopItemData;
    /// The groups in the order the table first uses them.
    std::vector<SHOPITEMTYPE> groupOrder;
    std::map<SHOPITEMTYPE, std::vector<ShopItemData>> allowPurchaseShopItemDatas;
    std::optional<DistChannel> channel;
    SDKManager* sdk = nullptr;
    PlayerPropertyCtrl* propertyStore = nullptr;
    std::function<void(bool)> purchaseMask;
};

} // namespace Velmora
