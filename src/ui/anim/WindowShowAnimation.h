#pragma once

#include "ui/anim/UIBaseAnimation.h"

namespace Velmora {

/// The level window's entrance: its icon shows, the scores fade in, and the two play buttons spring up in turn.
class WindowShowAnimation : public UIShowBaseAnimation {
public:
    static constexpr float BIG_SCALE_TIME = 0.2f;
    static constexpr float SMALL_SCALE_TIME = 0.1f;
    static constexpr float BIG_SCALE = 1.2f;
    static constexpr float SHOW_SCORE_TIME = 0.8f;
    static constexpr float WAIT_SHOW_SCORE_TIME = 0.8f;
    static constexpr int EFFECT_CANVAS = 2;

    Handle<Canvas> baseCanvas;
    Handle<Node> IconObj;
    Handle<Node> dailyPuzzleBtn;
    Handle<Node> dailyPuzzleGiftBtn;
    Handle<Node> mainGameBtn;
    Handle<Node> flowerEffectPoint;
    Handle<CanvasGroup> canvasGroup;
    std::vector<Handle<CanvasGroup>> scoreCanvas;
    VELMORA_FIELDS(baseCanvas, IconObj, dailyPuzzleBtn, dailyPuzzleGiftBtn, mainGameBtn, flowerEffectPoint, canvasGroup,
                   scoreCanvas)

    void Init() override;
    void PlayAnimation(Action<> finishAnimation) override;

private:
    Routine Run(Action<> finish);
};

/// A window that fades out, then calls back.
class WindowCloseAnimation : public UIHideBaseAnimation {
public:
    static constexpr float ANIMATION_TIME = 0.3f;

    Handle<CanvasGroup> canvasGroup;
    VELMORA_FIELDS(canvasGroup)

    void Init() override;
    void PlayAnimation(Action<> finishAnimation) override;

private:
    Tween tween;
};

/// The theme collection tip's mask fading out, then calling back; fades of two plays overlap.
class ThemeCollectTipHideAnimation : public UIHideBaseAnimation {
public:
    Handle<CanvasGroup> maskCanvasGroup;
    VELMORA_FIELDS(maskCanvasGroup)

    void Init() override;
    void PlayAnimation(Action<> finishAnimation) override;
};

} // namespace Velmora
