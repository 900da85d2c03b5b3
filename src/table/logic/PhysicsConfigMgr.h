#pragma once

#include <memory>
#include <string>

#include "engine/core/Fields.h"

namespace Velmora {

/// Tuning numbers for the ball physics that the debug panel's sliders show and edit. Nothing else reads them.
struct PhysicsConfig {
    float gravityScale = 0;
    float friction = 0;
    float bounciness = 0;
    float linearDrag = 0;
    float angularDrag = 0;
    float forceWhenShuffle = 0;
    float tumblerSafeAngle = 0;
    float tumblerAdjustSpeed = 0;
    float maxMotionLess = 0;
    float maxAngularLess = 0;
    float linerDragWithBottom = 0;
    float highMotionSpeed = 0;
    float highAngularSpeed = 0;
    float acceleX = 0;
    float acceleY = 0;
    float acceleYAngular = 0;
    float hardValue = 0;
    std::string description;
    VELMORA_FIELDS(gravityScale, friction, bounciness, linearDrag, angularDrag, forceWhenShuffle, tumblerSafeAngle,
                   tumblerAdjustSpeed, maxMotionLess, maxAngularLess, linerDragWithBottom, highMotionSpeed,
                   highAngularSpeed, acceleX, acceleY, acceleYAngular, hardValue, description)

    std::shared_ptr<PhysicsConfig> Clone() const { return std::make_shared<PhysicsConfig>(*this); }
};

/// The physics tuning in use and the copy taken when it was loaded. With the default view on, the sliders read the
/// default and edit a copy of it, so the record in use keeps its values. Everything lives for the process only.
class PhysicsConfigMgr {
public:
    static void LoadConfig();
    static void LoadDictData() { LoadConfig(); }

    /// What the sliders show: the default while the default view is on, else the record in use.
    static PhysicsConfig& Config();
    /// What the sliders write into: the copy of the default while the default view is on, else the record in use.
    static PhysicsConfig& ShowConfig();

    static bool ShowDefault() { return State().showDefaultState; }
    /// Switching the default view on takes a fresh copy of the default to edit.
    static void SetShowDefault(bool show);

private:
    struct Records {
        std::shared_ptr<PhysicsConfig> config;
        std::shared_ptr<PhysicsConfig> defaultConfig;
        std::shared_ptr<PhysicsConfig> tempDefaultConfig;
        bool showDefaultState = false;
    };
    static Records& State();
    static void EnsureLoaded();
};

} // namespace Velmora
