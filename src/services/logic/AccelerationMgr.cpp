/*
 * Every fixed step writes a new gravity into the physics world, taken from the device reading or,
 * while tilt is off or paused, from a fixed default. The frame update runs the pause down, so both
 * callbacks depend on the same pause flag. The lean check reads the physics world instead of the
 * device, so it sees the last gravity set there.
 */
#include "services/logic/AccelerationMgr.h"

#include <cmath>

#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Time.h"
#include "services/logic/NativeBridge.h"
#include "services/logic/OutsideServices.h"
#include "utils/Debugger.h"

namespace Velmora {

Vec3 SphericalBlend(Vec3 from, Vec3 to, float t) {
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    // A vector of almost no length has no direction to turn, so it is blended in a straight line.
    if (fromLength < 1e-15f || toLength < 1e-15f) {
        return from + (to - from) * t;
    }
    const Vec3 a = from / fromLength;
    const Vec3 b = to / toLength;
    const float omega = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    const float length = fromLength + (toLength - fromLength) * t;
    // Nearly parallel directions would mean dividing by a sine close to zero.
    if (std::sin(omega) < 1e-6f) {
        return glm::normalize(a + (b - a) * t) * length;
    }
    const Vec3 direction = (std::sin((1 - t) * omega) * a + std::sin(t * omega) * b) / std::sin(omega);
    return direction * length;
}

Vec3 AccelerationMgr::DeviceReading() {
    NativeBridge* native = Services().native.get();
    if (!native) {
        return {0, -1, 0};
    }
    const Acceleration reading = native->DeviceAcceleration();
    return {reading.x, reading.y, reading.z};
}

void AccelerationMgr::Init() {
    const Vec2 gravity = Physics::Gravity() / kLayoutUnitsPerMetre;
    Debugger::LogDFormat("gravity<{0},{1}>", gravity.x, gravity.y);
}

void AccelerationMgr::DisableDeviceAccerateInLevel(float duration, bool isUpsideDown) {
    isDeviceAccerateDisabledForAWhile = true;
    timeForDisableDeviceAccerate = duration;
    isGravityUpsideDown = isUpsideDown;
}

void AccelerationMgr::EnableDeviceAccerateEnableInLevel() {
    // The pause ends in the next OnUpdate with a positive delta, because the time must fall below
    // zero.
    timeForDisableDeviceAccerate = 0;
}

Vec3 AccelerationMgr::GetCurrentAcceleration() const {
    Vec3 gravity = defaultGravity;
    if (deviceAccelerationEnable && !isDeviceAccerateDisabledForAWhile) {
        Vec3 reading = DeviceReading();
        if (std::abs(reading.x) < acceleX) {
            reading -= reading.x * tempToZeroValue;
        }
        const Vec3 down{0, -1, 0};
        const float length = glm::length(reading);
        const float angle =
            length < 1e-15f ? 0 : glm::degrees(std::acos(std::clamp(glm::dot(reading / length, down), -1.0f, 1.0f)));
        // With the defaults, a reading of (0, 0, -1) is 90 degrees from down and blends to about
        // (0, -0.71, -0.71), so gravity's y becomes about -6.94.
        if (angle <= acceleYAngular) {
            reading = SphericalBlend(reading, down, acceleY);
        }
        gravity = reading * DEFAULT_GRAVITY_SCALE;
    }
    return isGravityUpsideDown ? -gravity : gravity;
}

int AccelerationMgr::GetDeviceLeanType() const {
    const float x = Physics::Gravity().x / kLayoutUnitsPerMetre;
    if (std::abs(x) < 3.35f) {
        return 0;
    }
    return x > 0 ? 2 : 1;
}

// With the default base, y = 0 gives 0.7 and y = -1 or 1 gives 1; a pause has no effect here.
float AccelerationMgr::GetCurrentGravityScale() const {
    return ShuffleScaleBaseValue + std::abs(DeviceReading().y) * (1 - ShuffleScaleBaseValue);
}

void AccelerationMgr::OnFixedUpdate() {
    const Vec3 gravity = GetCurrentAcceleration();
    Physics::SetGravity(Vec2(gravity.x, gravity.y) * kLayoutUnitsPerMetre);
}

void AccelerationMgr::OnUpdate() {
    if (!isDeviceAccerateDisabledForAWhile) {
        return;
    }
    timeForDisableDeviceAccerate -= Time::Delta();
    if (timeForDisableDeviceAccerate < 0) {
        isDeviceAccerateDisabledForAWhile = false;
    }
}

} // namespace Velmora
