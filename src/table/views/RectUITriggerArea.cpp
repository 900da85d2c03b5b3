/*
 * Passes a pointer event on only while triggering is enabled and a handler is bound, so an area
 * whose handlers have been cleared simply ignores the pointer.
 */
#include "table/views/RectUITriggerArea.h"

namespace Velmora {

void RectUITriggerArea::ClearHandlers() {
    PointDownEventHandler = {};
    PointUpEventHandler = {};
    PointClickEventHandler = {};
    DragBeginEventHandler = {};
    DragEventHandler = {};
    DragEndEventHandler = {};
}

void RectUITriggerArea::Raise(const Action<const PointerEvent&>& handler, const PointerEvent& event) const {
    if (isTriggerEnable && handler) {
        handler(event);
    }
}

VELMORA_COMPONENT(RectUITriggerArea);

} // namespace Velmora
