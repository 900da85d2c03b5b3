/*
 * Rocks a node upright by turning it with the current velocity, then applying drag and the
 * restoring push for the next frame.
 */
#include "effects/NewTumbler.h"

#include "engine/scene/Time.h"

namespace Velmora::Effect {

void NewTumbler::AdjustLightLayerEularDegree() {
    if (lightLayer) {
        lightLayer->SetWorldRotation(1);
    }
}

void NewTumbler::Tumbler() {
    int angle = static_cast<int>(GetNode().Rotation()) % 360;
    if (angle < 0) {
        angle += 360;
    }
    // An angle of 270 becomes a tilt of -90, which adds 7.5 to the velocity at a maxForce of 15.
    const int tilt = angle <= 180 ? angle : angle - 360;
    angularVelocity += static_cast<float>(tilt) / -180.0f * maxForce;
}

void NewTumbler::OnLateUpdate() {
    AdjustLightLayerEularDegree();
    GetNode().SetRotation(GetNode().Rotation() + angularVelocity * Time::Delta());
    angularVelocity += angularVelocity < 0 ? slefDrag : -slefDrag;
    Tumbler();
}

VELMORA_COMPONENT(NewTumbler);

} // namespace Velmora::Effect
