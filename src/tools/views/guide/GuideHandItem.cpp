/*
 * Plays the guide hand's animator states and fades in a step's content, whose button reports the
 * click to the listener given in Init.
 */
#include "tools/views/guide/GuideHandItem.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace Velmora {

void GuideHandItem::ShowGuideHand(bool isShow, bool /*withAni*/) {
    if (animator) {
        animator->Play(isShow ? "Appear" : "Hide");
    }
}

VELMORA_COMPONENT(GuideHandItem);

void GuideContentUI::Init(Action<> onClick) {
    if (button) {
        button->SetListener(std::move(onClick));
    }
    if (group) {
        group->alpha = 0;
    }
}

void GuideContentUI::Show(float duration, Action<> callback) {
    // With no group there is nothing to fade, so the callback runs at once and a caller waiting
    // for it still goes on.
    if (!group) {
        if (callback) {
            callback();
        }
        return;
    }
    Tweens::Alpha(*group, 1, duration).OnComplete(std::move(callback));
}

VELMORA_COMPONENT(GuideContentUI);

} // namespace Velmora
