/*
 * Offers a hint tip to a player who has been idle for the configured time. Init registers a
 * repeating trigger, each press or key restarts its wait, and TriggerByInterval decides at each
 * firing whether the tip fits the moment. The tip itself is drawn elsewhere: this code only
 * broadcasts show and hide.
 */
#include "table/views/level/RemindUseItem.h"

#include "data/config/FeatureConfigMgr.h"
#include "engine/host/Input.h"
#include "play/BasePlayCtrl.h"
#include "play/GameCtrl.h"
#include "table/views/PlaygroundCardHintLayer.h"
#include "table/views/PlaygroundLayer.h"
#include "table/views/PlaygroundTapDragEventHandler.h"
#include "table/views/level/BaseGameUI.h"
#include "ui/window/UIUtil.h"

namespace Velmora {

using UIUtil::Broadcast;

void RemindUseItem::Init(BaseGameUI* newGameUI, BasePlayCtrl* newPlayCtrl, PlaygroundLayer* newPlayground) {
    gameUI = newGameUI;
    playCtrl = newPlayCtrl;
    playground = newPlayground;
    enableLevel = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::RemindUseItem_EnableLevel);
    expiredLevel = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::RemindUseItem_ExpiredLevel);
    const int coolDown = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::RemindUseItem_CDInSecond);
    // A cooldown of zero or less turns the feature off, since the trigger is never registered and
    // the other methods check for that. The flag also keeps a repeated Init from registering
    // twice, though the level limits are read afresh.
    if (!registered && coolDown > 0) {
        const auto seconds = static_cast<float>(coolDown);
        registered = IntervalTriggerMgr::Instance().RegisterTrigger(
            this, this,
            IntervalTriggerData(IntervalTriggerType::SimpleRepeat_AAA, seconds, seconds, seconds, false, true), false);
    }
}

void RemindUseItem::StartAutoRemindCircle(bool resetCD) {
    if (registered && GetNode().IsActiveInHierarchy()) {
        IntervalTriggerMgr::Instance().SetEnable(this, true, resetCD);
    }
}

void RemindUseItem::StopAutoRemindCircle() {
    // Sent even when no trigger is registered, so a tip on screen goes away in any case.
    Broadcast("ui_gameplay_use_hint_auto_tip_hide");
    if (registered) {
        IntervalTriggerMgr::Instance().SetEnable(this, false, true);
    }
}

void RemindUseItem::OnExitFromLevel() {
    // HasInstance is asked first because this may run after the trigger manager is gone.
    if (registered && IntervalTriggerMgr::HasInstance()) {
        IntervalTriggerMgr::Instance().UnRegisterTriggerListener(this);
    }
    // Lets the next Init register again.
    registered = false;
}

bool RemindUseItem::IsEnabledFor(int finishedLevels, int enableLevel, int expiredLevel) {
    // The limits name the level being played, one above the finished count: with 5 and 10, the tip
    // is on for 4 to 9 finished levels.
    return finishedLevels >= enableLevel - 1 && finishedLevels <= expiredLevel - 1;
}

void RemindUseItem::OnUpdate() {
    if (!registered) {
        return;
    }
    // A held pointer restarts the wait every frame, so the idle time counts from its release.
    if (Input::PointerWentDownThisFrame() || Input::IsPointerHeld() || Input::AnyKeyWentDown()) {
        Broadcast("ui_gameplay_use_hint_auto_tip_hide");
        StartAutoRemindCircle(true);
    }
}

void RemindUseItem::TriggerByInterval(const void* /*key*/) {
    GameCtrl* game = GameCtrl::Instance();
    // Failing a check skips only this firing; the trigger stays registered.
    if (!game || !IsEnabledFor(game->AllFinishedLevelCount(), enableLevel, expiredLevel) || !playCtrl ||
        playCtrl->IsLevelFinished() || !playground || playground->IsNormalHinting() || !gameUI || gameUI->IsCovered() ||
        gameUI->GameLifeState() != GameLevelLifeState::InGame) {
        return;
    }
    // A card in the player's hand counts as activity even if the pointer rests.
    if (const PlaygroundTapDragEventHandler* handler = playground->TapDragEventHandler();
        handler && handler->IsDrag()) {
        return;
    }
    if (const PlaygroundCardHintLayer* hints = playground->cardHintLayer; hints && hints->IsDoingNormalResetingHint()) {
        return;
    }
    // With no hint to give, the tip stays away.
    if (!playCtrl->GetHintStepsWithHint().empty()) {
        Broadcast("ui_gameplay_use_hint_auto_tip_show");
    }
}

VELMORA_COMPONENT(RemindUseItem);

} // namespace Velmora
