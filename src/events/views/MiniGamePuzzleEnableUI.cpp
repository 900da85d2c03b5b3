/*
 * Fills the window from its record and runs the record's two callbacks, one per button, with both
 * click handlers leaving at once while the buttons are locked.
 */
#include "events/views/MiniGamePuzzleEnableUI.h"

#include "data/config/SoundConfigManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "ui/ViewNodes.h"

namespace Velmora {

void MiniGamePuzzleEnableUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    // The record may arrive by value or behind a shared pointer; a null pointer or any other
    // content gives a default record, so nothing from an earlier opening remains.
    if (const auto* plain = std::any_cast<MiniGamePuzzleEnableUIData>(&data)) {
        record = *plain;
    } else if (const auto* shared = std::any_cast<std::shared_ptr<MiniGamePuzzleEnableUIData>>(&data);
               shared && *shared) {
        record = **shared;
    } else {
        record = {};
    }
    if (closeButton) {
        closeButton->GetNode().SetActive(record.isShowCloseBtn);
    }
}

void MiniGamePuzzleEnableUI::OnClickClose() {
    if (GetCurrentButtonLockState()) {
        return;
    }
    SoundConfigManager::Instance().PlayAudio(SoundConfigEnum::au_common_click);
    // Not released in this handler, so a second tap during closing cannot run the callback again.
    LockAllButton();
    if (record.CloseBtnAction) {
        record.CloseBtnAction();
    }
    CloseView();
}

void MiniGamePuzzleEnableUI::OnClickPlay() {
    if (GetCurrentButtonLockState()) {
        return;
    }
    // Has to come before the sound, since OnClickClose plays its own; OkBtnAction is not called on
    // this path.
    if (record.isFirstEnable) {
        OnClickClose();
        return;
    }
    SoundConfigManager::Instance().PlayAudio(SoundConfigEnum::au_common_click);
    if (record.OkBtnAction) {
        record.OkBtnAction();
    }
    UnLockAllButton();
}

void MiniGamePuzzleEnableUI::LockAllButton() {
    UIWindowBase::LockAllButton();
    Interactable(closeButton, false);
    Interactable(playButton, false);
}

void MiniGamePuzzleEnableUI::UnLockAllButton() {
    UIWindowBase::UnLockAllButton();
    Interactable(closeButton, true);
    Interactable(playButton, true);
}

VELMORA_COMPONENT(MiniGamePuzzleEnableUI);
VELMORA_COMPONENT(MiniGamePuzzleDesUI);
VELMORA_COMPONENT(MiniGamePuzzleEndUI);

} // namespace Velmora
