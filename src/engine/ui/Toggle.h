#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/ui/EventSystem.h"

namespace Velmora {

class ToggleGroup;

/// A switch that a tap flips. Its `checkmark` node is shown while it is on. In a group, turning one on turns the
/// others off, and a tap cannot turn the last one off unless the group allows it.
class Toggle : public Component, public PointerClickHandler {
public:
    bool isOn = false;
    bool interactable = true;
    Handle<Node> checkmark;
    Handle<ToggleGroup> group;

    /// Hears every change, also those made from code unless they ask not to notify.
    Signal<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool on, bool notify = true);
    void SetIsOnWithoutNotify(bool on) { SetIsOn(on, false); }
    /// Adds a listener and hands it the current value at once, so that it starts in step.
    void Subscribe(Action<bool> listener);
    void SetGroup(ToggleGroup* newGroup);
    bool IsInteractable() const;

    void OnPointerClick(const PointerEvent& event) override;

    VELMORA_FIELDS(isOn, interactable, checkmark, group)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowState();
};

/// Keeps at most one of its toggles on, and by default exactly one.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    /// The first toggle that is on, or null.
    Toggle* ActiveToggle() const;
    std::vector<Toggle*> Toggles() const;
    void SetAllTogglesOff(bool notify = true);

    VELMORA_FIELDS(allowSwitchOff)

private:
    friend class Toggle;

    void Register(Toggle& toggle);
    void Unregister(const Toggle& toggle);
    /// Turns the others off once one was turned on.
    void TurnedOn(const Toggle& toggle, bool notify);

    std::vector<Handle<Toggle>> toggles;
};

} // namespace Velmora
