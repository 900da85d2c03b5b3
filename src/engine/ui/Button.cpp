/*
 * Turns pointer events into a pressed look and, on a click, a run of callbacks. The press and
 * click handlers ask IsInteractable before they go on to SetPressed or Click. Click calls the
 * shared AnyClicked listeners, then onClick, then sends the named action, and watches a handle to
 * itself because a listener may destroy the button.
 */
#include "engine/ui/Button.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/ui/Interactable.h"

namespace Velmora {
namespace {

struct ButtonHooks {
    Signal<Button&> anyClicked;
};

} // namespace

void Button::SetListener(Action<> listener) {
    onClick.Clear();
    action.clear();
    onClick.Add(std::move(listener));
}

bool Button::IsInteractable() const {
    return interactable && GroupsAllowInteraction(GetNode());
}

Signal<Button&>& Button::AnyClicked() {
    return PerRun<ButtonHooks>().anyClicked;
}

// Does not ask IsInteractable, so a direct call also clicks a greyed-out button.
void Button::Click() {
    const Handle<Button> self(this);
    for (const auto& listener : AnyClicked().Listeners()) {
        RunGuarded([&] { listener(*this); });
        if (!self) {
            return;
        }
    }
    for (const auto& listener : onClick.Listeners()) {
        RunGuarded(listener);
        // A listener that destroyed the button ends the click; the rest belonged to it.
        if (!self) {
            return;
        }
    }
    if (!action.empty()) {
        // The action may destroy this button, so the text is copied first.
        const std::string call = action;
        RunGuarded([&] {
            if (!GetNode().SendAction(call)) {
                Log::Warning("button " + GetNode().Path() + " has no action " + call);
            }
        });
    }
}

void Button::OnPointerDown(const PointerEvent&) {
    if (IsInteractable()) {
        SetPressed(true);
    }
}

// Not gated by IsInteractable, so a button switched off while held still gets its scale back.
void Button::OnPointerUp(const PointerEvent&) {
    SetPressed(false);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) {
        Click();
    }
}

void Button::OnDisable() {
    SetPressed(false);
}

void Button::SetPressed(bool isPressed) {
    // Without this, a repeated press would take the shrunk scale for the rest scale: 1, 0.95, then
    // 0.9025.
    if (pressed == isPressed) {
        return;
    }
    pressed = isPressed;
    if (pressScale != 1) {
        if (pressed) {
            restScale = GetNode().Scale();
            GetNode().SetScale(restScale * pressScale);
        } else {
            GetNode().SetScale(restScale);
        }
    }
    pressChanged(pressed);
}

VELMORA_COMPONENT(Button);

} // namespace Velmora
