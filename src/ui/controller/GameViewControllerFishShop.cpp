/*
 * Opens the fish shop and its purchase window, completes a purchase and loads fish and card back
 * pictures. The shop record carries a shared set of delegates through which its items query the
 * aquarium controller and report clicks; a click opens the purchase window, whose buy button ends
 * in OnBuyFishClick. That method uses a stored fish if there is one and otherwise takes payment
 * before granting. Results reach the aquarium views as broadcasts, and a successful purchase
 * returns to the home view. Guide steps tied to a shop action are closed at the start of that
 * action.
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
#include "ui/controller/GuideStepClose.h"
#include "ui/data/AquariumUIData.h"
#include "ui/data/MessageDialogUIData.h"
#include "ui/window/TvUIMgr.h"
#include "ui/window/UIUtil.h"
#include "utils/scene/TimeUpdateMgr.h"

namespace Velmora {

// ---- The fish shop ----

void GameViewController::ShowFishShopUI() {
    CloseGuideStepOf({GuideEventType::EnterFishShop, GuideEventType::EnterFishShopForSecondTime});
    // The record is empty when there is no aquarium controller; the shop then stays closed, though
    // the guide step above has already been closed.
    if (std::optional<FishShopMainUIData> record = MakeFishShopMainUIData()) {
        ShowView(GameViewConfigEnum::FishShopUI, std::move(*record));
    }
}

std::optional<FishShopMainUIData> GameViewController::MakeFishShopMainUIData() {
    AquariumController* store = gameCtrl ? gameCtrl->Aquarium() : nullptr;
    if (!store) {
        return std::nullopt;
    }
    FishShopMainUIData record;
    record.dataList = store->GetFishDatas();
    record.showState = FishShopState::normalFish;
    // Counts the levels still missing. With an enable level of 30 and 22 finished levels the
    // result is 8; with 35 finished it is -5, as nothing is clamped here, so the view has to treat
    // zero and below as reached.
    record.levelToUnlockDiamondFish = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::DiamondFish_EnableLevel) -
                                      gameCtrl->AllFinishedLevelCount();
    // Shared, so copies of the record use the same delegates instead of copying every callback.
    auto delegates = std::make_shared<FishShopItemDelegates>();
    delegates->onClick = {this, &GameViewController::ClickFish};
    // This and the other delegates that capture store keep a raw pointer, so the aquarium
    // controller must outlive the shop window and its items.
    delegates->isNew = {this, [store](int id) { return store->IsNewUnlockedFish(id); }};
    delegates->isNeedAddress = {this, [store](int id) { return store->CheckNeedStressByFishId(id); }};
    delegates->isNeedStressFish = {this, [store] { return store->IsNeedStressFish(); }};
    delegates->onAfterStressFish = {this, [store](int id) { store->OnAfterStressAfish(id); }};
    delegates->getBoughtNum = {this, [store](int id) { return store->GetBoughtFromShopNum(id); }};
    delegates->clearUnlockTipDiamondFishIDs = {this, [store] { store->ClearUnlockTipDiamondFishIDs(); }};
    delegates->isDiamondFishNeedShowRedPoint = {this, [store] { return store->IsDiamondFishNeedShowRedPoint(); }};
    delegates->onClickCoinBar = {this, [this] { ShowShopUI(); }};
    delegates->needTipSecondFishBuy = {this, [this] { return CheckSecondunlockFishTipped(); }};
    delegates->afterTipSecondFishBuy = {this, &GameViewController::AfterSecondUnlockFishTipped};
    delegates->afterShowCheckGuide = {this, &GameViewController::CheckShowFishShopGuide};
    delegates->getCurrentGuideEventType = {this, [] { return GuideCtrl::Instance().GetEventTypeInFishShop(); }};
    delegates->onShowGuideBlockLayer = {this, &GameViewController::ShowGuideBlockLayer};
    delegates->onDiamondFishHelpBtn = {this, &GameViewController::ShowDiamondFishDesUI};
    delegates->checkDiamondEnable = {this, [store](bool flag) { return store->CheckDiamondFishEnabled(flag); }};
    delegates->closeGuide = {this, &GameViewController::CloseGuide};
    delegates->getBagNum = {this, [store](int id) { return store->GetFishBagCount(id); }};
    delegates->getAquariumConfig = {this, [store](int id) { return store->GetAquariumConfig(id); }};
    delegates->getFishUnlockLv = {this, [this](int id) {
                                      PlayerInfoCtrl* info = gameCtrl->PlayerInfo();
                                      // Without player info the unlock level is 0, so the item has
                                      // a number to work with.
                                      return info ? info->GetPlayerLevelForUnlockCoinFish(id) : 0;
                                  }};
    // The controller may return no list at all; the item gets an empty one instead and need not
    // tell the two cases apart.
    delegates->getNotInShopStoredFishList = {this, [store](int type) {
                                                 return store->GetNotInShopStoredFishList(type).value_or(
                                                     std::vector<FishShopItemData>{});
                                             }};
    delegates->oneOffCheckTriggered = {this,
                                       [this](OneOffEventType flag) { return gameCtrl->OneOffCheckTriggered(flag); }};
    delegates->oneOffTriggerEvent = {this,
                                     [this](OneOffEventType flag, bool on) { gameCtrl->OneOffTriggerEvent(flag, on); }};
    record.delegates = std::move(delegates);
    return record;
}

void GameViewController::ClickFish(std::shared_ptr<FishShopItemData> fish) {
    // Comes before the null checks, so the guide step ends even if the click leads to no window.
    CloseGuideStepOf({GuideEventType::EnterFishShopBuyUI});
    AquariumController* store = gameCtrl ? gameCtrl->Aquarium() : nullptr;
    if (!fish || !store) {
        return;
    }
    FishShopBuyUIData record;
    record.fishData = fish;
    // A null item gives false without reaching OnBuyFishClick, which takes its fish by reference.
    record.onBuyClick = {this,
                         [this](std::shared_ptr<FishShopItemData> item) { return item && OnBuyFishClick(*item); }};
    record.onCancelClick = {this, &GameViewController::OnCancelBuyFishClick};
    record.onClickCoinBar = {this, [this] { ShowShopUI(); }};
    record.afterShoeCheckGuide = {this, &GameViewController::CheckShowFishShopBuyGuide};
    record.getCurrentGuide = {this, [] { return GuideCtrl::Instance().GetEventTypeInFishShopBuyUI(); }};
    record.getIsNew = {this, [store](int id) { return store->IsFishNeedShowNewTag(id); }};
    // The price is filled in only for a fish with no stored copy. With storedNum 1 it keeps its
    // default, since a stored fish is placed without payment.
    if (fish->storedNum <= 0 && fish->config) {
        record.price = store->GetCurrentBoughtPrice(fish->config->ID);
    }
    ShowView(GameViewConfigEnum::FishShopBuyUI, record);
}

// Returns false when the purchase could not be tried: missing data or no room in the aquarium.
// Returns true when a stored fish was placed, when one was bought, and also when the player was
// sent to the shop for lack of money, so true does not mean that a fish was gained.
bool GameViewController::OnBuyFishClick(const FishShopItemData& fish) {
    CloseGuideStepOf({GuideEventType::BuyFish});
    AquariumController* store = gameCtrl ? gameCtrl->Aquarium() : nullptr;
    PlayerPropertyCtrl* property = gameCtrl ? gameCtrl->PlayerProperty() : nullptr;
    if (!fish.config || !store || !property) {
        return false;
    }
    const int fishId = fish.config->ID;
    const int aquariumId = store->CurrentAquariumID();
    const TextConfigManager& texts = TextConfigManager::Instance();
    // Room is checked before anything is placed or paid, so a full aquarium costs nothing. The
    // message's only option leads to the home view.
    if (!store->CanAddFishInAquarium(fishId, aquariumId)) {
        const AquariumsConfig* aquarium = store->GetCurrentAquariumConfig();
        ShowMessageUIWithSingleOption(
            texts.GetText("FishStore_fish_Limit_title"),
            texts.GetText("FishStore_fish_Limit_desc", {aquarium ? texts.GetText(aquarium->AquariumsName) : ""}), false,
            texts.GetText("FishStore_fish_Limit_btn_ok"), {this, [this] { ShowHomeUI(false); }});
        return false;
    }
    // A stored copy is tried first. If PlaceFish succeeds, the whole payment branch is skipped and
    // a different event goes out than for a new fish.
    if (store->PlaceFish(fishId, aquariumId)) {
        UIUtil::Broadcast("fish_place_fish", fishId);
        CloseView(GameViewConfigEnum::FishShopBuyUI);
    } else {
        // The price is read again here and not taken from the window's record, so the amount
        // charged is the one valid at the moment of purchase.
        const int price = store->GetCurrentBoughtPrice(fishId);
        // Type 1 is paid in coins and every other type in diamonds. The same flag picks the tip
        // text below, so currency and message always agree.
        const bool coinFish = fish.config->FishType == 1;
        const int currency = coinFish ? ItemConst::GoldID : ItemConst::Diamond;
        // The spend comes first and may use what is still on its way to the bar; only a paid fish is granted.
        if (property->GetItemCount(currency, true) < price ||
            !property->UseItem(currency, price, ItemUsedSourceType::unknown, SpendCoinTargetType::Fish, true)) {
            // With a price of 300 and a balance of 250 the code ends here: nothing is spent or
            // granted, the tip names the missing currency and the shop opens. The purchase window
            // is not closed on this path.
            ShowCommonTip(texts.GetText(coinFish ? "FishStore_fish_detailPage_NotEnoughCoins_tips"
                                                 : "FishStore_fish_detailPage_NotEnoughDiamonds_tips"));
            ShowShopUIWithAction(nullptr);
            return true;
        }
        store->GetNewFish(fishId, ItemGotSourceType::fish_sell, aquariumId);
        CloseView(GameViewConfigEnum::FishShopBuyUI);
        // Sent after the grant, so a listener that looks the fish up finds it already owned.
        UIUtil::Broadcast("fish_buy_new", fishId);
    }
    ShowHomeUI(false);
    return true;
}

void GameViewController::OnCancelBuyFishClick() {
    CloseGuideStepOf({GuideEventType::BuyFish});
}

bool GameViewController::CheckSecondunlockFishTipped() const {
    // True as long as the tip has not been shown, and false without gameCtrl so that no tip
    // appears. AfterSecondUnlockFishTipped sets the flag that ends it.
    return gameCtrl && !gameCtrl->OneOffCheckTriggered(OneOffEventType::GuideBuy2ndFish);
}

void GameViewController::AfterSecondUnlockFishTipped() {
    if (gameCtrl) {
        gameCtrl->OneOffTriggerEvent(OneOffEventType::GuideBuy2ndFish, true);
    }
}

void GameViewController::ShowDiamondFishDesUI() {
    ShowView(GameViewConfigEnum::DiamondFishDesUI);
}

void GameViewController::ShowDiamonFishUnlockUI() {
    DiamondFishUnlockUIData record;
    // Closing the unlock notice leads straight into the fish shop.
    record.OnClose = {this, &GameViewController::ShowFishShopUI};
    ShowView(GameViewConfigEnum::DiamondFishUnlockUI, record);
}

// Announces the fish with the event a purchase uses, but neither grants nor charges anything. The
// daily bonus claim must have granted it already; the daily reward window calls this on closing,
// and only if there was room.
void GameViewController::ClaimFishByDailyReward(int fishId) {
    UIUtil::Broadcast("fish_buy_new", fishId);
    ShowHomeUI(false);
}

namespace {

// An empty name is answered at once with a null sprite and never reaches the pool. The callback
// may therefore run before this function returns, and it has to accept a null sprite.
void LoadSpriteByName(const std::string& name, Action<SpriteRef, std::string> callback) {
    if (name.empty()) {
        if (callback) {
            callback(nullptr, name);
        }
        return;
    }
    // The callback is handed over to the pool here and must not be used afterwards.
    AASceneObjectPool::GetObjectByKey<SpriteRef>(name, std::move(callback), true, false);
}

} // namespace

void GameViewController::GetFishSpriteByID(int fishId, Action<SpriteRef, std::string> callback) {
    const PlayerPropertyCtrl* property = gameCtrl ? gameCtrl->PlayerProperty() : nullptr;
    // With no property controller the name is empty, so the request still gets an answer, a null
    // sprite, instead of being dropped.
    LoadSpriteByName(property ? property->GetFishResByID(fishId) : std::string(), std::move(callback));
}

void GameViewController::GetCardBackSpriteByID(int cardBackId, Action<SpriteRef, std::string> callback) {
    const PlayerPropertyCtrl* property = gameCtrl ? gameCtrl->PlayerProperty() : nullptr;
    // Takes the same path as the fish pictures, including the null sprite for an empty name; only
    // the name lookup differs.
    LoadSpriteByName(property ? property->GetCardBackResByID(cardBackId) : std::string(), std::move(callback));
}

} // namespace Velmora
