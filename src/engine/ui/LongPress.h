#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/EventSystem.h"

namespace Velmora {

/// Repeats a call while its node is held: first after `delay`, then every `interval`, until the release or until a
/// drag takes the press away. It sits beside a Button, which still clicks on a short tap.
class LongPress : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    float delay = 0.3f;
    float interval = 0.3f;

    Signal<> onRepeat;

    bool IsHeld() const { return held; }
    /// Whether the current or last press repeated at least once; a click handler may skip its own work then.
    bool HasRepeated() const { return repeats > 0; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    VELMORA_FIELDS(delay, interval)

protected:
    void OnUpdate() override;
    void OnDisable() override { held = false; }

private:
    bool held = false;
    int repeats = 0;
    float untilNext = 0;
};

} // namespace Velmora
