/*
 * Runs the help window, whose one action is to close: the close button is bound on the first fill,
 * and a click is ignored while buttons are locked or the window is closing.
 */
#include "aquarium/views/AlbumFaqUI.h"

#include "data/config/SoundConfigManager.h"
#include "engine/ui/Button.h"

namespace Velmora {

void AlbumFaqUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    if (!bound && closeBtn) {
        bound = true;
        closeBtn->SetListener({this, &AlbumFaqUI::OnClickClose});
    }
}

void AlbumFaqUI::OnClickClose() {
    if (GetCurrentButtonLockState() || IsClosing()) {
        return;
    }
    SoundConfigManager::PlayAudio("au_common_click");
    CloseView();
}

VELMORA_COMPONENT(AlbumFaqUI);

} // namespace Velmora
