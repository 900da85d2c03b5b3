#pragma once

#include <memory>
#include <optional>

#include "economy/logic/ShopCtrl.h"
#include "engine/core/Callback.h"
#include "engine/scene/Node.h"
#include "services/logic/AdTypes.h"
#include "ui/data/PromotionUIData.h"

namespace Velmora {

/// The free-coins offer: a rewarded video for `CoinCount` coins. The window writes the point its coins fly from
/// into the record as it opens; the watch button hands the record back to the controller, which plays the video and
/// pays only a video watched to the end.
struct FreeCoinsUIData {
    int CoinCount = 0;
    RVAdsSourceType sourceType = RVAdsSourceType::rv_ingame;
    Handle<Node> flyCoinTransform;
    Action<std::shared_ptr<FreeCoinsUIData>> clickWatchAd;
    /// Flies the coins from the start point; the last argument runs once they have landed.
    Action<Node*, int, Action<>> FlyCoinAction;
    Action<> closeViewAction;
};

/// The remove-ads offer: the remove-ads product, whose price the buy button shows.
struct RemoveAdsUIData {
    std::optional<ShopItemData> shopItemData;
    bool withNoAdsTutor = false;
    /// Buys the product by its key from where the offer stands; the window closes when it hears true.
    PromotionPurchase OnPurchaseAction;
};

} // namespace Velmora
