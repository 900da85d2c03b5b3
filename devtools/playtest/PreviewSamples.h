#pragma once

#include <any>

#include "ui/data/GameViewConfigEnum.h"

namespace Velmora {

/// A record with sample data for a window, as `preview WINDOW` opens it; none for a window that takes none or that
/// its preview component fills (PreviewComponents.h).
std::any PreviewSample(GameViewConfigEnum viewID);

} // namespace Velmora
