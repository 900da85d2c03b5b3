#pragma once

#include "engine/scene/Component.h"

namespace Velmora {

/// Whether the canvas groups above a node let its controls be used: each enabled group must be interactable, up to
/// and including the first that ignores the groups above it.
bool GroupsAllowInteraction(const Node& node);

} // namespace Velmora
