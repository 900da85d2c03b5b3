/*
 * Fits the pause window to the record it is opened with: which buttons show, how tall the panel is
 * and where a press leads. Replay, new deal and home lock the buttons, then call the record's
 * action without closing the window themselves; InitExternalData unlocks the buttons at the next
 * opening.
 */
#include "table/views/dialogs/GamePauseUI.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "table/views/dialogs/WindowRecord.h"
#include "ui/data/GamePauseUIData.h"
#include "utils/Debugger.h"

namespace Velmora {

using KlondikeSolitaireSDK::SolitaireMode;

void GamePauseUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    uiData = WindowRecord<GamePauseUIData>(data);
    if (!uiData) {
        Debugger::LogDError("error in InitExternalData");
    }
    // Stored once, while the panel is untouched; reading it again after UpdateAllButtons has
    // shrunk the panel would shrink it further at the next opening.
    if (windowHeightOriginal == 0 && panel) {
        windowHeightOriginal = panel->SizeDelta().y;
    }
    SetAllButtonEnable(true);
    UpdateAllButtons();
}

int GamePauseUI::UpdateAllButtons() {
    if (!uiData) {
        return 0;
    }
    int hidden = 0;
    const auto show = [&hidden](const Handle<Button>& button, bool shown) {
        if (button) {
            button->GetNode().SetActive(shown);
        }
        // Counted even when the handle is empty: the panel height follows the rules, not what is
        // wired up.
        hidden += shown ? 0 : 1;
    };
    const bool tutorial = uiData->isTutorialLevel;
    const bool fromStuck = uiData->isFromGameStuck;
    switch (uiData->gameMode) {
    case SolitaireMode::Main:
        show(newLevelBtn, !tutorial);
        // The tutorial level after a give-up would otherwise offer no way on at all.
        show(replayBtn, uiData->isShowReplayInMainLevel || (tutorial && fromStuck));
        break;
    case SolitaireMode::DailyChallenge:
        show(replayBtn, true);
        show(newLevelBtn, false);
        break;
    default: Debugger::LogDError("error in GamePauseUI UpdateAllButtons"); break;
    }
    if (closeBtn) {
        closeBtn->GetNode().SetActive(!(tutorial && fromStuck));
    }
    show(backHomeBtn, !(tutorial || fromStuck));
    // Computed from the original height, so repeated calls do not add up. In Main mode a tutorial
    // level after a give-up hides new deal and home: 2 rows, 300 off the height. The close button
    // is not a row and is not counted.
    if (panel && windowHeightOriginal > 0) {
        const Vec2 size = panel->SizeDelta();
        panel->SetSizeDelta({size.x, windowHeightOriginal - kRowHeight * static_cast<float>(hidden)});
    }
    return hidden;
}

void GamePauseUI::SetAllButtonEnable(bool isEnable) {
    for (const Handle<Button>& button : {closeBtn, replayBtn, newLevelBtn, backHomeBtn}) {
        if (button) {
            button->interactable = isEnable;
        }
    }
}

void GamePauseUI::OnClickReplay() {
    SetAllButtonEnable(false);
    if (uiData) {
        uiData->replayThisLevelAction();
    }
}

void GamePauseUI::OnClickNewDeal() {
    SetAllButtonEnable(false);
    if (uiData) {
        uiData->newLevelAction();
    }
}

void GamePauseUI::OnClickHome() {
    SetAllButtonEnable(false);
    if (uiData) {
        uiData->backHomeAction();
    }
}

void GamePauseUI::OnCloseClick() {
    // After a give-up on a normal level, closing means going home through the record's action.
    if (!uiData || !uiData->isFromGameStuck || uiData->isTutorialLevel) {
        CloseView();
        return;
    }
    SetAllButtonEnable(false);
    uiData->backHomeAction();
}

VELMORA_COMPONENT(GamePauseUI);

} // namespace Velmora
