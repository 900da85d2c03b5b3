/*
 * Binds the close button once per window object, although the window may be opened repeatedly.
 */
#include "aquarium/views/FishingFaqDialogUI.h"

#include "data/config/SoundConfigManager.h"
#include "engine/ui/Button.h"
#include "framework/Components.h"

namespace Velmora {

void FishingFaqDialogUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    if (!bound && CloseBtn) {
        bound = true;
        CloseBtn->SetListener({this, &FishingFaqDialogUI::CloseView});
    }
}

void FishingFaqDialogUI::CloseView() {
    // A call while buttons are locked or the window is closing is dropped, so a double tap neither
    // plays the sound twice nor closes twice.
    if (GetCurrentButtonLockState() || IsClosing()) {
        return;
    }
    SoundConfigManager::PlayAudio("au_common_click");
    UIWindowBase::CloseView();
}

VELMORA_COMPONENT(FishingFaqDialogUI);

} // namespace Velmora
