#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Velmora::Effect {

/// The sums behind the background fitters, from a reference resolution (the 750 x 1334 layout) and the screen in
/// pixels.
namespace ScreenFit {
/// Above 1 only on screens taller than the reference aspect.
float TallFactor(Vec2 reference, Vec2 screen);
/// The side of the square background; the splash form adds no margin.
float BackgroundSide(Vec2 reference, Vec2 screen, bool splash = false);
/// The uniform scale of a background item made for the design at `originalScale`.
float ItemScale(Vec2 screen, float originalScale);
} // namespace ScreenFit

/// Sizes a square background so that it covers screens taller than the layout, once, when it starts.
class ScreenAdaptImage : public Component {
public:
    void SetScale();

protected:
    void OnStart() override { SetScale(); }
    virtual bool Splash() const { return false; }
};

/// The same for the splash screen, without the two-unit margin.
class ScreenAdaptImageSplash : public ScreenAdaptImage {
protected:
    bool Splash() const override { return true; }
};

/// Scales a background item uniformly from the 750 x 1334 design size, so it still fills screens wider, or taller
/// by more than 200 pixels, than the design. An `originalScale` of 1 takes the item's own scale at start.
class ScreenBgItemAdapter : public Component {
public:
    float originalScale = 1;

    VELMORA_FIELDS(originalScale)

    void SetScale();

protected:
    void OnStart() override;
};

/// Turns an effect part's present place into anchors in its parent, so that it stretches with it. Run by the
/// effect that carries it.
class ScreenAdaptLittleImage : public Component {
public:
    void SetAnchors();
    /// The world corners, bottom left, top left, top right, bottom right, after a particle emitter's shape has set
    /// the size.
    std::array<Vec2, 4> GetSelfBonuds();
};

} // namespace Velmora::Effect
