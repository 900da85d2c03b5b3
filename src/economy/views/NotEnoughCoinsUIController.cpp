/*
 * Offers a player short of coins a video or the shop, and passes the choice to the callbacks in
 * the window's record. InitExternalData binds the buttons and texts, and each choice first
 * switches the controls off through SetControls, so that a second tap cannot start another action.
 * The controls come back with UnLockAllButton or the next InitExternalData.
 */
#include "economy/views/NotEnoughCoinsUIController.h"

#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/anim/Animator.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteImage.h"
#include "ui/window/BaseDialogUIController.h"
#include "ui/window/UIUtil.h"

namespace Velmora {

// ---- Not enough coins ----

void NotEnoughCoinsUIController::InitExternalData(const std::any& record) {
    UIWindowBase::InitExternalData(record);
    const auto* given = std::any_cast<NotEnoughCoinsUIData>(&record);
    hasData = given != nullptr;
    // A missing record is replaced by an empty one, so no callback of an earlier opening can be
    // called.
    data = given ? *given : NotEnoughCoinsUIData{};
    const TextConfigManager& texts = TextConfigManager::Instance();
    if (topBar) {
        topBar->InitInfo(texts.GetText("NotEnoughCoins_Title"), {this, &NotEnoughCoinsUIController::CloseView});
    }
    // The title bar and its close button are set up without a record too; the two offers need one.
    if (hasData) {
        if (videoBtn) {
            videoBtn->SetListener({this, [this] {
                                       UIUtil::PlayClickSound();
                                       OnClickRV();
                                   }});
        }
        if (videoLabel) {
            videoLabel->SetText(texts.GetText("NotEnoughCoins_FreeCoins_Button"));
        }
        if (shopBtn) {
            shopBtn->SetListener({this, [this] {
                                      UIUtil::PlayClickSound();
                                      OnClickShop();
                                  }});
        }
        if (shopLabel) {
            shopLabel->SetText(texts.GetText("NotEnoughCoins_Shop_Button"));
        }
        if (coinsText) {
            coinsText->SetText(texts.GetText("NotEnoughCoins_Content_2", {std::to_string(data.RewardNumber)}));
        }
    }
    if (topBar) {
        PopLayerInfo layout;
        layout.ContentAreaHeight = contentAreaSizeH;
        topBar->SetTipParentLayout(layout);
    }
    // CloseView and both offers leave the controls off, so a window opened again has to switch
    // them back on.
    SetControls(true);
}

void NotEnoughCoinsUIController::SetControls(bool enabled) {
    if (videoBtn) {
        videoBtn->interactable = enabled;
    }
    if (shopBtn) {
        shopBtn->interactable = enabled;
    }
    if (topBar) {
        topBar->SetButtonState(enabled);
    }
}

void NotEnoughCoinsUIController::FinishHideAnimation() {
    // Jumps the running state to its last frame instead of waiting for it; an empty state name
    // means there is nothing to finish.
    if (hideAnim && !hideAnim->CurrentState().empty()) {
        hideAnim->PlayAtEnd(hideAnim->CurrentState());
    }
}

void NotEnoughCoinsUIController::OnClickRV() {
    // Without a video to play there is nothing to wait for, so the window stays usable.
    if (!data.WatchVideoCallback) {
        return;
    }
    // Switched off before the callback, so that controls it turns back on stay on.
    SetControls(false);
    FinishHideAnimation();
    data.WatchVideoCallback();
}

void NotEnoughCoinsUIController::OnClickShop() {
    SetControls(false);
    FinishHideAnimation();
    if (!hasData) {
        return;
    }
    // The base close is enough here, as this class's own CloseView would only switch off the
    // controls a second time.
    UIWindowBase::CloseView();
    if (data.ClickShopCallback) {
        data.ClickShopCallback();
    }
}

void NotEnoughCoinsUIController::CloseView() {
    SetControls(false);
    UIWindowBase::CloseView();
}

void NotEnoughCoinsUIController::LockAllButton() {
    UIWindowBase::LockAllButton();
    SetControls(false);
}

void NotEnoughCoinsUIController::UnLockAllButton() {
    UIWindowBase::UnLockAllButton();
    SetControls(true);
}

VELMORA_COMPONENT(NotEnoughCoinsUIController);

} // namespace Velmora
