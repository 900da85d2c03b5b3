/*
 * Holds only the component macro for a marker class without behaviour.
 */
#include "effects/ParticleActive.h"

namespace Velmora::Effect {

VELMORA_COMPONENT(ParticleActive);

} // namespace Velmora::Effect
