/*
 * Emits a mask's shape as draw-list geometry and answers point tests for hit testing. The shape is
 * borrowed from the graphic beside the mask or falls back to a plain white quad; point tests never
 * look at the graphic.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/Graphic.h"

namespace Velmora {

void Mask::DrawShape(DrawList& list, const Affine& transform) const {
    Graphic* graphic = GetComponent<Graphic>();
    // A disabled graphic counts as none, so the mask then cuts to the full rectangle.
    if (!graphic || !graphic->IsActiveAndEnabled()) {
        DrawRectangle(list, transform);
        return;
    }
    DrawContext context{list, transform, 1, 0};
    graphic->Draw(context);
}

bool Mask::Contains(Vec2 world) const {
    return GetNode().LocalRect().Contains(GetNode().ToLocal(world));
}

bool Mask::IsClippedAt(const Node& node, Vec2 world) {
    // Nested masks intersect: the walk starts at the node itself, and one enabled mask that misses
    // the point is enough.
    for (const Node* each = &node; each; each = each->Parent()) {
        const Mask* mask = each->GetComponent<Mask>();
        if (mask && mask->IsActiveAndEnabled() && !mask->Contains(world)) {
            return true;
        }
    }
    return false;
}

void Mask::DrawRectangle(DrawList& list, const Affine& transform) const {
    list.AddQuad(transform, GetNode().LocalRect(), {{0, 0}, {1, 1}}, Color::White(), Texture::White().get());
}

void RectMask::DrawShape(DrawList& list, const Affine& transform) const {
    DrawRectangle(list, transform);
}

VELMORA_COMPONENT(Mask);
VELMORA_COMPONENT(RectMask);

} // namespace Velmora
