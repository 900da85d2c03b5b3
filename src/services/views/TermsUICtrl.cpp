/*
 * ShowTerms stores the callback, fills the texts and fades the overlay in. A tap on the button
 * only runs the callback; the overlay stays up until CloseTerms is called.
 */
#include "services/views/TermsUICtrl.h"

#include <utility>

namespace Velmora {

void TermsUICtrl::ShowTerms(const std::string& title, const std::string& message, const std::string& buttonText,
                            Action<> sureCallback) {
    tempSureCallback = std::move(sureCallback);
    clickLock = false;
    for (auto [label, text] : {std::pair{titleLabel.Get(), &title}, std::pair{messageLabel.Get(), &message},
                               std::pair{buttonLabel.Get(), &buttonText}}) {
        if (label) {
            label->SetText(*text);
        }
    }
    ShowMask(true);
}

void TermsUICtrl::OnClickSure() {
    if (clickLock) {
        return;
    }
    clickLock = true;
    // The member is emptied before the call, so a callback that shows another notice can store a
    // new callback without losing it afterwards.
    if (Action<> call = std::exchange(tempSureCallback, nullptr)) {
        call();
    }
}

void TermsUICtrl::CloseTerms() {
    ShowMask(false);
}

void TermsUICtrl::ShowMask(bool show) {
    // Without this, a fade-out still running could finish later and switch off an overlay that has
    // just been shown again.
    tweener.Kill();
    if (ui) {
        ui->SetActive(true);
    }
    // With no group to fade, the overlay is switched on or off at once.
    if (!canvasGroup) {
        if (ui && !show) {
            ui->SetActive(false);
        }
        return;
    }
    if (show) {
        canvasGroup->alpha = 0;
        tweener = Tweens::Alpha(*canvasGroup, 1, FADE_TIME);
        return;
    }
    const Handle<Node> overlay = ui;
    tweener = Tweens::Alpha(*canvasGroup, 0, FADE_TIME).OnComplete({this, [overlay] {
                                                                        if (overlay) {
                                                                            overlay->SetActive(false);
                                                                        }
                                                                    }});
}

VELMORA_COMPONENT(TermsUICtrl);

} // namespace Velmora
