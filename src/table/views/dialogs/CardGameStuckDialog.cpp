/*
 * Runs the no-moves-left window from the record passed in at opening. The record's flags pick the
 * look of the use button and, at the press, which of its actions runs; that press does not close
 * the window. Giving up moves through `stage`: first a warning with a picture of the loss, then
 * closing and handing over to the record.
 */
#include "table/views/dialogs/CardGameStuckDialog.h"

#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteImage.h"
#include "events/logic/MiniGameBingoCtrl.h"
#include "events/logic/MiniGamePuzzleCtrl.h"
#include "events/logic/PassController.h"
#include "play/GameCtrl.h"
#include "table/views/dialogs/WindowRecord.h"
#include "ui/ViewNodes.h"
#include "ui/data/GameStuckUIData.h"
#include "ui/window/UIUtil.h"

namespace Velmora {

namespace {

void Click() {
    SoundConfigManager::Instance().PlayAudio(SoundConfigEnum::au_common_click);
}

int FinishedLevels() {
    GameCtrl* game = GameCtrl::Instance();
    return game ? game->AllFinishedLevelCount() : 0;
}

} // namespace

void CardGameStuckDialog::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    uiData = WindowRecord<GameStuckUIData>(data);
    // Resets the stage so that a window opened again does not start at the loss warning.
    SetStage(1);
    UpdateAllButtonsState();
    if (goldNum) {
        goldNum->SetText(std::to_string(uiData ? uiData->goldCost : 0));
    }
}

void CardGameStuckDialog::SetStage(int newStage) {
    stage = newStage;
    if (contentText) {
        contentText->SetText(TextConfigManager::Instance().GetText(stage == 1 ? "Deal_Stuck_Content"
                                                                              : "Deal_Stuck_Content_LoseCollect"));
    }
    Show(magicImg, stage == 1);
    if (iconImg) {
        iconImg->GetNode().SetActive(stage != 1);
        if (stage != 1 && FinishedLevels() > 2) {
            UIUtil::SetSpriteByKey(iconImg.Get(), LossIconName());
        }
    }
}

const char* CardGameStuckDialog::LossIconName() {
    GameCtrl* game = GameCtrl::Instance();
    if (!game) {
        return "ui_item_icon_star_big";
    }
    const MiniGameBingoCtrl* bingo = game->MiniGameBingo();
    const MiniGamePuzzleCtrl* puzzle = game->MiniGamePuzzle();
    const PassController* pass = game->Pass();
    return LossIconName({.bingoRuns = bingo && bingo->CheckInActivity(),
                         .puzzleRuns = puzzle && puzzle->CheckInActivity(false),
                         .puzzleFragmentCollected = game->HasPuzzleFrag,
                         .passOpen = pass && !pass->IsLocked() && !pass->ReachMaxLevel()});
}

// The order of the tests is the priority: running bingo hides a collected puzzle fragment, and a
// puzzle event without a fragment falls through to the pass or the stars.
const char* CardGameStuckDialog::LossIconName(const LossState& state) {
    if (state.bingoRuns) {
        return "ui_item_icon_bingo_ball";
    }
    if (state.puzzleRuns && state.puzzleFragmentCollected) {
        return "MiniGamePuzzle";
    }
    return state.passOpen ? "ui_item_icon_pass" : "ui_item_icon_star_big";
}

// The tutorial wins over a ready video, and without a record the coin look is shown. OnRvBtnClick
// tests the same flags in the same order, so change both together or the button will not do what
// it shows.
void CardGameStuckDialog::UpdateAllButtonsState() {
    const bool tutorial = uiData && uiData->isTutorialLevel;
    const bool video = uiData && uiData->isRVReady;
    Show(freeGo, tutorial);
    Show(rvGo, !tutorial && video);
    Show(goldGo, !tutorial && !video);
}

void CardGameStuckDialog::OnRvBtnClick() {
    Click();
    if (!uiData) {
        return;
    }
    if (uiData->isTutorialLevel) {
        uiData->useItemByFree();
    } else if (uiData->isRVReady) {
        uiData->useItemByRvAction();
    } else {
        uiData->useItemByGold();
    }
}

void CardGameStuckDialog::OnGiveUpBtnClick() {
    Click();
    // With 3 finished levels the first press moves to stage 2 and the second gives up; with 2
    // finished levels the first press already gives up.
    if (FinishedLevels() > 2 && stage != 2) {
        SetStage(2);
        return;
    }
    // The copy keeps the record alive through CloseView, whatever closing does to uiData.
    const auto record = uiData;
    CloseView();
    if (record) {
        record->giveUpAction();
    }
}

void CardGameStuckDialog::OnCloseClick() {
    Click();
    CloseView();
}

VELMORA_COMPONENT(CardGameStuckDialog);

} // namespace Velmora
