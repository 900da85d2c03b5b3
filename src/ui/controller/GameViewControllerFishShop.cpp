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

namespace {

/// Ends the running guide step when it belongs to one of `events`, closing the overlay with the step's result.
void CloseGuideStepOf(std::initializer_list<GuideEventType> events) {
    GuideCtrl& guide = GuideCtrl::Instance();
    if (std::ranges::find(events, guide.CurrentEventType()) == events.end()) {
        return;
    }
    const GuideFinishResultType result = guide.FinishGuideStep();
    GameViewController::Instance().CloseGuide(result);
}

} // namespace

// The album is reached from the fish shop's guide as well: entering it ends the shop's step.
void GameViewController::ShowAlbumMainDialog() {
    CloseGuideStepOf({GuideEventType::EnterFishShop, GuideEventType::EnterFishShopForSecondTime});
    ShowView(GameViewConfigEnum::AlbumMainDialog);
}

// ---- Aquarium lists ----

void GameViewController::ClickShowAquaiumListUI() {
    ShowAquariumListUI_New();
}

void GameViewController::ShowAquariumListUI_New() {
    CloseGuideStepOf({GuideEventType::EnterAquarium});
    if (AquariumController* store = gameCtrl ? gameCtrl->Aquarium() : nullptr) {
        store->CleanFishCache();
    }
    ShowView(GameViewConfigEnum::SelectAquariumDialog);
}

int GameViewController::GetLeftFishCountToUnlockAquariumList() const {
    const AquariumController* store = gameCtrl ? gameCtrl->Aquarium() : nullptr;
    const int need = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::AquariumList_UnlockFishNeed);
    return need - (store ? store->GetHistoryMaxFishCount() : 0);
}

void GameViewController::ShowAquariumListUI() {
    CloseGuideStepOf({GuideEventType::EnterAquarium});
    AquariumController* store = gameCtrl ? gameCtrl->Aquarium() : nullptr;
    if (!store) {
        return;
    }
    store->CleanFishCache();
    const int left = GetLeftFishCountToUnlockAquariumList();
    if (left > 0) {
        ShowView(GameViewConfigEnum::AquariumListLockUI, left);
        return;
    }
    ShowView(GameViewConfigEnum::AquariumListUI, MakeAquariumListUIData());
}

AquariumListUIData GameViewController::MakeAquariumListUIData() {
    AquariumListUIData record;
    record.aquariumCtrl = gameCtrl ? gameCtrl->Aquarium() : nullptr;
    if (record.aquariumCtrl) {
        record.dataList = record.aquariumCtrl->GetAquariumDatas();
    }
    record.onClick = {this, &GameViewController::ClickAquarium};
    record.getLeftFishNumToUnlock = {this, [this] { return GetLeftFishCountToUnlockAquariumList(); }};
    record.onSwitch = {this, &GameViewController::SwitchAquarium};
    return record;
}

static bool IsOpenable(const AquariumListItemData& item) {
    return item.state == AquariumState::eUnlocked || item.state == AquariumState::eCurrentSelected;
}

void GameViewController::ClickAquarium(std::shared_ptr<AquariumListItemData> item) {
    if (!item || !IsOpenable(*item)) {
        ShowCommonTip(TextConfigManager::Instance().GetText("Aquariums_Page_unlock_tips"));
        return;
    }
    ShowView(GameViewConfigEnum::AquariumListFishListUI, MakeAquariumListFishListUIData(item->config));
}

AquariumListFishListUIData GameViewController::MakeAquariumListFishListUIData(const AquariumsConfig* aquarium) {
    AquariumListFishListUIData record;
    record.getDataList = {this, [this](const AquariumsConfig& row) { return GetFishList(row); }};
    record.config = aquarium;
    record.clickSell = {this, &GameViewController::ShowConfirmSellFish};
    record.clickMove = {this, &GameViewController::ShowConfirmMoveFish};
    record.onClickFlyCoinBar = {this, [this] { ShowShopUI(); }};
    return record;
}

FishList GameViewController::GetFishList(const AquariumsConfig& aquarium) const {
    FishList fish;
    const AquariumController* store = gameCtrl ? gameCtrl->Aquarium() : nullptr;
    if (!store) {
        return fish;
    }
    const std::vector<int> owned = store->GetAllOwnedFishes(aquarium.ID);
    for (const int id : owned) {
        if (const FishConfig* row = store->GetFishConfig(id)) {
            fish.push_back(row);
        }
    }
    std::ranges::stable_sort(fish, {}, [](const FishConfig* row) { return row->ID; });
    return fish;
}

void GameViewController::SwitchAquarium(std::shared_ptr<AquariumListItemData> target) {
    SoundConfigManager::PlayAudio("au_common_click");
    AquariumController* store = gameCtrl ? gameCtrl->Aquarium() : nullptr;
    if (!target || !target->config || !store) {
        return;
    }
    if (!IsOpenable(*target)) {
        ShowCommonTip(TextConfigManager::Instance().GetText("Aquariums_Page_unlock_tips"));
        return;
    }
    const AquariumsConfig* old = store->GetCurrentAquariumConfig();
    store->SwitchAquarium(target->config->ID);
    UIUtil::Broadcast("FishSceneSwitchReady");
    ShowHomeUI(false);
    ShowAquariumSwitchUI(old, target);
}

void GameViewController::ShowAquariumSwitchUI(const AquariumsConfig* old,
                                              std::shared_ptr<AquariumListItemData> target) {
    if (!target || !target->config) {
        return;
    }
    // The mark that the new scene started loading, which the switch window asks before it lets itself close.
    auto started = std::make_shared<bool>(false);
    UIUtil::Broadcast("FishSceneSwitchStart");
    CommonBgRoot* root = CommonBgRoot::Instance();
    if (!root) {
        return;
    }
    root->LoadFishScene(*target->config, {this, [this, started, old, target] {
                                              *started = true;
                                              AquariumSwitchUIData record;
                                              record.aquariumCtrl = gameCtrl ? gameCtrl->Aquarium() : nullptr;
                                              record.oldAquarium = old;
                                              record.target = target;
                                              record.canClose = {this, [started] { return *started; }};
                                              ShowView(GameViewConfigEnum::AquariumSwitchUI, record);
                                              if (gameCtrl) {
                                                  gameCtrl->OneOffTriggerEvent(OneOffEventType::ExchangeNewAquarium,
                                                                               true);
                                              }
                                          }});
}

const AquariumsConfig* GameViewController::GetCurrentSelectedAquariumConfig() const {
    const AquariumController* store = gameCtrl ? gameCtrl->Aquarium() : nullptr;
    return store ? store->GetCurrentAquariumConfig() : nullptr;
}

// ---- Selling and moving fish ----

void GameViewController::ShowConfirmSellFish(FishList fish, const AquariumsConfig* aquarium) {
    AquariumSellFishUIData record;
    record.fishConfig = std::move(fish);
    record.aquariumsConfig = aquarium;
    record.onConfirmed = {this, &GameViewController::OnConfirmSellFish};
    record.afterCloseConfirmSellFish = {this, &GameViewController::AfterCloseConfirmSellFish};
    ShowView(GameViewConfigEnum::AquariumSellFishConfirmUI, record);
}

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
    if (fish.empty() || !aquarium || !store || !property) {
        return;
    }
    // Only the fish that really left the aquarium are paid for; a row listed twice or already gone pays nothing.
    fish = store->RemoveFish(fish, *aquarium);
    if (fish.empty()) {
        return;
    }
    const FishSalePrice price = SalePriceOf(fish);
    if (price.coins > 0) {
        property->AddItem(ItemConst::GoldID, price.coins, ItemGotSourceType::fish_sell, false);
        property->CleanTempPropertyDic(CleanPropertyCacheType::normal);
        UIUtil::Broadcast("ui_coin_count_changed");
    }
    if (price.diamonds > 0) {
        property->AddItem(ItemConst::Diamond, price.diamonds, ItemGotSourceType::fish_sell, false);
        property->CleanTempPropertyDic(CleanPropertyCacheType::normal);
        UIUtil::Broadcast("ui_diamond_count_changed");
    }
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
    const int moved = static_cast<int>(fish.size());
    TimeUpdateMgr::Instance().AddWaitSecondToPlay(0.35f, {this, [this, moved] {
                                                              FlyFish(nullptr, 0, 0, nullptr,
                                                                      FlyItemType::Fly_FishSimpleToShop, moved);
                                                              UIUtil::Broadcast("fish_move_to_bag_over");
                                                          }});
}

std::shared_ptr<AquariumUIData> GameViewController::GetAquariumUIData(int aquariumId) {
    AquariumController* store = gameCtrl ? gameCtrl->Aquarium() : nullptr;
    if (!store) {
        return nullptr;
    }
    std::shared_ptr<AquariumUIData> record = AquariumUIData::FromController(*store, aquariumId);
    record->onDropOver = [](FishBehaviour* fish) {
        if (GameViewController::HasInstance()) {
            GameViewController::Instance().OnFishDropInScene(fish);
        }
    };
    record->onDecoretionsAppeared = [](int decorationId) {
        if (GameViewController::HasInstance()) {
            GameViewController::Instance().OnDecoretionAppear(decorationId);
        }
    };
    return record;
}

void GameViewController::OnDecoretionAppear(int /*decorationId*/) {
    if (AquariumController* store = gameCtrl ? gameCtrl->Aquarium() : nullptr) {
        store->CleanCachedDecos();
    }
    UIUtil::Broadcast(std::string(MessageEventName::FISH_AFTER_DECO_APPEAR));
}

void GameViewController::OnFishDropInScene(FishBehaviour* fish) {
    if (!fish) {
        return;
    }
    TvUIMgr* ui = TvUIMgr::Instance();
    if (ui && ui->GetTargetUICtrl(GameViewConfigEnum::HomeUI)) {
        FlyFish(&fish->GetNode(), 0, fish->fishId, nullptr, FlyItemType::Fly_FishSimple, 1);
    }
    if (AquariumController* store = gameCtrl ? gameCtrl->Aquarium() : nullptr) {
        store->CleanFishCache();
    }
}

// ---- The fish shop ----

void GameViewController::ShowFishShopUI() {
    CloseGuideStepOf({GuideEventType::EnterFishShop, GuideEventType::EnterFishShopForSecondTime});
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
    record.levelToUnlockDiamondFish = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::DiamondFish_EnableLevel) -
                                      gameCtrl->AllFinishedLevelCount();
    auto delegates = std::make_shared<FishShopItemDelegates>();
    delegates->onClick = {this, &GameViewController::ClickFish};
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
                                      return info ? info->GetPlayerLevelForUnlockCoinFish(id) : 0;
                                  }};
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
    CloseGuideStepOf({GuideEventType::EnterFishShopBuyUI});
    AquariumController* store = gameCtrl ? gameCtrl->Aquarium() : nullptr;
    if (!fish || !store) {
        return;
    }
    FishShopBuyUIData record;
    record.fishData = fish;
    record.onBuyClick = {this,
                         [this](std::shared_ptr<FishShopItemData> item) { return item && OnBuyFishClick(*item); }};
    record.onCancelClick = {this, &GameViewController::OnCancelBuyFishClick};
    record.onClickCoinBar = {this, [this] { ShowShopUI(); }};
    record.afterShoeCheckGuide = {this, &GameViewController::CheckShowFishShopBuyGuide};
    record.getCurrentGuide = {this, [] { return GuideCtrl::Instance().GetEventTypeInFishShopBuyUI(); }};
    record.getIsNew = {this, [store](int id) { return store->IsFishNeedShowNewTag(id); }};
    if (fish->storedNum <= 0 && fish->config) {
        record.price = store->GetCurrentBoughtPrice(fish->config->ID);
    }
    ShowView(GameViewConfigEnum::FishShopBuyUI, record);
}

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
    if (!store->CanAddFishInAquarium(fishId, aquariumId)) {
        const AquariumsConfig* aquarium = store->GetCurrentAquariumConfig();
        ShowMessageUIWithSingleOption(
            texts.GetText("FishStore_fish_Limit_title"),
            texts.GetText("FishStore_fish_Limit_desc", {aquarium ? texts.GetText(aquarium->AquariumsName) : ""}), false,
            texts.GetText("FishStore_fish_Limit_btn_ok"), {this, [this] { ShowHomeUI(false); }});
        return false;
    }
    if (store->PlaceFish(fishId, aquariumId)) {
        UIUtil::Broadcast("fish_place_fish", fishId);
        CloseView(GameViewConfigEnum::FishShopBuyUI);
    } else {
        const int price = store->GetCurrentBoughtPrice(fishId);
        const bool coinFish = fish.config->FishType == 1;
        const int currency = coinFish ? ItemConst::GoldID : ItemConst::Diamond;
        // The spend comes first and may use what is still on its way to the bar; only a paid fish is granted.
        if (property->GetItemCount(currency, true) < price ||
            !property->UseItem(currency, price, ItemUsedSourceType::unknown, SpendCoinTargetType::Fish, true)) {
            ShowCommonTip(texts.GetText(coinFish ? "FishStore_fish_detailPage_NotEnoughCoins_tips"
                                                 : "FishStore_fish_detailPage_NotEnoughDiamonds_tips"));
            ShowShopUIWithAction(nullptr);
            return true;
        }
        store->GetNewFish(fishId, ItemGotSourceType::fish_sell, aquariumId);
        CloseView(GameViewConfigEnum::FishShopBuyUI);
        UIUtil::Broadcast("fish_buy_new", fishId);
    }
    ShowHomeUI(false);
    return true;
}

void GameViewController::OnCancelBuyFishClick() {
    CloseGuideStepOf({GuideEventType::BuyFish});
}

bool GameViewController::CheckSecondunlockFishTipped() const {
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
    record.OnClose = {this, &GameViewController::ShowFishShopUI};
    ShowView(GameViewConfigEnum::DiamondFishUnlockUI, record);
}

void GameViewController::ClaimFishByDailyReward(int fishId) {
    UIUtil::Broadcast("fish_buy_new", fishId);
    ShowHomeUI(false);
}

// ---- The guide's start, the album's reward and decoration windows ----

bool GameViewController::TryShowGuideUI(GameViewConfigEnum viewID, bool onlyCheckTrigger, GuideEventType target) {
    GuideCtrl& guide = GuideCtrl::Instance();
    GuideEventType event = GuideEventType::None;
    switch (viewID) {
    case GameViewConfigEnum::MiniGameBingoUI: event = guide.GetEventTypeInMinigameBingo(); break;
    case GameViewConfigEnum::FishingMainDialog:
    case GameViewConfigEnum::BallMainDialog: event = guide.GetEventTypeInFishing(target); break;
    case GameViewConfigEnum::HomeUI: event = guide.GetEventTypeInHome(); break;
    default: return false;
    }
    if (event == GuideEventType::None) {
        return false;
    }
    const int first = guide.GetFirstStepIDOfEventType(event);
    guide.StartGuideStep(first);
    const std::optional<GuideStepData> step = guide.GetGuideStepData(first);
    ShowGuideBlockLayer();
    if (onlyCheckTrigger) {
        return true;
    }
    if (event == GuideEventType::ShowInfoAfterUseNewAquarium) {
        SoundConfigManager::PlayAudio("au_common_bubble");
    }
    if (!step) {
        // A first step without its row would leave the block layer up for good.
        Log::Error(fmt::format("[GameViewController]: guide step {} has no row", first));
        guide.CancelGuide();
        CloseGuide(GuideFinishResultType::WholeEventWithoutNext);
        return false;
    }
    TimeUpdateMgr::Instance().AddWaitSecondToPlay(guide.DelayBeforeShowGuide(),
                                                  {this, [this, record = *step] { ShowGuide(record); }});
    return true;
}

void GameViewController::ShowAlbumRewardDialog(const AquariumsRewardConfig* box, Action<> closeAction) {
    AlbumRewradDialogData record;
    record.config = box;
    record.closeAction = std::move(closeAction);
    ShowView(GameViewConfigEnum::AlbumRewardDialog, record);
}

void GameViewController::ShowAlbumDecoDetailDialog(int decoId) {
    ShowView(GameViewConfigEnum::AlbumDecoDetailDialog, decoId);
}

void GameViewController::CheckShowFishShopGuide() {
    TryShowGuideUI(GameViewConfigEnum::FishShopUI, false);
}

void GameViewController::CheckShowFishShopBuyGuide() {
    TryShowGuideUI(GameViewConfigEnum::FishShopBuyUI, false);
}

namespace {

void LoadSpriteByName(const std::string& name, Action<SpriteRef, std::string> callback) {
    if (name.empty()) {
        if (callback) {
            callback(nullptr, name);
        }
        return;
    }
    AASceneObjectPool::GetObjectByKey<SpriteRef>(name, std::move(callback), true, false);
}

} // namespace

void GameViewController::GetFishSpriteByID(int fishId, Action<SpriteRef, std::string> callback) {
    const PlayerPropertyCtrl* property = gameCtrl ? gameCtrl->PlayerProperty() : nullptr;
    LoadSpriteByName(property ? property->GetFishResByID(fishId) : std::string(), std::move(callback));
}

void GameViewController::GetCardBackSpriteByID(int cardBackId, Action<SpriteRef, std::string> callback) {
    const PlayerPropertyCtrl* property = gameCtrl ? gameCtrl->PlayerProperty() : nullptr;
    LoadSpriteByName(property ? property->GetCardBackResByID(cardBackId) : std::string(), std::move(callback));
}

} // namespace Velmora
