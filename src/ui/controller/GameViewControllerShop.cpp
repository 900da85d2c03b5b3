// The shop's openers and the purchase entry: the shop window's taps and purchases made elsewhere reach the store
// through the shop controller and come back here to be booked, granted and shown.
#include "data/config/TextConfigManager.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "economy/logic/ShopCtrl.h"
#include "play/GameCtrl.h"
#include "services/logic/GameLogController.h"
#include "services/logic/PlatformManager.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/ShopUIData.h"
#include "utils/Debugger.h"

namespace Velmora {

namespace {

std::string Text(std::string_view key) {
    return TextConfigManager::Instance().GetText(key);
}

} // namespace

void GameViewController::ShowShopUI() {
    ShowShopUIWithAction(nullptr);
}

void GameViewController::ShowShopUIWithAction(Action<bool> close) {
    auto record = std::make_shared<ShopUIData>(GetShopUIData());
    record->OnCloseAction = std::move(close);
    ShowView(GameViewConfigEnum::ShopUI, record);
}

ShopUIData GameViewController::GetShopUIData() {
    ShopUIData record;
    record.clickPurchaseAction = {
        this, [this](const ShopItemData& item, Action<bool> result, Action<const ShopItemData&> close) {
            StartPurchase(item, std::move(result), std::move(close));
        }};
    record.RefreshPurchasedData = {this, [this] {
                                       ShopCtrl* shop = gameCtrl ? gameCtrl->Shop() : nullptr;
                                       return shop ? shop->GetPurchasedDict() : std::map<int, int>{};
                                   }};
    record.getAllShopItems = {this, [this] {
                                  ShopCtrl* shop = gameCtrl ? gameCtrl->Shop() : nullptr;
                                  return shop ? shop->GetAllShopItemData()
                                              : std::map<SHOPITEMTYPE, std::vector<ShopItemData>>{};
                              }};
    PlayerPropertyCtrl* property = gameCtrl ? gameCtrl->PlayerProperty() : nullptr;
    record.coinNum = property ? property->GetItemCount(ItemHelper::Coin, true) : 0;
    return record;
}

void GameViewController::StartPurchase(const ShopItemData& item, Action<bool> result,
                                       Action<const ShopItemData&> close) {
    HideCommonTip();
    ShopCtrl* shop = gameCtrl ? gameCtrl->Shop() : nullptr;
    if (!shop) {
        result(false);
        return;
    }
    shop->Purchase(item, [this, result, close](const ShopItemData& bought, SDKPurchaseResult outcome) {
        switch (outcome) {
        case SDKPurchaseResult::ePurchaseResult_Success:
        case SDKPurchaseResult::ePurchaseResult_RestoreSuccess:
            PurchaseShopItemSuccess(bought, close);
            result(true);
            break;
        case SDKPurchaseResult::ePurchaseResult_Purching: break;
        case SDKPurchaseResult::ePurchaseResult_UserCancelled: result(false); break;
        case SDKPurchaseResult::ePurchaseResult_Failure:
        case SDKPurchaseResult::ePurchaseResult_InitFail:
        case SDKPurchaseResult::ePurchaseResult_RestoreFailure:
        case SDKPurchaseResult::ePurchaseResult_UnavailableProduct:
        case SDKPurchaseResult::ePurchaseResult_Error:
            PurchaseShopItemFailure(bought);
            result(false);
            break;
        default:
            ShowCommonTip(Text("Shop_Tip_Purchase_Failed"));
            result(false);
            break;
        }
    });
    if (gameCtrl) {
        gameCtrl->LogController().PurchaseBegin(item);
    }
}

void GameViewController::StartPurchaseNoShop(const ShopItemData& item, Action<bool> result) {
    StartPurchase(item, std::move(result), nullptr);
}

void GameViewController::PurchaseShopItemSuccess(const ShopItemData& item, Action<const ShopItemData&> close) {
    if (ShopCtrl* shop = gameCtrl ? gameCtrl->Shop() : nullptr) {
        shop->PurchaseShopItemSuccess(item);
    }
    AddItemByShopPurchase(item, true);
    if (item.items.empty()) {
        // A product that pays through its own window (the piggy bank) has no reward list to show.
        return;
    }
    auto record = std::make_shared<ShopRewardUIData>();
    record->rewards = item.items;
    record->claimClickCallback = {this, [close, item] { close(item); }};
    ShowView(GameViewConfigEnum::ShopRewardDialog, record);
}

void GameViewController::PurchaseShopItemFailure(const ShopItemData&) {
    ShowCommonTip(Text(PlatformManager::IsInternetReachability() ? "Shop_Tip_Purchase_Failed" : "Shop_No_Internet"));
}

void GameViewController::AddItemByShopPurchase(const ShopItemData& item, bool asTemporary) {
    PlayerPropertyCtrl* property = gameCtrl ? gameCtrl->PlayerProperty() : nullptr;
    if (!property) {
        return;
    }
    for (const CommonRewardItemData& reward : item.items) {
        property->AddItem(reward.ID, reward.Count, ItemGotSourceType::iap, asTemporary);
    }
}

} // namespace Velmora
