#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"
#include "engine/ui/EventSystem.h"

namespace Velmora {

VELMORA_ENUM(SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

/// A value between two bounds that the player sets by pressing or dragging along the node's rectangle. The fill node
/// is stretched from the start up to the value, and the handle node sits at it, both by their anchors.
class Slider : public Component, public PointerDownHandler, public DragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    bool interactable = true;
    Handle<Node> fill;
    Handle<Node> handle;

    Signal<float> onValueChanged;

    float Value() const { return value; }
    void SetValue(float newValue, bool notify = true);
    /// From 0 at the start to 1 at the end.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized, bool notify = true);
    bool IsInteractable() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    VELMORA_FIELDS(minValue, maxValue, wholeNumbers, direction, interactable, fill, handle, value)

protected:
    void OnEnable() override { ShowValue(); }

private:
    void FollowPointer(const PointerEvent& event);
    void ShowValue();
    bool IsVertical() const;
    bool IsReversed() const;

    float value = 0;
};

} // namespace Velmora
