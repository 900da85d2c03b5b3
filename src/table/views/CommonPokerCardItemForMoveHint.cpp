/*
 * Adds a back half and a highlight to the plain card picture for use as a moving hint. The
 * inherited Init reaches FillCardBack last, which picks the half to show. HintFadeEffect then runs
 * one fade at a time, and RemoveSelfFromPlayGround ends the tweens and returns the node to the
 * pool.
 */
#include "table/views/CommonPokerCardItemForMoveHint.h"

#include "assets/pool/AASceneObjectPool.h"
#include "data/config/SolitaireArtConfigMgr.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteImage.h"
#include "ui/window/UIUtil.h"

namespace Velmora {

void CommonPokerCardItemForMoveHint::FillCardBack(bool isVisible) {
    if (cardFaceLayer) {
        cardFaceLayer->SetActive(isVisible);
    }
    if (cardBackLayer) {
        cardBackLayer->SetActive(!isVisible);
    }
    // Without a back row the image keeps the picture it has.
    if (!isVisible && cardBackImage && cardBackSourceConfig) {
        UIUtil::SetSpriteByKey(cardBackImage, cardBackSourceConfig->CardBackName);
    }
}

void CommonPokerCardItemForMoveHint::HintFadeEffect(bool isFadeIn, Action<> callbackOnFinish, bool isAutoHint) {
    using Key = SolitaireArtConfigEnum;
    if (hintEffectCG) {
        Tweens::Kill(*hintEffectCG);
    }
    if (contentCG) {
        Tweens::Kill(*contentCG);
        // The hint button's fade-out leaves the content at 0, so each new effect starts by making
        // the card opaque again.
        contentCG->alpha = 1;
    }
    const float fadeIn = SolitaireArtConfigMgr::GetValueByKey<float>(isAutoHint ? Key::Common_AutoHintFadeInDuration
                                                                                : Key::Common_HintFadeInDuration);
    const float fadeOut = SolitaireArtConfigMgr::GetValueByKey<float>(isAutoHint ? Key::Common_AutoHintFadeOutDuration
                                                                                 : Key::Common_HintFadeOutDuration);
    // Stays empty when the group to fade is missing.
    Tween fade;
    if (isFadeIn) {
        if (hintEffectCG) {
            hintEffectCG->alpha = 0;
            fade = Tweens::Alpha(*hintEffectCG, 1, fadeIn);
        }
    } else {
        if (hintEffectCG) {
            // A fade-out starts from the full highlight, even if the fade-in was cut short.
            hintEffectCG->alpha = 1;
        }
        if (isAutoHint && hintEffectCG) {
            fade = Tweens::Alpha(*hintEffectCG, 0, fadeOut);
        } else if (!isAutoHint && contentCG) {
            fade = Tweens::Alpha(*contentCG, 0, fadeOut);
        }
    }
    if (!callbackOnFinish) {
        return;
    }
    // With no tween to wait for, the callback runs immediately, so the caller's sequence does not
    // stall.
    if (fade.IsActive()) {
        fade.OnComplete(std::move(callbackOnFinish));
    } else {
        callbackOnFinish();
    }
}

void CommonPokerCardItemForMoveHint::StopHintEffect() {
    if (hintEffectCG) {
        Tweens::Kill(*hintEffectCG);
    }
    if (contentCG) {
        Tweens::Kill(*contentCG);
    }
    Tweens::Kill(GetNode());
}

void CommonPokerCardItemForMoveHint::RemoveSelfFromPlayGround() {
    // Tweens must end before recycling, or they would keep driving a node that the pool may hand
    // out again.
    StopHintEffect();
    AASceneObjectPool::RecycleSceneObject(&GetNode());
}

VELMORA_COMPONENT(CommonPokerCardItemForMoveHint);

} // namespace Velmora
