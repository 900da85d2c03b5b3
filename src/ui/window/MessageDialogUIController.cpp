/*
 * Fills the dialog from one of three record types, all turned into a MessageDialogUIData first,
 * and leads its ways of closing through CloseView. The `closing` flag and the window's button lock
 * together decide whether a tap still counts.
 */
#include "ui/window/MessageDialogUIController.h"

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "home/views/BaseButtonColtroller.h"
#include "ui/data/GetUIData.h"
#include "ui/window/BaseDialogUIController.h"

namespace Velmora {

void MessageDialogUIController::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    if (const auto* record = std::any_cast<MessageDialogUIData>(&data)) {
        uiData = *record;
    } else if (const auto* noVideo = std::any_cast<RvLoadFailUIData>(&data)) {
        uiData = GetUIData::GetRVFailMessage(*noVideo);
    } else if (const auto* score = std::any_cast<ScoreDescUIData>(&data)) {
        uiData = GetUIData::GetScoreDescMessage(*score);
    }
    // An instance opened again still has the flag set from its last close, and without this reset
    // its buttons would stay dead.
    closing = false;
    if (topCtrl) {
        topCtrl->InitInfo(uiData.TitleInfo, {this, &MessageDialogUIController::OnCloseButton});
        topCtrl->SetCloseButtonShowState(uiData.OwnCloseButton);
    }
    if (contentLabel) {
        contentLabel->SetText(uiData.ContentInfo);
    }
    if (contentTipLabel) {
        contentTipLabel->SetText(uiData.ContentTip);
    }
    const size_t count = uiData.ButtonInfo.size();
    // A count other than one or two hides both groups, and no button is bound.
    if (singleButtonParent) {
        singleButtonParent->SetActive(count == 1);
    }
    if (doubleButtonParent) {
        doubleButtonParent->SetActive(count == 2);
    }
    if (count == 1) {
        BindButton(buttonCtrlx1.Get(), uiData.ButtonInfo[0]);
    } else if (count == 2) {
        BindButton(buttonCtrlx2_0.Get(), uiData.ButtonInfo[0]);
        BindButton(buttonCtrlx2_1.Get(), uiData.ButtonInfo[1]);
    }
    PopLayerInfo layout;
    layout.OwnContentArea = true;
    // The label's height plus the fixed part: a label 60 high gives 60 + 82 = 142 with the
    // default.
    layout.ContentAreaHeight = (contentLabel ? contentLabel->GetNode().Size().y : 0) + textAreaSizeH;
    if (topCtrl) {
        topCtrl->SetTipParentLayout(layout);
    }
}

void MessageDialogUIController::BindButton(NormalButtonTextController* button, const ButtonBaseInfo& info) {
    if (!button) {
        return;
    }
    // The handler owns this copy, so it does not depend on `uiData`, which the next
    // InitExternalData overwrites.
    const Action<> click = info.ClickEvent;
    button->Init({this, [this, click] {
                      if (closing || GetCurrentButtonLockState()) {
                          return;
                      }
                      if (click) {
                          click();
                      }
                      CloseView();
                  }});
    button->RefreshText(info.LabelInfo);
}

void MessageDialogUIController::OnCloseButton() {
    if (closing || GetCurrentButtonLockState()) {
        return;
    }
    // The close button runs two actions in order: this one, then the record's CloseAction inside
    // CloseView.
    if (uiData.CloseButtonAction) {
        uiData.CloseButtonAction();
    }
    CloseView();
}

void MessageDialogUIController::CloseView() {
    if (closing) {
        return;
    }
    // Set before the close action runs, so an action that calls CloseView again returns at the
    // check above and the action runs once.
    closing = true;
    const Action<> closeAction = uiData.CloseAction;
    SetButtonsState(false);
    if (closeAction) {
        closeAction();
    }
    UIWindowBase::CloseView();
}

void MessageDialogUIController::DoAndroidBack() {
    if (uiData.OwnCloseButton) {
        UIWindowBase::DoAndroidBack();
    }
}

void MessageDialogUIController::SetButtonsState(bool on) {
    for (NormalButtonTextController* button : {buttonCtrlx1.Get(), buttonCtrlx2_0.Get(), buttonCtrlx2_1.Get()}) {
        if (button) {
            button->SetButtonState(on);
        }
    }
    if (topCtrl) {
        topCtrl->SetButtonState(on);
    }
}

VELMORA_COMPONENT(MessageDialogUIController);

} // namespace Velmora
