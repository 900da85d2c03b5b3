/*
 * Guards the template parts behind a simple dialog's bar and a scroll page. InitInfo's
 * title-and-action form is made of its two one-part forms, so a bar that lacks its label still
 * gets its close action, and the other way round.
 */
#include "ui/window/BaseDialogUIController.h"

#include "engine/text/Label.h"
#include "home/views/BaseButtonColtroller.h"

namespace Velmora {

void BaseDialogUIController::InitInfo(const std::string& title) {
    if (titleLabel) {
        titleLabel->SetText(title);
    }
}

void BaseDialogUIController::InitInfo(Action<> closeEvent) {
    if (closeButtonCtrl) {
        // Init comes before the switch, so the button goes live with its new action already in
        // place.
        closeButtonCtrl->Init(std::move(closeEvent));
        closeButtonCtrl->SetButtonState(true);
    }
}

void BaseDialogUIController::InitInfo(const std::string& title, Action<> closeEvent) {
    InitInfo(title);
    InitInfo(std::move(closeEvent));
}

void BaseDialogUIController::SetButtonState(bool buttonState) {
    if (closeButtonCtrl) {
        closeButtonCtrl->SetButtonState(buttonState);
    }
}

void BaseDialogUIController::SetCloseButtonShowState(bool show) {
    // The node is touched only when its own state differs from the one asked for.
    if (closeButtonCtrl && closeButtonCtrl->GetNode().IsActiveSelf() != show) {
        closeButtonCtrl->GetNode().SetActive(show);
    }
}

void BaseScrollUI::InitTopBar(bool isShow) {
    if (topStaticLayer) {
        topStaticLayer->SetActive(isShow);
    }
}

void BaseScrollUI::SetContentTitle(const std::string& text) {
    if (contentTitle) {
        contentTitle->SetText(text);
    }
}

void BaseScrollUI::SetContentHeight(float height) {
    if (contentLayer) {
        // Only the height changes; the width is read back from the layer, as x is in SetPosition.
        contentLayer->SetSize({contentLayer->Size().x, height});
    }
}

void BaseScrollUI::SetPosition(float position) {
    if (contentLayer) {
        contentLayer->SetAnchoredPosition({contentLayer->AnchoredPosition().x, position});
    }
}

VELMORA_COMPONENT(BaseDialogUIController);
VELMORA_COMPONENT(BaseScrollUI);

} // namespace Velmora
