#pragma once

#include <deque>

#include "engine/anim/Curve.h"
#include "engine/anim/Gradient.h"
#include "engine/particles/ParticleLook.h"
#include "engine/ui/Graphic.h"

namespace Velmora {

/// A ribbon left behind a moving node, in the world: a flying coin's streak or a fish's wake. It drops a point each
/// time the node has moved `minVertexDistance` since the last one, and a point fades out `time` seconds after it was
/// dropped. Width and colour are read by a point's age over `time`: 0 at the node, 1 as it fades out.
class TrailRenderer : public Graphic {
public:
    /// Seconds a point lasts.
    float time = 0.5f;
    float minVertexDistance = 5;
    float width = 20;
    /// Times the width. An empty curve keeps it.
    Curve widthCurve;
    /// Times the colour. An empty gradient keeps it.
    Gradient colorGradient;
    /// Off: no new points, and the ribbon shrinks away.
    bool emitting = true;
    /// Stretched along the ribbon; without one, a band soft at its edges.
    SpriteRef sprite;
    bool additive = false;

    /// Forgets the ribbon, for a node that jumps.
    void Clear() { points.clear(); }
    int PointCount() const { return static_cast<int>(points.size()); }

    void Draw(DrawContext& context) override;
    bool HitTest(Vec2) const override { return false; }

    VELMORA_FIELDS_AFTER(Graphic, time, minVertexDistance, width, widthCurve, colorGradient, emitting, sprite, additive)

protected:
    void OnEnable() override { Clear(); }
    void OnLateUpdate() override;

private:
    struct Point {
        Vec2 position;
        float born;
    };

    std::deque<Point> points;
    float clock = 0;
};

} // namespace Velmora
