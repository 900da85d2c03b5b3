#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"

namespace Velmora {

/// A background that fits itself to the screen when it starts, and again each frame once the first second has
/// passed, so that a resized window is followed.
class BackgroundFitter : public Component {
public:
    static constexpr float intervalTime = 1.0f;
    virtual void Apply() = 0;

protected:
    void OnUpdate() override;

private:
    float timer = 0;
};

/// Sizes a background so that no edge shows on a screen thinner than the design: as high as the design and a
/// little more, taller with the screen, its width following the picture's.
class ToolBackgroundAdpat : public BackgroundFitter {
public:
    float imageWidth = 1024;
    float imageBaseWidth = 1024;
    VELMORA_FIELDS(imageWidth, imageBaseWidth)

    void Apply() override;

protected:
    void OnStart() override;
};

/// Sizes a background to cover the screen in both directions while keeping the picture's shape. Without a canvas
/// above it the picture's own size is the reference.
class ToolBackgroundAdpatExpand : public BackgroundFitter {
public:
    float imageWidth = 1024;
    float imageHeight = 1024;
    float referenceWidth = 750;
    float referenceHeight = 1334;
    VELMORA_FIELDS(imageWidth, imageHeight, referenceWidth, referenceHeight)

    void Apply() override;

protected:
    void OnStart() override;
};

/// A sliced picture whose template draws it at a finer slice: its node's scale says how many times thinner its
/// corners are to be. `ResetImageSize` keeps the picture at its rectangle's size and draws the corners at
/// `ImageBaseScale` over that scale; each call turns it back, so a window makes it once (UIWindowBase::OnCreate).
class SlicedImageSizeSet : public Component {
public:
    static constexpr float CurrentImageSliceTimes = 1.0f;
    static constexpr float CurrentHDImageSliceTimes = 2.0f;

    float ImageBaseScale = 1;
    bool runScale = true;
    VELMORA_FIELDS(ImageBaseScale, runScale)

    void ResetImageSize();
    /// Reaches the parent's top and bottom, keeping the sides.
    void SetImageStretch();
};

/// Draws its canvas `AddLayer` orders above `parentCanvas`.
class CanvasLayerSet : public Component {
public:
    int AddLayer = 0;
    Handle<Canvas> parentCanvas;
    VELMORA_FIELDS(AddLayer, parentCanvas)

protected:
    void OnStart() override;
};

} // namespace Velmora
