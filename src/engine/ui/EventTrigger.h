#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/ui/EventSystem.h"

namespace Velmora {

/// Passes the pointer events of its node to signals, and to actions named in the template, for nodes that need a
/// reaction but no control of their own. It takes no drags, so that a scroll view above still gets them.
class EventTrigger : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public PointerEnterHandler,
                     public PointerExitHandler {
public:
    std::string downAction;
    std::string upAction;
    std::string clickAction;

    Signal<const PointerEvent&> pointerDown;
    Signal<const PointerEvent&> pointerUp;
    Signal<const PointerEvent&> click;
    Signal<const PointerEvent&> pointerEnter;
    Signal<const PointerEvent&> pointerExit;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    VELMORA_FIELDS(downAction, upAction, clickAction)

private:
    void Raise(const Signal<const PointerEvent&>& signal, const std::string& action, const PointerEvent& event);
};

} // namespace Velmora
