/*
 * Puts the close button under the window's lock: both lock calls run the base's first and then
 * switch the button, and a tap that comes while locked is dropped.
 */
#include "ui/window/CloseOnlyWindow.h"

#include "data/config/SoundConfigManager.h"
#include "engine/ui/Button.h"
#include "ui/ViewNodes.h"

namespace Velmora {

void CloseOnlyWindow::OnClickClose() {
    if (GetCurrentButtonLockState()) {
        return;
    }
    SoundConfigManager::Instance().PlayAudio(SoundConfigEnum::au_common_click);
    CloseView();
}

void CloseOnlyWindow::LockAllButton() {
    UIWindowBase::LockAllButton();
    Interactable(closeButton, false);
}

void CloseOnlyWindow::UnLockAllButton() {
    UIWindowBase::UnLockAllButton();
    Interactable(closeButton, true);
}

} // namespace Velmora
