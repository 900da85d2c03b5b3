// The shop's openers and the purchase entry: the shop window's taps and purchases made elsewhere reach the store
// through the shop controller and come back here to be booked, granted and shown.
#include <algorithm>
#include <charconv>

#include "data/config/TextConfigManager.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "economy/logic/ShopCtrl.h"
#include "play/GameCtrl.h"
#include "services/logic/GameLogController.h"
#include "services/logic/PlatformManager.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/BackgroundUnlockUIData.h"
#include "ui/data/FreeCoinsUIData.h"
#include "ui/data/GetUIData.h"
#include "ui/data/MessageDialogUIData.h"
#include "ui/data/NotEnoughCoinsUIData.h"
#include "ui/data/PromotionUIData.h"
#include "ui/data/ShopUIData.h"
#include "utils/Debugger.h"

namespace Velmora {

namespace {

std::string Text(std::string_view key) {
    return TextConfigManager::Instance().GetText(key);
}

/// The remove-ads product as offered now; the offered lists are rebuilt first, since only the shop's opening does.
std::optional<ShopItemData> OfferedNoAdsItem(ShopCtrl* shop) {
    if (!shop) {
        return std::nullopt;
    }
    // Called for the lists it rebuilds, not for its result. It has to come before the next line,
    // which would otherwise answer from the lists of an earlier call.
    shop->GetAllShopItemData();
    return shop->GetNoAdsItem();
}

} // namespace

void GameViewController::ShowShopUI() {
    ShowShopUIWithAction(nullptr);
}

// The close action travels in the record and is left to the window to call. ShowShopUI passes
// none, so nobody is told when that window closes.
void GameViewController::ShowShopUIWithAction(Action<bool> close) {
    auto record = std::make_shared<ShopUIData>(GetShopUIData());
    record->OnCloseAction = std::move(close);
    ShowView(GameViewConfigEnum::ShopUI, record);
}

// Builds the record shared by the shop window and the remove-ads sale window. Products and
// purchase counts are fetched through callbacks whenever the window asks, but coinNum is a number
// taken now, temporary coins included, and does not follow later changes.
ShopUIData GameViewController::GetShopUIData() {
    ShopUIData record = Records().GetShopUIData();
    record.clickPurchaseAction = {
        this, [this](const ShopItemData& item, Action<bool> result, Action<const ShopItemData&> close) {
            StartPurchase(item, std::move(result), std::move(close));
        }};
    record.RefreshPurchasedData = {this, &GameViewController::RefreshPurchasedData};
    record.getAllShopItems = {this, &GameViewController::GetAllShopItme};
    record.coinNum = GetItemCount(ItemHelper::Coin, true);
    return record;
}

std::map<SHOPITEMTYPE, std::vector<ShopItemData>> GameViewController::GetAllShopItme() {
    ShopCtrl* shop = gameCtrl ? gameCtrl->Shop() : nullptr;
    return shop ? shop->GetAllShopItemData() : std::map<SHOPITEMTYPE, std::vector<ShopItemData>>{};
}

// The counts come from the shop controller; without one the map is empty, which a reader cannot
// tell from a player who has bought nothing.
std::map<int, int> GameViewController::RefreshPurchasedData() const {
    const ShopCtrl* shop = gameCtrl ? gameCtrl->Shop() : nullptr;
    return shop ? shop->GetPurchasedDict() : std::map<int, int>{};
}

// Answers from the lists as they stand and does not rebuild them. The remove-ads window and the
// restore calls use OfferedNoAdsItem instead, which rebuilds first.
std::optional<ShopItemData> GameViewController::GetNoAdsItem() const {
    const ShopCtrl* shop = gameCtrl ? gameCtrl->Shop() : nullptr;
    return shop ? shop->GetNoAdsItem() : std::nullopt;
}

bool GameViewController::IsShopItemAds(const std::optional<ShopItemData>& item) {
    return ShopCtrl::IsShopItemNoAds(item);
}

// isAddTemp asks for temporary items to be counted too, that is, those granted but not yet
// committed. Without a property controller the count is 0.
int GameViewController::GetItemCount(int itemId, bool isAddTemp) const {
    const PlayerPropertyCtrl* property = gameCtrl ? gameCtrl->PlayerProperty() : nullptr;
    return property ? property->GetItemCount(itemId, isAddTemp) : 0;
}

void GameViewController::GetPurchaseRewardCount(const std::vector<GameItem>& items, int& coins, int& hints,
                                                int& telescopes, int& noAds) {
    // The outputs are cleared before the loop, so values left over from the caller cannot survive
    // when the list is empty or lacks a kind.
    coins = hints = telescopes = noAds = 0;
    for (const GameItem& line : items) {
        int id = 0;
        const auto [end, error] = std::from_chars(line.item.data(), line.item.data() + line.item.size(), id);
        // The whole text has to be a number. For "12x" the parse stops at the x, end falls short
        // of the text's end and the line is skipped; empty text and numbers too large for an int
        // are skipped as well.
        if (line.item.empty() || error != std::errc() || end != line.item.data() + line.item.size()) {
            continue;
        }
        if (id == ItemHelper::Coin) {
            coins = line.count;
        } else if (id == ItemHelper::Hint) {
            telescopes = line.count;
        } else if (id == ItemConst::NoAds) {
            noAds = 1;
        }
    }
}

// The purchase route of the shop window. On success PurchaseShopItemSuccess books the product,
// adds its items as temporary and opens the reward window. The result is reported right after
// that, whereas close waits until the player claims in the reward window.
void GameViewController::StartPurchase(const ShopItemData& item, Action<bool> result,
                                       Action<const ShopItemData&> close) {
    RunPurchase(item, std::move(result),
                {this, [this, close](const ShopItemData& bought) { PurchaseShopItemSuccess(bought, close); }});
}

// Takes the same route as StartPurchase but with a smaller step on success: the shop books the
// product, no items are added and no reward window opens.
void GameViewController::StartPurchaseNoShop(const ShopItemData& item, Action<bool> result) {
    // Nothing is granted here: the caller grants on true.
    RunPurchase(item, std::move(result), {this, &GameViewController::PurchaseShopItemSuccessNoShop});
}

// The common path of both purchase entries; they differ only in the granted step. The result is
// true after a grant and false after a cancel, a failure or an unknown outcome. A waiting purchase
// reports nothing, so callers must not count on an answer to each outcome.
void GameViewController::RunPurchase(const ShopItemData& item, Action<bool> result,
                                     Action<const ShopItemData&> granted) {
    HideCommonTip();
    // Lets callers pass an empty result. It holds its own copy, because the store's answer may
    // arrive after this method has returned.
    const auto tell = [result](bool success) {
        if (result) {
            result(success);
        }
    };
    ShopCtrl* shop = gameCtrl ? gameCtrl->Shop() : nullptr;
    // Without a shop the caller is told at once, so it is not left waiting for a store that was
    // never asked.
    if (!shop) {
        tell(false);
        return;
    }
    shop->Purchase(item, [this, tell, granted](const ShopItemData& bought, SDKPurchaseResult outcome) {
        switch (PurchaseReactionOf(outcome)) {
        case PurchaseReaction::Grant:
            // Granting comes before telling, so a caller that reacts to true already finds the
            // product booked.
            granted(bought);
            tell(true);
            break;
        case PurchaseReaction::Wait: break;
        case PurchaseReaction::Cancelled: tell(false); break;
        case PurchaseReaction::Failed:
            PurchaseShopItemFailure(bought);
            tell(false);
            break;
        case PurchaseReaction::Unknown:
            // Shows the general failure text whatever the connection, unlike
            // PurchaseShopItemFailure, which picks its text by it.
            ShowCommonTip(Text("Shop_Tip_Purchase_Failed"));
            tell(false);
            break;
        }
    });
}

void GameViewController::PurchaseShopItemSuccessNoShop(const ShopItemData& item) {
    HideCommonTip();
    if (ShopCtrl* shop = gameCtrl ? gameCtrl->Shop() : nullptr) {
        shop->PurchaseShopItemSuccess(item);
    }
}

// Restores the remove-ads product and tells the player the outcome in a tip. If no such product is
// offered, the store is not asked and the failure tip shows at once.
void GameViewController::RestoreAction(Action<> refresh) {
    HideCommonTip();
    ShopCtrl* shop = gameCtrl ? gameCtrl->Shop() : nullptr;
    const std::optional<ShopItemData> noAds = OfferedNoAdsItem(shop);
    if (!noAds) {
        ShowCommonTip(Text("Tip_iap_restore_fail"));
        return;
    }
    shop->Restore(*noAds, [this, refresh](const ShopItemData& restored, SDKPurchaseResult outcome) {
        switch (outcome) {
        case SDKPurchaseResult::ePurchaseResult_Success:
        case SDKPurchaseResult::ePurchaseResult_RestoreSuccess:
            // The shop is looked up again, since gameCtrl may have changed by the time the answer
            // arrives. Booking precedes the refresh, so the refreshed view reads the restored
            // state.
            if (ShopCtrl* owner = gameCtrl ? gameCtrl->Shop() : nullptr) {
                owner->PurchaseShopItemSuccess(restored);
            }
            if (refresh) {
                refresh();
            }
            ShowCommonTip(Text("Tip_iap_restore_success"));
            break;
        case SDKPurchaseResult::ePurchaseResult_Purching:
        // Neither a purchase still under way nor the player's own cancel is a failure, so no tip
        // appears.
        case SDKPurchaseResult::ePurchaseResult_UserCancelled: break;
        default: ShowCommonTip(Text("Tip_iap_restore_fail")); break;
        }
    });
}

// Starts a restore from the shop window behind a mask. Both ways out have to call CloseWaitUI: the
// early return when no product is offered, and the store's answer. A new early return must do the
// same, or the mask stays up.
void GameViewController::OnClickRestoreInShop() {
    ShowRestoreMask();
    ShopCtrl* shop = gameCtrl ? gameCtrl->Shop() : nullptr;
    const std::optional<ShopItemData> noAds = OfferedNoAdsItem(shop);
    if (!noAds) {
        CloseWaitUI();
        ShowRestoreFailed();
        return;
    }
    shop->Restore(*noAds, [this](const ShopItemData&, SDKPurchaseResult outcome) {
        Debugger::LogDWarning("Restore result: " + std::string(EnumName(outcome)));
        if (outcome != SDKPurchaseResult::ePurchaseResult_Success &&
            outcome != SDKPurchaseResult::ePurchaseResult_RestoreSuccess) {
            ShowRestoreFailed();
        }
        if (PlayerPropertyCtrl* property = gameCtrl ? gameCtrl->PlayerProperty() : nullptr) {
            property->CleanTempPropertyDic(CleanPropertyCacheType::normal);
        }
        CloseWaitUI();
    });
}

// Below kNotEnoughCoinsWindowLevel the player goes straight to the shop. From that level on the
// smaller window is shown, and also when gameCtrl is null, since the level cannot be read then.
void GameViewController::ShowNotEnoughCoinUI(int /*itemId*/) {
    if (gameCtrl && gameCtrl->MainMaxLevel() < kNotEnoughCoinsWindowLevel) {
        ShowShopUI();
        return;
    }
    ShowView(GameViewConfigEnum::NotEnoughCoinsUI, MakeNotEnoughCoinUIData());
}

NotEnoughCoinsUIData GameViewController::MakeNotEnoughCoinUIData() {
    NotEnoughCoinsUIData record = GetUIData::GetNotEnoughCoinUIData(RVAdsSourceType::none);
    // No video is offered from here: the window's video button then does nothing and the shop stays the way out.
    record.ClickShopCallback = {this, [this] {
                                    // This window closes before the shop opens, so the shop does
                                    // not come up on top of it.
                                    CloseView(GameViewConfigEnum::NotEnoughCoinsUI);
                                    ShowShopUIWithAction(nullptr);
                                }};
    return record;
}

// Connects the unlock window to the property controller. The background's id is copied into the
// callback, so it stays the one given here, while the property controller is looked up at each
// call; without it the window gets a default background and adding does nothing.
BackgroundUnlockUIData GameViewController::MakeBackgroundUnlockUIData(int backgroundId) {
    BackgroundUnlockUIData record;
    record.GetLevelRewardId = {this, [backgroundId] { return backgroundId; }};
    record.GetBackgroundDataById = {this, [this](int id) {
                                        PlayerPropertyCtrl* property = GetPlayerPropertyCtrl();
                                        return property ? property->GetBackgroundDataById(id) : BackgroundData{};
                                    }};
    record.AddBackground = {this, [this](int id) {
                                if (PlayerPropertyCtrl* property = GetPlayerPropertyCtrl()) {
                                    property->AddBackground(id);
                                }
                            }};
    record.flyBackground = {this, &GameViewController::FlyBackground};
    return record;
}

// The sale window runs on the same record as the shop, so its purchases take the StartPurchase
// route too.
void GameViewController::ShowRemoveAdsSaleUI() {
    ShowView(GameViewConfigEnum::ShopSaleUI, std::make_shared<ShopUIData>(GetShopUIData()));
}

// Finishes a purchase in a fixed order: book it, add the items, then show them. The items are
// already the player's as temporary ones when the reward window opens, so claiming does not add
// them a second time here.
void GameViewController::PurchaseShopItemSuccess(const ShopItemData& item, Action<const ShopItemData&> close) {
    HideCommonTip();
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
    // The product is captured by copy, because the reference passed in need not be valid any more
    // when the player taps claim.
    record->claimClickCallback = {this, [close, item] {
                                      if (close) {
                                          close(item);
                                      }
                                  }};
    ShowView(GameViewConfigEnum::ShopRewardDialog, record);
}

void GameViewController::PurchaseShopItemFailure(const ShopItemData&) {
    // The connection is checked now, after the failure, to choose between the offline text and the
    // general one.
    ShowCommonTip(Text(PlatformManager::IsInternetReachability() ? "Shop_Tip_Purchase_Failed" : "Shop_No_Internet"));
}

// Adds each reward line by its own call, so a product with coin lines of 100 and 50 makes two
// grants, not one of 150. With asTemporary the items still have to be committed later.
void GameViewController::AddItemByShopPurchase(const ShopItemData& item, bool asTemporary) {
    PlayerPropertyCtrl* property = gameCtrl ? gameCtrl->PlayerProperty() : nullptr;
    if (!property) {
        return;
    }
    for (const CommonRewardItemData& reward : item.items) {
        property->AddItem(reward.ID, reward.Count, ItemGotSourceType::iap, asTemporary);
    }
}

// The offer is rebuilt and fixed when the window opens, and a purchase uses that same offer. If no
// remove-ads product is offered, the window still opens but gets no purchase action.
void GameViewController::ShowRemoveAdsUI(bool withNoAdsTutor) {
    ShopCtrl* shop = gameCtrl ? gameCtrl->Shop() : nullptr;
    auto record = std::make_shared<RemoveAdsUIData>();
    record->shopItemData = OfferedNoAdsItem(shop);
    record->withNoAdsTutor = withNoAdsTutor;
    if (record->shopItemData) {
        record->OnPurchaseAction = {
            this, [this, item = *record->shopItemData](std::string key, PurchaseLocationType /*location*/,
                                                       Action<bool, std::string> result) {
                ShopItemData bought = item;
                // The position is set on a copy, because the captured item is constant inside the
                // lambda and serves further taps.
                bought.position = "remove_ads";
                StartPurchaseNoShop(bought,
                                    {this, [result, key](bool success) { result ? result(success, key) : void(); }});
            }};
    }
    ShowView(GameViewConfigEnum::RemoveAdsUI, record);
}

// The amount comes from the ad logic; without it the window opens offering 0 coins.
void GameViewController::TryShowRVForFreeCoin(Action<> close) {
    const GameCtrl* game = AdLogic();
    ShowFreeCoinsUI(game ? game->GetRewardVideoCoin() : 0, RVAdsSourceType::rv_ingame, std::move(close));
}

// The window gets its close action, its watch button and its coin flight from here. ClickWatchAd
// later uses this same record, so the amount and source shown are the ones that get paid.
void GameViewController::ShowFreeCoinsUI(int coins, RVAdsSourceType source, Action<> close) {
    auto record = std::make_shared<FreeCoinsUIData>(GetUIData::GetFreeCoinsUIData(coins, source));
    record->closeViewAction = std::move(close);
    record->clickWatchAd = {this, &GameViewController::ClickWatchAd};
    record->FlyCoinAction = {
        this, [this](Node* start, int amount, Action<> landed) { FlyCoins(start, amount, std::move(landed)); }};
    ShowView(GameViewConfigEnum::FreeCoinsUI, record);
}

// Pays only for a video that ended successfully; after any other status the window stays open for
// another try. The record is held by the callback, so its amount and source are still there when
// the video ends.
void GameViewController::ClickWatchAd(const std::shared_ptr<FreeCoinsUIData>& record) {
    if (!record) {
        return;
    }
    ShowRewardVideoAd(record->sourceType,
                      {this, [this, record](RewardVideoStatus status) {
                           if (status != RewardVideoStatus::Successful) {
                               return;
                           }
                           if (gameCtrl) {
                               gameCtrl->LogController().CreateRandomSourceId();
                           }
                           // Granted first as temporary coins, which the flight commits as it lands.
                           if (PlayerPropertyCtrl* property = gameCtrl ? gameCtrl->PlayerProperty() : nullptr) {
                               property->AddItem(ItemHelper::Coin, record->CoinCount,
                                                 GetItemGotType(record->sourceType), true);
                           }
                           // A flight needs both the action and a start node. If either is
                           // missing, nothing would land to commit the coins, so the temporary
                           // store is cleaned directly.
                           if (record->FlyCoinAction && record->flyCoinTransform) {
                               record->FlyCoinAction(record->flyCoinTransform.Get(), record->CoinCount, nullptr);
                           } else if (PlayerPropertyCtrl* property = gameCtrl ? gameCtrl->PlayerProperty() : nullptr) {
                               property->CleanTempPropertyDic(CleanPropertyCacheType::normal);
                           }
                           CloseView(GameViewConfigEnum::FreeCoinsUI);
                       }});
}

// Knows the in-game source alone; each other source is booked as exitshop_rv, so a new source
// needs its own case to be told apart.
ItemGotSourceType GameViewController::GetItemGotType(RVAdsSourceType source) {
    return source == RVAdsSourceType::rv_ingame ? ItemGotSourceType::game_rv : ItemGotSourceType::exitshop_rv;
}

void GameViewController::ShowPromotionTimeLimitPackUI(const ShopItemData& item, IAPType packType) {
    ShowView(GameViewConfigEnum::PromotionTimeLimePackUI, MakePromotionTimeLimitPackUIData(item, packType));
}

std::shared_ptr<PromotionTimeLimitPackUIData>
GameViewController::MakePromotionTimeLimitPackUIData(const ShopItemData& item, IAPType packType) {
    auto record = std::make_shared<PromotionTimeLimitPackUIData>();
    record->timeLimitData = item;
    // Only the starter pack has a look of its own; every other kind shows as the double pack.
    record->packType = packType == IAPType::DoublePackage ? IAPType::DoublePackage : IAPType::Starter;
    // The product is kept by copy and gets the name of the tapped location as its position before
    // the purchase starts. The window's key comes back with the result, as in the remove-ads
    // window.
    record->OnPurchaseAction = {
        this, [this, item](std::string key, PurchaseLocationType location, Action<bool, std::string> result) {
            ShopItemData bought = item;
            bought.position = std::string(EnumName(location));
            StartPurchase(bought, {this, [result, key](bool success) { result ? result(success, key) : void(); }},
                          // The reward window's claim flies the coins, which commits what the purchase granted.
                          {this, [this](const ShopItemData& granted) {
                               // Only the first coin line counts: a pack of 3 hints and 500 coins
                               // flies 500. A pack without coins still calls the flight, with 0.
                               const auto coin = std::find_if(
                                   granted.items.begin(), granted.items.end(),
                                   [](const CommonRewardItemData& reward) { return reward.ID == ItemHelper::Coin; });
                               FlyCoins(nullptr, coin == granted.items.end() ? 0 : coin->Count, nullptr);
                           }});
        }};
    return record;
}

} // namespace Velmora
