/*
 * Each frame adds unscaled time to a clock that decides between a time-out and another ad check. A
 * check either plays the ad, reports it as ready, or asks for a load and leaves the window
 * waiting. Finish is the common end of these paths and of the close button, and its flag keeps
 * later frames and taps from acting again.
 */
#include "services/views/RvLoadingUI.h"

#include "engine/scene/Time.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "services/logic/AdsUserDefineData.h"
#include "services/logic/PlatformManager.h"

namespace Velmora {

void RvLoadingUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    // Reset first, so data of another type leaves a default record and not the one from an earlier
    // opening.
    uiData = {};
    if (const auto* record = std::any_cast<RvLoadingUIData>(&data)) {
        uiData = *record;
    }
    if (closeBtn) {
        closeBtn->GetNode().SetActive(uiData.HasCloseBtn);
        closeBtn->SetListener({this, &RvLoadingUI::OnClickClose});
    }
    if (contentLabel) {
        contentLabel->SetText(uiData.Content);
        contentLabel->GetNode().SetActive(uiData.HasContent);
    }
    OverTime = false;
    isAdReady = false;
    finished = false;
    currentTime = 0;
    maxWaitTime = uiData.MAX_WAIT_TIME;
    checkTime = uiData.WAIT_CHECK_TIME;
    // The first check comes with the first frame, once the manager has finished opening the window.
    lastCheckTime = -checkTime;
}

void RvLoadingUI::OnUpdate() {
    Advance(Time::UnscaledDelta());
}

void RvLoadingUI::Advance(float deltaSeconds) {
    if (OverTime || finished) {
        return;
    }
    currentTime += deltaSeconds;
    // The limit is tested first, so a frame that passes it makes no further check. Otherwise
    // checks are spaced from the time of the last one: with an interval of 1 and frames of 0.4,
    // they fall at 0.4 (above -1 + 1) and at 1.6 (above 0.4 + 1).
    if (currentTime > maxWaitTime) {
        OverTime = true;
        TimeOut();
    } else if (currentTime > lastCheckTime + checkTime) {
        lastCheckTime = currentTime;
        TryPlay();
    }
}

void RvLoadingUI::TryPlay() {
    if (finished) {
        return;
    }
    if (uiData.WaitType == WaitType::WAIT_Purchase) {
        PlatformLogicBridge::LogAds("load ads, not support ad type.");
        return;
    }
    PlatformManager& platform = PlatformManager::Instance();
    const bool reward = uiData.WaitType == WaitType::WAIT_LoadRewardAd;
    isAdReady = reward ? platform.IsRewardAdReady() : platform.IsInterstitialAdReady();
    if (isAdReady) {
        // Play passes the callbacks on to the play action, so nothing is reported here; a caller
        // that may not play yet gets the report instead.
        if (uiData.CanPlayAd) {
            PlatformLogicBridge::LogAds("start play ads");
            Play();
        } else {
            Report();
            Finish();
        }
        return;
    }
    PlatformLogicBridge::LogAds("start load ads");
    AdsUserDefineData request;
    if (reward) {
        platform.LoadRewardAds(request);
    } else {
        platform.LoadInterstitialAds(request);
    }
}

void RvLoadingUI::Play() {
    if (!OverTime) {
        if (uiData.WaitType == WaitType::WAIT_LoadRewardAd && uiData.PlayRewardAdAction) {
            uiData.PlayRewardAdAction(uiData.RVAdSourceType, uiData.RewardAdCallback, uiData.ReadyState);
        } else if (uiData.WaitType == WaitType::WAIT_LoadInterstitialAd && uiData.PlayInterstitialAdAction) {
            uiData.PlayInterstitialAdAction(uiData.InterAdSourceType, uiData.InterAdCallback, uiData.ReadyState);
        }
    }
    Finish();
}

void RvLoadingUI::TimeOut() {
    Report();
    // Copied before Finish, so the call does not depend on the record once the window has been
    // told to close. The caller sees the report first, then the close, then this action.
    const Action<> overTime = uiData.OverTimeAction;
    Finish();
    if (overTime) {
        overTime();
    }
}

void RvLoadingUI::OnClickClose() {
    if (finished) {
        return;
    }
    Report();
    Finish();
}

void RvLoadingUI::Report() {
    // A purchase wait has no ad result to give; its time-out still closes the window and runs the
    // time-out action.
    if (uiData.WaitType == WaitType::WAIT_Purchase) {
        return;
    }
    if (uiData.ReadyState) {
        // Readiness goes out before the ad status. After a wait that found nothing, the caller
        // gets false and then NotReady.
        uiData.ReadyState(isAdReady);
    }
    if (uiData.WaitType == WaitType::WAIT_LoadRewardAd && uiData.RewardAdCallback) {
        uiData.RewardAdCallback(isAdReady ? RewardVideoStatus::Other : RewardVideoStatus::NotReady);
    } else if (uiData.WaitType == WaitType::WAIT_LoadInterstitialAd && uiData.InterAdCallback) {
        uiData.InterAdCallback(isAdReady ? InterstitialStatus::Other : InterstitialStatus::NotReady);
    }
}

void RvLoadingUI::Finish() {
    if (finished) {
        return;
    }
    // Set before CloseView, so a call that comes back here while closing stops at the test above.
    finished = true;
    CloseView();
}

VELMORA_COMPONENT(RvLoadingUI);

} // namespace Velmora
