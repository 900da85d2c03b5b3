/*
 * Ties a button's press signal to an animator on the same node. Enabling subscribes to the signal
 * and disabling unsubscribes, and each change of the press plays one of two named states.
 * Validation reports what the node lacks for this to work.
 */
#include "engine/ui/PressAnimation.h"

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"

namespace Velmora {

void PressAnimation::Validate(std::vector<std::string>& faults) {
    if (!GetComponent<Button>()) {
        faults.push_back("a press animation needs a Button on its node");
    }
    const Animator* animator = GetComponent<Animator>();
    if (!animator) {
        faults.push_back("a press animation needs an Animator on its node");
        // The state checks below need the animator; a missing button has been reported by now, so
        // both faults can appear together.
        return;
    }
    for (const std::string& state : {pressState, releaseState}) {
        // State names are checked only once a controller is assigned.
        if (animator->controller && !animator->HasState(state)) {
            faults.push_back(fmt::format("the animator has no state \"{}\" to play on a press", state));
        }
    }
}

void PressAnimation::OnEnable() {
    if (Button* button = GetComponent<Button>()) {
        button->pressChanged.Add(this, &PressAnimation::Pressed);
    }
}

void PressAnimation::OnDisable() {
    if (Button* button = GetComponent<Button>()) {
        button->pressChanged.RemoveAllOf(this);
    }
}

void PressAnimation::Pressed(bool down) {
    // Looked up at each press, so a node without an animator simply plays nothing.
    if (Animator* animator = GetComponent<Animator>()) {
        animator->Play(down ? pressState : releaseState);
    }
}

VELMORA_COMPONENT(PressAnimation);

} // namespace Velmora
