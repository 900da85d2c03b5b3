#pragma once

#include "engine/core/Math.h"

namespace Velmora {

/// The window and the portrait area the game is drawn in. A portrait window up to a tablet's 3 x 4 is used whole; a
/// wider one is letterboxed to 3 x 4, and nothing is drawn or touched outside that area.
///
/// The layout fits the design width when the area is thinner than 750 x 1334 and the design height otherwise, so the
/// visible layout size is at least 750 x 1334 in one direction and exactly it in the other: at most 1000 wide.
namespace Screen {

/// Window pixels.
Vec2Int WindowSize();
/// The portrait area within the window, in pixels from the top left.
Rect Viewport();
/// What the layout shows, in layout units, centred on the origin.
Vec2 LayoutSize();
/// Layout units in one pixel of the viewport.
float LayoutPerPixel();
/// Dots per inch as the system reports it; 0 when it does not.
float Dpi();
/// The part of the layout clear of notches and rounded corners, in layout units.
Rect SafeArea();

/// Window pixels from the top left to layout units, and back.
Vec2 PixelToLayout(Vec2 pixel);
Vec2 LayoutToPixel(Vec2 layout);

/// Set by the host when the window changes, and by tests.
void SetWindow(Vec2Int size, float dpi = 0, Rect safeAreaPixels = {});

} // namespace Screen

} // namespace Velmora
