#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/SpriteImage.h"

namespace Velmora {

/// A picture at the top of its parent that keeps its shape, at least as wide as the parent and taller when the top
/// needs room for a notch (`liuhaiHeight`) and a margin. It fits itself whenever it is enabled.
class TopImgAdapter : public Component {
public:
    Handle<SpriteImage> image;
    float liuhaiHeight = 200;
    float preferredDistanceToTopEdge = 200;
    VELMORA_FIELDS(image, liuhaiHeight, preferredDistanceToTopEdge)

    void SimpleAdaptScreen();

protected:
    void OnEnable() override { SimpleAdaptScreen(); }
};

} // namespace Velmora
