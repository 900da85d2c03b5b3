#pragma once

#include "engine/core/Math.h"
#include "engine/render/AssetLookup.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Velmora {

class Canvas;

/// Everything a graphic needs while it fills the frame's draw list.
struct DrawContext {
    DrawList& list;
    /// From the graphic's own frame to the world.
    const Affine& transform;
    /// Its colour's alpha times every canvas group above it.
    float alpha = 1;
    /// Seconds since the last frame, unscaled, for graphics that animate in their own time.
    float deltaTime = 0;
};

/// A component that draws: images, text, particles, skeletons, trails. It draws in its node's frame, inside the node's
/// rectangle when it has a size, and in the order of the canvas it belongs to (see DrawOrder).
///
/// A graphic with `raycastTarget` set is also what taps hit: the topmost one under the pointer takes the press.
class Graphic : public Component {
public:
    Color color = Color::White();
    /// Null draws with "UI/Default".
    MaterialRef material;
    /// Whether taps stop here. It is a button's on/off switch too, apart from its `interactable`.
    bool raycastTarget = true;

    /// The nearest canvas above, or null when the graphic is in no canvas (and then it is not drawn).
    Canvas* OwningCanvas() const;

    virtual void Draw(DrawContext& context) = 0;
    /// Whether a point of the node's own frame is a hit. By default, anywhere in its rectangle.
    virtual bool HitTest(Vec2 local) const;
    /// The size the content would like, for layouts; the sprite's or the text's. Negative for "none".
    virtual Vec2 PreferredSize() const { return {-1, -1}; }

    VELMORA_FIELDS(color, material, raycastTarget)
};

} // namespace Velmora
