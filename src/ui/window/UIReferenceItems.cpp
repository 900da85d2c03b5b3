/*
 * Registers the one component among these groups, the animated icon.
 */
#include "ui/window/UIReferenceItems.h"

namespace Velmora {

VELMORA_COMPONENT(UICommonAppearWithAnimatorItem);

} // namespace Velmora
