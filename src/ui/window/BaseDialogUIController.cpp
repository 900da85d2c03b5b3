#include "ui/window/BaseDialogUIController.h"

#include "engine/text/Label.h"
#include "engine/ui/Button.h"

namespace Velmora {

void BaseDialogUIController::InitInfo(const std::string& title) {
    if (titleLabel) {
        titleLabel->SetText(title);
    }
}

void BaseDialogUIController::InitInfo(Action<> closeEvent) {
    if (closeButtonCtrl) {
        closeButtonCtrl->SetListener(std::move(closeEvent));
        SetButtonState(true);
    }
}

void BaseDialogUIController::InitInfo(const std::string& title, Action<> closeEvent) {
    InitInfo(title);
    InitInfo(std::move(closeEvent));
}

void BaseDialogUIController::SetButtonState(bool buttonState) {
    if (closeButtonCtrl) {
        closeButtonCtrl->interactable = buttonState;
    }
}

void BaseDialogUIController::SetCloseButtonShowState(bool show) {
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
