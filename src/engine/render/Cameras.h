#pragma once

#include <vector>

#include "engine/render/Camera.h"

namespace Velmora {

/// What the renderer and hit testing need of the cameras as a whole.
///
/// A camera's `halfHeight` is half the height it shows at the design's shape; a taller screen shows more of the world
/// above and below, as the layout does, so every camera keeps one scale on any screen.
namespace Cameras {

/// Its world units in one layout unit.
float UnitsPerLayoutUnit(const Camera& camera);
/// The part of the world it shows in the viewport.
Rect View(const Camera& camera);
/// The enabled cameras, the UI camera among them, by depth; equal depths in the order they were enabled.
std::vector<Camera*> InDrawingOrder();

} // namespace Cameras

} // namespace Velmora
