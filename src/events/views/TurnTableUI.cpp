/*
 * Drives a prize wheel whose spin logic lives in the callbacks of the record passed to
 * InitExternalData. ClickSpin asks the record for a result and starts the button's fade, then
 * OnUpdate polls the record's state each frame, copies its angle to the wheel and hands the result
 * back at the stop. A callback is tested before it is called, so a record with gaps leaves the
 * window idle.
 */
#include "events/views/TurnTableUI.h"

#include <algorithm>

#include "data/config/ConfigRecords.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteImage.h"
#include "ui/window/UIUtil.h"
#include "utils/Debugger.h"

namespace Velmora {

namespace {

/// The row whose wedge is the big prize, without the small-win mark.
constexpr int kBigPrizeId = 6;

} // namespace

void TurnTableItem::SetData(const LuckyWheelConfig& config) {
    if (num) {
        num->SetText(std::to_string(config.Reward_ItemNum));
    }
    // An empty key, or one with no sprite behind it, keeps the icon's current picture.
    if (icon && !config.Reward_ItemUI.empty() && Assets::Find(config.Reward_ItemUI, AssetKind::Sprite)) {
        UIUtil::SetSpriteByKey(icon.Get(), config.Reward_ItemUI);
    }
    if (smallWin) {
        smallWin->SetActive(config.Reward_ID != kBigPrizeId);
    }
}

VELMORA_COMPONENT(TurnTableItem);

std::vector<std::string> TurnTableUI::ListEventInterests() {
    return {"ui_wheel_flush_retain_times"};
}

void TurnTableUI::HandleEvent(EventData& event) {
    if (event.Name() == "ui_wheel_flush_retain_times" && uiData.GetRetainTimes) {
        // Shows one less than the record answers: 3 appears as 2, and 1 hides the red point.
        ShowRetainTimes(uiData.GetRetainTimes() - 1);
    }
}

void TurnTableUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    if (const auto* record = std::any_cast<TurnTableUIData>(&data)) {
        uiData = *record;
    } else {
        Debugger::LogDError("TurnTableUI opened without its record");
        uiData = {};
    }
    // Clears what an earlier opening left behind; a result of -1 keeps OnUpdate from paying out
    // before a spin.
    result = -1;
    rollEnded = false;
    fade = 0;
    if (touchArea) {
        touchArea->SetActive(false);
    }
    const std::vector<const LuckyWheelConfig*> configs =
        uiData.GetWheelConfigs ? uiData.GetWheelConfigs() : std::vector<const LuckyWheelConfig*>{};
    // Rows pair with wedges by index, so on a count mismatch no wedge is filled.
    if (configs.size() == items.size()) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i] && configs[i]) {
                items[i]->SetData(*configs[i]);
            }
        }
    } else {
        Debugger::LogDError("TurnTableUI: the wheel's rows do not match its wedges");
    }
    if (spinGroup) {
        spinGroup->alpha = 1;
    }
    if (wheel) {
        wheel->SetRotation(0);
    }
    ShowRetainTimes(uiData.GetRetainTimes ? uiData.GetRetainTimes() : 0);
    if (spinBtn) {
        spinBtn->SetListener({this, &TurnTableUI::ClickSpin});
    }
    if (closeBtn) {
        closeBtn->SetListener({this, &TurnTableUI::ClickClose});
    }
}

void TurnTableUI::AfterOpen() {
    UIWindowBase::AfterOpen();
    if (uiData.Tween) {
        uiData.Tween(wheel.Get());
    }
}

TURN_TABLE_STATE TurnTableUI::State() const {
    return uiData.GetState ? uiData.GetState() : TURN_TABLE_STATE::NONE;
}

void TurnTableUI::ShowRetainTimes(int times) {
    if (redPoint) {
        redPoint->SetActive(times > 0);
    }
    if (redPointText) {
        // The refresh event can pass -1 when the record answers 0, hence the clamp.
        redPointText->SetText(std::to_string(std::max(times, 0)));
    }
}

void TurnTableUI::ClickSpin() {
    // GetRetainTimes is tested before it is called, and the NONE check stops a second spin from
    // starting during a running one.
    if (GetCurrentButtonLockState() || !uiData.GetRetainTimes || uiData.GetRetainTimes() <= 0 ||
        State() != TURN_TABLE_STATE::NONE || !uiData.StartRoll) {
        return;
    }
    UIUtil::PlayClickSound();
    if (touchArea) {
        // Stays active until the next InitExternalData turns it off.
        touchArea->SetActive(true);
    }
    // The wedge is known before the wheel turns; it is stored here and given to WheelReward at the
    // stop.
    result = uiData.StartRoll();
    fade = kSpinFade;
}

void TurnTableUI::ClickClose() {
    const TURN_TABLE_STATE state = State();
    if (state == TURN_TABLE_STATE::NONE || state == TURN_TABLE_STATE::ROTATION_STOP) {
        UIUtil::PlayClickSound();
        CloseView();
    }
}

void TurnTableUI::OnUpdate() {
    const float dt = Time::Delta();
    // Runs before the returns below, so the fade finishes whatever the state. With 0.15 of the 0.3
    // seconds left, alpha is 0.5.
    if (fade > 0 && spinGroup) {
        fade = std::max(fade - dt, 0.0f);
        spinGroup->alpha = fade / kSpinFade;
    }
    if (rollEnded) {
        return;
    }
    const TURN_TABLE_STATE state = State();
    if (state == TURN_TABLE_STATE::ROTATION_STOP && result >= 0) {
        // Set before the reward call, so the stop state, seen again on later frames, pays once.
        rollEnded = true;
        LockAllButton();
        if (uiData.WheelReward) {
            uiData.WheelReward(result);
        }
        return;
    }
    // The wheel's angle is left alone in these states; a stop without a result also ends here.
    if (state == TURN_TABLE_STATE::NONE || state == TURN_TABLE_STATE::TWEEN ||
        state == TURN_TABLE_STATE::ROTATION_STOP) {
        return;
    }
    if (uiData.Update) {
        // The record advances first, so the angle read below already includes this frame's step.
        uiData.Update(dt);
    }
    if (wheel && uiData.GetRotation) {
        wheel->SetRotation(uiData.GetRotation());
    }
}

VELMORA_COMPONENT(TurnTableUI);

} // namespace Velmora
