/*
 * Plays a pop on one clock that starts below zero, at minus the delay. While the clock is not
 * above zero the target is kept hidden; after that the curves drive its scale and the group's
 * alpha. Two flags end the work separately: `nowPlay` covers the curves and `makeActive` the later
 * opening of the item list, and updates go idle only when both are done.
 */
#include "effects/EffectScaleAnimation.h"

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace Velmora::Effect {

void EffectScaleAnimation::OnEnable() {
    if (AutoPlay) {
        PlayAnimation();
    }
}

void EffectScaleAnimation::PlayAnimation() {
    nowPlay = true;
    makeActive = false;
    nowTime = -delay;
    for (const auto& item : OpenItemList) {
        if (item && item->IsActiveSelf()) {
            item->SetActive(false);
        }
    }
    if (ScaleTarget) {
        ScaleTarget->SetScale(curve.Evaluate(playTime > 0 ? nowTime / playTime : 0));
    }
}

void EffectScaleAnimation::PlayAnimation(float TargetPlayTime, Vec2 Size, const std::string& LabelFont,
                                         float LabelFontSize, const std::string& LabelInfo, Color textColor) {
    playTime = TargetPlayTime;
    if (SelfRectTransform) {
        SelfRectTransform->SetSize(Size);
    }
    if (infoLabel) {
        infoLabel->SetText(LabelInfo);
        infoLabel->font = LabelFont;
        infoLabel->fontSize = LabelFontSize;
        infoLabel->color = textColor;
    }
    // Runs last, since the start scale depends on the `playTime` set above.
    PlayAnimation();
}

void EffectScaleAnimation::SetList(bool active) {
    for (const auto& item : OpenItemList) {
        if (item && item->IsActiveSelf() != active) {
            item->SetActive(active);
        }
    }
}

void EffectScaleAnimation::OnUpdate() {
    // Stopping the curves alone does not stop the clock, so after `StopAnim` the items still open
    // at their time.
    if (!nowPlay && makeActive) {
        return;
    }
    nowTime += Time::Delta();
    if (nowTime <= 0) {
        if (ScaleTarget && ScaleTarget->IsActiveSelf()) {
            ScaleTarget->SetActive(false);
        }
        return;
    }
    if (ScaleTarget && !ScaleTarget->IsActiveSelf()) {
        ScaleTarget->SetActive(true);
    }
    if (nowPlay) {
        // A length of zero or less jumps to the end of the curves, which also avoids dividing by
        // zero.
        nowValue = playTime > 0 ? nowTime / playTime : 1;
        tempScale = curve.Evaluate(nowValue);
        if (ScaleTarget) {
            ScaleTarget->SetScale(tempScale);
        }
        if (fadeTarget) {
            fadeTarget->alpha = fadeCurve.Evaluate(nowValue);
        }
        // Tested after the curves are applied, so the last frame is evaluated at or just past 1
        // and the target does not stop short of its end pose.
        if (nowTime > playTime) {
            nowPlay = false;
        }
    }
    // With `playTime` 1 and `OpenTimeOffset` 0.5, the items open on the first frame past 1.5
    // seconds, once per play.
    if (!makeActive && nowTime > playTime + OpenTimeOffset) {
        makeActive = true;
        SetList(true);
    }
}

VELMORA_COMPONENT(EffectScaleAnimation);

} // namespace Velmora::Effect
