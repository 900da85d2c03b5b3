/*
 * Poses a label's glyphs along a curve through a callback the label calls for each glyph. The bend
 * is drawn from a snapshot of the curve and scale, and each frame the live values are compared
 * with that snapshot. On a difference the snapshot is renewed first and the label refreshed after,
 * because the callback reads the snapshot. The callback is removed again on destruction.
 */
#include "effects/CurveTextComponent.h"

#include <cmath>

#include "engine/text/Label.h"

namespace Velmora::Effect {

void CurveTextComponent::OnCreate() {
    label = GetComponent<Label>();
}

void CurveTextComponent::OnStart() {
    if (!label) {
        return;
    }
    label->glyphPose = {this, [this](Vec2 middle, const Rect& bounds) { return Pose(middle, bounds); }};
    old_CurveScale = CurveScale;
    old_curve = CopyAnimationCurve(VertexCurve);
    oldText = label->text;
    started = true;
    label->RefreshGlyphs();
}

void CurveTextComponent::OnDestroy() {
    if (label && label->Exists()) {
        // The callback captures `this`, so it is taken off the label before this component goes,
        // and the refresh lays the glyphs straight again.
        label->glyphPose = nullptr;
        label->RefreshGlyphs();
    }
}

bool CurveTextComponent::IsCurveEqual(const Curve& a, const Curve& b) {
    if (a.Keys().size() != b.Keys().size()) {
        return false;
    }
    // Two curves without keys count as equal, and this test comes first because `front()` on an
    // empty list is undefined.
    return a.Keys().empty() || a.Keys().front().value == b.Keys().front().value;
}

bool CurveTextComponent::NeedsBend() const {
    return started && label &&
           (label->text != oldText || CurveScale != old_CurveScale || !IsCurveEqual(old_curve, VertexCurve));
}

void CurveTextComponent::WarpText() {
    if (!NeedsBend()) {
        return;
    }
    old_CurveScale = CurveScale;
    old_curve = CopyAnimationCurve(VertexCurve);
    oldText = label->text;
    label->RefreshGlyphs();
}

Affine CurveTextComponent::Pose(Vec2 middle, const Rect& bounds) const {
    const float width = bounds.Width();
    if (width <= 0) {
        return {};
    }
    // The curve as it stood at the last bend: a change it does not notice leaves the text as it was.
    const Curve& curve = started ? old_curve : VertexCurve;
    const float scale = started ? old_CurveScale : CurveScale;
    const float x0 = (middle.x - bounds.min.x) / width;
    const float x1 = x0 + 0.0001f;
    // With the default curve and a scale of 1, a glyph in the middle of the text (`x0` = 0.5) gets
    // 1 * 1 * 10, a lift of 10 units.
    const float y0 = curve.Evaluate(x0) * scale * 10;
    const float y1 = curve.Evaluate(x1) * scale * 10;
    Vec2 tangent{bounds.min.x + width * x1 - middle.x, y1 - y0};
    const float length = glm::length(tangent);
    tangent = length > 1e-5f ? tangent / length : Vec2(0);
    const float degrees = std::acos(std::clamp(tangent.x, -1.0f, 1.0f)) * 57.29578f;
    // `acos` gives only 0 to 180 degrees, so the sign of the slope picks the half turn: a tangent
    // of (0.6, 0.8) gives about 53 degrees, (0.6, -0.8) about 307.
    const float angle = tangent.y > 0 ? degrees : 360 - degrees;
    // Lifted and turned about the middle of its baseline.
    return Affine::From(middle + Vec2(0, y0), angle, Vec2(1)) * Affine::From(-middle, 0, Vec2(1));
}

VELMORA_COMPONENT(CurveTextComponent);

} // namespace Velmora::Effect
