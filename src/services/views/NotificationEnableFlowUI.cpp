/*
 * Wires two buttons once the window is initialised and closes the window by itself when the system
 * reports notifications as allowed. Continue leaves the window open, so the resume check can close
 * it later.
 */
#include "services/views/NotificationEnableFlowUI.h"

#include "engine/ui/Button.h"
#include "play/GameCtrl.h"
#include "services/logic/PlatformUtil.h"
#include "ui/controller/GameViewController.h"

namespace Velmora {

void NotificationEnableFlowUI::UIInit() {
    UIWindowBase::UIInit();
    if (btnContinus) {
        // Cleared first, so that a repeated UIInit does not stack listeners.
        btnContinus->onClick.Clear();
        btnContinus->AddListener({this, &NotificationEnableFlowUI::OnClickContinue});
    }
    if (btnClose) {
        btnClose->onClick.Clear();
        btnClose->AddListener({this, &NotificationEnableFlowUI::OnClickClose});
    }
}

void NotificationEnableFlowUI::OnClickContinue() {
    PlatformUtil::TryToNotificationSettings();
}

void NotificationEnableFlowUI::OnClickClose() {
    GameViewController::Instance().Close(*this);
}

void NotificationEnableFlowUI::OnPause(bool isPause) {
    const GameCtrl* game = GameViewController::Instance().GetGameCtrl();
    // Only a resume counts, and without a game controller the window stays.
    if (!isPause && game && game->GetSystemNotificationStatus()) {
        GameViewController::Instance().Close(*this);
    }
}

VELMORA_COMPONENT(NotificationEnableFlowUI);

} // namespace Velmora
