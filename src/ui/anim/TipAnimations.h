#pragma once

#include "ui/anim/UIBaseAnimation.h"

namespace Velmora {

/// A tip that fades in at half size and springs to full size, or, without the scale, just fades in.
class TipShowAnimation : public UIShowBaseAnimation {
public:
    static constexpr float BIG_TIME = 0.2f;
    static constexpr float SMALL_TIME = 0.2f;
    static constexpr float MAX_SIZE = 1.05f;

    std::vector<Handle<CanvasGroup>> canvasGroups;
    Handle<Node> rectTransform;
    bool NeedScaleAnimation = true;
    VELMORA_FIELDS(canvasGroups, rectTransform, NeedScaleAnimation)

    void Init() override;
    void PlayAnimation(Action<> finishAnimation) override;

private:
    Routine Run(Action<> finish);
};

/// A tip that fades out, its effect materials a little faster, and swells and shrinks away.
class TipHideAnimation : public UIHideBaseAnimation {
public:
    static constexpr float BIG_TIME = 0.26f;
    static constexpr float SMALL_TIME = 0.16f;
    static constexpr float MAX_SIZE = 1.05f;

    std::vector<Handle<CanvasGroup>> canvasGroups;
    Handle<Node> rectTransform;
    bool NeedScaleAnimation = true;
    std::vector<MaterialInfo> MaterialInfos;
    VELMORA_FIELDS(canvasGroups, rectTransform, NeedScaleAnimation, MaterialInfos)

    void PlayAnimation(Action<> finishAnimation) override;

private:
    Routine Run(Action<> finish);
};

/// A tip that grows from half size as it fades in.
class TipFadeShowAnimation : public UIShowBaseAnimation {
public:
    static constexpr float FADE_TIME = 0.2f;

    std::vector<Handle<CanvasGroup>> canvasGroups;
    Handle<Node> animationRectTransform;
    VELMORA_FIELDS(canvasGroups, animationRectTransform)

    void Init() override;
    void PlayAnimation(Action<> finishAnimation) override;

private:
    Routine Run(Action<> finish);
};

/// A tip that shrinks to nothing as it fades out.
class TipFadeHideAnimation : public UIHideBaseAnimation {
public:
    static constexpr float FADE_TIME = 0.4f;

    std::vector<Handle<CanvasGroup>> canvasGroups;
    Handle<Node> animationRectTransform;
    VELMORA_FIELDS(canvasGroups, animationRectTransform)

    void PlayAnimation(Action<> finishAnimation) override;

private:
    Routine Run(Action<> finish);
};

/// A tip that fades away when another window covers it; the finish comes first.
class TipNotTopAnimation : public UINotTopBaseAnimation {
public:
    static constexpr float ANIMATION_TIME = 0.5f;

    Handle<CanvasGroup> baseCanvasGroup;
    std::vector<MaterialInfo> MaterialInfos;
    VELMORA_FIELDS(baseCanvasGroup, MaterialInfos)

    void PlayAnimation(Action<> finishAnimation) override;
    void Stop() override { tweener.Kill(); }

private:
    Tween tweener;
};

/// A tip that fades back when it is on top again; the finish comes first. Resuming from a pause starts it over.
class TipReactiveAnimation : public UIReactiveBaseAnimation {
public:
    static constexpr float ANIMATION_TIME = 0.5f;

    Handle<CanvasGroup> baseCanvasGroup;
    std::vector<MaterialInfo> MaterialInfos;
    VELMORA_FIELDS(baseCanvasGroup, MaterialInfos)

    void PlayAnimation(Action<> finishAnimation) override;
    void Pause(bool pause) override;
    void Stop() override { tweener.Kill(); }

private:
    Tween tweener;
};

} // namespace Velmora
