#pragma once

#include "engine/ui/Mask.h"

namespace Velmora::Effect {

/// A stencil mask for templates: the graphic on its node cuts out its children, nested to a depth of eight (the
/// renderer's stencil), and the graphic itself shows unless `showMaskGraphic` is off. Taps reach the node only
/// inside its rectangle while it masks. A mask nested deeper than the stencil holds is logged and clips nothing.
class UnMask : public Mask {
public:
    /// Active, enabled and with a graphic to take the shape of.
    bool MaskEnabled() const;
    bool IsRaycastLocationValid(Vec2 world) const;
    /// The masks around this one, itself not counted.
    int StencilDepth() const;

protected:
    void OnEnable() override;
};

} // namespace Velmora::Effect
