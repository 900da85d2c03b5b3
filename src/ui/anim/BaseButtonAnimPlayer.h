#pragma once

#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Enum.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/SpriteImage.h"
#include "ui/anim/AnimMgr.h"

namespace Velmora {

VELMORA_ENUM(InOutType, In = 0, Out = 1);

/// The press feedback of a button, from two rows of the UI animation table: `animTypeIn` sinks it as it is pressed
/// and `animTypeOut` lets it back as it is released, each a uniform scale (and a light on the image while pressed,
/// when the row has a brightness part). It gives feedback only; the button's own click is apart. The rows are read
/// when the player starts, so changing the table changes every button with no change of code.
class BaseButtonAnimPlayer : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    UIAnimConfigEnum animTypeIn = UIAnimConfigEnum::StandardButton_Down;
    UIAnimConfigEnum animTypeOut = UIAnimConfigEnum::StandardButton_Up;
    Handle<SpriteImage> brightnessImage;
    Handle<Node> scalePoint;
    VELMORA_FIELDS(animTypeIn, animTypeOut, brightnessImage, scalePoint)

    void OnPointerDown(const PointerEvent&) override {
        LookUpMissing();
        PlayInAnim();
    }
    void OnPointerUp(const PointerEvent&) override {
        LookUpMissing();
        PlayOutAnim();
    }

    void Init();
    virtual void PlayInAnim();
    virtual void PlayOutAnim();
    void PlayBrightnessAnim(InOutType inOutType);
    void PlayScaleAnim(const UIAnimRuntime* configInfo);
    void SetBrightnessImage(SpriteImage* targetImage);

protected:
    void OnStart() override { Init(); }
    void SetLightMaterial();
    /// A button made before the tables were loaded (the start-up screens) finds its rows at its first press.
    void LookUpMissing();

    const UIAnimRuntime* configInfoIn = nullptr;
    const UIAnimRuntime* configInfoOut = nullptr;
    MaterialRef lightMaterial;
    Tween scaleTweener;
};

/// A close button: the rows' scale, and its image tinted `pressColor` while held, `normalColor` after.
class CloseButtonAnimPlayer : public BaseButtonAnimPlayer {
public:
    Color normalColor = Color::FromBytes(255, 255, 255);
    Color pressColor = Color::FromBytes(75, 83, 99);
    VELMORA_FIELDS_AFTER(BaseButtonAnimPlayer, normalColor, pressColor)

    void PlayInAnim() override;
    void PlayOutAnim() override;
};

/// A button that swaps to a pressed picture while held. A picture that arrives after its press has been let go is
/// kept for the next press and not shown.
class UpdateImageButtonAnimPlayer : public BaseButtonAnimPlayer {
public:
    std::string spriteResNormal = "icon_close";
    std::string spriteResPresssd = "icon_close_pressed";
    VELMORA_FIELDS_AFTER(BaseButtonAnimPlayer, spriteResNormal, spriteResPresssd)

    void PlayInAnim() override;
    void PlayOutAnim() override;
    bool IsPressedLook() const { return pressed; }

protected:
    void OnStart() override;

private:
    void Show(bool pressedLook);

    SpriteRef normalSprite;
    SpriteRef pressSprite;
    bool pressed = false;
};

/// A round button that shows a ring while held and bounces when clicked: to `bigSize` in `animationBigTime`, then
/// back to `smallSize` in `animationSmallTime` (1.2 in 0.1 s and back in 0.16 s as it comes).
class ButtonBreathEffect : public Component,
                           public PointerDownHandler,
                           public PointerUpHandler,
                           public PointerClickHandler,
                           public PointerEnterHandler,
                           public PointerExitHandler {
public:
    Handle<Node> Circle;
    float baseScale = 1;
    float smallSize = 1;
    float animationSmallTime = 0.16f;
    Curve animationSmallCurve = Curve::Linear(0, 0, 1, 1);
    float bigSize = 1.2f;
    float animationBigTime = 0.1f;
    Curve animationBigCurve = Curve::Linear(0, 0, 1, 1);
    VELMORA_FIELDS(Circle, baseScale, smallSize, animationSmallTime, animationSmallCurve, bigSize, animationBigTime,
                   animationBigCurve)

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

    void SetLockState(bool locked) { lockState = locked; }
    void SetCircleState(bool isShow);
    /// The button beside it is enabled, or there is none.
    bool IsInteractable() const;
    void StartClickAnimation();

protected:
    void OnEnable() override;

private:
    Routine ClickAnimation();
    Routine DoScaleAnimation(float endSize, float animationTime, Curve animationCurve);

    bool isClick = false;
    bool lockState = false;
    RoutineHandle anmationRoutine;
};

/// Shrinks its target while held and lets it grow back on release.
class ButtonBreathSizeEffect : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    Handle<Node> animationTarget;
    float smallSize = 0.9f;
    float animationSmallTime = 0.16f;
    float bigSize = 1.0f;
    float animationBigTime = 0.1f;
    VELMORA_FIELDS(animationTarget, smallSize, animationSmallTime, bigSize, animationBigTime)

    void OnPointerDown(const PointerEvent&) override { StartSmallAnimation(); }
    void OnPointerUp(const PointerEvent&) override { StartBigAnimation(); }
    void StartSmallAnimation();
    void StartBigAnimation();

private:
    void ScaleTo(float size, float time);

    Tween tweener;
};

} // namespace Velmora
