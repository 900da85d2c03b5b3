/*
 * Shows an idle player the next step by letting a repeating timer start a coroutine. The timer
 * calls TriggerByInterval, which drops the call if the table is busy and otherwise starts Remind.
 * Remind switches the timer off, flashes the first hint step showTimes times and switches the
 * timer on again. Input cuts this short from OnUpdate. Init must run first, since it supplies the
 * controller and the table and registers the timer entry.
 */
#include "table/views/AutoRemindTapCard.h"

#include "data/config/FeatureConfigMgr.h"
#include "data/config/SolitaireArtConfigMgr.h"
#include "engine/host/Input.h"
#include "play/BasePlayCtrl.h"
#include "table/views/IPlaygroundGameUI.h"
#include "table/views/PlaygroundCardHintLayer.h"
#include "table/views/PlaygroundLayer.h"
#include "table/views/PlaygroundTapDragEventHandler.h"

namespace Velmora {

void AutoRemindTapCard::Init(BasePlayCtrl* basePlayCtrl, PlaygroundLayer* playgroundLayer) {
    playCtrl = basePlayCtrl;
    playground = playgroundLayer;
    const int quiet = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::AutoRemindTapCard_CDInSecond);
    const int times = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::AutoRemindTapCard_ShowTimes);
    // Zero or less in the feature table keeps the count the component already has.
    if (times > 0) {
        showTimes = times;
    }
    // The entry is made at most once, so a repeated Init does not change its interval. With a
    // quiet time of zero or less there is no entry, and the start and stop methods leave the timer
    // alone.
    if (!registered && quiet > 0) {
        const auto seconds = static_cast<float>(quiet);
        registered = IntervalTriggerMgr::Instance().RegisterTrigger(
            this, this,
            IntervalTriggerData(IntervalTriggerType::SimpleRepeat_AAA, seconds, seconds, seconds, false, true), false);
    }
    showStayDuration = FeatureConfigMgr::GetValueByKey<float>(FeatureConfigEnum::AutoRemindTapCard_ShowStayDuration);
}

void AutoRemindTapCard::OnDestroy() {
    if (registered && IntervalTriggerMgr::HasInstance()) {
        IntervalTriggerMgr::Instance().UnRegisterTriggerListener(this);
    }
}

bool AutoRemindTapCard::CheckAutoTipEnable() const {
    return playCtrl && playCtrl->IsAutoHintEnable();
}

void AutoRemindTapCard::StartAutoRemindCircle(bool resetCD) {
    if (registered && IntervalTriggerMgr::HasInstance() && GetNode().IsActiveInHierarchy() && CheckAutoTipEnable()) {
        IntervalTriggerMgr::Instance().SetEnable(this, true, resetCD);
    }
}

void AutoRemindTapCard::StopAutoRemindCircle() {
    StopAutoTip();
    if (registered && IntervalTriggerMgr::HasInstance()) {
        IntervalTriggerMgr::Instance().SetEnable(this, false, true);
    }
}

void AutoRemindTapCard::StopAutoTip() {
    if (playground) {
        playground->StopAutoRemindTapCard();
    }
    reminder.Stop();
}

void AutoRemindTapCard::TriggerByInterval(const void*) {
    // CheckAutoTipEnable is false without a controller, so it has to come before the call through
    // playCtrl.
    if (!playground || !CheckAutoTipEnable() || playCtrl->IsLevelFinished() || playground->IsNormalHinting()) {
        return;
    }
    const PlaygroundTapDragEventHandler* handler = playground->TapDragEventHandler();
    PlaygroundCardHintLayer* hintLayer = playground->cardHintLayer.Get();
    const IPlaygroundGameUI* gameUI = playground->GameUI();
    if ((handler && handler->IsDrag()) || (hintLayer && hintLayer->IsDoingNormalResetingHint()) ||
        (gameUI && gameUI->IsCovered())) {
        return;
    }
    reminder = StartRoutine(Remind());
}

Routine AutoRemindTapCard::Remind() {
    // The timer stays off while the reminder plays, so it cannot start a second one; each way out
    // of this routine that runs to its end starts it again with a fresh countdown.
    StopAutoRemindCircle();
    const std::vector<SolitaireStep> steps = playCtrl->GetHintStepsWithHint();
    if (steps.empty() || !playground) {
        StartAutoRemindCircle(true);
        co_return;
    }
    const SolitaireStep& step = steps.front();
    // One cycle covers fade-in, fade-out and the pause: 0.5 + 0.5 + 1 seconds would make 2, and
    // three showings 6.
    const float cycle =
        SolitaireArtConfigMgr::GetValueByKey<float>(SolitaireArtConfigEnum::Common_AutoHintFadeInDuration) +
        SolitaireArtConfigMgr::GetValueByKey<float>(SolitaireArtConfigEnum::Common_AutoHintFadeOutDuration) +
        SolitaireArtConfigMgr::GetValueByKey<float>(SolitaireArtConfigEnum::Common_AutoHintFadeInOutInterval);
    PlaygroundCardHintLayer* hintLayer = playground->cardHintLayer.Get();
    // Turning the stock and returning the waste to it are shown without an arrow.
    const bool withArrow = !step.IsCloseToOpenStep() && !step.IsOpenToCloseStep();
    if (withArrow && hintLayer) {
        hintLayer->DoFadeInArrow();
    }
    for (int time = 0; time < showTimes; ++time) {
        // The flag is true on the last showing only.
        playground->ShowAutoRemindTapCard(step, time == showTimes - 1);
        co_await Seconds(cycle);
    }
    if (withArrow && playground && playground->cardHintLayer) {
        playground->cardHintLayer->DoFadeOutArrow();
    }
    StartAutoRemindCircle(true);
}

void AutoRemindTapCard::OnUpdate() {
    if (Input::PointerWentDownThisFrame() || Input::TouchCount() > 0 || Input::AnyKeyWentDown()) {
        StopAutoTip();
        // A reminder stopped halfway never reaches its own last line, so the timer it switched off
        // has to be switched on here.
        StartAutoRemindCircle(false);
    }
}

VELMORA_COMPONENT(AutoRemindTapCard);

} // namespace Velmora
