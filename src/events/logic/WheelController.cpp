/*
 * Turns a node until the wheel rests on the chosen wedge. StartSpin resets the motion, and each
 * Step advances one phase of the state machine, turning speed and elapsed time into an angle that
 * Display adds to or subtracts from the phase's start angle. The Enter methods take a new start
 * angle and work out the motion still needed. SetData has to come before a spin. The phases share
 * passTime, vt2, vt3 and decelate, whose meaning changes with the state.
 */
#include "events/logic/WheelController.h"

#include <cmath>
#include <numbers>

namespace Velmora {

void WheelController::SetData(int num, Node* rotated) {
    totalNum = num;
    // Wedge n rests at n * eachAngle: 8 wedges give 45 degrees, so wedge 3 rests at 135. The
    // fallback avoids dividing by zero.
    eachAngle = num > 0 ? 360.0f / num : 360.0f;
    rotateObj = rotated;
}

void WheelController::SetInitRotation(int index) {
    if (rotateObj != nullptr) {
        rotateObj->SetRotation(eachAngle * index);
    }
}

void WheelController::SetAccelate(float a, float b) {
    accelate = a < 0 ? -20 : a;
    accelate2 = b < 0 ? 90 : b;
}

void WheelController::SetReverseData(float time, float startSpeed, float accelerateSpeed) {
    reverseTime = time;
    v0 = startSpeed;
    v1 = accelerateSpeed;
    accelate = time != 0 ? -startSpeed / time : 0;
}

float WheelController::CurrentZ() const {
    if (rotateObj == nullptr) {
        return 0;
    }
    // fmod keeps the sign, and forward spins drive the rotation below zero: -30 becomes 330.
    float z = std::fmod(rotateObj->Rotation(), 360.0f);
    return z < 0 ? z + 360 : z;
}

float WheelController::GetMovingAngle() const {
    return rotateObj != nullptr ? rotateObj->Rotation() : 0;
}

void WheelController::Display() {
    if (rotateObj != nullptr) {
        rotateObj->SetRotation(isReverseSpin ? startAngle + angle : startAngle - angle);
    }
}

void WheelController::Notify(WheelState entered) {
    statusSpinHandler(entered);
}

void WheelController::StartSpin(bool isReverse) {
    isReverseSpin = isReverse;
    spinFlag = true;
    startAngle = rotateObj != nullptr ? rotateObj->Rotation() : 0;
    passTime = 0;
    angle = 0;
    vt = v0;
    state = WheelState::REVERSE;
    beginSpinHandler();
    Notify(WheelState::REVERSE);
}

void WheelController::StartDecelerate() {
    if (state != WheelState::DECELERATE) {
        EnterDecelerate(defaultDeceTurnNum);
    }
}

float WheelController::StartQuickDecelerate() {
    if (state > WheelState::DECELERATE) {
        return 0;
    }
    int turns = quickDeceTurnNum;
    if (state == WheelState::DECELERATE) {
        vt = vt2;
        if (vt2 < 200) {
            turns = 1;
        }
    }
    EnterDecelerate(turns);
    return dec2Time + (std::sqrt(vt * vt + 2 * decelate * vt3) - vt) / decelate + 1;
}

void WheelController::EnterDecelerate(int turns) {
    state = WheelState::DECELERATE;
    const float z = CurrentZ();
    startAngle = z;
    const float target = eachAngle * targetIndex;
    // Whole turns plus the way to the wedge. Forward, with 45 degree wedges, z 300, target 3, two
    // turns and no adjustment: 300 + 720 - 135 = 885, and 300 - 885 = -585, the same position as
    // 135.
    const float distance = isReverseSpin ? target + 360.0f * turns - z - adjustResultAngle
                                         : adjustResultAngle + z + 360.0f * turns - target;
    passTime = 0;
    decelate = distance != 0 ? vt * vt / (2 * distance) : 0;
    vt3 = distance;
    Notify(WheelState::DECELERATE);
}

float WheelController::RemainingWay(float z) const {
    if (isReverseSpin) {
        return eachAngle * targetIndex - z - adjustResultAngle;
    }
    return z + adjustResultAngle - eachAngle * targetIndex;
}

void WheelController::EnterDecelerate2() {
    state = WheelState::DECELERATE2;
    const float z = CurrentZ();
    startAngle = z;
    const float over = isBackBounce ? 0.3f * eachAngle : 0;
    float way = over + RemainingWay(z);
    if (way < 0) {
        way += 360;
    }
    // Brings the speed to zero as dec2Time ends: at 30 degrees a second with 15 to go this gives
    // 30, and 30 - 15 = 15 is covered in one second.
    decelate = std::abs(2 * (way - vt2 * dec2Time) / (dec2Time * dec2Time));
    // Without the bounce the clock starts far past this phase, so the next step finds the speed
    // used up and goes on to the pause.
    passTime = isBackBounce ? 0 : 1000;
    Notify(WheelState::DECELERATE2);
}

void WheelController::EnterBackBounce() {
    state = WheelState::BACKBOUNCE;
    // The rotation has run through several turns by now: the way left is the short one, within half a turn, or
    // the wheel would swing a whole turn back to reach the same rest.
    const float z = CurrentZ();
    startAngle = z;
    float way = std::fmod(RemainingWay(z), 360.0f);
    if (way > 180) {
        way -= 360;
    } else if (way < -180) {
        way += 360;
    }
    // From here decelate holds the final offset. A way of -13.5 at -200 takes 0.135 seconds. A way
    // of zero or more gives a limit of zero or less, so the next step ends the spin and puts the
    // wheel on the wedge.
    decelate = way;
    vt2 = vBackBounce;
    vt3 = 2 * way / vBackBounce;
    passTime = 0;
    Notify(WheelState::BACKBOUNCE);
}

void WheelController::Step(float dt) {
    if (!spinFlag) {
        return;
    }
    switch (state) {
    case WheelState::REVERSE:
        if (passTime < reverseTime) {
            vt += accelate3 * dt;
            angle += vt * dt;
            Display();
        } else {
            state = WheelState::ACCELERATE;
            accelate = 0;
            Notify(WheelState::ACCELERATE);
            angle += vt * dt;
            Display();
            vt = v1;
            passTime = 0;
        }
        break;
    case WheelState::ACCELERATE:
        if (passTime < accTime) {
            vt += accelate * dt;
            // The sine eases the acceleration in. From rest the speed ends near accelate2 *
            // accTime * accTime / pi: 2000 over 1.1 seconds gives about 770 degrees a second.
            accelate += accelate2 * dt * std::sin(std::numbers::pi_v<float> * passTime / accTime);
            angle += vt * dt;
            Display();
        } else {
            state = WheelState::UNIFORM;
            // passTime runs on from the acceleration, so the duration becomes an end time: 1.1 + 1
            // is about 2.1.
            uniformTime = passTime + uniformTime;
            Notify(WheelState::UNIFORM);
            angle += vt * dt;
            Display();
        }
        break;
    case WheelState::UNIFORM:
        // A negative target keeps the wheel turning until one is set.
        if (passTime < uniformTime || targetIndex < 0 || isDontStop) {
            angle += vt * dt;
            Display();
        } else {
            EnterDecelerate(defaultDeceTurnNum);
        }
        break;
    case WheelState::DECELERATE:
        vt2 = vt - decelate * passTime;
        if (vt2 <= vtDec2) {
            EnterDecelerate2();
        } else {
            angle = vt * passTime - 0.5f * decelate * passTime * passTime;
            Display();
        }
        break;
    case WheelState::DECELERATE2:
        vt3 = vt2 - decelate * passTime;
        if (vt3 <= 0) {
            state = WheelState::WAITING;
            passTime = 0;
            vt3 = waitTime;
        } else {
            angle = vt2 * passTime - 0.5f * decelate * passTime * passTime;
            Display();
        }
        break;
    case WheelState::WAITING:
        if (passTime >= vt3) {
            EnterBackBounce();
        }
        break;
    case WheelState::BACKBOUNCE:
        if (passTime >= vt3) {
            spinFlag = false;
            state = WheelState::STOPED;
            endSpinHandler();
            angle = decelate;
            Display();
        } else {
            angle = 0.5f * vt2 * passTime;
            Display();
        }
        break;
    default: break;
    }
    passTime += dt;
}

void WheelController::Destroy() {
    rotateObj = nullptr;
    spinFlag = false;
}

} // namespace Velmora
