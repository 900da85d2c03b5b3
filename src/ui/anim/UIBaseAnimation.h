#pragma once

#include <functional>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Velmora {

/// A graphic whose material's "_TintColor" alpha is faded, and the alpha it goes back to when revealed.
struct MaterialInfo {
    Handle<Graphic> material;
    float targetValue = 1;
    VELMORA_FIELDS(material, targetValue)
};

/// The base of the small show, hide, not-top and reveal animations that window and tip templates carry next to the
/// nodes they move. The holder calls Init for the start pose and PlayAnimation to run it and be called back. Timed
/// steps advance on scaled frame time and stop with the component; a pause freezes the frame-by-frame steps.
class UIBaseAnimation : public Component {
public:
    virtual void Init() {}
    /// The base has nothing to play and calls back at once.
    virtual void PlayAnimation(Action<> finishAnimation);
    virtual void RefreshBannerState() {}
    virtual void Pause(bool pause);
    virtual void Stop() {}

    bool IsPause() const { return isPause; }

protected:
    /// Stops the previous run, so that a second play goes on from the pose it finds.
    void Restart(Routine routine);
    float GetDeltaTime() const;
    Routine WaitTime(float waitTime);
    /// Linear, frame by frame, from the value found at the start; a time of 0 or less sets the end at once.
    Routine TransformScaleAnimation(Handle<Node> node, float time, float endSize);
    Routine TransformPositionAnimation(Handle<Node> node, float time, float endX, float endY);
    Routine CanvasGroupAnimation(std::vector<Handle<CanvasGroup>> groups, float time, float endAlpha);
    static void SetCanvasGroupAlpha(const std::vector<Handle<CanvasGroup>>& groups, float alpha);
    static void TweenCanvasGroups(const std::vector<Handle<CanvasGroup>>& groups, float alpha, float time);
    /// Fades the tint alpha of each graphic's material to `alpha`; each fade runs to its end whatever plays next.
    void FadeMaterials(const std::vector<MaterialInfo>& infos, std::function<float(const MaterialInfo&)> alpha,
                       float duration);
    static void Call(const Action<>& finish) {
        if (finish) {
            finish();
        }
    }

    std::vector<Tween> tweeners;
    RoutineHandle routine;

private:
    Routine Lerp(std::function<void(float)> apply, float time);
    Routine MaterialFade(Handle<Graphic> graphic, float target, float duration);

    bool isPause = false;
};

// The four roles; they add nothing but say what the animation is for.
class UIShowBaseAnimation : public UIBaseAnimation {};
class UIHideBaseAnimation : public UIBaseAnimation {};
class UINotTopBaseAnimation : public UIBaseAnimation {};
class UIReactiveBaseAnimation : public UIBaseAnimation {};

} // namespace Velmora
