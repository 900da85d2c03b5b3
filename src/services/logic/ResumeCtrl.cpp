#include "services/logic/ResumeCtrl.h"

#include <fmt/format.h>

#include "data/config/FeatureConfigMgr.h"
#include "engine/core/Clock.h"
#include "play/GameCtrl.h"
#include "services/logic/AdsCtrl.h"
#include "services/logic/ApplicationMgr.h"
#include "services/logic/GameLogController.h"
#include "utils/Debugger.h"

namespace Velmora {
ResumeCtrl::~ResumeCtrl() {
    if (registered && ApplicationMgr::HasInstance()) {
        ApplicationMgr::Instance().UnregisterApplicationPause({this, &ResumeCtrl::OnPause});
        ApplicationMgr::Instance().UnregisterApplicationFocus({this, &ResumeCtrl::OnFocus});
    }
}

void ResumeCtrl::Init(GameCtrl* gameController) {
    gameCtrl = gameController;
    lastLoseFocusTime = lastGotFocusTime = Clock::LocalNow();
    resumeRebootCD = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::AppResume_RebootCD);
    resumeAdsCD = FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::InterstitialAds_AppResume_CDInSecond);
    if (!registered) {
        registered = true;
        ApplicationMgr::Instance().RegisterApplicationPause({this, &ResumeCtrl::OnPause});
        ApplicationMgr::Instance().RegisterApplicationFocus({this, &ResumeCtrl::OnFocus});
    }
}

void ResumeCtrl::OnPause(bool pause) {
    if (pause) {
        if (pauseDepth++ > 0) {
            return;
        }
        lastLoseFocusTime = Clock::LocalNow();
        BroadcastAdsEvent("app_pause");
        return;
    }
    if (pauseDepth > 0 && --pauseDepth > 0) {
        return;
    }
    AdsWindowHooks* hooks = ads != nullptr ? &ads->WindowHooks() : nullptr;
    const std::string window = hooks != nullptr ? hooks->TopWindowName() : std::string();
    const DateTime now = Clock::LocalNow();
    const double away = now.SecondsSince(lastLoseFocusTime);
    const double sinceResume = now.SecondsSince(lastGotFocusTime);
    const FocusLoseType reason = gameCtrl != nullptr ? gameCtrl->FocusLose().loseType : FocusLoseType::None;
    Debugger::LogDWarning(fmt::format("ResumeAdsCtrl OnPause focusType: {}, loseFocusTime: {}, gotFocusInterval: {}, "
                                      "resumeRebootCD: {}, viewID : {}",
                                      EnumName(reason), away, sinceResume, resumeRebootCD, window));
    // A reboot time of 0 is a missing key, not a wish to restart at every return.
    if (resumeRebootCD > 0 && away >= resumeRebootCD) {
        // The loading window raises "app_fake_reboot" as it opens.
        if (reason == FocusLoseType::None && hooks != nullptr) {
            hooks->ShowLoadingWindowUI();
        }
    } else if (away >= resumeAdsCD && sinceResume > 3 && reason == FocusLoseType::None && gameCtrl != nullptr) {
        gameCtrl->LogController().OnAppResumeNormal();
    }
    if (gameCtrl != nullptr) {
        gameCtrl->SetFocusType(FocusLoseType::None);
    }
    lastGotFocusTime = Clock::LocalNow();
    BroadcastAdsEvent("app_resume");
}

} // namespace Velmora
