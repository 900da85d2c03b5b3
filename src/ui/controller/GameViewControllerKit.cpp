/*
 * Opens the navigation bar, the bet map and the two bet dialogs, and routes their clicks back into
 * the controller and the game logic. Data goes out in a record: the navigation and bet map records
 * start as what getUIData builds, or as an empty one without it, get their callbacks here, and are
 * handed to ShowView last. Clicks return through those callbacks, which may run long after the
 * method that set them. gameCtrl may be unset throughout; queries then answer false, zero or
 * nothing, and notifications are skipped.
 */
#include "aquarium/logic/AquariumController.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/core/Log.h"
#include "framework/Components.h"
#include "home/logic/BetProgressCtrl.h"
#include "home/logic/UserSystemSettingsCtrl.h"
#include "home/views/CommonItemMiddleUI.h"
#include "home/views/NavigationUI.h"
#include "play/GameCtrl.h"
#include "services/logic/GameLogController.h"
#include "tools/views/debug/FpsTool.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/BetUIData.h"
#include "ui/data/GetUIData.h"
#include "ui/data/NavigationUIData.h"

namespace Velmora {

using KlondikeSolitaireSDK::SolitaireMode;

// The tab switch runs first, so the broadcast and the clearing of cached decorations are done
// before the home screen is shown.
void GameViewController::ClickShowHomeUI() {
    OnSwitchTab(NavigationBtnType::Home);
    ShowHomeUI(false);
}

void GameViewController::OnSwitchTab(NavigationBtnType tab) {
    // Only the move to Home has work to do here; for other tabs the call ends without a broadcast
    // and the aquarium keeps its cached decorations.
    if (tab != NavigationBtnType::Home) {
        return;
    }
    if (EventComponent* events = GameMain::Event()) {
        events->Broadcast("fish_deco_appear");
    }
    if (AquariumController* aquarium = gameCtrl ? gameCtrl->Aquarium() : nullptr) {
        aquarium->CleanCachedDecos();
    }
}

std::shared_ptr<NavigationUIData> GameViewController::GetNavigationUIData() {
    // The record is a fresh copy on each call, so setting callbacks on it cannot touch what
    // getUIData holds.
    auto record = std::make_shared<NavigationUIData>(getUIData ? getUIData->GetNavigationUIData() : NavigationUIData{});
    record->OnHomeClicked = {this, &GameViewController::ClickShowHomeUI};
    record->OnChallengeClicked = {this, &GameViewController::ShowDailyChallengeUI};
    record->OnAquariumClicked = {this, &GameViewController::ShowFishingMainDialog};
    record->OnFishShopClicked = {this, &GameViewController::ShowShopUI};
    record->OnStartMainLevelClick = {this, [this] { StartMainGame(GameStartType::Home, false); }};
    record->onSwitchTab = {this, &GameViewController::OnSwitchTab};
    record->ShowCommonTip = {this,
                             [this](std::string text, Action<> finish) { ShowCommonTip(text, std::move(finish)); }};
    // Set only when the logic exists, because the callback uses gameCtrl without a check. It asks
    // for the level at call time, so the bar sees progress made after it was opened.
    if (gameCtrl) {
        record->getCurMainLevelId = {this, [this] { return gameCtrl->MainMaxLevel(); }};
    }
    return record;
}

void GameViewController::ShowNavigationUI() {
    ShowView(GameViewConfigEnum::NavigationUI, GetNavigationUIData());
}

void GameViewController::BackHomeFromBetQuitConfirmUI(SolitaireMode mode) {
    if (gameCtrl) {
        gameCtrl->LogController().LevelEndForLog(mode, LevelEndType::back_home);
    }
    ShowHomeUI(false);
}

std::shared_ptr<BetMapUIData> GameViewController::GetBetMapUIData() {
    auto record = std::make_shared<BetMapUIData>(getUIData ? getUIData->GetBetMapUIData() : BetMapUIData{});
    record->OnClickCoinBar = {this, &GameViewController::ShowShopUI};
    record->ShowSettingUI = {this, &GameViewController::ShowSettingUI};
    record->ShowGuideBlockLayer = {this, &GameViewController::ShowGuideBlockLayer};
    record->CloseGuide = {this, &GameViewController::CloseGuide};
    // No screen of the bet map has a guide of its own.
    record->TryShowGuideUI = {this, [](GameViewConfigEnum, bool) { return false; }};
    // Without game logic the record still opens the shop, settings and guide; the item count and
    // bet callbacks stay as the record had them.
    if (!gameCtrl) {
        return record;
    }
    PlayerPropertyCtrl* property = gameCtrl->PlayerProperty();
    // The property pointer is captured as it is now, null included, and a null one counts every
    // item as zero.
    record->GetItemCount = {this, [property](int itemId, bool withTemp) {
                                return property ? property->GetItemCount(itemId, withTemp) : 0;
                            }};
    // The bet controller is checked once here and then used unchecked inside both callbacks, so it
    // has to live as long as the record can call them.
    if (BetProgressCtrl* bet = gameCtrl->BetProgress()) {
        record->NextBetTimes = {this, [bet] { return bet->SetNextBetTimes(); }};
        record->ClaimMapReward = {this, [bet](int levelPos) { bet->ClaimMapReward(levelPos); }};
    }
    return record;
}

void GameViewController::ShowBetMapUI() {
    // The record keeps "just finished" for the map's own animation; entering the map then clears it.
    std::shared_ptr<BetMapUIData> record = GetBetMapUIData();
    if (BetProgressCtrl* bet = gameCtrl ? gameCtrl->BetProgress() : nullptr) {
        bet->OnEnterBetMap();
    }
    ShowView(GameViewConfigEnum::BetMapUI, record);
}

void GameViewController::ShowBetEnableTipUI(Action<> enter) {
    auto record = std::make_shared<BetEnableTipUIData>();
    // The caller's action is copied into the callback and runs before the map opens, so state it
    // changes is already in place when GetBetMapUIData reads it. An empty action is skipped and
    // the map opens all the same.
    record->enterAction = {this, [this, enter] {
                               if (enter) {
                                   enter();
                               }
                               ShowBetMapUI();
                           }};
    if (BetProgressCtrl* bet = gameCtrl ? gameCtrl->BetProgress() : nullptr) {
        bet->OnShowEnableTip();
    }
    ShowView(GameViewConfigEnum::BetEnableTipUI, record);
}

void GameViewController::ShowBetQuitConfirmUI(int goldValue, int starValue, Action<> quit, Action<> resume) {
    auto record = std::make_shared<BetQuitConfirmUIData>();
    record->goldValue = goldValue;
    record->starValue = starValue;
    // Both answers close the dialog before they run the caller's action, so whatever that action
    // opens is requested after the close. An empty action just closes the dialog.
    record->quitAction = {this, [this, quit] {
                              CloseView(GameViewConfigEnum::BetQuitConfirmUI);
                              if (quit) {
                                  quit();
                              }
                          }};
    record->resumeAction = {this, [this, resume] {
                                CloseView(GameViewConfigEnum::BetQuitConfirmUI);
                                if (resume) {
                                    resume();
                                }
                            }};
    ShowView(GameViewConfigEnum::BetQuitConfirmUI, record);
}

bool GameViewController::NotificationState() const {
    return gameCtrl && gameCtrl->NotificationState();
}

std::optional<VersionUpgradeTipInfo> GameViewController::GetTipInfo() const {
    return gameCtrl ? gameCtrl->GetTipInfo() : std::nullopt;
}

void GameViewController::ShowVersionUpgradeTipsNoAgree() {
    if (gameCtrl) {
        gameCtrl->ShowVersionUpgradeTipsNoAgree();
    }
}

void GameViewController::HasShowVersionUpgradeTips() {
    if (gameCtrl) {
        gameCtrl->HasShowVersionUpgradeTips();
    }
}

void GameViewController::AttachCommonItemMiddleUI(CommonItemMiddleUI* strip) {
    commonItemMiddleUI = strip;
}

void GameViewController::BD_ShowFPs(bool add) {
    // The meter is looked up on the node instead of being remembered here, so asking twice for the
    // same state changes nothing: add with a live meter adds no second one, and remove without one
    // does nothing.
    FpsTool* live = FpsTool::LiveOn(GetNode());
    if (add && !live) {
        GetNode().AddComponent<FpsTool>();
    } else if (!add && live) {
        // Removal waits for the frame's end; switched off now, it no longer counts as the meter.
        live->SetEnabled(false);
        live->RemoveFromNode();
    }
}

} // namespace Velmora
