/*
 * Shows the terms notice, logs its opening as a newbie step, and lets start-up go on through
 * FinishCallback once OK is tapped. The answered flag makes one opening accept one OK.
 */
#include "services/views/TermsNoticeUIController.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "play/GameCtrl.h"
#include "services/logic/GameLogController.h"
#include "ui/controller/GameViewController.h"

namespace Velmora {

void TermsNoticeUIController::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    if (const auto* record = std::any_cast<TermsNoticeUIData>(&data)) {
        uiData = *record;
    }
    answered = false;
    if (serviceBtn) {
        // Set in both directions, so the button comes back when a later record has a web address.
        serviceBtn->GetNode().SetActive(GameViewController::IsWebAddress(uiData.PrivateUrl));
    }
}

void TermsNoticeUIController::AfterOpen() {
    if (GameCtrl* game = GameCtrl::Instance()) {
        game->LogController().LogNewbieStep(NewbieStep::guide_open_gdpr);
    }
}

void TermsNoticeUIController::OnClickService() {
    if (!GetCurrentButtonLockState() && uiData.ServiceCallback) {
        uiData.ServiceCallback();
    }
}

void TermsNoticeUIController::OnClickSure() {
    if (GetCurrentButtonLockState() || answered) {
        return;
    }
    // Set before anything else runs, so a second tap during the close cannot continue start-up
    // twice.
    answered = true;
    Log::Info("[TermsNotice]: accepted");
    SoundConfigManager::PlayAudio("au_common_click");
    const Action<> finish = uiData.FinishCallback;
    // The window is told to close before the callback starts the next stage.
    CloseView();
    finish();
}

VELMORA_COMPONENT(TermsNoticeUIController);

} // namespace Velmora
