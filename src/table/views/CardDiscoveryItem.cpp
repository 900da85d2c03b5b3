/*
 * Holds only the component macro for a type without members.
 */
#include "table/views/CardDiscoveryItem.h"

namespace Velmora {

VELMORA_COMPONENT(CardDiscoveryItem);

} // namespace Velmora
