#pragma once

#include "engine/anim/Curve.h"
#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace Velmora::Effect {

/// An outline frame drawn for `InitEffectSize`, stretched to the canvas it is in, that shrinks into place when
/// shown and swells away when hidden. A hide that interrupts a show carries on from the scale the show reached.
class OutLineEffectAdapt : public Component {
public:
    Vec2 InitEffectSize{1, 1};
    float InitInScale = 1.1f;
    float InTime = 1;
    Curve InCurve = Curve::Linear(0, 0, 1, 1);
    float InitOutScale = 1.1f;
    float OutTime = 1;
    Curve OutCurve = Curve::Linear(0, 0, 1, 1);

    VELMORA_FIELDS(InitEffectSize, InitInScale, InTime, InCurve, InitOutScale, OutTime, OutCurve)

    void ShowEffect();
    /// Plays the hide, then switches the object off.
    void HideEffect();
    void CloseAnim() { animLock = true; }
    bool IsAnimating() const { return !animLock; }
    float Elapsed() const { return nowTime; }

protected:
    void OnLateUpdate() override;

private:
    void StartAnimation(Vec2 begin, Vec2 end, float duration, const Curve& curve, Action<> callback);

    float xScaler = 1;
    float yScaler = 1;
    Vec2 BeginVec3{1};
    Vec2 targetVec3{1};
    float targetMoveTime = 0;
    Curve targetCurve;
    Action<> targetCallback;
    bool animLock = true;
    float nowTime = 0;
};

} // namespace Velmora::Effect
