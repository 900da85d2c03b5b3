/*
 * Turns the window's pixel size into the area drawn in, the layout size shown there and the
 * conversions between the two. SetWindow stores the state, and the sizes are worked out from it on
 * every call, so there is no derived value to refresh. Viewport comes first, LayoutSize follows
 * from its aspect, and LayoutPerPixel and the conversions follow from both.
 */
#include "engine/render/Screen.h"

#include "engine/core/PerRun.h"

namespace Velmora::Screen {
namespace {

struct State {
    Vec2Int window{static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight)};
    float dpi = 0;
    Rect safeAreaPixels;
};

State& Current() {
    return PerRun<State>();
}

constexpr float kDesignAspect = kDesignWidth / kDesignHeight;
// The widest area the game is laid out on: a tablet's 3 x 4. Past it, bars at the sides.
constexpr float kWidestAspect = 3.0f / 4.0f;

} // namespace

Vec2Int WindowSize() {
    return Current().window;
}

Rect Viewport() {
    const Vec2 window(WindowSize());
    if (window.x <= 0 || window.y <= 0) {
        return {};
    }
    if (window.x / window.y <= kWidestAspect) {
        return {{0, 0}, window};
    }
    const float width = window.y * kWidestAspect;
    // A 2000 x 1000 window gives a width of 750 and a left of 625; flooring keeps the left edge on
    // a whole pixel.
    const float left = std::floor((window.x - width) / 2);
    return {{left, 0}, {left + width, window.y}};
}

Vec2 LayoutSize() {
    const Vec2 viewport = Viewport().Size();
    if (viewport.x <= 0 || viewport.y <= 0) {
        return {kDesignWidth, kDesignHeight};
    }
    const float aspect = viewport.x / viewport.y;
    // A 500 x 1000 viewport has an aspect of 0.5, below 750 / 1334, so the layout is 750 x 1500; a
    // 667 x 1000 one is above it and keeps the height of 1334.
    if (aspect < kDesignAspect) {
        return {kDesignWidth, kDesignWidth / aspect};
    }
    return {kDesignHeight * aspect, kDesignHeight};
}

float LayoutPerPixel() {
    const float width = Viewport().Width();
    // One factor serves both axes, because the layout has the viewport's aspect.
    return width > 0 ? LayoutSize().x / width : 1;
}

float Dpi() {
    return Current().dpi;
}

Rect SafeArea() {
    const Vec2 half = LayoutSize() / 2.0f;
    Rect whole{-half, half};
    const Rect& pixels = Current().safeAreaPixels;
    if (pixels.IsEmpty()) {
        return whole;
    }
    // Pixels run downwards, the layout upwards: the top-left pixel corner is the layout's top-left.
    const Vec2 topLeft = PixelToLayout(pixels.min);
    const Vec2 bottomRight = PixelToLayout(pixels.max);
    // The intersection cuts off whatever part of the safe area falls in the side bars.
    return Rect{{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}.Intersection(whole);
}

Vec2 PixelToLayout(Vec2 pixel) {
    const Rect viewport = Viewport();
    const float scale = LayoutPerPixel();
    const Vec2 half = LayoutSize() / 2.0f;
    return {(pixel.x - viewport.min.x) * scale - half.x, half.y - (pixel.y - viewport.min.y) * scale};
}

Vec2 LayoutToPixel(Vec2 layout) {
    const Rect viewport = Viewport();
    const float scale = LayoutPerPixel();
    const Vec2 half = LayoutSize() / 2.0f;
    return {(layout.x + half.x) / scale + viewport.min.x, (half.y - layout.y) / scale + viewport.min.y};
}

void SetWindow(Vec2Int size, float dpi, Rect safeAreaPixels) {
    State& state = Current();
    state.window = size;
    state.dpi = dpi;
    state.safeAreaPixels = safeAreaPixels;
}

} // namespace Velmora::Screen
