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

// Needs the player's property store and does nothing without it. The record is built first, then
// the scene state change is broadcast, and only then is the window shown, so listeners hear of the
// change before the window is requested.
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

// Fills the links that both collection windows need, through the part their records share. A link
// added here reaches the in-game window and the full one alike; one meant for a single window
// belongs in that window's own Make method.
void GameViewController::FillCollectionSharedUIData(CollectionSharedUIData& record) {
    record.ShowCardDeckDetailUIAction = {this, &GameViewController::ShowCardDeckDetailUI};
    record.ShowShopUIAction = {this, [this] { ShowShopUI(); }};
    record.ShowCommonTip = {this,
                            [this](std::string text, Action<> finish) { ShowCommonTip(text, std::move(finish)); }};
    record.ShowCommonTipByType = {
        this, [this](CommonTipType type, std::string text, Vec2 at, float seconds, Action<> opened, Action<> closed) {
            ShowCommonTipByType(type, text, at, seconds, std::move(opened), std::move(closed));
        }};
    record.HideCommonTip = {this, &GameViewController::HideCommonTip};
}

// The data comes from Records() and the callbacks are added on top, so the record is ready for the
// window only after both steps.
CollectionInGameUIData GameViewController::MakeCollectionInGameUIData() {
    CollectionInGameUIData record = Records().GetCollectionInGameUIData();
    FillCollectionSharedUIData(record);
    return record;
}

void GameViewController::ShowCollectionUI() {
    if (gameCtrl && gameCtrl->PlayerProperty()) {
        ShowView(GameViewConfigEnum::CollectionUI, MakeCollectionUIData());
    }
}

// Adds to the shared links what only the full collection has: settings, the navigation lock and
// the help tip.
CollectionUIData GameViewController::MakeCollectionUIData() {
    CollectionUIData record = Records().GetCollectionUIData();
    FillCollectionSharedUIData(record);
    record.ShowSettingUI = {this, &GameViewController::ShowSettingUI};
    // The lock and unlock callbacks must be used as a pair by the window, since nothing here
    // releases the navigation buttons by itself. Each looks up the window manager when called and
    // does nothing if there is none.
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
    // The help text goes straight to the tip manager with the CollectionGuide type and no opened
    // or closed callbacks, so the window is not told when the tip ends.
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

// The deck id is set here because the record is fetched without it. The shared collection links
// are not filled in; this window gets only the plain tip.
CardDeckDetailUIData GameViewController::MakeCardDeckDetailUIData(int cardDeckId) {
    CardDeckDetailUIData record = Records().GetCardDeckDetailUIData();
    record.CardDeckId = cardDeckId;
    record.ShowCommonTip = {this,
                            [this](std::string text, Action<> finish) { ShowCommonTip(text, std::move(finish)); }};
    return record;
}

DrawCardUIData GameViewController::MakeDrawCardUIData() {
    return Records().GetDrawCardUIData();
}

// Without a game or a property store the answer is false, so the button simply shows no red point.
bool GameViewController::CheckRedPointInCollectionBtn() const {
    const PlayerPropertyCtrl* store = gameCtrl ? gameCtrl->PlayerProperty() : nullptr;
    return store && store->CheckUnCompleteAniFaceOrFace();
}

} // namespace Velmora
