/*
 * Carries a fish sale or a move to the bag from the confirmation window to its result. Each
 * confirmation record brings the chosen fish and their aquarium back to a handler here, which
 * changes the aquarium first and then tells the views by broadcast. A sale pays only after the
 * removal and splits the money by currency; the coin and diamond flights are a separate step with
 * no effect on the balance. A move closes the list, goes home and plays its flight after a short
 * delay.
 */
#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "aquarium/logic/AquariumController.h"
#include "aquarium/views/AquariumUIData.h"
#include "aquarium/views/CommonBgRoot.h"
#include "aquarium/views/FishBehaviour.h"
#include "data/app/OneOffEventCtrl.h"
#include "data/config/CommonConst.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "economy/logic/ItemHelper.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/core/Log.h"
#include "framework/EventManager.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "home/views/FlyItemMgr.h"
#include "play/GameCtrl.h"
#include "services/logic/GameLogController.h"
#include "tools/logic/GuideCtrl.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/AquariumUIData.h"
#include "ui/data/MessageDialogUIData.h"
#include "ui/window/TvUIMgr.h"
#include "ui/window/UIUtil.h"
#include "utils/scene/TimeUpdateMgr.h"

namespace Velmora {

// ---- Selling and moving fish ----

void GameViewController::ShowConfirmSellFish(FishList fish, const AquariumsConfig* aquarium) {
    AquariumSellFishUIData record;
    record.fishConfig = std::move(fish);
    // Kept as a pointer and handed back on confirmation, so the config row must outlive the
    // window.
    record.aquariumsConfig = aquarium;
    record.onConfirmed = {this, &GameViewController::OnConfirmSellFish};
    record.afterCloseConfirmSellFish = {this, &GameViewController::AfterCloseConfirmSellFish};
    ShowView(GameViewConfigEnum::AquariumSellFishConfirmUI, record);
}

// Adds up the sale by currency: type 1 pays coins and type 2 pays diamonds. Two type 1 fish at 100
// and 50 and one type 2 fish at 5 give 150 coins and 5 diamonds. Null rows and other types add
// nothing, so an empty list gives whatever FishSalePrice starts with.
GameViewController::FishSalePrice GameViewController::SalePriceOf(const FishList& fish) {
    FishSalePrice price;
    for (const FishConfig* row : fish) {
        if (!row) {
            continue;
        }
        if (row->FishType == 1) {
            price.coins += row->SellPrice;
        } else if (row->FishType == 2) {
            price.diamonds += row->SellPrice;
        }
    }
    return price;
}

void GameViewController::OnConfirmSellFish(FishList fish, const AquariumsConfig* aquarium, Node* /*coinStart*/,
                                           Node* /*diamondStart*/) {
    AquariumController* store = gameCtrl ? gameCtrl->Aquarium() : nullptr;
    PlayerPropertyCtrl* property = gameCtrl ? gameCtrl->PlayerProperty() : nullptr;
    // All four conditions are checked before the removal, so fish never leave the aquarium when
    // there is no property controller to pay for them.
    if (fish.empty() || !aquarium || !store || !property) {
        return;
    }
    // Only the fish that really left the aquarium are paid for; a row listed twice or already gone pays nothing.
    fish = store->RemoveFish(fish, *aquarium);
    if (fish.empty()) {
        return;
    }
    // Priced from the list that RemoveFish returned. If three fish were chosen and two were
    // removed, two are paid for and logged.
    const FishSalePrice price = SalePriceOf(fish);
    if (price.coins > 0) {
        property->AddItem(ItemConst::GoldID, price.coins, ItemGotSourceType::fish_sell, false);
        // The balance is settled before the broadcast, so a listener that reads the count right
        // away gets the new total.
        property->CleanTempPropertyDic(CleanPropertyCacheType::normal);
        UIUtil::Broadcast("ui_coin_count_changed");
    }
    if (price.diamonds > 0) {
        property->AddItem(ItemConst::Diamond, price.diamonds, ItemGotSourceType::fish_sell, false);
        property->CleanTempPropertyDic(CleanPropertyCacheType::normal);
        UIUtil::Broadcast("ui_diamond_count_changed");
    }
    // After the last fish is sold the list window has nothing left to show. While fish remain it
    // stays open, and the broadcast below announces the change.
    if (store->GetOwnedFishCount(aquarium->ID) <= 0) {
        CloseView(GameViewConfigEnum::AquariumListFishListUI);
    }
    UIUtil::Broadcast("aquarium_restart", aquarium->ID);
    for (const FishConfig* row : fish) {
        if (row) {
            gameCtrl->LogController().LogSellFish(row->ID, aquarium->ID);
        }
    }
}

void GameViewController::AfterCloseConfirmSellFish(int coins, int diamonds) {
    FlyItemMgr* fly = FlyItemMgr::Instance();
    if (!fly) {
        return;
    }
    // With both currencies the two flights start apart, coins at x 1.4 and diamonds at x -1.4, so
    // they do not cover each other. A single currency starts from the centre at x 0.
    const bool both = coins > 0 && diamonds > 0;
    if (coins > 0) {
        fly->FlyAddItem({both ? 1.4f : 0.0f, 0}, CommonRewardItemData(ItemConst::GoldID, coins), nullptr, -1, 1);
    }
    if (diamonds > 0) {
        fly->FlyAddItem({both ? -1.4f : 0.0f, 0}, CommonRewardItemData(ItemConst::Diamond, diamonds), nullptr, -1, 1);
    }
}

void GameViewController::ShowConfirmMoveFish(FishList fish, const AquariumsConfig* aquarium) {
    AquariumMoveFishUIData record;
    // The list is copied into the callback because the confirmation arrives after this method has
    // returned. The aquarium is only a pointer and must still be valid then.
    record.onConfirmed = {this, [this, fish, aquarium] { OnMoveFishToBag(fish, aquarium); }};
    ShowView(GameViewConfigEnum::AquariumMoveFishConfirmUI, record);
}

void GameViewController::OnMoveFishToBag(FishList fish, const AquariumsConfig* aquarium) {
    AquariumController* store = gameCtrl ? gameCtrl->Aquarium() : nullptr;
    if (!store || !aquarium) {
        return;
    }
    store->MoveFishToBag(fish, *aquarium);
    UIUtil::Broadcast("aquarium_restart", aquarium->ID);
    CloseView(GameViewConfigEnum::AquariumListFishListUI);
    ShowHomeUI(false);
    // The delayed callback below runs after the fish parameter is gone, so the count is taken now
    // and captured by value.
    const int moved = static_cast<int>(fish.size());
    // The wait of 0.35 seconds puts the flight after the list has been closed and the home view
    // requested. The closing broadcast is sent right after the flight is started, without waiting
    // for it to land.
    TimeUpdateMgr::Instance().AddWaitSecondToPlay(0.35f, {this, [this, moved] {
                                                              FlyFish(nullptr, 0, 0, nullptr,
                                                                      FlyItemType::Fly_FishSimpleToShop, moved);
                                                              UIUtil::Broadcast("fish_move_to_bag_over");
                                                          }});
}

} // namespace Velmora
