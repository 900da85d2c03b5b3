/*
 * Fills the help menu and passes a topic tap on to the callback in its record. InitExternalData
 * reads the record first, then wires the title bar and the two topic buttons. Both click handlers
 * go through Open, which locks the buttons, starts the timed unlock and only then runs the
 * callback.
 */
#include "tools/views/help/HelpUI.h"

#include <memory>

#include "data/config/TextConfigManager.h"
#include "home/views/BaseButtonColtroller.h"
#include "ui/window/BaseDialogUIController.h"

namespace Velmora {

namespace {

constexpr size_t kHowToPlayButton = 0;
constexpr size_t kDailyChallengeButton = 2;

} // namespace

void HelpUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    // The record may come by value or through a shared pointer. Any other payload, or an empty
    // pointer, leaves uiData as it was, and for that reason Open checks the callback before
    // calling it.
    if (const auto* record = std::any_cast<HelpUIData>(&data)) {
        uiData = *record;
    } else if (const auto* shared = std::any_cast<std::shared_ptr<HelpUIData>>(&data); shared && *shared) {
        uiData = **shared;
    }
    if (topCtrl) {
        topCtrl->InitInfo(TextConfigManager::Instance().GetText("Help_Title"), {this, [this] { CloseView(); }});
        PopLayerInfo layout;
        layout.OwnBottomArea = false;
        layout.OwnContentArea = true;
        layout.ContentAreaHeight = contentAreaSizeH;
        topCtrl->SetTipParentLayout(layout);
    }
    const auto bind = [this](size_t index, const char* key, void (HelpUI::*click)()) {
        // An index past the end or an empty slot is skipped, so a template with two buttons binds
        // index 0 and ignores index 2.
        if (index < btnArray.size() && btnArray[index]) {
            btnArray[index]->RefreshText(TextConfigManager::Instance().GetText(key));
            btnArray[index]->Init({this, click});
        }
    };
    bind(kHowToPlayButton, "Help_HowToPlay_Button", &HelpUI::OnClickHowToPlay);
    bind(kDailyChallengeButton, "Help_DailyChallenge_Button", &HelpUI::OnClickDailyPuzzle);
}

void HelpUI::Open(HelpContentType type) {
    LockAllButton();
    // An earlier timer would end the new hold too soon: with holds begun at 0 s and 0.3 s, it
    // would unlock at 0.5 s instead of 0.8 s.
    unlock.Stop();
    unlock = After(kClickHoldSeconds, {this, [this] { UnLockAllButton(); }});
    if (uiData.OnClickShowHelpContent) {
        uiData.OnClickShowHelpContent(type, ShowHelpContentType::Normal);
    }
}

void HelpUI::OnClickHowToPlay() {
    Open(HelpContentType::HowToPlay);
}

void HelpUI::OnClickDailyPuzzle() {
    Open(HelpContentType::DailyChallenge);
}

void HelpUI::CloseView() {
    LockAllButton();
    UIWindowBase::CloseView();
}

void HelpUI::LockAllButton() {
    UIWindowBase::LockAllButton();
    if (topCtrl) {
        topCtrl->SetButtonState(false);
    }
    for (const Handle<NormalButtonTextController>& button : btnArray) {
        if (button) {
            button->SetButtonState(false);
        }
    }
}

void HelpUI::UnLockAllButton() {
    UIWindowBase::UnLockAllButton();
    if (topCtrl) {
        topCtrl->SetButtonState(true);
    }
    for (const Handle<NormalButtonTextController>& button : btnArray) {
        if (button) {
            button->SetButtonState(true);
        }
    }
}

VELMORA_COMPONENT(HelpUI);

} // namespace Velmora
