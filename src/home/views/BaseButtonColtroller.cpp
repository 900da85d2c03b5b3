/*
 * Implements the tappable controls, from the shared click path to variants with sliders, labels,
 * red points, cool-downs and underlines, plus a back button and a sliding panel that stand apart
 * from them. SetInitInfo stores the action and routes the button's click to OnClick, which plays
 * the sound and runs it. Variants mostly change what is displayed; the booster button also puts
 * its own step between the tap and the bound action. Scene parts are optional, so methods test
 * their handles before using them.
 */
#include "home/views/BaseButtonColtroller.h"

#include <algorithm>
#include <cmath>

#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "engine/core/Clock.h"
#include "engine/scene/Time.h"
#include "engine/ui/Layout.h"
#include "home/views/BaseProgressBarUIController.h"
#include "home/views/SimpleCountDown.h"
#include "ui/anim/AnimMgr.h"
#include "utils/Debugger.h"
#include "utils/TimeSpan.h"

namespace Velmora {

void BaseButtonColtroller::SetInitInfo(Action<> targetClickButtonCallback, bool clickAudioState) {
    clickButtonCallback = std::move(targetClickButtonCallback);
    clickAudio = clickAudioState;
    if (clickButton) {
        clickButton->SetListener({this, &BaseButtonColtroller::OnClick});
    }
    // Binding also switches taps back on and restores the scale, so a button that must stay off
    // has to be switched off after it is bound.
    ResetToBaseState();
}

void BaseButtonColtroller::OnClick() {
    if (!clickButtonCallback) {
        return;
    }
    if (clickAudio) {
        SoundConfigManager::PlayAudio("au_common_click");
    }
    clickButtonCallback();
}

void BaseButtonColtroller::SetButtonState(bool raycaseState) {
    if (clickArea) {
        clickArea->raycastTarget = raycaseState;
    }
    // The tap area always follows the state; the button's own interactable flag follows only when
    // raycastControlBtn asks for it.
    if (raycastControlBtn && clickButton) {
        clickButton->interactable = raycaseState;
    }
}

void BaseButtonColtroller::ResetToBaseState() {
    SetButtonState(true);
    if (animTarget) {
        animTarget->SetScale(1);
    }
}

void BaseButtonColtroller::SetTargetObjState(Node* obj, bool state) {
    // Comparing first avoids switching a node to the state it already has, which matters for
    // callers that refresh often.
    if (obj && obj->IsActiveSelf() != state) {
        obj->SetActive(state);
    }
}

void EventAndSliderButtonController::SetProgress(int curValue, int maxValue, bool needAnim) {
    // The casts keep the fraction: 3 of 4 gives 0.75, where integer division would give 0. A
    // maximum of 0 gives an empty slider instead of a division by zero.
    RefreshSliderState(maxValue != 0 ? static_cast<float>(curValue) / static_cast<float>(maxValue) : 0, needAnim);
}

void EventAndSliderButtonController::RefreshSliderState(float value, bool needAnim) {
    if (!sliderImage) {
        return;
    }
    value = std::min(value, 1.0f);
    // The earlier fill is stopped even for a jump; otherwise it would go on writing its own
    // amounts over the new value.
    fill.Kill();
    if (needAnim) {
        // The step works on its own handle and tests it each time, since the image may be gone
        // before the fill ends.
        const Handle<SpriteImage> image = sliderImage;
        fill = Tweens::Value<float>(*sliderImage, sliderImage->fillAmount, value, 0.2f, [image](float amount) {
            if (image) {
                image->fillAmount = amount;
            }
        });
    } else {
        sliderImage->fillAmount = value;
    }
}

void EventAndSliderButtonController::SetDisplayCount(int displayCount, bool isShowWhenZero) {
    if (!countLabel) {
        return;
    }
    // Zero and negative counts blank the label unless isShowWhenZero is set, in which case the
    // number is written as it is.
    countLabel->SetText(displayCount <= 0 && !isShowWhenZero ? std::string() : std::to_string(displayCount));
}

void EventAndTextButtonController::RefreshText(const std::string& info) {
    if (buttonInfoLabel) {
        buttonInfoLabel->SetText(info);
    }
}

void EventButtonOfSyncController::OnUpdate() {
    // The scale is copied on every update, so the second layer keeps pace with whatever animates
    // the first.
    if (syncAnimLayer && animTarget) {
        syncAnimLayer->SetScale(animTarget->Scale());
    }
}

void EventButtonWithRedPointController::ShowRedPoint(bool isShow, int showNum) {
    if (redPoint) {
        redPoint->ShowRedPoint(isShow, showNum);
    }
}

void EventButtonWithRedPointController::RefreshText(const std::string& strName) {
    if (nameLabel) {
        nameLabel->SetText(strName);
    }
}

void EventButtonWithRedPointController::StartCountDown(DateTime endTime, Action<> onCountDownFinish) {
    if (!countDown) {
        Debugger::LogDError("error in StartCoinDown");
        return;
    }
    countDown->Init(endTime, std::move(onCountDownFinish), 1, {},
                    TextConfigManager::Instance().GetText("countdown_finished"));
}

void EventButtonWithRedPointController::PlayActivityAniByName(const std::string& strAniName) {
    if (animator) {
        animator->Play(strAniName);
    }
}

void GameItemButtonController::InitWithReturnActoin(
    std::function<std::optional<UseItemResult>()> targetClickButtonCallback) {
    // The item action is kept apart, and the base is bound to ClickBooster instead. Binding
    // through Init would replace that step, and taps would then neither check nor start the
    // cool-down.
    targetActionForUseItem = std::move(targetClickButtonCallback);
    SetInitInfo({this, &GameItemButtonController::ClickBooster}, true);
}

void GameItemButtonController::SetUseItemCD(int useItemType, float cdTime,
                                            std::function<bool(int)> checkUseItemAction) {
    itemType = useItemType;
    totalCD = cdTime;
    checkCanUseItemAction = std::move(checkUseItemAction);
}

void GameItemButtonController::ClickBooster() {
    // This second check of the cool-down does not rely on the tap area being off, which for a
    // short added time happens only at the next update.
    if (!targetActionForUseItem || useItemCD > 0) {
        return;
    }
    const std::optional<UseItemResult> result = targetActionForUseItem();
    // No result, or an unsuccessful one, leaves the button ready, so only a successful use costs a
    // cool-down.
    if (!result || !result->isUseItemSuccess) {
        return;
    }
    AddUseCD(totalCD);
}

void GameItemButtonController::AddUseCD(float addDuration) {
    // Time is added to what remains: 2 s left plus 5 s gives 7 s. From 0.1 s up the button goes
    // off at once; a shorter wait is left to OnUpdate.
    useItemCD += addDuration;
    if (useItemCD >= 0.1f) {
        SetButtonState(false);
    }
}

void GameItemButtonController::OnUpdate() {
    useItemCD -= Time::Delta();
    // The state is set anew on every update, so a SetButtonState call from elsewhere lasts only
    // until the next one. Taps need both a finished cool-down and a check function that accepts
    // the item; without a check function the button stays off.
    SetButtonState(useItemCD <= 0 && checkCanUseItemAction && checkCanUseItemAction(itemType));
    // Stopping at zero keeps idle time from counting as credit: after 10 idle seconds a 5 s
    // cool-down would otherwise start at -5 and block nothing.
    useItemCD = std::max(useItemCD, 0.0f);
}

void GameItemButtonController::RefreshItemShowInfo(int ownNumber, int itemPrice) {
    SetTargetObjState(costCoinItem, false);
    SetTargetObjState(costBagItem, false);
    SetTargetObjState(centerIcon, false);
    // Owned items come before the price: 2 owned at price 100 shows the bag with 2, 0 owned shows
    // the coins with 100, and 0 owned at price 0 shows the icon alone.
    if (ownNumber > 0) {
        if (bagNumberLabel) {
            bagNumberLabel->SetText(std::to_string(ownNumber));
        }
        SetTargetObjState(costBagItem, true);
    } else if (itemPrice > 0) {
        if (coinLabel) {
            coinLabel->SetText(std::to_string(itemPrice));
        }
        SetTargetObjState(costCoinItem, true);
    }
    SetTargetObjState(centerIcon, true);
}

void GameItemButtonController::RefreshItemShowInfoOnGuide(int, int) {
    SetTargetObjState(costCoinItem, false);
    SetTargetObjState(costBagItem, false);
    SetTargetObjState(centerIcon, true);
}

void NormalButtonController::RefreshText(const std::string& info) {
    if (buttonInfoLabel) {
        buttonInfoLabel->SetText(info);
    }
}

void NormalButtonAdIconController::RefreshText(const std::string& info) {
    // The flag picks both the visible group and the label that gets the text, so
    // SetTextIsCoinsNumber must come before this call to affect it.
    SetTargetObjState(coinsNumberPoint, TextIsCoinsNumber);
    SetTargetObjState(normalPoint, !TextIsCoinsNumber);
    if (Label* label = TextIsCoinsNumber ? rewardCoinLabel.Get() : buttonInfoLabel.Get()) {
        label->SetText(info);
    }
}

void NormalButtonCanDisableController::SetButtonDisable() {
    if (DisableCanvas) {
        DisableCanvas->alpha = 0.5f;
    }
    SetButtonState(false);
}

void NormalButtonCanDisableController::SetButtonEnable() {
    if (DisableCanvas) {
        DisableCanvas->alpha = 1;
    }
    SetButtonState(true);
}

void NormalButtonTextLinkController::RefreshText(const std::string& info) {
    NormalButtonController::RefreshText(info);
    UpdateUnderLine();
}

void NormalButtonTextLinkController::UpdateUnderLine() {
    // A request made while the button is hidden is dropped; OnEnable repeats it when the button
    // appears.
    if (GetNode().IsActiveInHierarchy()) {
        StartRoutine(AdjustUnderLine());
    }
}

Routine NormalButtonTextLinkController::AdjustUnderLine() {
    Layout::Rebuild(GetNode());
    // The width is read one frame after the rebuild, once the new text has been laid out. Both
    // handles are tested after the wait because they may have gone in the meantime.
    co_await NextFrame();
    if (underLine && buttonInfoLabel) {
        underLine->SetSize({buttonInfoLabel->PreferredSize().x, underLine->Size().y});
    }
}

void NormalButtonTextRedPointController::SetTextColor(Color colour) {
    if (buttonInfoLabel) {
        buttonInfoLabel->color = colour;
    }
}

void NormalButtonTipPointController::RefreshPriceIcon(bool state, const std::string& priceInfo) {
    SetTargetObjState(priceIcon, state);
    if (state && priceLabel) {
        priceLabel->SetText(priceInfo);
    }
}

void BackItem::ClickBtn() {
    // The order matters: while clicks are switched off, the time check is not reached, so a
    // refused click does not start a new 0.8 s wait.
    if (canClick && CanClickByTime(true) && action) {
        action();
    }
}

bool BackItem::CanClickByTime(bool markTime) {
    // The stored time starts at the minimum date, so the first click passes. Because the gap is
    // taken without its sign, setting the clock back an hour does not lock the button.
    const DateTime now = Clock::LocalNow();
    // Exactly 0.8 s is still too soon.
    if (std::abs(TimeSpan::Between(now, dateTime).TotalSeconds()) <= CLICK_TIME) {
        return false;
    }
    if (markTime) {
        // Only accepted clicks move the mark, so rapid tapping cannot prolong the wait.
        dateTime = now;
    }
    return true;
}

void MoveBaseController::InitMove(Vec2 hiddenPosition) {
    // The hidden place must be stored first, because the call below moves the panel to it. That
    // call is unanimated and so takes effect although the panel already counts as hidden.
    position = hiddenPosition;
    SetShowState(false, false);
}

void MoveBaseController::SetShowState(bool show, bool playAnimation) {
    if (show != isShow || !playAnimation) {
        const Vec2 target = show ? Vec2(0) : position;
        const UIAnimRuntime* record = AnimMgr::Instance().GetConfigInfo(show ? UIAnimConfigEnum::ScrollPopup_In
                                                                             : UIAnimConfigEnum::ScrollPopup_Out);
        // A slide still running is stopped before the new one starts, so reversing midway
        // continues from where the panel stands.
        tween.Kill();
        if (showPoint) {
            // Without an animation row the panel jumps to its target, so it still ends in the
            // right place.
            if (playAnimation && record) {
                tween = ShowItem(*showPoint, target, record->durction, record->PosCurve);
            } else {
                showPoint->SetAnchoredPosition(target);
            }
        }
    }
    isShow = show;
}

Tween MoveBaseController::ShowItem(Node& target, Vec2 to, float time, Ease ease) {
    return Tweens::MoveAnchored(target, to, time).SetEase(ease == Ease::None ? Ease::Linear : ease);
}

VELMORA_COMPONENT(TransparentButton);
VELMORA_COMPONENT(EventButtonController);
VELMORA_COMPONENT(WaitDialogCloseUIBtn);
VELMORA_COMPONENT(EventAndSliderButtonController);
VELMORA_COMPONENT(EventAndTextButtonController);
VELMORA_COMPONENT(EventAndTipButtonController);
VELMORA_COMPONENT(EventButtonOfSyncController);
VELMORA_COMPONENT(EventButtonWithRedPointController);
VELMORA_COMPONENT(GameItemButtonController);
VELMORA_COMPONENT(NormalButtonController);
VELMORA_COMPONENT(NormalButtonTextController);
VELMORA_COMPONENT(LinkButtonController);
VELMORA_COMPONENT(NormalButtonAdIconController);
VELMORA_COMPONENT(NormalButtonCanDisableController);
VELMORA_COMPONENT(NormalButtonTextLinkController);
VELMORA_COMPONENT(NormalButtonTextRedPointController);
VELMORA_COMPONENT(NormalButtonTipPointController);
VELMORA_COMPONENT(BackItem);
VELMORA_COMPONENT(MoveBaseController);

} // namespace Velmora
