/*
 * Recolours whichever of the two shapes are set and leaves the fade to a tween on their common
 * group, returned so that the caller can chain it.
 */
#include "table/views/CardByColor.h"

namespace Velmora {

void CardByColor::SetColors(Color grayColor, Color lightColor) {
    if (grayImage) {
        grayImage->color = grayColor;
    }
    if (lightImage) {
        lightImage->color = lightColor;
    }
}

Tween CardByColor::FadeInOut(bool isFadeIn, float duration, float delay) {
    if (!contentCG) {
        return {};
    }
    return Tweens::Alpha(*contentCG, isFadeIn ? 1.0f : 0.0f, duration).SetDelay(delay);
}

VELMORA_COMPONENT(CardByColor);

} // namespace Velmora
