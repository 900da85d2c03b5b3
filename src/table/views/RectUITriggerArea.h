#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HitArea.h"

namespace Velmora {

/// A hit area of the card table: it passes the pointer events of its node (down, up, click and the three of a drag)
/// to the handlers its owner binds, each of which may be empty, while triggering is enabled. The card views bind
/// theirs to their own pointer handlers; the table binds the stock and waste areas.
class RectUITriggerArea : public Component,
                          public PointerDownHandler,
                          public PointerUpHandler,
                          public PointerClickHandler,
                          public BeginDragHandler,
                          public DragHandler,
                          public EndDragHandler {
public:
    /// The invisible graphic that catches the pointer inside the area.
    Handle<HitArea> areaImage;
    bool isTriggerEnable = true;
    VELMORA_FIELDS(areaImage, isTriggerEnable)

    Action<const PointerEvent&> PointDownEventHandler;
    Action<const PointerEvent&> PointUpEventHandler;
    Action<const PointerEvent&> PointClickEventHandler;
    Action<const PointerEvent&> DragBeginEventHandler;
    Action<const PointerEvent&> DragEventHandler;
    Action<const PointerEvent&> DragEndEventHandler;

    void SetTriggerEnable(bool isEnable) { isTriggerEnable = isEnable; }
    /// Empties all six handlers.
    void ClearHandlers();

    void OnPointerDown(const PointerEvent& event) override { Raise(PointDownEventHandler, event); }
    void OnPointerUp(const PointerEvent& event) override { Raise(PointUpEventHandler, event); }
    void OnPointerClick(const PointerEvent& event) override { Raise(PointClickEventHandler, event); }
    void OnBeginDrag(const PointerEvent& event) override { Raise(DragBeginEventHandler, event); }
    void OnDrag(const PointerEvent& event) override { Raise(DragEventHandler, event); }
    void OnEndDrag(const PointerEvent& event) override { Raise(DragEndEventHandler, event); }

private:
    void Raise(const Action<const PointerEvent&>& handler, const PointerEvent& event) const;
};

} // namespace Velmora
