/*
 * Binds the booster buttons and carries out what they do: hint, undo, shuffle and magic stick.
 * InitButtonState connects the buttons to their handlers, and UpdateButtonState refreshes what
 * they show. A handler first checks the deal's state, then asks the play controller for the step
 * or change, and only after that brings the table view, the counters and the reminders into line.
 * The magic stick alone needs time, so the rest of its work runs in a deal routine under an input
 * lock.
 */
#include "data/app/OneOffEventCtrl.h"
#include "data/config/SoundConfigManager.h"
#include "economy/logic/ItemHelper.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "home/views/BaseButtonColtroller.h"
#include "play/BasePlayCtrl.h"
#include "play/GameCtrl.h"
#include "table/views/PlaygroundLayer.h"
#include "table/views/level/BaseGameUI.h"
#include "table/views/level/GameUIBottomBar.h"
#include "table/views/level/GameUIMultiTimesRvLayer.h"
#include "tools/logic/BackDoorCtrl.h"
#include "ui/data/BaseGameUIData.h"
#include "utils/Debugger.h"

namespace Velmora {

using KlondikeSolitaireSDK::SolitaireFreeStep;
using KlondikeSolitaireSDK::SolitaireMoveType;

// The first call hides everything, but UpdateButtonState at the end switches the shuffle and magic
// nodes on again, so of the three only the bottom bar is left as hidden here. The handlers are
// bound in between, before the buttons are refreshed.
void BaseGameUI::InitButtonState() {
    ShowItemButtons(false, false, true);
    if (btnShuffle) {
        btnShuffle->InitWithReturnActoin([this] { return std::optional<UseItemResult>(OnClickShuffle()); });
    }
    if (btnMagicBar) {
        btnMagicBar->Init({this, &BaseGameUI::UseMagicItemInDebugMode});
    }
    if (bottomBarItem) {
        bottomBarItem->InitEvent({this, &BaseGameUI::OnClickHintItem}, {this, &BaseGameUI::OnClickUndo},
                                 {this, &BaseGameUI::OnClickAutoCollect});
        // Without UI data the bar is laid out for the right hand.
        bottomBarItem->UpdateHandDirection(!baseUIData || baseUIData->isRightHanded);
    }
    if (multiRvLayer) {
        multiRvLayer->Init(this);
    }
    UpdateButtonState();
}

void BaseGameUI::ShowItemButtons(bool isShow, bool withAnim, bool isOnInit) {
    if (btnShuffle) {
        btnShuffle->GetNode().SetActive(isShow);
    }
    if (btnMagicBar) {
        btnMagicBar->GetNode().SetActive(isShow);
    }
    if (bottomBarItem) {
        bottomBarItem->ShowBottomBar(isShow, withAnim, !isOnInit);
    }
    CheckAutoComplete();
}

void BaseGameUI::UpdateButtonState() {
    if (btnShuffle) {
        btnShuffle->GetNode().SetActive(true);
    }
    // The magic button stays where the template parks it, out of sight, unless the debug switch asks for it: the
    // stuck window offers the stick.
    if (btnMagicBar) {
        btnMagicBar->GetNode().SetActive(true);
        const GameCtrl* game = GameCtrl::Instance();
        if (const BackDoorCtrl* backDoor = game ? game->BackDoor() : nullptr;
            backDoor && backDoor->GetIsShowMagicStickInGame()) {
            btnMagicBar->GetNode().SetLocalPosition({kMagicStickDebugX, 0});
        }
    }
    CheckAutoComplete();
    UpdateItemCountAndCost();
}

void BaseGameUI::UpdateItemCountAndCost() {
    // A button shows the owned count, else a price above 0, else only its icon.
    const auto refresh = [this](GameItemButtonController* button, int itemId, float coolDown) {
        if (!button) {
            return;
        }
        // With 3 owned and a price of 100 the button shows 3; with none owned it shows 100.
        // Without a play controller both values are 0, which leaves the icon.
        button->RefreshItemShowInfo(playCtrl ? playCtrl->GetItemCount(itemId) : 0,
                                    playCtrl ? playCtrl->GetItemCost(itemId) : 0);
        // The inner lambda captures only this, not the locals of refresh, so it stays valid if the
        // button calls it after refresh has returned.
        button->SetUseItemCD(itemId, coolDown,
                             [this](int useItemType) { return CheckCanUseItemByTriggerEnable(useItemType); });
    };
    refresh(btnShuffle.Get(), ItemHelper::Shuffle, kShuffleCoolDown);
    refresh(btnMagicBar.Get(), ItemHelper::MagicStick, kMagicStickCoolDown);
}

// The item type makes no difference here; taps at the wrong moment are turned away inside the
// handlers, as in OnClickShuffle.
bool BaseGameUI::CheckCanUseItemByTriggerEnable(int /*useItemType*/) const {
    return true;
}

bool BaseGameUI::CheckUseItemByGlobalCD(int /*useItemType*/) const {
    return true;
}

// Reaches the shuffle button only; the magic button and the bottom bar keep their state.
void BaseGameUI::SetAllItemButtonsEnable(bool isEnable) {
    if (btnShuffle) {
        btnShuffle->SetEnabled(isEnable);
    }
}

void BaseGameUI::FinishGuideStepByUseItem(int /*itemType*/) {
    UpdateItemCountAndCost();
    SetAllItemButtonsEnable(true);
}

void BaseGameUI::OnClickHintItem() {
    if (!playCtrl || !playground || playCtrl->IsLevelFinished() || gameLevelLifeState != GameLevelLifeState::InGame) {
        return;
    }
    // An empty list means there is nothing to point at, so the table is checked for being stuck
    // instead, and neither the sound nor the hint count in the game log follows.
    const std::vector<SolitaireStep> steps = playCtrl->GetHintStepsWithHint();
    if (steps.empty()) {
        CheckGameStuck(GameStuckCheckType::UseHint);
    } else {
        SoundConfigManager::Instance().PlayAudio(SoundConfigEnum::au_game_hint);
        playground->ShowHintSteps(steps);
        playCtrl->AddUpItemForGameLog(GameLogPropDataEnum::Hint, 1);
    }
    OnStartOperateCards(SolitaireMoveType::UseHint);
    // Asking for a hint silences both reminders, whether or not a step was found; undo, by
    // contrast, starts the use-item wait again.
    playground->StopAutoRemindTapCard();
    RemindUseItemCircle(false);
}

void BaseGameUI::OnClickUndo() {
    if (!playCtrl || !playground || isLevelPassed || gameLevelLifeState != GameLevelLifeState::InGame) {
        return;
    }
    // Comes before the CanUndo check, so a hint on show goes away even when there is nothing to
    // take back.
    playground->StopHint();
    if (playCtrl->CanUndo()) {
        SoundConfigManager::Instance().PlayAudio(SoundConfigEnum::au_game_undo);
        const std::optional<SolitaireStep> step = playCtrl->Undo();
        // The step handed back by Undo is passed on to the table, so the view follows the very
        // move the controller has just reversed.
        OnBeforeExecuteMoveStep(SolitaireMoveType::Undo, step);
        playground->UpdateCardsState(SolitaireMoveType::Undo, step);
        playCtrl->AddUpItemForGameLog(GameLogPropDataEnum::Undo, 1);
        CheckAutoComplete();
        GameCtrl* game = GameCtrl::Instance();
        // The check keeps the event to the first undo; later ones find it already triggered.
        if (game && !game->OneOffCheckTriggered(OneOffEventType::FirstUndo)) {
            game->OneOffTriggerEvent(OneOffEventType::FirstUndo, true);
        }
    } else {
        Debugger::LogDWarning("error in OnClickUndo can't undo");
    }
    // From here on the code also runs when nothing could be undone.
    UpdateTopInfo();
    OnStartOperateCards(SolitaireMoveType::Undo);
    RemindUseItemCircle(true);
}

UseItemResult BaseGameUI::OnClickShuffle() {
    // Once the deal is done a tap shuffles nothing, and the button takes no cool-down.
    UseItemResult result;
    if (!playCtrl || !playground || playCtrl->IsLevelFinished() || isLevelPassed ||
        gameLevelLifeState != GameLevelLifeState::InGame) {
        return result;
    }
    playCtrl->UseShuffle(true);
    // A reshuffle is no single move between two positions, so the table gets the move type without
    // a step.
    playground->UpdateCardsState(SolitaireMoveType::Shuffle, std::nullopt);
    if (baseUIData) {
        baseUIData->RefreshTopBarUI();
    }
    CheckUndoAvailable();
    result.isUseItemSuccess = true;
    return result;
}

void BaseGameUI::UseMagicStick(ItemUsedSourceType itemUsedSourceType) {
    Debugger::LogD("OnClickMagicBar");
    if (!playCtrl || !playground) {
        return;
    }
    if (playCtrl->IsLevelFinished() || isLevelPassed) {
        Debugger::LogDErrorFormat("UseMagicStick Error. You have finished this level sourceType:{0} lifeState:{1}",
                                  std::string(EnumName(itemUsedSourceType)), std::string(EnumName(gameLevelLifeState)));
        return;
    }
    // The step is sought before the use is logged or reported to the controller, so a table that
    // offers none counts no use.
    const SolitaireFreeStep step = playCtrl->MagicFreeCheatStep();
    if (step.IsValid()) {
        playCtrl->AddUpItemForGameLog(GameLogPropDataEnum::MagicStick, 1);
        playCtrl->UseMagicStick(itemUsedSourceType);
        StartDealRoutine(StartUseMagicStick(step));
    } else {
        Debugger::LogDError("error in OnClickMagicBar");
        // The finish check goes first, and auto-complete is looked at only if the deal is still
        // running.
        if (!CheckGameFinish()) {
            CheckAutoComplete();
        }
    }
    // For a valid step this marks the tap itself; StartUseMagicStick makes the same call again
    // once the animation is over.
    OnStartOperateCards(SolitaireMoveType::Magic);
}

Routine BaseGameUI::StartUseMagicStick(SolitaireFreeStep freeStep) {
    {
        // The lock lives as long as this inner block: input returns before the checks below, and
        // if the routine is stopped during the await, the lock's destructor still releases it.
        const Input::Lock lock;
        playground->SetAllCardsTriggerAreaEnable(false, true);
        co_await StartDealRoutine(playground->StartUseMagicStick(freeStep));
        playground->SetAllCardsTriggerAreaEnable(true, true);
    }
    CheckUndoAvailable();
    // These checks need the table as the stick has left it, so they wait for the awaited routine.
    // When CheckGameFinish answers true, auto-complete is not considered any more.
    if (!CheckGameFinish()) {
        CheckAutoComplete();
    }
    OnBeforeExecuteMoveStep(SolitaireMoveType::Magic, freeStep);
    OnStartOperateCards(SolitaireMoveType::Magic);
    UpdateTopInfo();
}

} // namespace Velmora
