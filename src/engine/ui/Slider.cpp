/*
 * Keeps a number between two bounds and shows it through the anchors of the fill and handle nodes.
 * A press and a drag both go through FollowPointer, which turns the pointer's place into a share
 * of the rectangle and hands it to SetNormalizedValue and then SetValue, where it is limited,
 * stored, shown and announced.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/Interactable.h"

namespace Velmora {

void Slider::SetValue(float newValue, bool notify) {
    // The bounds are put in order first because std::clamp needs low <= high; a minValue of 10
    // with a maxValue of 0 thus works.
    float clamped = std::clamp(newValue, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) {
        clamped = std::round(clamped);
    }
    // Also ends the recursion when a listener sets the same value again.
    if (clamped == value) {
        return;
    }
    value = clamped;
    ShowValue();
    if (notify) {
        for (const auto& listener : onValueChanged.Listeners()) {
            RunGuarded([&] { listener(clamped); });
        }
    }
}

float Slider::NormalizedValue() const {
    return InverseLerp(minValue, maxValue, value);
}

void Slider::SetNormalizedValue(float normalized, bool notify) {
    SetValue(Lerp(minValue, maxValue, Clamp01(normalized)), notify);
}

bool Slider::IsInteractable() const {
    return interactable && GroupsAllowInteraction(GetNode());
}

void Slider::OnPointerDown(const PointerEvent& event) {
    FollowPointer(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    FollowPointer(event);
}

void Slider::FollowPointer(const PointerEvent& event) {
    if (!IsInteractable()) {
        return;
    }
    const Vec2 local = GetNode().ToLocal(event.WorldPosition());
    const Rect rect = GetNode().LocalRect();
    const int axis = IsVertical() ? 1 : 0;
    const float along = InverseLerp(rect.min[axis], rect.max[axis], local[axis]);
    // The pointer may lie outside the rectangle during a drag; SetNormalizedValue limits the share
    // to 0 to 1.
    SetNormalizedValue(IsReversed() ? 1 - along : along);
}

void Slider::ShowValue() {
    const float along = IsReversed() ? 1 - NormalizedValue() : NormalizedValue();
    const int axis = IsVertical() ? 1 : 0;
    if (fill) {
        Vec2 min = fill->AnchorMin();
        Vec2 max = fill->AnchorMax();
        // Anchors count from the left or bottom, so RightToLeft at 0.25 gives along = 0.75 and a
        // fill from 0.75 to 1.
        min[axis] = IsReversed() ? along : 0;
        max[axis] = IsReversed() ? 1 : along;
        fill->SetAnchors(min, max);
    }
    if (handle) {
        Vec2 min = handle->AnchorMin();
        Vec2 max = handle->AnchorMax();
        min[axis] = max[axis] = along;
        handle->SetAnchors(min, max);
    }
}

bool Slider::IsVertical() const {
    return direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
}

bool Slider::IsReversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

VELMORA_COMPONENT(Slider);

} // namespace Velmora
