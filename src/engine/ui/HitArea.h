#pragma once

#include "engine/ui/Graphic.h"

namespace Velmora {

/// A graphic that draws nothing and takes taps anywhere in its node's rectangle: an invisible button face, or a
/// blocker over the screen.
class HitArea : public Graphic {
public:
    void Draw(DrawContext&) override {}
};

} // namespace Velmora
