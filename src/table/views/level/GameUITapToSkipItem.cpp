/*
 * Turns a tap into a request that other code reads: the handler raises one of two flags, chosen by
 * the level's life state, and the getters expose them. Nothing here lowers a flag except
 * InitOnLevelStart, so it has to run at each level start.
 */
#include "table/views/level/GameUITapToSkipItem.h"

#include "engine/anim/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "table/views/level/BaseGameUI.h"

namespace Velmora {

void GameUITapToSkipItem::InitOnLevelStart(BaseGameUI* newGameUI) {
    gameUI = newGameUI;
    skipWinAni = false;
    skipCollectMissionAni = false;
    ShowTipItem(false, false);
}

void GameUITapToSkipItem::ShowTipItem(bool isShow, bool withAni) {
    if (contentCG) {
        // A fade still running would keep writing alpha over the value set below.
        Tweens::Kill(*contentCG);
        if (withAni) {
            Tweens::Alpha(*contentCG, isShow ? 1.0f : 0.0f, kFadeSeconds);
        } else {
            contentCG->alpha = isShow ? 1.0f : 0.0f;
        }
        contentCG->blocksRaycasts = isShow;
    }
    if (clickBtn) {
        clickBtn->interactable = isShow;
    }
}

void GameUITapToSkipItem::OnClickSkip() {
    const GameLevelLifeState state = gameUI ? gameUI->GameLifeState() : GameLevelLifeState::Empty;
    if (state == GameLevelLifeState::CollectMissionProgress) {
        skipCollectMissionAni = true;
    } else if (state == GameLevelLifeState::WinAnimation) {
        skipWinAni = true;
    }
    // Any tap hides the strip at once, even in a state that raises no flag.
    ShowTipItem(false, false);
}

VELMORA_COMPONENT(GameUITapToSkipItem);

} // namespace Velmora
