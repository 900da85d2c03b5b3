/*
 * Plays the showing and hiding of bottom bars and setup panels as routines of the base class.
 * `PlayAnimation` hands a new `Run` to `Restart`, which stops the one before it. Scale and
 * position steps are awaited in turn, while the alpha tweens run beside them.
 */
#include "ui/anim/PanelAnimations.h"

#include "engine/scene/Node.h"

namespace Velmora {

namespace {

constexpr float kBarFade = 0.42f;
constexpr float kSetupShow = 0.2f;
constexpr float kSetupHide = 0.25f;
constexpr float kSetupAside = -600;

} // namespace

void BottomShowAnimation::Init() {
    if (rectTransform) {
        rectTransform->SetScale(0);
    }
}

void BottomShowAnimation::PlayAnimation(Action<> finishAnimation) {
    // Called outside the routine, so a replay that stops the routine can't lose the finish.
    Call(finishAnimation);
    Restart(Run());
}

Routine BottomShowAnimation::Run() {
    // The alpha starts from 0 at each play, but the scale goes on from its present value, which
    // `Init` has set to 0.
    SetCanvasGroupAlpha(canvasGroups, 0);
    TweenCanvasGroups(canvasGroups, 1, kBarFade);
    if (rectTransform) {
        // 0.26 s up to 1.2 and 0.16 s back to 1 come to 0.42 s, the length of the fade.
        co_await TransformScaleAnimation(rectTransform, BIG_TIME, 1.2f);
        co_await TransformScaleAnimation(rectTransform, SMALL_TIME, 1);
    } else {
        co_await WaitTime(kBarFade);
    }
}

void BottomHideAnimation::PlayAnimation(Action<> finishAnimation) {
    Call(finishAnimation);
    Restart(Run());
}

Routine BottomHideAnimation::Run() {
    TweenCanvasGroups(canvasGroups, 0, kBarFade);
    if (!canvasGroups.empty() && !rectTransform) {
        co_await WaitTime(kBarFade);
        co_return;
    }
    if (rectTransform) {
        co_await TransformScaleAnimation(rectTransform, SMALL_TIME, MAX_SIZE);
        co_await TransformScaleAnimation(rectTransform, BIG_TIME, 0);
    }
}

void SetupShowAnimation::Init() {
    if (maskCanvasGroup) {
        maskCanvasGroup->alpha = 0;
    }
    if (animationMove) {
        animationMove->SetAnchoredPosition({kSetupAside, 0});
    }
}

void SetupShowAnimation::PlayAnimation(Action<> finishAnimation) {
    // The finish travels inside the routine, so a replay during the slide drops the earlier finish
    // uncalled.
    Restart(Run(std::move(finishAnimation)));
}

Routine SetupShowAnimation::Run(Action<> finish) {
    if (maskCanvasGroup) {
        Tweens::Alpha(*maskCanvasGroup, 1, kSetupShow);
    }
    // This wait alone times the finish. Without a node it ends at once, and the finish doesn't
    // wait for the mask.
    co_await TransformPositionAnimation(animationMove, kSetupShow, 0, 0);
    Call(finish);
}

void SetupHideAnimation::Init() {
    if (maskCanvasGroup) {
        maskCanvasGroup->alpha = 1;
    }
    if (animationMove) {
        animationMove->SetAnchoredPosition({0, 0});
    }
}

void SetupHideAnimation::PlayAnimation(Action<> finishAnimation) {
    Restart(Run(std::move(finishAnimation)));
}

Routine SetupHideAnimation::Run(Action<> finish) {
    if (maskCanvasGroup) {
        Tweens::Alpha(*maskCanvasGroup, 0, kSetupHide);
    }
    // Slides from wherever the panel is now, so hiding it halfway through a move causes no jump.
    co_await TransformPositionAnimation(animationMove, kSetupHide, kSetupAside, 0);
    Call(finish);
}

VELMORA_COMPONENT(BottomShowAnimation);
VELMORA_COMPONENT(BottomHideAnimation);
VELMORA_COMPONENT(SetupShowAnimation);
VELMORA_COMPONENT(SetupHideAnimation);

} // namespace Velmora
