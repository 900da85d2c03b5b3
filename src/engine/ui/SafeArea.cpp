/*
 * Fits the node to the screen's safe area by expressing that area as anchors within the parent.
 */
#include "engine/ui/SafeArea.h"

#include "engine/render/Screen.h"

namespace Velmora {

void SafeArea::ApplyLayout(bool) {
    Node& node = GetNode();
    const Node* parent = node.Parent();
    if (!parent) {
        return;
    }
    const Rect safe = Screen::SafeArea();
    const Rect area = parent->LocalRect();
    // The size divides below, so an empty parent is left for a later pass.
    if (area.IsEmpty()) {
        return;
    }
    const Vec2 min = parent->ToLocal(safe.min);
    const Vec2 max = parent->ToLocal(safe.max);
    // In a parent 1000 wide, a safe span from 50 to 950 gives anchors 0.05 and 0.95. Taking min
    // and max keeps the corners ordered if the conversion flips an axis.
    node.SetAnchors((glm::min(min, max) - area.min) / area.Size(), (glm::max(min, max) - area.min) / area.Size());
    node.SetOffsets(Vec2(0), Vec2(0));
}

VELMORA_COMPONENT(SafeArea);

} // namespace Velmora
