#pragma once

#include "engine/scene/Component.h"

namespace Velmora::Effect {

/// A marker for particle objects; it does nothing.
class ParticleActive : public Component {};

} // namespace Velmora::Effect
