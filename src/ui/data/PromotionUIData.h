#pragma once

#include <string>

#include "economy/logic/ShopCtrl.h"
#include "engine/core/Callback.h"
#include "engine/core/Enum.h"

namespace Velmora {

/// The kinds of paid offer.
VELMORA_ENUM(IAPType, Restore = -2, None = -1, Starter = 0, DoublePackage = 1, Noads = 2, Big = 3, Little = 4);
/// Where a purchase was started, for the analytics.
VELMORA_ENUM(PurchaseLocationType, HomePageGift = 0, RecommendPop = 1, Shop = 2, Banner = 3, Menu = 4,
             PromotionInAppStore = 5);

/// Buys a product by its key; the result tells whether it went through, with the key it was asked for.
using PromotionPurchase = Action<std::string, PurchaseLocationType, Action<bool, std::string>>;

/// The time-limited pack: the product it offers, its kind (the starter look, or the double look for any other) and
/// the purchase it runs.
struct PromotionTimeLimitPackUIData {
    PromotionPurchase OnPurchaseAction;
    Action<> OnClose;
    ShopItemData timeLimitData;
    IAPType packType = IAPType::Starter;
    Action<> CloseView;
};

/// The store-page purchase queue's record: how to buy a product by its key.
struct PromotionIAPUIData {
    PromotionPurchase OnPurchaseAction;
};

} // namespace Velmora
