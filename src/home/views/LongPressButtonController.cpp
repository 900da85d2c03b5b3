/*
 * Turns a held press into repeated actions by checking local time on each update, while a release
 * adds one action only if no repeat has come since the press.
 */
#include "home/views/LongPressButtonController.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "utils/TimeSpan.h"

namespace Velmora {

void LongPressButtonController::Fire() {
    if (clickAction) {
        clickAction();
    }
}

void LongPressButtonController::SetButtonState(bool isEnable) {
    interactable = isEnable;
    SetEnabled(isEnable);
    if (!isEnable) {
        isPressed = false;
    }
}

void LongPressButtonController::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    if (!IsInteractable()) {
        return;
    }
    pointDownTime = Clock::LocalNow();
    isPressed = true;
}

void LongPressButtonController::OnUpdate() {
    if (!isPressed) {
        return;
    }
    const DateTime now = Clock::LocalNow();
    // The later time wins, so a triggerTime left from an earlier hold cannot cut the first wait
    // short. Pressed at 10.0 with an interval of 0.5, it fires on the first update past 10.5, then
    // counts from that update.
    const DateTime reference = std::max(pointDownTime, triggerTime);
    if (TimeSpan::Between(now, reference).TotalSeconds() > triggerInterval) {
        Fire();
        triggerTime = now;
    }
}

void LongPressButtonController::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    // A tap that never repeated fires once, on release.
    if (isPressed && triggerTime < pointDownTime) {
        Fire();
    }
    isPressed = false;
}

void LongPressButtonController::OnPointerExit(const PointerEvent&) {
    isPressed = false;
}

VELMORA_COMPONENT(LongPressButtonController);

} // namespace Velmora
