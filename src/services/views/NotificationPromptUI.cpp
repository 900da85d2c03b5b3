/*
 * Runs two prompts over a common base that fills in the texts, wires the button and guards the
 * close. Each opening copies its record first and then calls SetUp. The notice prompt runs its
 * callback and closes in the same tap, while the tutorial prompt remembers the tap and closes at
 * the next resume.
 */
#include "services/views/NotificationPromptUI.h"

#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace Velmora {

namespace {

// Accepts the record behind a shared pointer or as a plain value and returns a copy. An empty
// pointer or another type gives a default record, whose unset callbacks the callers test for.
template <class Record>
Record RecordFrom(const std::any& data) {
    if (const auto* shared = std::any_cast<std::shared_ptr<Record>>(&data); shared && *shared) {
        return **shared;
    }
    if (const auto* plain = std::any_cast<Record>(&data)) {
        return *plain;
    }
    return {};
}

void SetButtonsEnabled(Button* sure, Button* close, bool enabled) {
    if (sure) {
        sure->interactable = enabled;
    }
    if (close) {
        close->interactable = enabled;
    }
}

} // namespace

void NotificationPromptBase::SetUp(const char* titleKey, const char* buttonKey, float contentHeight) {
    const TextConfigManager& texts = TextConfigManager::Instance();
    if (titleLabel) {
        titleLabel->SetText(texts.GetText(titleKey));
    }
    if (sureLabel) {
        sureLabel->SetText(texts.GetText(buttonKey));
    }
    if (sureBtn) {
        sureBtn->onClick.Clear();
        sureBtn->AddListener({this, &NotificationPromptBase::ClickSure});
    }
    if (contentArea) {
        // Only the height is fixed; the width stays as laid out.
        contentArea->SetSizeDelta({contentArea->SizeDelta().x, contentHeight});
    }
    // Needed when the window is opened again, since CloseView left both buttons off.
    SetButtonsEnabled(sureBtn.Get(), closeBtn.Get(), true);
}

void NotificationPromptBase::CloseView() {
    SetButtonsEnabled(sureBtn.Get(), closeBtn.Get(), false);
    UIDialogBase::CloseView();
}

void NotificationNoticeUIController::InitExternalData(const std::any& data) {
    NotificationPromptBase::InitExternalData(data);
    uiData = RecordFrom<NotificationNoticeUIData>(data);
    SetUp("NotificationNotice_Title", "NotificationNotice_Button", contentAreaSizeH);
}

void NotificationNoticeUIController::OnClickSure() {
    if (GetCurrentButtonLockState()) {
        return;
    }
    SoundConfigManager::PlayAudio("au_common_click");
    if (uiData.ClickSureCallBack) {
        uiData.ClickSureCallBack();
    }
    CloseView();
}

void NotificationTutorialUIController::InitExternalData(const std::any& data) {
    NotificationPromptBase::InitExternalData(data);
    uiData = RecordFrom<NotificationTutorialUIData>(data);
    clickSure = false;
    SetUp("NotificationTutorial_Title", "NotificationTutorial_Button", contentAreaSizeH);
}

void NotificationTutorialUIController::OnClickSure() {
    if (GetCurrentButtonLockState() || !uiData.ClickSureCallBack) {
        return;
    }
    SoundConfigManager::PlayAudio("au_common_click");
    // Set before the callback, so that a resume arriving while it runs is already recognised as
    // the awaited one.
    clickSure = true;
    uiData.ClickSureCallBack();
}

void NotificationTutorialUIController::OnPause(bool paused) {
    UIDialogBase::OnPause(paused);
    if (paused || !clickSure) {
        return;
    }
    // Back from the system settings: whatever the player chose there, the walk-through has done its job.
    if (uiData.CurrentNeedAutoClose) {
        uiData.CurrentNeedAutoClose();
    }
    // An automatic close runs CurrentNeedAutoClose above and then CloseCallback, through the
    // CloseView below.
    clickSure = false;
    CloseView();
}

void NotificationTutorialUIController::CloseView() {
    // Any close ends the wait, so a later resume cannot close the prompt a second time.
    clickSure = false;
    if (uiData.CloseCallback) {
        uiData.CloseCallback();
    }
    NotificationPromptBase::CloseView();
}

VELMORA_COMPONENT(NotificationNoticeUIController);
VELMORA_COMPONENT(NotificationTutorialUIController);

} // namespace Velmora
