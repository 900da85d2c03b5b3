/*
 * Runs a wait dialog with two modes. A plain wait locks the buttons and ignores the clock; a video
 * wait counts down two timers, one for the next attempt and one for giving up. Once an attempt
 * starts the video, the give-up timer stands still and the dialog waits for OnResult. The ways out
 * meet in CloseOnce, which closes the window a single time.
 */
#include "services/views/WaitDialogUI.h"

#include "engine/scene/Time.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "utils/Debugger.h"

namespace Velmora {

void WaitDialogUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    const auto* record = std::any_cast<WaitDialogUIData>(&data);
    if (!record) {
        CloseOnce();
        return;
    }
    uiData = *record;
    // Starts full, so the first attempt is not immediate. With frames of 0.5 s the timer reaches 0
    // after four, which is not yet below 0, and the fifth frame makes the attempt at 2.5 s.
    checkTimer = CHECK_INTERVAL;
    timer = EXISTENCE_TOTAL_TIME;
    isClose = false;
    tryPlayRV = false;
    if (closeBtn) {
        closeBtn->SetListener({this, &WaitDialogUI::OnClickClose});
        closeBtn->GetNode().SetActive(uiData.IsHasCloseBtn);
    }
    if (contentLabel) {
        contentLabel->SetText(uiData.Content);
        contentLabel->GetNode().SetActive(true);
    }
    if (spinner) {
        spinner->SetActive(true);
    }
    if (uiData.WaitUIType == WaitUIType::Wait) {
        LockAllButton();
    } else {
        UnLockAllButton();
    }
}

void WaitDialogUI::AfterOpen() {
    // Locks again after opening, in case the lock set in InitExternalData did not last through it.
    if (uiData.WaitUIType == WaitUIType::Wait || tryPlayRV) {
        LockAllButton();
    }
}

void WaitDialogUI::OnUpdate() {
    Advance(Time::UnscaledDelta());
}

void WaitDialogUI::Advance(float deltaSeconds) {
    if (isClose || uiData.WaitUIType != WaitUIType::PlayRV) {
        return;
    }
    checkTimer -= deltaSeconds;
    if (checkTimer < 0) {
        checkTimer = CHECK_INTERVAL;
        TryPlay();
    }
    // Tested after the attempt, so a video that starts in this frame stops the countdown at once
    // and cannot be timed out while it plays.
    if (!tryPlayRV) {
        timer -= deltaSeconds;
        if (timer < 0) {
            TimeOut();
        }
    }
}

void WaitDialogUI::TryPlay() {
    if (isClose || tryPlayRV || !uiData.CanPlayRV || !uiData.CanPlayRV()) {
        return;
    }
    // Set before the play action runs: from here on later checks do nothing and the back key is
    // ignored.
    tryPlayRV = true;
    LockAllButton();
    if (contentLabel) {
        contentLabel->SetText(uiData.AfterContent);
        contentLabel->GetNode().SetActive(false);
    }
    if (closeBtn) {
        closeBtn->GetNode().SetActive(false);
    }
    if (spinner) {
        spinner->SetActive(false);
    }
    // With nothing to play, the caller is told of a time-out instead of being left waiting.
    if (!uiData.PlayRVAction) {
        TimeOut();
        return;
    }
    uiData.PlayRVAction({this, &WaitDialogUI::OnResult}, uiData.ViewType);
}

void WaitDialogUI::OnResult(RewardVideoStatus status) {
    const Action<HiRewardVideoStatus> callBack = uiData.RvCallBack;
    switch (status) {
    case RewardVideoStatus::Successful:
        if (contentLabel) {
            contentLabel->GetNode().SetActive(true);
        }
        if (spinner) {
            spinner->SetActive(true);
        }
        // Success is reported only after the delay, with text and spinner back on screen
        // meanwhile. The lambda carries its own copy of the callback.
        DelayCall(1, {this, [this, callBack] {
                          if (callBack) {
                              callBack(HiRewardVideoStatus::Successed);
                          }
                          CloseOnce();
                      }});
        break;
    case RewardVideoStatus::Failed:
    case RewardVideoStatus::NotReady:
    case RewardVideoStatus::Cancel: {
        // Failed and NotReady keep their meaning; Cancel, the one case left, becomes UserClose.
        const HiRewardVideoStatus reported = status == RewardVideoStatus::Failed     ? HiRewardVideoStatus::Failed
                                             : status == RewardVideoStatus::NotReady ? HiRewardVideoStatus::NotReady
                                                                                     : HiRewardVideoStatus::UserClose;
        if (callBack) {
            callBack(reported);
        }
        CloseOnce();
        break;
    }
    default: break;
    }
}

void WaitDialogUI::TimeOut() {
    if (isClose) {
        return;
    }
    // The result callback hears OutTime before the separate time-out action runs, and both run
    // before the dialog closes.
    if (uiData.RvCallBack) {
        uiData.RvCallBack(HiRewardVideoStatus::OutTime);
    }
    if (uiData.OutTimeAcation) {
        uiData.OutTimeAcation();
    }
    CloseOnce();
}

void WaitDialogUI::OnClickClose() {
    if (isClose || GetCurrentButtonLockState()) {
        return;
    }
    if (uiData.RvCallBack) {
        uiData.RvCallBack(HiRewardVideoStatus::UserClose);
    }
    CloseOnce();
}

// Works only in video mode before a video has started. It closes without calling RvCallBack, while
// the close button reports UserClose.
void WaitDialogUI::DoAndroidBack() {
    if (uiData.WaitUIType == WaitUIType::PlayRV && !GetCurrentButtonLockState() && !tryPlayRV && !isClose) {
        CloseOnce();
    }
}

void WaitDialogUI::CloseOnce() {
    // Returns before the lock and the flag are set, so a preview stays usable.
    if (IsTest) {
        Debugger::LogD("WaitDialogUI close");
        return;
    }
    LockAllButton();
    if (isClose) {
        return;
    }
    // Set before CloseView, so timers, taps and repeated calls during the close find the dialog
    // already done.
    isClose = true;
    CloseView();
}

VELMORA_COMPONENT(WaitDialogUI);

} // namespace Velmora
