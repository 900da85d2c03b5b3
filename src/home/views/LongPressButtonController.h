#pragma once

#include "engine/core/DateTime.h"
#include "engine/ui/Button.h"

namespace Velmora {

/// A button that fires once on a short tap and again every `triggerInterval` while held: the first repeat comes one
/// interval after the press. Letting go after a repeat fires nothing more; sliding off fires nothing.
class LongPressButtonController : public Button, public PointerExitHandler {
public:
    float triggerInterval = 0.5f;
    VELMORA_FIELDS_AFTER(Button, triggerInterval)

    virtual void Init(Action<> pClickAction) { clickAction = std::move(pClickAction); }
    void SetTriggerInterval(float pTriggerInterval) { triggerInterval = pTriggerInterval; }
    /// Off, it takes no taps and forgets a press under way.
    virtual void SetButtonState(bool isEnable);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent&) override {}
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnUpdate() override;

private:
    void Fire();

    Action<> clickAction;
    DateTime pointDownTime;
    DateTime triggerTime;
    bool isPressed = false;
};

} // namespace Velmora
