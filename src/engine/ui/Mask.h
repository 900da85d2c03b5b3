#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace Velmora {

/// Cuts everything below its node to a shape, in drawing and in hit testing alike: a scroll view's viewport, a round
/// portrait frame. A Mask takes the shape of the graphic on its node (where that graphic's texture is opaque), or of
/// the node's rectangle when it has none; the graphic itself is drawn too unless `showMaskGraphic` is off. The
/// renderer applies masks as it draws; an upright rectangle costs nothing, other shapes take a stencil level.
class Mask : public Component {
public:
    bool showMaskGraphic = true;

    /// Adds the shape to a draw list, in the node's frame.
    virtual void DrawShape(DrawList& list, const Affine& transform) const;
    /// Whether a point of the world is within the shape, for hit testing; the node's rectangle stands for it.
    bool Contains(Vec2 world) const;

    /// Whether a mask above the node, or on it, hides that point of the world.
    static bool IsClippedAt(const Node& node, Vec2 world);

    VELMORA_FIELDS(showMaskGraphic)

protected:
    void DrawRectangle(DrawList& list, const Affine& transform) const;
};

/// Clips its subtree to the node's rectangle, and shows nothing of its own. Upright, it is a plain scissor.
class RectMask : public Mask {
public:
    void DrawShape(DrawList& list, const Affine& transform) const override;
};

} // namespace Velmora
