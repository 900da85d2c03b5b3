#pragma once

#include "engine/anim/Tween.h"
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "engine/text/Label.h"
#include "framework/AnimationSpeedInfo.h"

namespace Velmora {

VELMORA_ENUM(AnimationSpeedViewState, Disable = 0, ActiveBeforeShow = 1, Show = 2);
VELMORA_ENUM(AnimationSpeedLogicState, Disable = 0, ActiveBeforeClick = 1, ClickOnce = 2, ClickTwice = 3);

/// Taps to hurry a long animation: armed, a first tap asks for the skip tip and a second puts it away. The speed-up
/// itself is not applied; the only change of time scale here is the reset to 1, which opening a window makes.
namespace AnimationSpeedCtrl {

inline constexpr float SpeedUpTimeScale = 5;
inline constexpr float ENABLE_INTERVAL_AFTER_COMPLETE = 2.0f;

/// Arms after the frame for a player past level 1.
void ReadyAnimationScaleOpen(bool syncWithView);
void ClickScreen();
void OpenViewLockState();
void ResetAnimationScale(bool onlyHideTip);
void ResetAnimationNextFrame();
void SetReactiveReady();
void ReActiveTryToReady();
void RegisinInfoController(IAnimationSpeedInfo* info);
inline void StartSpeedUp() {}
bool IsSpeedUp();
AnimationSpeedViewState AnimationSpeedUpViewState();
AnimationSpeedLogicState AnimationSpeedUpLogicState();

} // namespace AnimationSpeedCtrl

class TapToSkip;

/// Turns the end of a touch into a tap for the speed-up, and shows or hides the skip tip.
class AnimationSpeedClick : public Component {
public:
    Handle<TapToSkip> tapToSkipItem;
    VELMORA_FIELDS(tapToSkipItem)

    void ClickScreen() { AnimationSpeedCtrl::ClickScreen(); }

protected:
    void OnUpdate() override;

private:
    bool ownTouch = false;
};

/// The skip tip: it fades in, shows for 1.4 s while on top and fades away.
class TapToSkip : public Component {
public:
    static constexpr float CLUE_LABEL_SHOW_TIME = 1.4f;

    Handle<Label> textContent;
    VELMORA_FIELDS(textContent)

    void ShowOnLevelStart();
    void Show(bool /*isShowTemp*/, bool /*withAnim*/) {}
    void NotTop();
    void UIReActive();
    void Clear();
    bool IsShow() const { return isShow; }

protected:
    void OnCreate() override;

private:
    Routine ShowAndHide();

    Tween fadeTweener;
    Tween scaleTweener;
    bool isShow = false;
    bool IsTop = true;
    Color originalColor;
};

} // namespace Velmora
