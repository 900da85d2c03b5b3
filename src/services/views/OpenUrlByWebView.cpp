/*
 * Registers the component by name, without behaviour of its own.
 */
#include "services/views/OpenUrlByWebView.h"

namespace Velmora {

VELMORA_COMPONENT(OpenUrlByWebView);

} // namespace Velmora
