/*
 * Turns a change of mask type into a fade and a switch of the canvas's input. Showing blocks input
 * before the fade-in starts, while hiding leaves the unblocking to Hidden, which runs when the
 * fade-out ends, or at once without an animator.
 */
#include "ui/window/MaskUICtrl.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "ui/anim/UIWindowBaseAnimation.h"

namespace Velmora {

void MaskUICtrl::Init() {
    curMaskType = MaskType::None;
    SetBlocking(false);
}

void MaskUICtrl::SetMaskState(MaskType maskType) {
    // Asking for the type already set ends here, so repeated requests do not restart a running
    // fade.
    if (maskType == curMaskType) {
        return;
    }
    curMaskType = maskType;
    if (IsNormalMask(maskType)) {
        SetBlocking(true);
        if (animator) {
            animator->PlayOpenAnimation(nullptr);
        }
    } else if (animator) {
        animator->PlayCloseAnimation({this, &MaskUICtrl::Hidden});
    } else {
        Hidden();
    }
}

void MaskUICtrl::Hidden() {
    // A show that came while the fade-out played keeps the mask up.
    if (IsNoneMask(curMaskType)) {
        SetBlocking(false);
    }
}

void MaskUICtrl::SetLayerOrder(int layerOrder) {
    if (baseCanvas) {
        baseCanvas->overrideSorting = true;
        baseCanvas->sortingOrder = layerOrder;
    }
}

bool MaskUICtrl::IsBlocking() const {
    return baseCanvas && baseCanvas->receivesInput;
}

void MaskUICtrl::SetBlocking(bool block) {
    if (baseCanvas) {
        baseCanvas->receivesInput = block;
    }
}

VELMORA_COMPONENT(MaskUICtrl);

} // namespace Velmora
