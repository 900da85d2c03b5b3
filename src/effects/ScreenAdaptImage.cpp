/*
 * Fits pictures to the current viewport and pins effect parts to their parents. The ScreenFit
 * functions are plain arithmetic on sizes; the background and item components pass them the
 * viewport size and write the result to their node. The little image works apart from them,
 * comparing its own world corners with its parent's to derive anchors.
 */
#include "effects/ScreenAdaptImage.h"

#include <algorithm>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "utils/ToolMath.h"

namespace Velmora::Effect {

namespace {

const Vec2 kReference{kDesignWidth, kDesignHeight};

// The area the game is drawn in: past a tablet's shape the window has bars that no picture needs to cover.
Vec2 ScreenPixels() {
    return Screen::Viewport().Size();
}

std::array<Vec2, 4> Corners(const Node& node) {
    const Rect rect = node.LocalRect();
    const Affine& transform = node.WorldTransform();
    return {transform.Point(rect.min), transform.Point({rect.min.x, rect.max.y}), transform.Point(rect.max),
            transform.Point({rect.max.x, rect.min.y})};
}

} // namespace

// Against a 750 x 1334 reference, a 750 x 1600 screen gives 1600 / 1334, about 1.2; a wider shape
// is held at 1.
float ScreenFit::TallFactor(Vec2 reference, Vec2 screen) {
    return std::max(1.0f, (reference.x * screen.y) / (reference.y * screen.x));
}

float ScreenFit::BackgroundSide(Vec2 reference, Vec2 screen, bool splash) {
    return (reference.y + 1) * TallFactor(reference, screen) + (splash ? 0.0f : 2.0f);
}

float ScreenFit::ItemScale(Vec2 screen, float originalScale) {
    const float wide = std::max(1.0f, (screen.x * 1334) / (screen.y * 750));
    const float tall = std::max(1.0f, ((screen.y + 200) * 750) / (screen.x * 1334));
    return std::max(wide, tall) * originalScale;
}

void ScreenAdaptImage::SetScale() {
    Node& bg = GetNode();
    bg.SetAnchoredPosition({0, 0});
    const float side = ScreenFit::BackgroundSide(kReference, ScreenPixels(), Splash());
    bg.SetSize({side, side});
}

void ScreenBgItemAdapter::OnStart() {
    if (ToolMath::floatEquals(originalScale, 1)) {
        // Must be read before SetScale overwrites it. Later calls to SetScale start from this
        // stored value, so the factor does not compound.
        originalScale = GetNode().Scale().x;
    }
    SetScale();
}

void ScreenBgItemAdapter::SetScale() {
    GetNode().SetScale(ScreenFit::ItemScale(ScreenPixels(), originalScale));
}

std::array<Vec2, 4> ScreenAdaptLittleImage::GetSelfBonuds() {
    if (const auto* particles = GetComponent<ParticleSystem>()) {
        // The size has to be set before the corners are read, or they would describe the old
        // rectangle.
        GetNode().SetSize(particles->shapeScale);
    }
    return Corners(GetNode());
}

void ScreenAdaptLittleImage::SetAnchors() {
    Node* parent = GetNode().Parent();
    if (!parent) {
        return;
    }
    const auto self = GetSelfBonuds();
    const auto outer = Corners(*parent);
    const float pl = outer[0].x;
    const float pb = outer[0].y;
    const float pt = outer[1].y;
    const float pr = outer[3].x;
    // The middle stands in on an axis where the parent has no extent, which avoids dividing by
    // zero.
    Vec2 min{0.5f};
    Vec2 max{0.5f};
    if (pr != pl) {
        // A parent from 0 to 200 with a part from 50 to 150 gives anchors 0.25 and 0.75.
        min.x = (self[0].x - pl) / (pr - pl);
        max.x = (self[3].x - pl) / (pr - pl);
    }
    if (pt != pb) {
        min.y = (self[0].y - pb) / (pt - pb);
        max.y = (self[1].y - pb) / (pt - pb);
    }
    GetNode().SetAnchors(min, max);
    // With no offset and no size beyond the anchors, the rectangle is exactly the anchored share
    // of the parent.
    GetNode().SetAnchoredPosition({0, 0});
    GetNode().SetSizeDelta({0, 0});
}

VELMORA_COMPONENT(ScreenAdaptImage);
VELMORA_COMPONENT(ScreenAdaptImageSplash);
VELMORA_COMPONENT(ScreenBgItemAdapter);
VELMORA_COMPONENT(ScreenAdaptLittleImage);

} // namespace Velmora::Effect
