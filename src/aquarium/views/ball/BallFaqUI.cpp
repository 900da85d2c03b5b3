/*
 * Runs the help window's close button and the home entrance's "new" mark. The entrance listens on
 * the event bus from creation to destruction, and both Init and the day event end in RefreshData,
 * which asks the ball controller afresh.
 */
#include "aquarium/views/ball/BallFaqUI.h"

#include "aquarium/logic/BallController.h"
#include "data/config/SoundConfigManager.h"
#include "engine/ui/Button.h"
#include "framework/Components.h"
#include "play/GameCtrl.h"
#include "ui/controller/GameViewController.h"

namespace Velmora {

void BallFaqUI::Show() {
    GameViewController::Instance().ShowView(GameViewConfigEnum::BallFaqUI);
}

void BallFaqUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    // The flag sets the listener once however often the window is opened. It stays false while the
    // button is missing, so a later opening tries again.
    if (!inited && closeBtn) {
        inited = true;
        closeBtn->SetListener({this, &BallFaqUI::OnCloseClicked});
    }
}

void BallFaqUI::OnCloseClicked() {
    if (GetCurrentButtonLockState() || IsClosing()) {
        return;
    }
    SoundConfigManager::PlayAudio("au_common_click");
    CloseView();
}

void BallHomeUIBtnUI::OnCreate() {
    if (GameMain::Event()) {
        GameMain::Event()->Bus().Subscribe(this);
    }
}

// Mirrors OnCreate, so that the bus does not call a destroyed component.
void BallHomeUIBtnUI::OnDestroy() {
    if (GameMain::Event()) {
        GameMain::Event()->Bus().Unsubscribe(this);
    }
}

void BallHomeUIBtnUI::Init(Action<> action) {
    if (btn) {
        btn->SetListener(std::move(action));
    }
    RefreshData();
}

void BallHomeUIBtnUI::RefreshData() {
    BallController* ball = GameCtrl::Instance() ? GameCtrl::Instance()->Ball() : nullptr;
    if (newObj) {
        // Without a ball controller the mark is hidden.
        newObj->SetActive(ball != nullptr && ball->hasNewFishBall(-1));
    }
}

void BallHomeUIBtnUI::SetButtonState(bool on) {
    if (btn) {
        btn->interactable = on;
    }
}

void BallHomeUIBtnUI::HandleEvent(EventData& event) {
    if (event.Name() == "ui_ball_enter_new_day") {
        RefreshData();
    }
}

VELMORA_COMPONENT(BallFaqUI);
VELMORA_COMPONENT(BallHomeUIBtnUI);

} // namespace Velmora
