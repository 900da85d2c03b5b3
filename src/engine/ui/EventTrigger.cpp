/*
 * Passes pointer events on to signals that other code can listen to; down, up and click can also
 * send a named action from the node.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/core/Log.h"
#include "engine/ui/HitArea.h"

namespace Velmora {

void EventTrigger::OnPointerDown(const PointerEvent& event) {
    Raise(pointerDown, downAction, event);
}

void EventTrigger::OnPointerUp(const PointerEvent& event) {
    Raise(pointerUp, upAction, event);
}

void EventTrigger::OnPointerClick(const PointerEvent& event) {
    Raise(click, clickAction, event);
}

void EventTrigger::OnPointerEnter(const PointerEvent& event) {
    Raise(pointerEnter, {}, event);
}

void EventTrigger::OnPointerExit(const PointerEvent& event) {
    Raise(pointerExit, {}, event);
}

// Listeners run first, then the action. An empty name, as enter and exit pass, sends none.
void EventTrigger::Raise(const Signal<const PointerEvent&>& signal, const std::string& action,
                         const PointerEvent& event) {
    // Tells after the listeners have run whether this component still exists; if not, its node
    // must not be touched.
    const Handle<EventTrigger> self(this);
    // Copied, since a listener may destroy this component.
    const std::string call = action; // NOLINT(performance-unnecessary-copy-initialization)
    for (const auto& listener : signal.Listeners()) {
        RunGuarded([&] { listener(event); });
    }
    if (self && !call.empty() && !GetNode().SendAction(call)) {
        Log::Warning("event trigger " + GetNode().Path() + " has no action " + call);
    }
}

VELMORA_COMPONENT(EventTrigger);
VELMORA_COMPONENT(HitArea);

} // namespace Velmora
