#pragma once

#include "engine/scene/Component.h"

namespace Velmora {

/// A marker on a card's object; it carries no behaviour of its own.
class CardDiscoveryItem : public Component {};

} // namespace Velmora
