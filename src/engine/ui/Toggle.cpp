/*
 * Flips a two-state control and keeps the members of a group exclusive. SetIsOn stores the state,
 * updates the checkmark, has the group turn the others off, and only then calls its own listeners.
 * The group in turn calls SetIsOn on the others, and the early return for an unchanged value keeps
 * that exchange short.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Interactable.h"

namespace Velmora {

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == isOn) {
        return;
    }
    isOn = on;
    ShowState();
    // TurnedOn runs the listeners of other toggles, and one of them may destroy this toggle; the
    // handle shows whether it still exists.
    const Handle<Toggle> self(this);
    if (on && group) {
        group->TurnedOn(*this, notify);
    }
    if (notify && self) {
        for (const auto& listener : onValueChanged.Listeners()) {
            RunGuarded([&] { listener(on); });
        }
    }
}

void Toggle::Subscribe(Action<bool> listener) {
    onValueChanged.Add(listener);
    RunGuarded([&] { listener(isOn); });
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (group) {
        group->Unregister(*this);
    }
    group = newGroup;
    if (newGroup && IsActiveAndEnabled()) {
        newGroup->Register(*this);
    }
}

bool Toggle::IsInteractable() const {
    return interactable && GroupsAllowInteraction(GetNode());
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) {
        return;
    }
    if (isOn && group && !group->allowSwitchOff) {
        return;
    }
    SetIsOn(!isOn);
}

void Toggle::OnEnable() {
    ShowState();
    if (group) {
        group->Register(*this);
    }
}

void Toggle::OnDisable() {
    if (group) {
        group->Unregister(*this);
    }
}

void Toggle::ShowState() {
    if (checkmark) {
        checkmark->SetActive(isOn);
    }
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* toggle : Toggles()) {
        if (toggle->IsOn()) {
            return toggle;
        }
    }
    return nullptr;
}

// Returns a separate list, so a listener that registers or unregisters a toggle does not disturb
// the loops in TurnedOn and SetAllTogglesOff.
std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> alive;
    for (const Handle<Toggle>& toggle : toggles) {
        if (toggle) {
            alive.push_back(toggle.Get());
        }
    }
    return alive;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allowed = std::exchange(allowSwitchOff, true);
    for (Toggle* toggle : Toggles()) {
        toggle->SetIsOn(false, notify);
    }
    allowSwitchOff = allowed;
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::ranges::none_of(toggles, [&](const Handle<Toggle>& each) { return each.Get() == &toggle; })) {
        toggles.emplace_back(&toggle);
    }
    // If two toggles start on, the one registered later wins, and the earlier one goes off without
    // notifying its listeners.
    if (toggle.IsOn()) {
        TurnedOn(toggle, false);
    }
}

void ToggleGroup::Unregister(const Toggle& toggle) {
    std::erase_if(toggles, [&](const Handle<Toggle>& each) { return !each || each.Get() == &toggle; });
}

void ToggleGroup::TurnedOn(const Toggle& toggle, bool notify) {
    for (Toggle* other : Toggles()) {
        if (other != &toggle) {
            other->SetIsOn(false, notify);
        }
    }
}

VELMORA_COMPONENT(Toggle);
VELMORA_COMPONENT(ToggleGroup);

} // namespace Velmora
