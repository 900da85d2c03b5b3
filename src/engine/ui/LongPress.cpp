#include "engine/ui/LongPress.h"

#include "engine/core/Log.h"
#include "engine/scene/Time.h"

namespace Velmora {

void LongPress::OnPointerDown(const PointerEvent&) {
    held = true;
    repeats = 0;
    untilNext = delay;
}

void LongPress::OnPointerUp(const PointerEvent&) {
    held = false;
}

void LongPress::OnUpdate() {
    if (!held) {
        return;
    }
    untilNext -= Time::UnscaledDelta();
    const Handle<LongPress> self(this);
    // A long frame may owe several repeats; a listener that ends the press stops them.
    while (self && held && untilNext <= 0) {
        ++repeats;
        untilNext += std::max(interval, 0.01f);
        for (const auto& listener : onRepeat.Listeners()) {
            RunGuarded(listener);
        }
    }
}

VELMORA_COMPONENT(LongPress);

} // namespace Velmora
