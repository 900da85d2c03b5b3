#include "effects/EffectRotation.h"

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace Velmora::Effect {

void EffectRotation::OnLateUpdate() {
    if (zRotate) {
        GetNode().SetRotation(GetNode().Rotation() + Speed * Time::Delta());
    }
}

VELMORA_COMPONENT(EffectRotation);

} // namespace Velmora::Effect
