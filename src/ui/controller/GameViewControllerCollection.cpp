// The openers of the card cosmetics windows: the collection and the deck's cards.
#include "economy/logic/PlayerPropertyCtrl.h"
#include "economy/views/CardDeckDetailUI.h"
#include "economy/views/CollectionInGameUI.h"
#include "economy/views/CollectionUI.h"
#include "framework/Components.h"
#include "home/views/CommonTipMgr.h"
#include "play/GameCtrl.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/DrawCardUIData.h"
#include "ui/data/GetUIData.h"
#include "ui/window/TvUIMgr.h"

namespace Velmora {

void GameViewController::ShowCollectionInGameUI() {
    if (!gameCtrl || !gameCtrl->PlayerProperty()) {
        return;
    }
    CollectionInGameUIData record = MakeCollectionInGameUIData();
    if (EventComponent* events = GameMain::Event()) {
        events->Broadcast("aquarium_scene_state_changed", true);
    }
    ShowView(GameViewConfigEnum::CollectionInGameUI, record);
}

void GameViewController::FillCollectionSharedUIData(CollectionSharedUIData& record) {
    PlayerPropertyCtrl* store = gameCtrl ? gameCtrl->PlayerProperty() : nullptr;
    if (!store) {
        return;
    }
    record.ShowCardDeckDetailUIAction = {this, &GameViewController::ShowCardDeckDetailUI};
    record.ShowShopUIAction = {this, [this] { ShowShopUI(); }};
    record.GetCoinCount = {this, [store] { return store->GetItemCount(20001, true); }};
    record.GetAllOwnCardDeckDatas = {this, [store] { return store->GetAllOwnCardDeckDatas(); }};
    record.GetOwnCardDeckDataById = {this, [store](int id) { return store->GetOwnCardDeckDataById(id); }};
    record.GetAllCardBackDatas = {this, [store] { return store->GetAllCardBackDatas(); }};
    record.GetCardBackDataById = {this, [store](int id) { return store->GetCardBackDataById(id); }};
    record.UseCardDeck = {this, [store](const OwnCardDeckData& deck) { return store->UseCardDeck(deck); }};
    record.UnuseCardDeck = {this, [store](const OwnCardDeckData& deck) { return store->UnuseCardDeck(deck); }};
    record.UseCardBack = {this, [store](const CardBackData& back) { return store->UseCardBack(back); }};
    record.CurUnCompleteAniFace = {this, [store] { return store->CurUnCompleteAniFace(); }};
    record.CurUnCompleteAniBack = {this, [store] { return store->CurUnCompleteAniBack(); }};
    record.UnlockFaceAni = {this, [store] { store->UnlockFaceAni(); }};
    record.UnlockBackAni = {this, [store] { store->UnlockBackAni(); }};
    record.GetCurBackgroundId = {this, [store] { return store->GetCurBackgroundId(); }};
    record.GetAllBackgroundDatas = {this, [store] { return store->GetAllBackgroundDatas(); }};
    record.GetBackgroundDataById = {this, [store](int id) { return store->GetBackgroundDataById(id); }};
    record.UseBackground = {this, [store](int id) { return store->UseBackground(id); }};
    record.ShowCommonTip = {this,
                            [this](std::string text, Action<> finish) { ShowCommonTip(text, std::move(finish)); }};
    record.checkTriggeredOneOffShowCollectionHelp = {
        this, [this] { return gameCtrl->OneOffCheckTriggered(OneOffEventType::GuideShowBackpackHelp); }};
    record.setTriggedOneOffShowCollectionHelp = {
        this, [this] { gameCtrl->OneOffTriggerEvent(OneOffEventType::GuideShowBackpackHelp, true); }};
    record.ShowCommonTipByType = {
        this, [this](CommonTipType type, std::string text, Vec2 at, float seconds, Action<> opened, Action<> closed) {
            ShowCommonTipByType(type, text, at, seconds, std::move(opened), std::move(closed));
        }};
    record.HideCommonTip = {this, &GameViewController::HideCommonTip};
}

CollectionInGameUIData GameViewController::MakeCollectionInGameUIData() {
    CollectionInGameUIData record;
    FillCollectionSharedUIData(record);
    PlayerPropertyCtrl* store = gameCtrl ? gameCtrl->PlayerProperty() : nullptr;
    if (!store) {
        return record;
    }
    record.IsCardAniUnLock = {this, [store](int id) { return store->IsCardAniUnLock(id); }};
    record.GetAllChooseAnis = {this, [store] { return store->GetAllChooseAnis(); }};
    record.UseCardAni = {this, [store](int id) { store->UseCardAni(id); }};
    record.CancelCardAni = {this, [store](int id) { store->CancelCardAni(id); }};
    record.GetCurrentUseCardDeckId = {this, [store] { return store->GetCurrentUseCardDeckId(); }};
    record.GetCurrentUseCardBackId = {this, [store] { return store->GetCurrentUseCardBackId(); }};
    record.ClearNewCardAni = {this, [store] { store->ClearNewCardAni(); }};
    record.cardBackConfig = {this, [store] { return store->GetCurUseBackSourceConfig(); }};
    record.cardFrontConfig = {this, [store] { return store->GetCurrentDeckConfig(); }};
    return record;
}

void GameViewController::ShowCollectionUI() {
    if (gameCtrl && gameCtrl->PlayerProperty()) {
        ShowView(GameViewConfigEnum::CollectionUI, MakeCollectionUIData());
    }
}

CollectionUIData GameViewController::MakeCollectionUIData() {
    CollectionUIData record;
    FillCollectionSharedUIData(record);
    PlayerPropertyCtrl* store = gameCtrl ? gameCtrl->PlayerProperty() : nullptr;
    if (!store) {
        return record;
    }
    record.ShowSettingUI = {this, &GameViewController::ShowSettingUI};
    record.GetBackgroundConfig = {this, [store](int id) { return store->GetBackgroundDataById(id).configData; }};
    record.LockNavigationUIBtn = {this, [] {
                                      if (TvUIMgr* ui = TvUIMgr::Instance()) {
                                          ui->LockNavigationViewsButton();
                                      }
                                  }};
    record.UnlockNavigationBtn = {this, [] {
                                      if (TvUIMgr* ui = TvUIMgr::Instance()) {
                                          ui->UnlockNavigationViewsButton();
                                      }
                                  }};
    record.ShowCollectionHelp = {this, [](std::string text, Vec2 at, float seconds) {
                                     if (CommonTipMgr* tips = CommonTipMgr::Instance()) {
                                         tips->ShowTip(CommonTipType::CollectionGuide, text, at, seconds, nullptr,
                                                       nullptr);
                                     }
                                 }};
    return record;
}

void GameViewController::ShowCardDeckDetailUI(int cardDeckId) {
    if (gameCtrl && gameCtrl->PlayerProperty()) {
        ShowView(GameViewConfigEnum::CardDeckDetailUI, MakeCardDeckDetailUIData(cardDeckId));
    }
}

CardDeckDetailUIData GameViewController::MakeCardDeckDetailUIData(int cardDeckId) {
    CardDeckDetailUIData record;
    record.CardDeckId = cardDeckId;
    record.ShowCommonTip = {this,
                            [this](std::string text, Action<> finish) { ShowCommonTip(text, std::move(finish)); }};
    if (PlayerPropertyCtrl* store = gameCtrl ? gameCtrl->PlayerProperty() : nullptr) {
        record.GetOwnCardDeckDataById = {this, [store](int id) { return store->GetOwnCardDeckDataById(id); }};
    }
    return record;
}

DrawCardUIData GameViewController::MakeDrawCardUIData() {
    return Records().GetDrawCardUIData();
}

bool GameViewController::CheckRedPointInCollectionBtn() const {
    const PlayerPropertyCtrl* store = gameCtrl ? gameCtrl->PlayerProperty() : nullptr;
    return store && store->CheckUnCompleteAniFaceOrFace();
}

} // namespace Velmora
