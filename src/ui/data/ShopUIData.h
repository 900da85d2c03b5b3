#pragma once

#include <map>
#include <vector>

#include "economy/logic/ItemHelper.h"
#include "economy/logic/ShopCtrl.h"
#include "engine/core/Callback.h"

namespace Velmora {

/// The record of the shop window (3): the catalogue, the coin balance and the purchase entry, all bound by the
/// window controller to the shop's bookkeeping. The window only shows products and reports taps.
struct ShopUIData {
    /// Buys a product; the result tells the window whether to refresh, the claim action runs once the reward
    /// window is closed.
    Action<const ShopItemData&, Action<bool>, Action<const ShopItemData&>> clickPurchaseAction;
    Callback<std::map<int, int>()> RefreshPurchasedData;
    Callback<std::map<SHOPITEMTYPE, std::vector<ShopItemData>>()> getAllShopItems;
    int coinNum = 0;
    /// The caller's close callback, told true when the back button closes the shop.
    Action<bool> OnCloseAction;
};

/// What a purchase's answer asks of the window controller: grant it, wait for a later answer, give up quietly
/// (the player cancelled), give up with the failure tip (online or offline), or give up with the plain failure tip
/// (an answer the store does not name). Every answer but a wait tells the caller, so no caller is left waiting.
enum class PurchaseReaction { Grant, Wait, Cancelled, Failed, Unknown };
PurchaseReaction PurchaseReactionOf(SDKPurchaseResult outcome);

/// The record of the shop reward window (118): what was bought, and what to do once it is claimed.
struct ShopRewardUIData {
    std::vector<CommonRewardItemData> rewards;
    Action<> claimClickCallback;
};

} // namespace Velmora
