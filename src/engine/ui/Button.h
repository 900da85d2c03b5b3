#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/ui/EventSystem.h"

namespace Velmora {

/// A control that calls its listeners when tapped. Three switches are apart: `interactable` (greyed out, no click),
/// the component's own enabled flag (hears nothing), and the graphic's raycastTarget (taps go through it).
///
/// A template names the action to call by name ("ClickClose", "ClickBox(1)"); code adds listeners to onClick. An
/// exception in one listener is logged and the others still run. While pressed it shrinks to `pressScale`; an animated
/// look sets that to 1 and follows pressChanged.
class Button : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    bool interactable = true;
    /// An action of this component's node or one above, called on each click after the listeners.
    std::string action;
    /// 1 for no press look.
    float pressScale = 0.95f;

    Signal<> onClick;
    /// True at the press and false at its release, for an animated press look.
    Signal<bool> pressChanged;

    void AddListener(Action<> listener) { onClick.Add(std::move(listener)); }
    /// Replaces every listener, the template's action included.
    void SetListener(Action<> listener);
    void RemoveAllListeners() { onClick.Clear(); }

    /// Its own switch and the canvas groups above.
    bool IsInteractable() const;
    /// What a tap does, for keyboard and test drivers: listeners, then the action.
    void Click();
    bool IsPressed() const { return pressed; }

    /// Called with every button that is clicked, before its listeners: the place for a click sound.
    static Signal<Button&>& AnyClicked();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    VELMORA_FIELDS(interactable, action, pressScale)

protected:
    void OnDisable() override;

private:
    void SetPressed(bool isPressed);

    bool pressed = false;
    Vec2 restScale{1};
};

} // namespace Velmora
