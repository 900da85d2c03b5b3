/*
 * Places and resizes node rectangles through their offsets, and carries points from window pixels
 * to layout units and on into a rectangle's own frame. The height-only resize passes the current
 * width to the full one, and the pixel conversions all rest on Screen's mapping.
 */
#include "utils/scene/ToolTransform.h"

#include <glm/geometric.hpp>

#include "engine/render/Screen.h"

namespace Velmora {

void ToolTransform::SetHiParentResetZero(Node* rectangle, Node* parent) {
    if (!rectangle) {
        return;
    }
    rectangle->SetParent(parent);
    rectangle->SetScale(1);
    rectangle->SetRotation(0);
    // Read before the offsets are zeroed, which overwrites it; a centre-anchored node would
    // otherwise collapse to no size.
    const Vec2 sizeDelta = rectangle->SizeDelta();
    rectangle->SetOffsets({0, 0}, {0, 0});
    const Vec2 centre(0.5f, 0.5f);
    const Vec2 low = rectangle->AnchorMin() - centre;
    const Vec2 high = rectangle->AnchorMax() - centre;
    // These are squared distances, so both anchors must lie within 0.00001 of the centre.
    if (glm::dot(low, low) < 1e-10f && glm::dot(high, high) < 1e-10f) {
        rectangle->SetSizeDelta(sizeDelta);
    }
}

void ToolTransform::SetRectTransformSize(Node* rectangle, float width, float height) {
    if (!rectangle) {
        return;
    }
    const Vec2 change = Vec2(width, height) - rectangle->Size();
    const Vec2 pivot = rectangle->Pivot();
    // Widening 100 to 140 with pivot 0.25 moves the left edge by -10 and the right by +30.
    rectangle->SetOffsets(rectangle->OffsetMin() - change * pivot, rectangle->OffsetMax() + change * (1.0f - pivot));
}

void ToolTransform::SetRectTransformSize(Node* rectangle, float height) {
    if (rectangle) {
        SetRectTransformSize(rectangle, rectangle->Size().x, height);
    }
}

Vec2 ToolTransform::screen2world(Vec3 screenPoint) {
    return Screen::PixelToLayout({screenPoint.x, screenPoint.y});
}

Vec2 ToolTransform::world2screen(Vec3 worldPoint) {
    return Screen::LayoutToPixel({worldPoint.x, worldPoint.y});
}

bool ToolTransform::ScreenPointToLocalPointInRectangle(const Node& rectangle, Vec2 screenPoint, Vec2& localPoint) {
    localPoint = rectangle.ToLocal(Screen::PixelToLayout(screenPoint));
    return true;
}

Vec3 ToolTransform::World2LocalPosition(const Node& rectangle, Vec3 worldPoint) {
    const Vec2 local = rectangle.ToLocal({worldPoint.x, worldPoint.y});
    return {local.x, local.y, 0};
}

} // namespace Velmora
