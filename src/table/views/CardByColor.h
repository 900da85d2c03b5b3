#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Velmora {

/// A card drawn as two coloured shapes, a dark one and a light one, that fades in and out as a whole.
class CardByColor : public Component {
public:
    Handle<Graphic> grayImage;
    Handle<Graphic> lightImage;
    Handle<CanvasGroup> contentCG;
    VELMORA_FIELDS(grayImage, lightImage, contentCG)

    void SetColors(Color grayColor, Color lightColor);
    /// To fully shown or hidden over `duration`, starting after `delay`; an empty tween without the group.
    Tween FadeInOut(bool isFadeIn, float duration, float delay);
};

} // namespace Velmora
