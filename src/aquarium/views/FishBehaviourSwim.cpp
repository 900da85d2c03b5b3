// The fish's crossings, its tap dart, the speed bursts its animation asks for, and the drop of a newly got fish.

#include <algorithm>
#include <cmath>

#include "aquarium/views/FishBehaviour.h"
#include "engine/anim/Path.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace Velmora {

// Treats headingY as a slope over a run of 1, so the angle stays between -90 and 90 degrees: a
// slope of 1 gives 45. Facing left comes from the mirrored scale, not from this rotation.
void FishBehaviour::TurnTo(float headingY) {
    GetNode().SetRotation(Degrees(std::atan2(headingY, 1.0f)));
}

void FishBehaviour::NormalSwim(bool toRight, Vec2 start, const TrigonometricLineCurves& path, float seconds,
                               SwimCallback onComplete, EventCallback onAnimationEventCall) {
    pathCurve = path;
    initXRange = path.xRange;
    onSwimComplete = std::move(onComplete);
    duration = seconds;
    isToRight = toRight;
    // Speed comes from the path's own range, before the body's length is added below. With a range
    // of 10 in 5 seconds the speed is 2, and a head and tail of 1 each make the whole crossing 12
    // long, so it takes 6 seconds. Zero seconds gives speed 0, and UpdateState then does nothing.
    averageSpeed = seconds > 0 ? path.xRange / seconds : 0;

    const float s = SceneScale();
    GetNode().SetScale({toRight ? s : -s, s});
    const float head = GetXrangeOffsetStart();
    const float tail = GetXrangeOffsetEnd();
    SetPivotAtHeadPoint();
    pathCurve.xRange = head + initXRange + tail;
    // The start is moved back against the swimming direction by the head offset, so the added
    // range is swum before the path's own start.
    bodyOffsetStart = {toRight ? -head : head, 0};
    startPos = start + bodyOffsetStart * kLayoutPerWorld;
    GetNode().SetWorldPosition(startPos);

    SetSkeletonTimeScale(1);
    if (skeletonAnim) {
        skeletonAnim->SetAnimation(0, moveAnimation, true);
    }
    BeginCrossing(std::move(onAnimationEventCall));
}

// Shared by NormalSwim and NewBuySwim. Setting currentOffset to zero makes startPos the origin of
// the motion, so the callers set startPos for the new crossing before UpdateNormal next reads it.
void FishBehaviour::BeginCrossing(EventCallback onAnimationEventCall) {
    actionType = FishActionType::eNormalMove;
    speedScale = 1;
    selfSwimspeedScale = 1;
    accUsedTime = 0;
    onAnimationEvent = std::move(onAnimationEventCall);
    currentOffset = {0, 0};
    isPaused = false;
    if (skeletonAnim) {
        skeletonAnim->SetEnabled(true);
    }
}

// Goes on from where the node stands and reuses the curve in pathCurve, which SwimDrop stores, so
// a curve must have been set before. The fish always goes left here, and no body length is added
// to the range.
void FishBehaviour::NewBuySwim(float seconds, SwimCallback onComplete, EventCallback onAnimationEventCall) {
    initXRange = pathCurve.xRange;
    startPos = GetNode().WorldPosition();
    onSwimComplete = std::move(onComplete);
    duration = seconds;
    isToRight = false;
    averageSpeed = seconds > 0 ? pathCurve.xRange / seconds : 0;
    BeginCrossing(std::move(onAnimationEventCall));
}

void FishBehaviour::UpdateState(float dt) {
    if (duration <= 0 || actionType == FishActionType::eNone) {
        return;
    }
    // Runs before UpdateNormal so that this frame's step already uses the new speedScale.
    UpdateAcc(dt);
    UpdateNormal(dt);
    const bool ended = isToRight ? currentOffset.x >= pathCurve.xRange : currentOffset.x <= -pathCurve.xRange;
    if (ended) {
        SetSkeletonTimeScale(0);
        // The same callback also reports the end of a dart, and there it runs while actionType is
        // still eAccMove. Setting eNormalMove first marks this call as the end of the crossing,
        // even when it falls in mid-dart.
        actionType = FishActionType::eNormalMove;
        if (onSwimComplete) {
            onSwimComplete(this);
        }
        actionType = FishActionType::eNone;
    }
}

void FishBehaviour::UpdateNormal(float dt) {
    if (actionType != FishActionType::eNormalMove && actionType != FishActionType::eAccMove) {
        return;
    }
    const float sign = isToRight ? 1.0f : -1.0f;
    // Progress is kept as an unsigned distance, because the curve is read by distance whichever
    // way the fish goes. At speed 2, a 0.05 second frame and a dart factor of 3 add 0.3.
    const float d = std::abs(currentOffset.x) + averageSpeed * dt * speedScale * selfSwimspeedScale;
    currentOffset.y = pathCurve.CalCulateY(d);
    currentOffset.x = sign * d;
    GetNode().SetWorldPosition(startPos + currentOffset * kLayoutPerWorld);
    // A mirrored fish needs the opposite rotation for the same climb, so the slope changes sign
    // when it swims left.
    direction.y = sign * pathCurve.GetTan(d);
    if (config.NeedRotate) {
        TurnTo(direction.y);
    }
}

void FishBehaviour::AccSwim() {
    actionType = FishActionType::eAccMove;
    speedScale = static_cast<float>(config.AccSpeedScale);
    accUsedTime = 0;
    // AccTime is in hundredths of a second: 150 lasts 1.5 seconds.
    accTime = config.AccTime / 100.0f;
    selfSwimspeedScale = 1;
    // A running burst tween would go on writing selfSwimspeedScale and multiply into the dart's
    // speed.
    selfSwimSpeedScaleTween.Kill();
    if (!accAnimation.empty() && skeletonAnim) {
        skeletonAnim->SetAnimation(0, accAnimation, true);
    }
}

void FishBehaviour::UpdateAcc(float dt) {
    if (actionType != FishActionType::eAccMove) {
        return;
    }
    const float progress = accTime > 0 ? std::clamp(accUsedTime / accTime, 0.0f, 1.0f) : 1.0f;
    const float eased = std::clamp(accCurve.Evaluate(progress), 0.0f, 1.0f);
    const float full = static_cast<float>(config.AccSpeedScale);
    // Blends from the full dart speed at eased 0 down to 1 at eased 1. With AccSpeedScale 3 and
    // eased 0.25 the factor is 2.5. An accTime of 0 counts as finished, which also avoids the
    // division.
    speedScale = (1 - full) * eased + full;
    if (accAnimation.empty()) {
        SetSkeletonTimeScale(speedScale);
    }
    if (accUsedTime >= accTime) {
        if (onSwimComplete) {
            onSwimComplete(this);
        }
        actionType = FishActionType::eNormalMove;
        speedScale = 1;
        if (!accAnimation.empty()) {
            if (skeletonAnim) {
                skeletonAnim->SetAnimation(0, moveAnimation, true);
            }
        } else {
            SetSkeletonTimeScale(1);
        }
    }
    accUsedTime += dt;
}

// Ignored during a dart. A scale of 1 or less only stops the running tween and leaves the factor
// where it is; DownSelfSwimSpeed is what brings it back to 1.
void FishBehaviour::SetSeflSwimSpeed(float scale, float seconds) {
    if (actionType == FishActionType::eAccMove) {
        return;
    }
    selfSwimSpeedScaleTween.Kill();
    if (scale > 1) {
        selfSwimSpeedScaleTween = Tweens::To<float>(
                                      *this, [this] { return selfSwimspeedScale; },
                                      [this](float value) { selfSwimspeedScale = value; }, scale, seconds)
                                      .SetClock(TweenClock::Manual);
    }
}

void FishBehaviour::DownSelfSwimSpeed(float seconds) {
    selfSwimSpeedScaleTween.Kill();
    selfSwimSpeedScaleTween = Tweens::To<float>(
                                  *this, [this] { return selfSwimspeedScale; },
                                  [this](float value) { selfSwimspeedScale = value; }, 1.0f, seconds)
                                  .SetClock(TweenClock::Manual);
}

void FishBehaviour::SwimDrop(const std::vector<Vec2>& points, const TrigonometricLineCurves& path, float flight,
                             float /*duration2*/, const Curve& ease1, const Curve& ease2, SwimCallback dropCallBack,
                             SwimCallback /*callBack*/) {
    pathCurve = path;
    if (skeletonAnim) {
        skeletonAnim->SetEnabled(true);
    }
    float target = 0;
    if (config.NeedRotate) {
        const float headingY = -path.GetTan(std::abs(currentOffset.x));
        // The drop ends heading left, hence the negated slope. Repeat brings the angle into 0 to
        // 360, so a slope of 1 gives -45 and then 315.
        target = Repeat(Degrees(std::atan2(headingY, 1.0f)), 360);
    }
    const float s = SceneScale();
    GetNode().SetRotation(90);
    GetNode().SetScale({-s, s});
    SetSkeletonTimeScale(1);
    if (skeletonAnim) {
        skeletonAnim->SetAnimation(0, moveAnimation, true);
    }
    Node* parent = GetNode().Parent();
    std::vector<Vec2> local;
    for (const Vec2& point : points) {
        local.push_back(parent ? parent->ToLocal(point) : point);
    }
    Tween move = Tweens::MovePath(GetNode(), Path::Through(local), flight).SetClock(TweenClock::Manual);
    if (!ease1.IsEmpty()) {
        move.SetEase(ease1);
    }
    SetPivotAtHeadPoint();
    // The turn outlasts the flight by half a second and carries the completion callback, so a
    // flight of 1 second reports after 1.5.
    Tween turn = Tweens::Rotate(GetNode(), target, flight + 0.5f).SetClock(TweenClock::Manual);
    if (!ease2.IsEmpty()) {
        turn.SetEase(ease2);
    }
    turn.OnComplete({this, [this, dropCallBack] {
                         if (dropCallBack) {
                             dropCallBack(this);
                         }
                     }});
}

} // namespace Velmora
