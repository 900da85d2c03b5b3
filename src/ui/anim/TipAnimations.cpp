/*
 * Plays the showing and hiding of tips, and the pause of a tip that is fading back. The show and
 * hide routines start their alpha or scale tweens, await the steps that set the length, and call
 * the finish last. `Restart` keeps one such routine per component, so a replay drops the finish of
 * the one it stops.
 */
#include "ui/anim/TipAnimations.h"

#include "engine/scene/Node.h"

namespace Velmora {

namespace {

constexpr float kTipShowFade = 0.4f;
constexpr float kTipHideFade = 0.42f;
/// The effect materials of a hiding tip fade over this share of its time.
constexpr float kMaterialShare = 0.6f;

} // namespace

void TipShowAnimation::Init() {
    if (rectTransform) {
        rectTransform->SetScale(0);
    }
}

void TipShowAnimation::PlayAnimation(Action<> finishAnimation) {
    Restart(Run(std::move(finishAnimation)));
}

Routine TipShowAnimation::Run(Action<> finish) {
    if (rectTransform) {
        // `Init` keeps the tip at 0 until it plays; each play then starts from half size, whatever
        // scale was left behind.
        rectTransform->SetScale(0.5f);
    }
    SetCanvasGroupAlpha(canvasGroups, 0);
    TweenCanvasGroups(canvasGroups, 1, kTipShowFade);
    if (!NeedScaleAnimation) {
        if (rectTransform) {
            rectTransform->SetScale(1);
        }
        co_await WaitTime(kTipShowFade);
    } else if (rectTransform) {
        // 0.2 s up to 1.05 and 0.2 s back to 1 match the 0.4 s fade. With scaling on but no node,
        // neither branch runs and the finish comes without a wait.
        co_await TransformScaleAnimation(rectTransform, BIG_TIME, MAX_SIZE);
        co_await TransformScaleAnimation(rectTransform, SMALL_TIME, 1);
    }
    Call(finish);
}

void TipHideAnimation::PlayAnimation(Action<> finishAnimation) {
    Restart(Run(std::move(finishAnimation)));
    // The materials take 0.42 * 0.6 = 0.252 s. Their fades are routines apart from the one
    // `Restart` holds, so they run beside it.
    FadeMaterials(
        MaterialInfos, [](const MaterialInfo&) { return 0.0f; }, kTipHideFade * kMaterialShare);
}

Routine TipHideAnimation::Run(Action<> finish) {
    TweenCanvasGroups(canvasGroups, 0, kTipHideFade);
    if (!canvasGroups.empty() && !rectTransform) {
        co_await WaitTime(kTipHideFade);
    }
    if (!NeedScaleAnimation) {
        co_await WaitTime(kTipHideFade);
    } else if (rectTransform) {
        // 0.16 s of swelling and 0.26 s of shrinking add up to the 0.42 s of the fade.
        co_await TransformScaleAnimation(rectTransform, SMALL_TIME, MAX_SIZE);
        co_await TransformScaleAnimation(rectTransform, BIG_TIME, 0);
    }
    Call(finish);
}

void TipFadeShowAnimation::Init() {
    SetCanvasGroupAlpha(canvasGroups, 0);
    if (animationRectTransform) {
        animationRectTransform->SetScale(0.5f);
    }
}

void TipFadeShowAnimation::PlayAnimation(Action<> finishAnimation) {
    Restart(Run(std::move(finishAnimation)));
}

Routine TipFadeShowAnimation::Run(Action<> finish) {
    if (animationRectTransform) {
        // Runs beside the fade for the same time; the awaited fade below decides when the finish
        // is called.
        Tweens::Scale(*animationRectTransform, 1.0f, FADE_TIME);
    }
    co_await CanvasGroupAnimation(canvasGroups, FADE_TIME, 1);
    Call(finish);
}

void TipFadeHideAnimation::PlayAnimation(Action<> finishAnimation) {
    Restart(Run(std::move(finishAnimation)));
}

Routine TipFadeHideAnimation::Run(Action<> finish) {
    if (animationRectTransform) {
        Tweens::Scale(*animationRectTransform, 0.0f, FADE_TIME);
    }
    co_await CanvasGroupAnimation(canvasGroups, FADE_TIME, 0);
    Call(finish);
}

void TipReactiveAnimation::Pause(bool pause) {
    UIBaseAnimation::Pause(pause);
    // `tweener` is held apart from the base's `tweeners`, so the base call above doesn't reach it.
    pause ? tweener.Pause() : tweener.Restart();
}

VELMORA_COMPONENT(TipShowAnimation);
VELMORA_COMPONENT(TipHideAnimation);
VELMORA_COMPONENT(TipFadeShowAnimation);
VELMORA_COMPONENT(TipFadeHideAnimation);
VELMORA_COMPONENT(TipNotTopAnimation);
VELMORA_COMPONENT(TipReactiveAnimation);

} // namespace Velmora
