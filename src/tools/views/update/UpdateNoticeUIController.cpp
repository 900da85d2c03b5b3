/*
 * Shows an update message with one or two buttons and lays the window out by how many the record
 * holds. InitExternalData does the filling and binding while scrolling is off, BeforeOpen starts a
 * delayed jump to the top of the text, and AfterOpen turns scrolling on and jumps there again.
 * Each bound button runs its own event and then CloseView, which disables the buttons before the
 * base class closes the window.
 */
#include "tools/views/update/UpdateNoticeUIController.h"

#include <algorithm>

#include "engine/scene/Routine.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "ui/window/BaseDialogUIController.h"

namespace Velmora {

namespace {

Routine ScrollToTopLater(ScrollView* scroll) {
    co_await NextFrame();
    co_await NextFrame();
    if (scroll != nullptr) {
        scroll->SetVerticalPosition(1);
    }
}

} // namespace

void UpdateNoticeUIController::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    if (const auto* record = std::any_cast<UpdateNoticeUIData>(&data)) {
        uiData = *record;
    }
    // Scrolling stays off until AfterOpen, so the text cannot be dragged while the window is still
    // opening.
    if (contentScrollView) {
        contentScrollView->SetEnabled(false);
    }
    const size_t count = uiData.ButtonInfo.size();
    if (topCtrl) {
        topCtrl->InitInfo(uiData.TitleInfo);
        // The close button runs the record's action before closing, and exists only beside two
        // buttons. Any count other than one or two passes both branches, leaving the title bar
        // with its title alone.
        if (count == 2) {
            topCtrl->InitInfo({this, [this] {
                                   if (uiData.CloseAction) {
                                       uiData.CloseAction();
                                   }
                                   CloseView();
                               }});
            topCtrl->SetCloseButtonShowState(true);
        } else if (count == 1) {
            topCtrl->InitInfo({this, [this] { CloseView(); }});
            topCtrl->SetCloseButtonShowState(false);
        }
    }
    if (contentLabel) {
        contentLabel->SetText(uiData.ContentInfo);
    }
    // The label must already hold the new text, because its preferred size is measured here. Text
    // 200 high gives 200 + 44 = 244, which is raised to 297; text 300 high gives 344.
    if (contentParent && contentLabel) {
        // The text area grows with the text, with a margin above and below, and never below its base height.
        const float height = std::max(contentLabel->PreferredSize().y + 2 * space, contentBaseH);
        contentParent->SetSize({contentParent->Size().x, height});
    }
    // Exactly one group is shown for a count of one or two; any other count hides both.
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
    layout.ContentAreaHeight = contentAreaSizeH;
    if (topCtrl) {
        topCtrl->SetTipParentLayout(layout);
    }
}

void UpdateNoticeUIController::BindButton(Button* button, const ButtonBaseInfo& info) {
    if (!button) {
        return;
    }
    // The listener keeps its own copy of the event, so it does not depend on the record's button
    // entry when the tap comes.
    const Action<> click = info.ClickEvent;
    button->SetListener({this, [this, click] {
                             // The lock is read at the moment of the tap, not when the listener is
                             // bound, so a lock set later still blocks it.
                             if (GetCurrentButtonLockState()) {
                                 return;
                             }
                             if (click) {
                                 click();
                             }
                             CloseView();
                         }});
    button->interactable = true;
    if (Label* label = button->GetNode().Find<Label>("Label")) {
        label->SetText(info.LabelInfo);
    }
}

void UpdateNoticeUIController::BeforeOpen() {
    UIWindowBase::BeforeOpen();
    StartRoutine(ScrollToTopLater(contentScrollView.Get()));
}

void UpdateNoticeUIController::AfterOpen() {
    UIWindowBase::AfterOpen();
    if (contentScrollView) {
        contentScrollView->SetEnabled(true);
    }
    ScrollToTop();
}

void UpdateNoticeUIController::ScrollToTop() {
    if (contentScrollView) {
        contentScrollView->SetVerticalPosition(1);
    }
}

void UpdateNoticeUIController::DoAndroidBack() {
    // Only a count of exactly one swallows the back key; zero or two buttons leave it to the base
    // class.
    if (uiData.ButtonInfo.size() != 1) {
        UIWindowBase::DoAndroidBack();
    }
}

void UpdateNoticeUIController::CloseView() {
    // The buttons go dead before the base class starts closing, so a second tap cannot run a click
    // event again.
    for (Button* button : {buttonCtrlx1.Get(), buttonCtrlx2_0.Get(), buttonCtrlx2_1.Get()}) {
        if (button) {
            button->interactable = false;
        }
    }
    if (topCtrl) {
        topCtrl->SetButtonState(false);
    }
    UIWindowBase::CloseView();
}

VELMORA_COMPONENT(UpdateNoticeUIController);

} // namespace Velmora
