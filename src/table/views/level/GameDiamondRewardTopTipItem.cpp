/*
 * Plays the "Appear" clip of the top tip on request, and does nothing when no animator is bound.
 */
#include "table/views/level/GameDiamondRewardTopTipItem.h"

#include "engine/anim/Animator.h"

namespace Velmora {

void GameDiamondRewardTopTipItem::PlayAppearAni() {
    if (animator) {
        animator->Play("Appear");
    }
}

VELMORA_COMPONENT(GameDiamondRewardTopTipItem);

} // namespace Velmora
