/*
 * Stretches an outline to the nearest canvas above it and animates its scale on show and hide.
 * Both entry points choose a begin, an end, a duration and a curve; StartAnimation stores them,
 * and OnLateUpdate moves the scale frame by frame until the time runs out. The clock stands still
 * while animLock is true. HideEffect reuses the stretch factors of the last ShowEffect, which are
 * 1 until then.
 */
#include "effects/OutLineEffectAdapt.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"

namespace Velmora::Effect {

void OutLineEffectAdapt::ShowEffect() {
    Node* canvas = nullptr;
    for (Node* above = GetNode().Parent(); above; above = above->Parent()) {
        if (above->GetComponent<Canvas>()) {
            canvas = above;
            break;
        }
    }
    if (!canvas) {
        return;
    }
    const Vec2 size = canvas->Size();
    xScaler = size.x / InitEffectSize.x;
    yScaler = size.y / InitEffectSize.y;
    animLock = true;
    // Set before StartAnimation, so that begin equals the current scale and the clock starts at 0.
    // With a canvas twice the design width and InitInScale 1.1, x runs from 2.2 to 2.
    GetNode().SetScale(Vec2(InitInScale * xScaler, InitInScale * yScaler));
    GetNode().SetActive(true);
    StartAnimation(GetNode().Scale(), {xScaler, yScaler}, InTime, InCurve, {});
}

void OutLineEffectAdapt::HideEffect() {
    animLock = true;
    StartAnimation({xScaler, yScaler}, {xScaler * InitOutScale, yScaler * InitOutScale}, OutTime, OutCurve,
                   {this, [this] { GetNode().SetActive(false); }});
}

void OutLineEffectAdapt::StartAnimation(Vec2 begin, Vec2 end, float duration, const Curve& curve, Action<> callback) {
    const Vec2 current = GetNode().Scale();
    BeginVec3 = begin;
    targetVec3 = end;
    targetMoveTime = duration;
    targetCurve = curve;
    targetCallback = std::move(callback);
    if (current.x == begin.x && current.y == begin.y) {
        nowTime = 0;
    } else {
        // Resume where the current scale lies on the way, by the nearer of the two axes; an axis that does not
        // move tells nothing.
        float remaining = std::numeric_limits<float>::infinity();
        for (int axis = 0; axis < 2; ++axis) {
            const float distance = std::fabs(begin[axis] - end[axis]);
            if (distance > 0) {
                remaining = std::min(remaining, std::fabs(current[axis] - end[axis]) * duration / distance);
            }
        }
        // A 1 s hide from 1 to 1.1 that finds the scale at 1.05 has 0.5 s remaining, so it starts
        // at 0.5 s.
        nowTime = std::isinf(remaining) ? 0 : std::max(0.0f, duration - remaining);
    }
    animLock = false;
}

void OutLineEffectAdapt::OnLateUpdate() {
    if (animLock) {
        return;
    }
    nowTime += Time::Delta();
    if (nowTime <= targetMoveTime) {
        const float progress = std::clamp(targetCurve.Evaluate(nowTime / targetMoveTime), 0.0f, 1.0f);
        GetNode().SetScale(BeginVec3 + (targetVec3 - BeginVec3) * progress);
        return;
    }
    // Locked before the callback runs, so that an animation started from inside it is not stopped
    // again.
    animLock = true;
    nowTime = 0;
    if (targetCallback) {
        targetCallback();
    }
}

VELMORA_COMPONENT(OutLineEffectAdapt);

} // namespace Velmora::Effect
