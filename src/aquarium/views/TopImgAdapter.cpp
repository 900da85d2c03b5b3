/*
 * Scales a sprite in its own proportions to its parent's width, or wider, and stands its bottom
 * edge on the parent's top edge.
 */
#include "aquarium/views/TopImgAdapter.h"

namespace Velmora {

void TopImgAdapter::SimpleAdaptScreen() {
    Node& node = GetNode();
    const Node* parent = node.Parent();
    if (!image || !image->sprite || !parent || image->sprite->size.x <= 0) {
        return;
    }
    const Vec2 picture = image->sprite->size;
    const float ratio = picture.y / picture.x;
    float width = parent->Size().x;
    // With both distances at 200, a 1000x200 picture in a parent 1000 wide needs 400, so 1000x200
    // becomes 2000x400.
    const float needed = liuhaiHeight + 2 * preferredDistanceToTopEdge - picture.y;
    if (needed > ratio * width) {
        width *= needed / (ratio * width);
    }
    node.SetAnchors({0.5f, 1}, {0.5f, 1});
    node.SetPivot({0.5f, 0});
    node.SetAnchoredPosition({0, 0});
    node.SetSizeDelta({width, ratio * width});
}

VELMORA_COMPONENT(TopImgAdapter);

} // namespace Velmora
