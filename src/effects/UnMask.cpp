/*
 * Answers whether this node masks, takes a tap, and how many enabled masks lie above it.
 */
#include "effects/UnMask.h"

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"
#include "utils/Debugger.h"

namespace Velmora::Effect {

bool UnMask::MaskEnabled() const {
    return IsActiveAndEnabled() && GetComponent<Graphic>() != nullptr;
}

bool UnMask::IsRaycastLocationValid(Vec2 world) const {
    // While disabled it stops no tap, wherever the point is.
    return !IsActiveAndEnabled() || Contains(world);
}

int UnMask::StencilDepth() const {
    int depth = 0;
    // The walk starts at the parent, and a disabled mask takes up no depth.
    for (const Node* above = GetNode().Parent(); above; above = above->Parent()) {
        const Mask* mask = above->GetComponent<Mask>();
        if (mask && mask->IsActiveAndEnabled()) {
            ++depth;
        }
    }
    return depth;
}

void UnMask::OnEnable() {
    // Checked on enabling only, so a later move deeper logs nothing.
    if (StencilDepth() >= DrawList::kMaxStencilDepth) {
        Debugger::LogDWarning("Attempting to use a stencil mask with depth > 8: " + GetNode().Name());
    }
}

VELMORA_COMPONENT(UnMask);

} // namespace Velmora::Effect
