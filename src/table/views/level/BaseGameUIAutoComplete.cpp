/*
 * Finishes a deal by itself, in two ways. The auto-collect run moves the deal from InGame to
 * AutoComplete, switches the player's controls off and awaits the table's collecting routine, then
 * either passes the level or gives the controls back. Quick play stays InGame and makes one step
 * per interval beside the player, until no step is left, the deal finishes or the table can be
 * auto-completed, when it hands over to the auto-collect run. Both lean on gameLevelLifeState to
 * keep out of each other's way.
 */
#include "data/config/SolitaireArtConfigMgr.h"
#include "framework/Components.h"
#include "play/BasePlayCtrl.h"
#include "play/GameCtrl.h"
#include "services/logic/GameLogController.h"
#include "table/views/PlaygroundLayer.h"
#include "table/views/PlaygroundTapDragEventHandler.h"
#include "table/views/level/BaseGameUI.h"
#include "table/views/level/GameUIBottomBar.h"
#include "table/views/level/GameUIMultiTimesRvLayer.h"
#include "table/views/level/GameUITopInfo.h"
#include "ui/data/BaseGameUIData.h"
#include "utils/Debugger.h"

namespace Velmora {

using KlondikeSolitaireSDK::SolitaireFreeStep;
using KlondikeSolitaireSDK::SolitaireMoveType;

void BaseGameUI::OnClickAutoCollect() {
    if (gameLevelLifeState != GameLevelLifeState::InGame || isLevelPassed) {
        return;
    }
    if (GameCtrl* game = GameCtrl::Instance()) {
        game->LogController().FirstLevelLogOthersOperation("auto_collect");
    }
    StartDealRoutine(StartAutoCollectAllCards());
}

Routine BaseGameUI::StartAutoCollectAllCards() {
    // With the state off InGame, the hint, undo and shuffle handlers return at once, a second
    // auto-collect tap does nothing, and a running quick play ends after its current wait.
    gameLevelLifeState = GameLevelLifeState::AutoComplete;
    if (multiRvLayer) {
        multiRvLayer->EnterNewState(MultiTimesRvInLevelState::Init, true);
    }
    if (EventComponent* events = GameMain::Event()) {
        events->Broadcast("gameplay_enter_state_autocomplete");
    }
    playground->StopHint();
    playground->StopAutoRemindTapCard();
    RemindUseItemCircle(false);
    SetAllBarButtonsEnable(false);
    if (bottomBarItem) {
        bottomBarItem->ShowBottomBar(false, true, false);
    }
    CheckAutoComplete();
    playground->SetAllCardsTriggerAreaEnable(false, false);
    // The inner routine is registered with the deal as well, so stopping the deal's routines
    // reaches it and not just this one.
    co_await StartDealRoutine(playground->AutoCollectAllCards({this, &BaseGameUI::OnEachCardAutoComplete}));
    if (playCtrl->IsLevelFinished()) {
        OnLevelPass();
        co_return;
    }
    // The collection gave up with cards left: the deal goes on in the player's hands.
    Debugger::LogDError("error in StartAutoCollectAllCards: the table is not finished");
    // Without this the buttons enabled below would take taps that their handlers turn away.
    gameLevelLifeState = GameLevelLifeState::InGame;
    SetAllBarButtonsEnable(true);
    if (bottomBarItem) {
        bottomBarItem->ShowBottomBar(true, true, false);
    }
    playground->SetAllCardsTriggerAreaEnable(true, true);
    CheckUndoAvailable();
    CheckAutoComplete();
}

void BaseGameUI::MoveCardByAutoCollect(SolitaireFreeStep freeStep) {
    if (!playCtrl || !playground) {
        return;
    }
    // The controller plays the step first and the table view is then given the same step, the
    // order quick play and undo also keep.
    playCtrl->ExecuteMoveCardsByStep(freeStep, SolitaireMoveType::AutoComplete);
    OnBeforeExecuteMoveStep(SolitaireMoveType::AutoComplete, freeStep);
    playground->UpdateCardsState(SolitaireMoveType::AutoComplete, freeStep);
    OnStartOperateCards(SolitaireMoveType::AutoComplete);
}

void BaseGameUI::OnEachCardAutoComplete() {
    UpdateTopInfo();
}

void BaseGameUI::StartQuickPlay(bool canAutoComplete, bool stopRunning) {
    // Only a run started with stopRunning is held in quickplayRoutine; one started without it ends
    // by its own checks or with the deal.
    if (stopRunning) {
        quickplayRoutine.Stop();
        quickplayRoutine = StartDealRoutine(StartQuickPlayForCollect(canAutoComplete));
    } else {
        StartDealRoutine(StartQuickPlayForCollect(canAutoComplete));
    }
}

Routine BaseGameUI::StartQuickPlayForCollect(bool canAutoComplete) {
    const float interval =
        SolitaireArtConfigMgr::GetValueByKey<float>(SolitaireArtConfigEnum::Common_QuickPlayMoveInterval);
    isQuickPlayInterrupted = false;
    while (true) {
        // The wait precedes the first step too, and the checks must follow it, because the player
        // can change the deal meanwhile.
        co_await Seconds(interval);
        // A won deal, a cover or an interruption ends it; so does a table that no longer allows what it came for.
        if (isLevelPassed || isCoverd || !IsTop() || gameLevelLifeState != GameLevelLifeState::InGame) {
            co_return;
        }
        if (canAutoComplete) {
            if (playCtrl->CanAutoComplete()) {
                OnClickAutoCollect();
            }
            co_return;
        }
        if (isQuickPlayInterrupted) {
            co_return;
        }
        // Read anew each round, as a drag can begin or end during the wait; the step is chosen
        // with these cards known.
        const std::vector<int> dragged = playground->TapDragEventHandler()
                                             ? playground->TapDragEventHandler()->GetDragCardIds()
                                             : std::vector<int>{};
        SolitaireStep step = playCtrl->GetQuickPlayForCollectStep(dragged);
        if (!step.IsValid()) {
            co_return;
        }
        playCtrl->ExecuteMoveCardsByStep(step, SolitaireMoveType::QuickPlayForCollect);
        UpdateTopInfo();
        playground->UpdateCardsState(SolitaireMoveType::QuickPlayForCollect, step);
        if (CheckGameFinish()) {
            co_return;
        }
        // The answer takes effect a round later: if the third step makes it true, the fourth round
        // waits, asks CanAutoComplete again and starts the auto-collect run instead of a fourth
        // step.
        canAutoComplete = CheckAutoComplete();
    }
}

} // namespace Velmora
