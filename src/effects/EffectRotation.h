#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Effect {

/// Spins its object at a steady speed. A 2D node turns only about z; the x and y switches are kept for templates
/// that set them, and turn nothing.
class EffectRotation : public Component {
public:
    float Speed = 10;
    bool xRotate = false;
    bool yRotate = false;
    bool zRotate = false;

    VELMORA_FIELDS(Speed, xRotate, yRotate, zRotate)

protected:
    void OnLateUpdate() override;
};

} // namespace Velmora::Effect
