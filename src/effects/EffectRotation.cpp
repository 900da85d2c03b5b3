#include "effects/EffectRotation.h"

#include <cmath>

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace Velmora::Effect {

void EffectRotation::OnLateUpdate() {
    if (zRotate) {
        // Kept within a turn: a glow spinning for hours would otherwise lose the float's precision and judder.
        GetNode().SetRotation(std::fmod(GetNode().Rotation() + Speed * Time::Delta(), 360.0f));
    }
}

VELMORA_COMPONENT(EffectRotation);

} // namespace Velmora::Effect
