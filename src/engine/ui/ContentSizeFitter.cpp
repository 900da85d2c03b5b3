/*
 * Resizes the node on each axis that has a fit mode, to the minimum or preferred size its layout
 * reports, and leaves an unconstrained axis as it was.
 */
#include "engine/ui/ContentSizeFitter.h"

namespace Velmora {

void ContentSizeFitter::ApplyLayout(bool) {
    Node& node = GetNode();
    Vec2 size = node.Size();
    const FitMode modes[2] = {horizontalFit, verticalFit};
    for (int axis = 0; axis < 2; ++axis) {
        if (modes[axis] != FitMode::Unconstrained) {
            const LayoutSizes sizes = Layout::SizesOf(node, axis);
            size[axis] = modes[axis] == FitMode::MinSize ? sizes.min : sizes.preferred;
        }
    }
    node.SetSize(size);
}

VELMORA_COMPONENT(ContentSizeFitter);

} // namespace Velmora
