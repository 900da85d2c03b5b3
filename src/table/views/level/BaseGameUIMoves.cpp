/*
 * Turns taps, drags and stock resets into moves on the table. A move is first executed in
 * playCtrl, which holds the cards and the score, and then shown through the playground, with
 * OnBeforeExecuteMoveStep called just before the cards on screen are updated. OnStartOperateCards
 * follows, and taps and drags then test for a win, for auto-complete and for quick play, in that
 * order, because a win ends the chain. isLevelPassed blocks new moves once the deal is won, and
 * isQuickPlayInterrupted is raised here when the player's move cuts across quick play.
 */
#include "data/config/SoundConfigManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "home/views/CommonTipMgr.h"
#include "play/BasePlayCtrl.h"
#include "play/GameCtrl.h"
#include "services/logic/GameLogController.h"
#include "solitaire/SolitaireHelper.h"
#include "table/views/GameCardItem.h"
#include "table/views/PlaygroundLayer.h"
#include "table/views/PlaygroundTapDragEventHandler.h"
#include "table/views/level/BaseGameUI.h"
#include "table/views/level/GameUIBottomBar.h"
#include "table/views/level/GameUIMultiTimesRvLayer.h"
#include "table/views/level/GameUITopInfo.h"
#include "ui/data/BaseGameUIData.h"
#include "utils/Debugger.h"

namespace Velmora {

using KlondikeSolitaireSDK::SolitaireHelper;
using KlondikeSolitaireSDK::SolitaireMoveType;

void BaseGameUI::MoveCardsByTap(SolitairePos startPos, int cardCount, SolitaireMoveType moveType) {
    if (!playCtrl || !playground || isLevelPassed) {
        return;
    }
    // The step keeps its default value for any move type other than DealCard and Tap, so nothing
    // is executed for those, yet the refreshes below still run.
    SolitaireStep step;
    if (moveType == SolitaireMoveType::DealCard || moveType == SolitaireMoveType::Tap) {
        step = playCtrl->GenerateTapStep(startPos, cardCount);
        if (step.IsValid()) {
            // The link sound belongs to landings on the desk; a tap that sends a card elsewhere
            // executes without it.
            if (SolitaireHelper::IsInDesk(step.end)) {
                SoundConfigManager::Instance().PlayAudio(SoundConfigEnum::au_game_link);
            }
            playCtrl->ExecuteMoveCardsByStep(step, moveType);
        } else {
            playground->ShowInCorrectTip(startPos, cardCount);
        }
    }
    UpdateTopInfo();
    // The data has already moved, but the playground has not been told yet, so this still sees the
    // movement the cards were in before this step reaches the view.
    OnBeforeExecuteMoveStep(moveType, step);
    // A tap on the stock has its own view update and needs a valid step. Other taps update the
    // cards even when no step was found.
    if (startPos != SolitairePos::Close) {
        playground->UpdateCardsState(moveType, step);
    } else if (step.IsValid()) {
        playground->UpdateCardsStateByTapInDeal(moveType, step);
    }
    OnStartOperateCards(moveType);
    if (CheckGameFinish()) {
        return;
    }
    const bool canAutoComplete = CheckAutoComplete();
    // A stuck deal is looked for after a tap on the stock, and skipped when auto-complete is
    // possible. The same tap counts as a dealt card for multiRvLayer, whether or not the step was
    // valid.
    if (!canAutoComplete && startPos == SolitairePos::Close) {
        CheckGameStuck(GameStuckCheckType::DealCard);
        if (multiRvLayer) {
            multiRvLayer->AddDealCardStep();
            multiRvLayer->TryShowBeforeRvItem();
        }
    }
    if (CheckQuickPlayForCollect(step, canAutoComplete)) {
        StartQuickPlay(canAutoComplete, true);
    }
}

void BaseGameUI::TryMoveCardsByDrag(SolitairePos startPos, SolitairePos endPos, int cardCount) {
    TryMoveByDrag(startPos, endPos, cardCount);
}

// Returns true when the rules accept the drag and false when it is refused or the level cannot
// take it. The refused paths also refresh the view, because the cards were moved by the drag while
// the data stayed as it was.
bool BaseGameUI::TryMoveByDrag(SolitairePos startPos, SolitairePos endPos, int cardCount) {
    if (!playCtrl || !playground) {
        return false;
    }
    // A step that starts and ends on the same pile tells the playground to lay the cards out where
    // they came from. playCtrl is not involved, so neither score nor move count changes here.
    const auto putBack = [&] {
        const SolitaireStep back(startPos, startPos, cardCount);
        OnBeforeExecuteMoveStep(SolitaireMoveType::Drag, back);
        playground->UpdateCardsState(SolitaireMoveType::Drag, back);
        OnStartOperateCards(SolitaireMoveType::Drag);
    };
    // A negative position means the drop hit no pile. It is tested before a step to endPos is
    // built or playCtrl is asked about it.
    if (static_cast<int>(endPos) < 0 || isLevelPassed) {
        putBack();
        return false;
    }
    SolitaireStep step(startPos, endPos, cardCount);
    // The refused step goes to the playground without having been executed, so the view is
    // refreshed from unchanged data.
    if (!playCtrl->CanMoveByDrag(startPos, endPos, cardCount)) {
        OnBeforeExecuteMoveStep(SolitaireMoveType::Drag, step);
        playground->UpdateCardsState(SolitaireMoveType::Drag, step);
        OnStartOperateCards(SolitaireMoveType::Drag);
        Debugger::LogDError("error in TryMoveCardsByDrag");
        return false;
    }
    if (step.IsValid()) {
        playCtrl->ExecuteMoveCardsByStep(step, SolitaireMoveType::Drag);
    }
    if (SolitaireHelper::IsInDesk(endPos)) {
        SoundConfigManager::Instance().PlayAudio(SoundConfigEnum::au_game_link);
    }
    // Same order as for a tap: data first, then the check for moving cards, then the view.
    OnBeforeExecuteMoveStep(SolitaireMoveType::Drag, step);
    playground->UpdateCardsState(SolitaireMoveType::Drag, step);
    UpdateTopInfo();
    OnStartOperateCards(SolitaireMoveType::Drag);
    // The drag itself succeeded, so the result is true even though the win stops the remaining
    // checks.
    if (CheckGameFinish()) {
        return true;
    }
    const bool canAutoComplete = CheckAutoComplete();
    if (CheckQuickPlayForCollect(step, canAutoComplete)) {
        StartQuickPlay(canAutoComplete, false);
    }
    return true;
}

void BaseGameUI::OnClickDealReset(SolitaireStep step) {
    if (!playCtrl || !playground || isLevelPassed) {
        return;
    }
    // An invalid step changes no cards, but the top info, the auto-complete button and the
    // operation state are still refreshed.
    if (step.IsValid()) {
        playCtrl->ExecuteMoveCardsByStep(step, SolitaireMoveType::DealReset);
        OnBeforeExecuteMoveStep(SolitaireMoveType::DealReset, step);
        playground->UpdateCardsStateByTapInDeal(SolitaireMoveType::DealReset, step);
    }
    UpdateTopInfo();
    CheckAutoComplete();
    OnStartOperateCards(SolitaireMoveType::DealReset);
}

// Toggles the bottom bar while the deal is in play. With isBottomToolBarStayInGame set, the tap
// can bring the bar in but not send it away.
void BaseGameUI::OnClickFullScreenBottom() {
    if (gameLevelLifeState != GameLevelLifeState::InGame || !bottomBarItem) {
        return;
    }
    const bool stay = baseUIData && baseUIData->isBottomToolBarStayInGame;
    const bool show = stay ? true : !bottomBarItem->IsBarShowInView();
    bottomBarItem->ShowBottomBar(show, true, true);
}

void BaseGameUI::UpdateTopInfo() {
    if (!topInfoItem || !playCtrl) {
        return;
    }
    topInfoItem->SetScore(playCtrl->GetLevelScore());
    topInfoItem->SetMoveStepCount(playCtrl->GetMoveStepCount());
    if (const SolitaireParam* param = playCtrl->GetSolitaireParam()) {
        topInfoItem->SetSolitaireDebugInfo(playCtrl->CurrentLevelID(), static_cast<int>(param->hareLevel),
                                           param->isDraw3, playCtrl->GetUsedSolitaireSeed());
    }
}

// Marks quick play as interrupted when a card of the step is still moving on screen. One such card
// is enough, so the search ends at the first.
void BaseGameUI::OnBeforeExecuteMoveStep(SolitaireMoveType moveType, const std::optional<SolitaireStep>& step) {
    if (!step || !step->IsValid() || !playground) {
        return;
    }
    for (GameCardItem* card : playground->GetCardItemsByStep(moveType, step)) {
        if (card && card->MovingTypeInView() != SolitaireMoveType::None) {
            isQuickPlayInterrupted = true;
            return;
        }
    }
}

// Common tail of player operations, called after the step has been executed so that the undo
// button reflects the new history. The listed move types interrupt quick play outright; Tap,
// DealCard and DealReset leave the flag to OnBeforeExecuteMoveStep.
void BaseGameUI::OnStartOperateCards(SolitaireMoveType moveType) {
    isOperationStart = true;
    switch (moveType) {
    case SolitaireMoveType::Drag:
    case SolitaireMoveType::Undo:
    case SolitaireMoveType::Magic:
    case SolitaireMoveType::AutoComplete:
    case SolitaireMoveType::HandDirection:
    case SolitaireMoveType::Shuffle:
    case SolitaireMoveType::UseHint: isQuickPlayInterrupted = true; break;
    default: break;
    }
    if (GameCtrl* game = GameCtrl::Instance()) {
        game->LogController().LogNewbieStep(NewbieStep::guide_start);
    }
    CheckUndoAvailable();
    if (CommonTipMgr* tips = CommonTipMgr::Instance()) {
        tips->HideTip(CommonTipHideType::InterruptByOperation);
    }
}

bool BaseGameUI::CheckGameFinish() {
    const bool finished = playCtrl && playCtrl->IsLevelFinished();
    // In these two states the win is already being shown, so OnLevelPass is not called again.
    // Before the state changes, the isLevelPassed test inside OnLevelPass does that work.
    if (finished && gameLevelLifeState != GameLevelLifeState::WinAnimation &&
        gameLevelLifeState != GameLevelLifeState::LevelSummary) {
        OnLevelPass();
    }
    return finished;
}

// Returns whether the cards allow auto-complete, which is separate from whether the button is
// shown: the button also needs the InGame state and isQuickPlayForCollect to be off, since quick
// play then collects by itself. A finished level hides the button and returns false.
bool BaseGameUI::CheckAutoComplete() {
    const auto showButton = [this](bool show) {
        if (btnAutoCollect) {
            btnAutoCollect->GetNode().SetActive(show);
        }
    };
    if (!playCtrl || playCtrl->IsLevelFinished()) {
        showButton(false);
        return false;
    }
    const bool possible = playCtrl->CanAutoComplete();
    const bool inGame = gameLevelLifeState == GameLevelLifeState::InGame;
    if (possible && inGame && bottomBarItem) {
        bottomBarItem->UpdateAutoCompleteBtnState(true);
    }
    showButton(inGame && possible && baseUIData && !baseUIData->isQuickPlayForCollect);
    return possible;
}

// Returns true when the stuck dialog was raised. CheckGameFinish comes first, so a won deal is
// passed rather than reported as stuck.
bool BaseGameUI::CheckGameStuck(GameStuckCheckType checkType) {
    if (CheckGameFinish() || !playCtrl || !playground) {
        return false;
    }
    const KlondikeSolitaireSDK::SolitaireDeskData& desk = playCtrl->GetDeskData();
    const size_t stock = desk.GetCardList(SolitairePos::Close).size();
    const size_t waste = desk.GetCardList(SolitairePos::Open).size();
    const bool stuck = playCtrl->IsGameOverForGameStuck();
    // playCtrl hears of the stuck deal even when the rules below hold the dialog back.
    if (stuck) {
        playCtrl->OnLevelStuck();
    }
    bool report = false;
    // How much must be used up depends on who asks. With a stuck deal, stock 0 and waste 5,
    // DealCard reports and UseHint stays silent; with stock 3, DealCard reports only if
    // debugRapidStuck is set.
    switch (checkType) {
    case GameStuckCheckType::DealCard:
        report =
            stuck && (stock == 0 || (playCtrl->GetSolitaireParam() && playCtrl->GetSolitaireParam()->debugRapidStuck));
        break;
    case GameStuckCheckType::UseHint: report = stuck && stock == 0 && waste == 0; break;
    default: break;
    }
    if (!report || !baseUIData) {
        return false;
    }
    playCtrl->AddUpItemForGameLog(GameLogPropDataEnum::GameStuck, 1);
    // The dialog gets UseMagicStick as its callback, the way to go on from a stuck deal.
    baseUIData->ShowGameStuck(baseUIData.get(), playCtrl->LevelDealGameLogDataInBase(),
                              {this, &BaseGameUI::UseMagicStick});
    return true;
}

bool BaseGameUI::CheckUndoAvailable() {
    if (bottomBarItem && playCtrl) {
        bottomBarItem->UpdateUndoBtnAvailable(playCtrl->CanUndo() && !isLevelPassed);
    }
    return true;
}

// Decides whether quick play should start after a move. Auto-complete is reason enough; otherwise
// the last step must have ended on a final pile and playCtrl must find another card to collect.
bool BaseGameUI::CheckQuickPlayForCollect(const SolitaireStep& lastStep, bool canAutoComplete) {
    if (!baseUIData || !baseUIData->isQuickPlayForCollect || isLevelPassed || !playCtrl) {
        return false;
    }
    if (canAutoComplete) {
        return true;
    }
    if (!lastStep.IsValid() || !SolitaireHelper::IsInFinal(lastStep.end)) {
        return false;
    }
    // Cards held in a drag are handed over with the query; without a playground or handler the
    // list is empty.
    const std::vector<int> dragged = playground && playground->TapDragEventHandler()
                                         ? playground->TapDragEventHandler()->GetDragCardIds()
                                         : std::vector<int>{};
    return playCtrl->GetQuickPlayForCollectStep(dragged).IsValid();
}

} // namespace Velmora
