#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "framework/SceneSingleton.h"

namespace Velmora {

/// Turns the device's tilt into the gravity of the physics world, on every fixed step, where a scene holds one. The
/// reading, in units of g, is softened halfway towards straight down unless it is turned far from it; a level may
/// pause the tilt for a while and turn gravity upside down.
class AccelerationMgr : public Component, public SceneSingleton<AccelerationMgr> {
public:
    static constexpr float TIME_DURATION_DEFAULT_GRAVITY = 2.5f;
    static constexpr float DEFAULT_GRAVITY_SCALE = 9.81f;
    /// Physics works in layout units, a hundred to the metre.
    static constexpr float kLayoutUnitsPerMetre = 100;

    float ShuffleScaleBaseValue = 0.7f;
    bool isGravityUpsideDown = false;
    float acceleYAngular = 145;
    float acceleY = 0.5f;
    float acceleX = 10;
    Vec3 tempToZeroValue{1, 0, 0};
    Vec3 defaultGravity{0, -9.81f, 0};

    bool DeviceAccelerationEnable() const { return deviceAccelerationEnable; }
    void DeviceAccelerationEnable(bool enable) { deviceAccelerationEnable = enable; }
    bool IsTiltPaused() const { return isDeviceAccerateDisabledForAWhile; }

    void Init();
    void DisableDeviceAccerateInLevel(float duration, bool isUpsideDown);
    void EnableDeviceAccerateEnableInLevel();
    /// In metres per second squared.
    Vec3 GetCurrentAcceleration() const;
    /// 0 upright, 2 leaning right, 1 leaning left, from the physics world's gravity.
    int GetDeviceLeanType() const;
    float GetCurrentGravityScale() const;
    bool CurrentGuideNeedUseDefaultAcceleration() const { return false; }

    /// The device's reading, or straight down where there is no device.
    static Vec3 DeviceReading();

protected:
    void OnFixedUpdate() override;
    void OnUpdate() override;

private:
    bool deviceAccelerationEnable = true;
    bool isDeviceAccerateDisabledForAWhile = false;
    float timeForDisableDeviceAccerate = 0;
};

/// Moves `from` towards `to` along the arc between their directions, the length in proportion.
Vec3 SphericalBlend(Vec3 from, Vec3 to, float t);

} // namespace Velmora
