#include "data/app/OneOffEventCtrl.h"
#include "data/config/SoundConfigManager.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "play/BasePlayCtrl.h"
#include "play/GameCtrl.h"
#include "table/views/PlaygroundLayer.h"
#include "table/views/level/BaseGameUI.h"
#include "table/views/level/GameUIBottomBar.h"
#include "table/views/level/GameUIMultiTimesRvLayer.h"
#include "ui/data/BaseGameUIData.h"
#include "utils/Debugger.h"

namespace Velmora {

using KlondikeSolitaireSDK::SolitaireFreeStep;
using KlondikeSolitaireSDK::SolitaireMoveType;

void BaseGameUI::InitButtonState() {
    ShowItemButtons(false, false, true);
    if (bottomBarItem) {
        bottomBarItem->InitEvent({this, &BaseGameUI::OnClickHintItem}, {this, &BaseGameUI::OnClickUndo},
                                 {this, &BaseGameUI::OnClickAutoCollect});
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
    // The magic button stays where the template parks it, out of sight: the stuck window offers the stick.
    if (btnShuffle) {
        btnShuffle->GetNode().SetActive(true);
    }
    if (btnMagicBar) {
        btnMagicBar->GetNode().SetActive(true);
    }
    CheckAutoComplete();
    UpdateItemCountAndCost();
}

void BaseGameUI::UpdateItemCountAndCost() {
    if (!btnShuffle) {
        return;
    }
    // The shuffle is free; its price shows only when the table gives it one.
    GameCtrl* game = GameCtrl::Instance();
    PlayerPropertyCtrl* store = game ? game->PlayerProperty() : nullptr;
    const int cost = store ? store->GetItemCost(ItemHelper::Shuffle) : 0;
    if (Node* price = btnShuffle->GetNode().Find("Price")) {
        price->SetActive(cost > 0);
    }
}

void BaseGameUI::OnClickHintItem() {
    if (!playCtrl || !playground || playCtrl->IsLevelFinished() || gameLevelLifeState != GameLevelLifeState::InGame) {
        return;
    }
    const std::vector<SolitaireStep> steps = playCtrl->GetHintStepsWithHint();
    if (steps.empty()) {
        CheckGameStuck(GameStuckCheckType::UseHint);
    } else {
        SoundConfigManager::Instance().PlayAudio(SoundConfigEnum::au_game_hint);
        playground->ShowHintSteps(steps);
        playCtrl->AddUpItemForGameLog(GameLogPropDataEnum::Hint, 1);
    }
    OnStartOperateCards(SolitaireMoveType::UseHint);
    playground->StopAutoRemindTapCard();
    RemindUseItemCircle(false);
}

void BaseGameUI::OnClickUndo() {
    if (!playCtrl || !playground || isLevelPassed || gameLevelLifeState != GameLevelLifeState::InGame) {
        return;
    }
    playground->StopHint();
    if (playCtrl->CanUndo()) {
        SoundConfigManager::Instance().PlayAudio(SoundConfigEnum::au_game_undo);
        const std::optional<SolitaireStep> step = playCtrl->Undo();
        OnBeforeExecuteMoveStep(SolitaireMoveType::Undo, step);
        playground->UpdateCardsState(SolitaireMoveType::Undo, step);
        playCtrl->AddUpItemForGameLog(GameLogPropDataEnum::Undo, 1);
        CheckAutoComplete();
        GameCtrl* game = GameCtrl::Instance();
        if (OneOffEventCtrl* once = game ? game->OneOffEvents() : nullptr;
            once && !once->CheckEventTriggered(OneOffEventType::FirstUndo)) {
            once->TriggerEvent(OneOffEventType::FirstUndo, true);
        }
    } else {
        Debugger::LogDWarning("error in OnClickUndo can't undo");
    }
    UpdateTopInfo();
    OnStartOperateCards(SolitaireMoveType::Undo);
    RemindUseItemCircle(true);
}

bool BaseGameUI::OnClickShuffle() {
    // A second tap within the cool-down is ignored, as is any tap once the deal is done.
    if (!playCtrl || !playground || playCtrl->IsLevelFinished() || isLevelPassed ||
        gameLevelLifeState != GameLevelLifeState::InGame || Time::Now() < shuffleReadyAt) {
        return false;
    }
    playCtrl->UseShuffle(true);
    playground->UpdateCardsState(SolitaireMoveType::Shuffle, std::nullopt);
    if (baseUIData) {
        baseUIData->RefreshTopBarUI();
    }
    shuffleReadyAt = Time::Now() + kShuffleCoolDown;
    CheckUndoAvailable();
    return true;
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
    const SolitaireFreeStep step = playCtrl->MagicFreeCheatStep();
    if (step.IsValid()) {
        playCtrl->AddUpItemForGameLog(GameLogPropDataEnum::MagicStick, 1);
        playCtrl->UseMagicStick(itemUsedSourceType);
        StartDealRoutine(StartUseMagicStick(step));
    } else {
        Debugger::LogDError("error in OnClickMagicBar");
        if (!CheckGameFinish()) {
            CheckAutoComplete();
        }
    }
    OnStartOperateCards(SolitaireMoveType::Magic);
}

Routine BaseGameUI::StartUseMagicStick(SolitaireFreeStep freeStep) {
    {
        const Input::Lock lock;
        playground->SetAllCardsTriggerAreaEnable(false, true);
        co_await StartDealRoutine(playground->StartUseMagicStick(freeStep));
        playground->SetAllCardsTriggerAreaEnable(true, true);
    }
    CheckUndoAvailable();
    if (!CheckGameFinish()) {
        CheckAutoComplete();
    }
    OnBeforeExecuteMoveStep(SolitaireMoveType::Magic, freeStep);
    OnStartOperateCards(SolitaireMoveType::Magic);
    UpdateTopInfo();
}

} // namespace Velmora
