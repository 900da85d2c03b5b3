#pragma once

#include <vector>

#include "engine/anim/Tween.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteImage.h"
#include "ui/anim/AnimMgr.h"

namespace Velmora {

/// One element of a window (a panel, a title, a row of buttons) playing one row of the UI animation table as the
/// window opens or closes: a fade of its canvas group or image, a uniform scale and a local move, all with the row's
/// duration and shapes. The window base plays the enabled ones under a window in place of the window's own clip, and
/// goes on once every one has finished. Nothing to play finishes within the call.
class UIItemBaseAnimation : public Component {
public:
    UIAnimConfigEnum animationType = UIAnimConfigEnum::StandardPopup_In;
    bool FinishNow = false;
    bool useCanvasGroup = true;
    Handle<CanvasGroup> alphaPoint;
    Handle<SpriteImage> alphaImagePoint;
    Handle<Node> scalePoint;
    Handle<Node> movePoint;
    Vec2 startMovePosition{0};
    Vec2 endMovePosition{0};
    bool IsControlByUIMgr = true;
    VELMORA_FIELDS(animationType, FinishNow, useCanvasGroup, alphaPoint, alphaImagePoint, scalePoint, movePoint,
                   startMovePosition, endMovePosition, IsControlByUIMgr)

    /// Calls `finishAction` once, when the first part completes, or at once when nothing plays.
    virtual void PlayAnimation(Action<> finishAction);
    /// Stops the parts where they are; the pending finish is dropped.
    virtual void StopAnimation();
    /// The row's end pose at once.
    void SetEndState();

protected:
    void DelayCall();
    /// Each part starts its tween and keeps it; false when the row or the element has no such part.
    bool PlayCanvasAnimation(const UIAnimRuntime& record);
    bool PlayScaleAnimation(const UIAnimRuntime& record);
    bool PlayMoveAnimation(const UIAnimRuntime& record);

    Action<> finishAction;
    std::vector<Tween> tweeners;

private:
    Action<> PartDone();
};

class UIItemShowAnimation : public UIItemBaseAnimation {};

/// The hide kind also fades the tint of the element's materials and the start colour of its particles; the colours
/// it took away come back when the element is enabled or shown again, so a pooled window reopens with its effects.
class UIItemHideAnimation : public UIItemBaseAnimation {
public:
    void PlayAnimation(Action<> finishAction) override;
    /// Puts back the tints and particle colours that the last hide took away.
    void RestoreColors();

protected:
    void OnEnable() override { RestoreColors(); }

private:
    struct Tinted {
        Handle<Graphic> graphic;
        Color color;
    };
    struct Emitting {
        Handle<ParticleSystem> system;
        RandomColor color;
    };

    float HideValue(float t, bool useCustom, Ease materialCurve, const Curve& materialCustomCurve);
    Routine FadeMaterials(float duration, bool useCustom, Ease materialCurve, Curve materialCustomCurve);
    Routine FadeParticles(float duration, bool useCustom, Ease materialCurve, Curve materialCustomCurve);

    std::vector<Tinted> tinted;
    std::vector<Emitting> emitting;
    std::optional<Curve> animationCurve;
};

} // namespace Velmora
