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

/// A tip's fade of its group and effect materials when it is covered or on top again; the finish comes first.
template <class Role>
class TipAlphaFadeAnimation : public Role {
public:
    static constexpr float ANIMATION_TIME = 0.5f;

    Handle<CanvasGroup> baseCanvasGroup;
    std::vector<MaterialInfo> MaterialInfos;
    VELMORA_FIELDS(baseCanvasGroup, MaterialInfos)

    void Stop() override { tweener.Kill(); }

protected:
    /// To `alpha`; the materials to 0, or each back to its own target.
    void Fade(const Action<>& finish, float alpha, bool materialsToTargets) {
        this->Call(finish);
        tweener.Kill();
        if (baseCanvasGroup) {
            tweener = Tweens::Alpha(*baseCanvasGroup, alpha, ANIMATION_TIME);
        }
        this->FadeMaterials(
            MaterialInfos,
            [materialsToTargets](const MaterialInfo& info) { return materialsToTargets ? info.targetValue : 0.0f; },
            ANIMATION_TIME);
    }

    Tween tweener;
};

/// A tip that fades away when another window covers it.
class TipNotTopAnimation : public TipAlphaFadeAnimation<UINotTopBaseAnimation> {
public:
    void PlayAnimation(Action<> finishAnimation) override { Fade(finishAnimation, 0, false); }
};

/// A tip that fades back when it is on top again. Resuming from a pause starts it over.
class TipReactiveAnimation : public TipAlphaFadeAnimation<UIReactiveBaseAnimation> {
public:
    void PlayAnimation(Action<> finishAnimation) override { Fade(finishAnimation, 1, true); }
    void Pause(bool pause) override;
};

} // namespace Velmora
