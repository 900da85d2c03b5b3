/*
 * Wires the close button to CloseView when the window receives its data, then brackets the opening
 * with a lock and an unlock.
 */
#include "aquarium/views/FishExplanationUI.h"

#include "home/views/BaseButtonColtroller.h"
#include "ui/window/UIUtil.h"

namespace Velmora {

void FishExplanationUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    if (closeBtn) {
        closeBtn->Init({this, &FishExplanationUI::CloseView});
    }
}

void FishExplanationUI::BeforeOpen() {
    UIWindowBase::BeforeOpen();
    LockAllButton();
    // The button has a state of its own beside the window's lock, so both are set here and both
    // are restored in AfterOpen.
    if (closeBtn) {
        closeBtn->SetButtonState(false);
    }
}

void FishExplanationUI::AfterOpen() {
    UIWindowBase::AfterOpen();
    UnLockAllButton();
    if (closeBtn) {
        closeBtn->SetButtonState(true);
    }
}

void FishCycleDesUI::AfterClose() {
    UIWindowBase::AfterClose();
    UIUtil::Broadcast("ui_view_close_fish_cycle_des");
}

VELMORA_COMPONENT(DiamondFishDesUI);
VELMORA_COMPONENT(FishCycleDesUI);

} // namespace Velmora
