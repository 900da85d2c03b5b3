#include "ui/window/WindowScreenFit.h"

#include <algorithm>
#include <cmath>

namespace Velmora {

namespace {

// Room left between the window's outermost picture and the screen's side, and its top and bottom, in layout units.
constexpr Vec2 kMargin{24, 40};

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

// The node's rectangle in its parent's frame, scaled as it is laid out but not as a clip poses it.
Rect RectInParent(const Node& node, Vec2 scale) {
    const Rect local = node.LocalRect();
    const Vec2 at = node.LocalPosition();
    return {at + local.min * scale, at + local.max * scale};
}

// How far from the root's middle the window's panel and the active pictures laid directly on it reach; nothing
// when the panel is not a fixed size at the middle of the screen.
bool PanelReach(Node& root, Vec2& halfExtent) {
    Node* window = root.Find("Window");
    if (!window || window->AnchorMin() != Vec2(0.5f) || window->AnchorMax() != Vec2(0.5f)) {
        return false;
    }
    const Rect frame = window->LocalRect();
    Rect reach = frame;
    for (const Node* child : window->Children()) {
        if (child->IsActiveSelf()) {
            reach = Union(reach, RectInParent(*child, child->Scale()));
        }
    }
    // From the panel's frame (about its pivot) to the root's, whose origin is the root's pivot.
    const Vec2 at = window->LocalPosition();
    reach = {at + reach.min, at + reach.max};
    halfExtent = glm::max(glm::abs(reach.min), glm::abs(reach.max));
    return true;
}

} // namespace

void WindowScreenFit::Rebase() {
    baseDelta = GetNode().SizeDelta();
    based = true;
}

float WindowScreenFit::ScaleFor(Vec2 layoutSize, Vec2 halfExtent, float maxScale) {
    const Vec2 room = layoutSize * 0.5f - kMargin;
    if (halfExtent.x <= 0 || halfExtent.y <= 0 || room.x <= 0 || room.y <= 0) {
        return 1;
    }
    const float grow = std::min({layoutSize.x / kDesignWidth, room.x / halfExtent.x, room.y / halfExtent.y, maxScale});
    // A tenth of a percent is not worth a blurred edge.
    return grow > 1.001f ? grow : 1.0f;
}

void WindowScreenFit::ApplyLayout(bool) {
    Node& node = GetNode();
    const Node* parent = node.Parent();
    if (!parent || node.AnchorMin() != Vec2(0) || node.AnchorMax() != Vec2(1)) {
        return;
    }
    if (!based) {
        Rebase();
    }
    const Vec2 screen = parent->LocalRect().Size();
    const Vec2 area = screen + baseDelta;
    if (area.x <= 0 || area.y <= 0) {
        return;
    }
    Vec2 halfExtent{0};
    const float scale = PanelReach(node, halfExtent) ? ScaleFor(area, halfExtent, maxScale) : 1.0f;
    if (scale == 1.0f && !scaled) {
        return;
    }
    scaled = scale != 1.0f;
    // The root is laid out in the area shrunk by the scale and drawn grown by it, so it covers the area again.
    const Vec2 delta = area / scale - screen;
    if (std::abs(node.Scale().x - scale) > 1e-4f || std::abs(node.Scale().y - scale) > 1e-4f) {
        node.SetScale(scale);
    }
    if (glm::distance(node.SizeDelta(), delta) > 0.01f) {
        node.SetSizeDelta(delta);
    }
}

VELMORA_COMPONENT(WindowScreenFit);

} // namespace Velmora
