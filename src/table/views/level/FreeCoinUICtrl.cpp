/*
 * Offers a rewarded video button in a level when one is ready. Init fixes whether the level may
 * show it and what it pays; CheckAndShowVideoState then compares that with the ad's readiness. The
 * timer runs while the button is hidden and stops once it is shown, so hiding it again takes a
 * call from elsewhere.
 */
#include "table/views/level/FreeCoinUICtrl.h"

#include "data/config/FeatureConfigMgr.h"
#include "economy/logic/ItemHelper.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "play/BasePlayCtrl.h"
#include "services/logic/PlatformManager.h"

namespace Velmora {

void FreeCoinUICtrl::OnCreate() {
    if (rvButton) {
        rvButton->SetListener({this, &FreeCoinUICtrl::OnClickRvAds});
    }
}

void FreeCoinUICtrl::Init(KlondikeSolitaireSDK::SolitaireMode mode, BasePlayCtrl* playCtrl, BaseGameUI* gameUI) {
    playMode = mode;
    play = playCtrl;
    level = gameUI;
    enableInLevel = ShouldRvAdsInGameShow();
    reward.itemType = ItemConst::GoldID;
    reward.count = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::RVAds_Reward);
}

bool FreeCoinUICtrl::IsRvButtonShow() const {
    return rvButton && rvButton->GetNode().IsActiveSelf();
}

void FreeCoinUICtrl::ShowWatRVForBtn(bool show) {
    // The button's own visibility is the state. A repeated request changes nothing, so a check
    // that finds no video leaves the running timer to tick on.
    if (IsRvButtonShow() == show) {
        return;
    }
    ShowRvButton(show, show);
    if (rvEffect) {
        rvEffect->SetActive(show);
    }
    if (rvTip) {
        rvTip->SetActive(show);
    }
    if (show) {
        StopCheck();
    } else {
        StartCheck();
    }
}

void FreeCoinUICtrl::ShowRvButton(bool show, bool withAnimation) {
    if (!rvButton) {
        return;
    }
    rvButton->GetNode().SetActive(show);
    if (show && withAnimation && animator && animator->HasState("Show")) {
        animator->Play("Show");
    }
}

bool FreeCoinUICtrl::IsVideoReady() {
    // The instance is tested first, so a missing platform manager simply counts as no video.
    return PlatformManager::HasInstance() && PlatformManager::Instance().IsRewardAdReady();
}

void FreeCoinUICtrl::CheckAndShowVideoState() {
    if (enableInLevel && IsVideoReady()) {
        StopCheck();
        ShowWatRVForBtn(true);
    } else {
        ShowWatRVForBtn(false);
    }
}

void FreeCoinUICtrl::StartCheck() {
    // Stopping first keeps a single timer, however often this is called.
    StopCheck();
    checking = true;
    checkTimer = Every(kFirstCheck, kCheckInterval, {this, &FreeCoinUICtrl::CheckAndShowVideoState});
}

void FreeCoinUICtrl::StopCheck() {
    checkTimer.Stop();
    checking = false;
}

void FreeCoinUICtrl::OnClickRvAds() {
    // The offer is not wired to a video yet: the tap only looks whether the level is over.
    if (play) {
        static_cast<void>(play->IsLevelFinished());
    }
}

VELMORA_COMPONENT(FreeCoinUICtrl);

} // namespace Velmora
