#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"
#include "engine/scene/Node.h"

namespace Velmora {

VELMORA_ENUM(WheelState, NONE = 0, REVERSE = 1, ACCELERATE = 2, UNIFORM = 3, DECELERATE = 4, DECELERATE2 = 5,
             WAITING = 6, BACKBOUNCE = 7, STOPED = 8);

/// Turns a wheel so that it comes to rest exactly on a chosen wedge: an optional wind-up backwards, a smooth
/// acceleration, a stretch at constant speed, an even deceleration over whole turns, a slow approach, a pause and an
/// optional small bounce back. The wheel window owns it and steps it once a frame; it knows only the wedge count,
/// the node it turns and the target wedge, and reports its phases through the handlers.
class WheelController {
public:
    void SetData(int num, Node* rotated);
    void SetInitRotation(int index);
    void SetTargetIndex(int index) { targetIndex = index; }
    void SetAccelate(float a, float b);
    void SetAccelateTime(float t) { accTime = t; }
    void SetUniformTime(float t) { uniformTime = t; }
    void SetDeceTurnNum(int n) { defaultDeceTurnNum = n < 2 ? 1 : n; }
    void SetEndBackBounce(bool b) { isBackBounce = b; }
    void SetConstantDontStop(bool b) { isDontStop = b; }
    void SetResultAdjustAngle(float a) { adjustResultAngle = a; }
    void SetState(WheelState s) { state = s; }
    void SetReverseData(float time, float startSpeed, float accelerateSpeed);
    void StartSpin(bool isReverse);
    void StartDecelerate();
    /// Seconds the quick stop is expected to take; 0 once past the deceleration.
    float StartQuickDecelerate();
    float GetMovingAngle() const;
    WheelState State() const { return state; }
    /// One frame of the motion.
    void Step(float dt);
    void Destroy();

    bool isBackBounce = true;
    float accTime = 2;
    float uniformTime = 3;
    int targetIndex = -1;

    Action<> beginSpinHandler;
    Action<> endSpinHandler;
    Action<WheelState> statusSpinHandler;

private:
    void Display();
    float CurrentZ() const;
    void EnterDecelerate(int turns);
    void EnterDecelerate2();
    void EnterBackBounce();
    float RemainingWay(float z) const;
    void Notify(WheelState entered);

    Node* rotateObj = nullptr;
    bool spinFlag = false;
    float v0 = 0, vt = 0, vt2 = 0, accelate = -20, accelate2 = 80, accelate3 = -20, v1 = 0, decelate = 0;
    float passTime = 0, eachAngle = 60, startAngle = 0, angle = 0, adjustResultAngle = 0, reverseTime = 0;
    int defaultDeceTurnNum = 5;
    int totalNum = 14;
    bool isDontStop = false;
    float vtDec2 = 30, dec2Time = 1, waitTime = 0.1f, vBackBounce = -200;
    int quickDeceTurnNum = 2;
    float vt3 = 0;
    WheelState state = WheelState::NONE;
    bool isReverseSpin = false;
};

} // namespace Velmora
