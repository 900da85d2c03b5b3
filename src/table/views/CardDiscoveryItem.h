#pragma once

#include "engine/scene/Component.h"

namespace Velmora {

/// Marks a card of the discovery row; it carries no behaviour of its own.
class CardDiscoveryItem : public Component {};

} // namespace Velmora
