#pragma once

#include "engine/scene/Component.h"

namespace Velmora {

/// A hint glow laid over a card, with a burst child that can go off as it appears. The glow fades the tint of its
/// materials between clear and half strength.
class GameCardHintEffect : public Component {
public:
    Handle<Node> explodeGo;
    VELMORA_FIELDS(explodeGo)

    void ShowHintEffect(bool isShow, bool withExplode);
    /// To half strength or to clear over 0.13 s. A tint still at full strength counts as clear for a fade-in and
    /// as half for a fade-out; nothing runs when the tint is already where the fade would end.
    void FadeEffect(bool isFadeIn);

    static constexpr float kFadeDuration = 0.13f;
    static constexpr float kShownAlpha = 0.5f;
    /// The tint alphas a fade goes between, from the tint it finds.
    struct FadeRange {
        float from = 0;
        float to = 0;
    };
    static FadeRange GetFadeRange(float currentAlpha, bool isFadeIn);

private:
    RoutineHandle fading;
};

} // namespace Velmora
