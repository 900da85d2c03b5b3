/*
 * Climbs from the graphic's own node to the first enabled canvas, passing over disabled ones, and
 * hit-tests against the node's local rectangle.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"

namespace Velmora {

Canvas* Graphic::OwningCanvas() const {
    for (const Node* each = &GetNode(); each; each = each->Parent()) {
        if (Canvas* canvas = each->GetComponent<Canvas>(); canvas && canvas->IsEnabled()) {
            return canvas;
        }
    }
    return nullptr;
}

bool Graphic::HitTest(Vec2 local) const {
    return GetNode().LocalRect().Contains(local);
}

} // namespace Velmora
