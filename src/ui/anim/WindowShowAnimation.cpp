/*
 * Fades and scales windows in or out over time and reports the end through a callback. Init puts
 * the nodes in their starting state and PlayAnimation moves them from there, so Init has to come
 * first. The entrance is a routine of timed waits, while the two hiding animations are single
 * alpha tweens.
 */
#include "ui/anim/WindowShowAnimation.h"

#include "engine/scene/Node.h"

namespace Velmora {

namespace {

/// The icon shows this long before the scores, shorter than WAIT_SHOW_SCORE_TIME.
constexpr float kIconWait = 0.5f;
constexpr float kThemeTipFade = 0.32f;

} // namespace

void WindowShowAnimation::Init() {
    if (canvasGroup) {
        canvasGroup->alpha = 1;
    }
    if (IconObj) {
        IconObj->SetActive(false);
    }
    SetCanvasGroupAlpha(scoreCanvas, 0);
    for (Node* button : {mainGameBtn.Get(), dailyPuzzleBtn.Get()}) {
        if (button) {
            button->SetScale(0);
        }
    }
}

void WindowShowAnimation::PlayAnimation(Action<> finishAnimation) {
    Pause(false);
    // Run hides only the icon again; scores and buttons start hidden only if Init has run.
    Restart(Run(std::move(finishAnimation)));
}

Routine WindowShowAnimation::Run(Action<> finish) {
    if (IconObj) {
        IconObj->SetActive(false);
    }
    co_await NextFrame();
    if (IconObj) {
        IconObj->SetActive(true);
    }
    // With both buttons set, the waits add up to about 1.9 s after the first frame: 0.5 + 0.8 + 2
    // x (0.2 + 0.1).
    co_await WaitTime(kIconWait);
    co_await CanvasGroupAnimation(scoreCanvas, SHOW_SCORE_TIME, 1);
    // The list holds handles, not the raw pointers Init uses, because the loop is suspended
    // between steps and a node may go away meanwhile.
    for (const Handle<Node>& button : {mainGameBtn, dailyPuzzleBtn}) {
        co_await TransformScaleAnimation(button, BIG_SCALE_TIME, BIG_SCALE);
        co_await TransformScaleAnimation(button, SMALL_SCALE_TIME, 1);
    }
    Call(finish);
}

void WindowCloseAnimation::Init() {
    if (canvasGroup) {
        canvasGroup->alpha = 1;
    }
}

void WindowCloseAnimation::PlayAnimation(Action<> finishAnimation) {
    // Stops the fade of an earlier play first, so two never drive the same alpha.
    tween.Kill();
    // Nothing to fade: the caller must not wait for ever.
    if (!canvasGroup) {
        Call(finishAnimation);
        return;
    }
    tween = Tweens::Alpha(*canvasGroup, 0, ANIMATION_TIME).OnComplete(finishAnimation);
}

void ThemeCollectTipHideAnimation::Init() {
    if (maskCanvasGroup) {
        maskCanvasGroup->alpha = 1;
    }
}

void ThemeCollectTipHideAnimation::PlayAnimation(Action<> finishAnimation) {
    if (maskCanvasGroup) {
        Tweens::Alpha(*maskCanvasGroup, 0, kThemeTipFade).OnComplete(finishAnimation);
    } else {
        Call(finishAnimation);
    }
}

VELMORA_COMPONENT(WindowShowAnimation);
VELMORA_COMPONENT(WindowCloseAnimation);
VELMORA_COMPONENT(ThemeCollectTipHideAnimation);

} // namespace Velmora
