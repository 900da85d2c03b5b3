#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace Velmora::Effect {

/// A tumbler toy that rocks back to upright about its own z axis after it is turned, while its light layer keeps one
/// world angle so the shine stays on top. The restoring push grows with the tilt; a fixed drag each frame slows it.
class NewTumbler : public Component {
public:
    Handle<Node> lightLayer;
    /// Degrees a second of turning added per frame at a tilt of 180 degrees.
    float maxForce = 15;
    /// Degrees a second taken away per frame; it steps across zero rather than stopping there.
    float slefDrag = 2;
    float angularVelocity = 0;

    VELMORA_FIELDS(lightLayer, maxForce, slefDrag, angularVelocity)

    /// The restoring step: pushes back towards upright by the tilt, from -179 to 180 degrees.
    void Tumbler();
    void AdjustLightLayerEularDegree();

protected:
    void OnLateUpdate() override;
};

} // namespace Velmora::Effect
