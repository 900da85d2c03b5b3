/*
 * Switches a card's glow and its burst child on or off, and fades the tint of the glow. A fade
 * reads the tint's present alpha, works out its two ends from that and takes the place of the fade
 * before it.
 */
#include "table/views/GameCardHintEffect.h"

#include <cmath>

#include "effects/ToolEffect.h"

namespace Velmora {

void GameCardHintEffect::ShowHintEffect(bool isShow, bool withExplode) {
    GetNode().SetActive(isShow);
    if (explodeGo) {
        explodeGo->SetActive(withExplode);
    }
}

GameCardHintEffect::FadeRange GameCardHintEffect::GetFadeRange(float currentAlpha, bool isFadeIn) {
    // A fresh material carries a full tint, which is not what the glow shows.
    const float from = currentAlpha == 1.0f ? (isFadeIn ? 0.0f : kShownAlpha) : currentAlpha;
    return {from, isFadeIn ? kShownAlpha : 0.0f};
}

void GameCardHintEffect::FadeEffect(bool isFadeIn) {
    const FadeRange range = GetFadeRange(ToolEffect::GetMaterialColor(&GetNode()).a, isFadeIn);
    // A tint at 0.5 asked to fade in gives 0.5 to 0.5 and stops here.
    if (std::abs(range.from - range.to) < 1e-5f) {
        return;
    }
    fading.Stop();
    fading = StartRoutine(ToolEffect::FadeMaterialAnimation(&GetNode(), range.from, range.to, kFadeDuration, 0));
}

VELMORA_COMPONENT(GameCardHintEffect);

} // namespace Velmora
