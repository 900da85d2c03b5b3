#pragma once

#include <vector>

#include "engine/anim/Gradient.h"
#include "engine/core/Enum.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/MeshModifier.h"

namespace Velmora::Effect {

/// A plain sprite graphic: a sprite and an override sprite shown in its place, drawn as one quad over the rectangle.
/// `CircleImage` builds on it, and `GradientUI` on the same node recolours its corners.
class BaseImage : public Graphic {
public:
    SpriteRef m_Sprite;
    /// Shown instead of `m_Sprite` when set; never saved.
    SpriteRef m_OverrideSprite;

    VELMORA_FIELDS_AFTER(Graphic, m_Sprite)

    const SpriteRef& ActiveSprite() const { return m_OverrideSprite ? m_OverrideSprite : m_Sprite; }
    /// The pixels a layout unit of the sprite's own; 100 without one.
    float PixelsPerUnit() const;
    Vec2 PreferredSize() const override;
    void Draw(DrawContext& context) override;

protected:
    /// Hands the mesh, in the node's own frame, to the draw list.
    void Submit(DrawContext& context, std::vector<Vertex>& vertices, const std::vector<std::uint16_t>& indices);
};

/// A sprite drawn as a disc (a fan round the pivot) or a ring of `segements` pieces, taking taps only inside the
/// drawn shape. Round portraits use it. The circle's radius is the rectangle's width times the pivot's x.
class CircleImage : public BaseImage {
public:
    float fillPercent = 1;
    bool fill = true;
    /// The ring's width; kept within [0, half the width] every frame.
    float thickness = 5;
    int segements = 20;

    VELMORA_FIELDS_AFTER(BaseImage, fillPercent, fill, thickness, segements)

    /// The mesh in the node's own frame, with the rims kept for the hit test.
    void BuildMesh(std::vector<Vertex>& vertices, std::vector<std::uint16_t>& indices);
    void Draw(DrawContext& context) override;
    /// Odd crossings of the inner and outer rims together; anywhere in the rectangle without a sprite.
    bool HitTest(Vec2 local) const override;

    const std::vector<Vec2>& InnerVertices() const { return innerVertices; }
    const std::vector<Vec2>& OutterVertices() const { return outterVertices; }

protected:
    void OnUpdate() override;

private:
    static void RayCrossing(Vec2 p, const std::vector<Vec2>& vertices, int& crossNumber);

    std::vector<Vec2> innerVertices;
    std::vector<Vec2> outterVertices;
};

VELMORA_ENUM(GradientUIType, Vertical = 0, Horizontal = 1);

/// Recolours the vertices of whatever graphic its node has (a `BaseImage`, a sprite, a sliced bar, a label) along a
/// gradient, across (`Horizontal`) or up (`Vertical`) the mesh's extent, less `Offset`. Used for bars and banners
/// that fade from one colour to another.
class GradientUI : public MeshModifier {
public:
    GradientUIType GradientType = GradientUIType::Vertical;
    float Offset = 0;
    Gradient gradient;

    VELMORA_FIELDS(GradientType, Offset, gradient)

    /// The gradient's colours, times `alpha` and premultiplied; nothing when disabled or empty.
    void ModifyMesh(std::span<Vertex> vertices, float alpha) const override;
};

} // namespace Velmora::Effect
