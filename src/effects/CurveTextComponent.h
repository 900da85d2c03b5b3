#pragma once

#include "engine/anim/Curve.h"
#include "engine/scene/Component.h"

namespace Velmora {
class Label;
}

namespace Velmora::Effect {

/// Bends the line of the label on its node along a curve: across the text's width (0 to 1) the curve gives the
/// height of the baseline, times `CurveScale` times 10 in layout units, and each glyph turns to follow the slope.
/// The label poses its glyphs through it; the text is bent anew only when it, `CurveScale` or the curve (as far
/// as its number of keys and its first value tell) changed.
class CurveTextComponent : public Component {
public:
    Curve VertexCurve{{{0, 0, 2.5f, 2.5f}, {0.5f, 1, 0, 0}, {1, 0, -2.5f, -2.5f}}};
    float CurveScale = 1;
    VELMORA_FIELDS(VertexCurve, CurveScale)

    /// The pose of a glyph whose baseline middle is `middle`, in a text whose lines lie in `bounds`.
    Affine Pose(Vec2 middle, const Rect& bounds) const;
    /// Only the number of keys and the first key's value are compared.
    static bool IsCurveEqual(const Curve& a, const Curve& b);
    /// A new curve with the same keys.
    static Curve CopyAnimationCurve(const Curve& curve) { return curve; }
    /// Whether the next frame bends the text again.
    bool NeedsBend() const;
    /// Has the label pose its glyphs again when something changed.
    void WarpText();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override { WarpText(); }
    void OnDestroy() override;

private:
    Label* label = nullptr;
    float old_CurveScale = 0;
    Curve old_curve;
    std::string oldText;
    bool started = false;
};

} // namespace Velmora::Effect
