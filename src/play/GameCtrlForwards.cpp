// The forwards of the logic root's facade to the ad, notification, privacy, cache and profile controllers.

#include <exception>

#include "data/app/AppServiceController.h"
#include "data/config/TextConfigManager.h"
#include "economy/logic/CacheRewardCtrl.h"
#include "engine/core/DateTime.h"
#include "home/logic/MainProgressCtrl.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "play/DailyChallengePlayCtrl.h"
#include "play/GameCtrl.h"
#include "play/MainLevelPlayCtrl.h"
#include "services/logic/AdsCtrl.h"
#include "services/logic/GDPRCtrl.h"
#include "services/logic/GameLogImplement.h"
#include "services/logic/NotificationCtrl.h"
#include "services/logic/PlatformManager.h"
#include "services/logic/PlatformUtil.h"
#include "utils/Debugger.h"
#include "utils/TextFormat.h"

namespace Velmora {

// Hands requests on to the progress, play, one-off event, ad, notification, privacy, cache and
// profile controllers, and supplies a fallback where one of them is missing: false, zero, a null
// pointer, an empty list or a state such as NotReady. The two calls that show a full-screen ad
// also take callbacks, which go to the ad controller or, without it, are answered on the spot.
// ContactUs is the exception in shape, since it builds a mail from text configuration, account
// data and device data and keeps standard exceptions from reaching the caller.
const std::vector<MainChapterData>& GameCtrl::GetMainChapterDatas() const {
    // Static because the method returns a reference: an empty list local to the call would be gone
    // by the time the caller reads it.
    static const std::vector<MainChapterData> none;
    return mainProgressCtrl ? mainProgressCtrl->GetMainChapterDatas() : none;
}

std::vector<MainChapterDataForUI> GameCtrl::GetMainChapterDataForUI() const {
    std::vector<MainChapterDataForUI> chapters;
    if (mainProgressCtrl) {
        chapters = mainProgressCtrl->GetMainChapterDataForUI();
    }
    // The names are blanked in the list that this call returns by value, so the controller's own
    // chapter data is not touched through it. A window that wants a level name has to get it
    // elsewhere.
    for (MainChapterDataForUI& chapter : chapters) {
        for (MainLevelDataForUI& level : chapter.LevelDatasForUI) {
            level.LevelName.clear();
        }
    }
    return chapters;
}

void GameCtrl::UpdateUIThemeInGame() {
    // Both play controllers are told, whichever mode is on screen, so neither is left with the old
    // theme when both exist.
    if (mainLevelPlayCtrl) {
        mainLevelPlayCtrl->OnUIThemeChanged();
    }
    if (dailyPlayCtrl) {
        dailyPlayCtrl->OnUIThemeChanged();
    }
}

int GameCtrl::MainUseShuffleCount() const {
    // Read from the log data of the deal, so the number belongs to that deal and is not a lifetime
    // total. The hint count and the duration below come from the same record.
    return mainLevelPlayCtrl ? mainLevelPlayCtrl->LevelDealGameLogDataInBase().shuffleCount : 0;
}

int GameCtrl::MainUseHintCount() const {
    return mainLevelPlayCtrl ? mainLevelPlayCtrl->LevelDealGameLogDataInBase().hintCount : 0;
}

float GameCtrl::MainLevelDuration() const {
    return mainLevelPlayCtrl ? mainLevelPlayCtrl->LevelDealGameLogDataInBase().levelDuration : 0;
}

bool GameCtrl::OneOffCheckNewbieStepTriggered(std::string_view step) const {
    // Newbie steps are keyed by text, unlike the events keyed by OneOffEventType. The same
    // spelling must be used here and in OneOffTriggerNewbieStep, or the step will not be found as
    // triggered.
    return oneOffEventCtrl && oneOffEventCtrl->CheckNewbieStepTrigger(step);
}

void GameCtrl::OneOffTriggerNewbieStep(std::string_view step, bool isTriggered) {
    if (oneOffEventCtrl) {
        oneOffEventCtrl->TriggerNewbieStep(step, isTriggered);
    }
}

bool GameCtrl::OneOffCheckGTASet(std::string_view key) const {
    return oneOffEventCtrl && oneOffEventCtrl->CheckGTAUserPropertySetTrigger(key);
}

void GameCtrl::OneOffTriggerGTAUserSEtEvent(std::string_view key, bool isTriggered) {
    if (oneOffEventCtrl) {
        oneOffEventCtrl->TriggerGTAUserSetOnceEvent(key, isTriggered);
    }
}

// ---- Advertising ----

Velmora::AdsRevenueCtrl* GameCtrl::AdsRevenueCtrl() const {
    // The revenue object belongs to the ad controller and is only lent out. Callers must test for
    // null and must not delete the pointer or keep it longer than adsCtrl lives.
    return adsCtrl ? &adsCtrl->Revenue() : nullptr;
}

void GameCtrl::ShowBannerAds() {
    if (adsCtrl) {
        adsCtrl->ShowBannerAds();
    }
}

void GameCtrl::HideBannerAds() {
    if (adsCtrl) {
        adsCtrl->HideBannerAds();
    }
}

bool GameCtrl::IsBannerAdsEnable() const {
    return adsCtrl && adsCtrl->IsBannerAdsEnable();
}

float GameCtrl::GetBannerHeight() const {
    // A height of 0 lets a layout go on without reserving room for a banner when there is no ad
    // controller.
    return adsCtrl ? adsCtrl->GetBannerHeight() : 0;
}

bool GameCtrl::IsInterstitialAdUnlock(InterstitialAdsSourceType sourceType) const {
    return adsCtrl && adsCtrl->IsInterstitialAdUnlock(sourceType);
}

bool GameCtrl::IsInterstitialAdAvailable() const {
    return adsCtrl && adsCtrl->IsInterstitialAdAvailable();
}

bool GameCtrl::IsLogicCanPlayInterstitialAd(InterstitialAdsSourceType sourceType) const {
    return adsCtrl && adsCtrl->IsLogicCanPlayIntersAd(sourceType);
}

bool GameCtrl::IsCanPlayInterstitialAd(InterstitialAdsSourceType sourceType) const {
    return adsCtrl && adsCtrl->IsCanPlayInterstitialAd(sourceType);
}

bool GameCtrl::CheckLevelPassAdsBlocked(int levelId) const {
    // Without an ad controller this says "not blocked", which is no permission to show anything.
    // It has to be combined with the unlock and availability checks, which answer false in that
    // case.
    return adsCtrl && adsCtrl->CheckLevelPassAdsBlocked(levelId);
}

void GameCtrl::ShowInterstitialAds(InterstitialAdsSourceType sourceType, Action<InterstitialStatus> finishCallback,
                                   Action<bool> displayCallback) {
    // The callbacks are moved into the controller, so they must not be used here after this call.
    if (adsCtrl) {
        adsCtrl->ShowInterstitialAds(sourceType, std::move(finishCallback), std::move(displayCallback));
    } else if (finishCallback) {
        // Without a controller the caller still gets its answer, and gets it before this method
        // returns; a flow that waits for the ad to finish would otherwise hang. The display
        // callback is not called on this path, so nothing may depend on it alone.
        finishCallback(InterstitialStatus::NotReady);
    }
}

void GameCtrl::RequestInterAd() {
    if (adsCtrl) {
        adsCtrl->RequestInterAd();
    }
}

bool GameCtrl::IsRewardVideoAvailable() const {
    return adsCtrl && adsCtrl->IsRewardVideoAvailable();
}

void GameCtrl::ShowRewardVideoAd(RVAdsSourceType sourceType, Action<RewardVideoStatus> finishCallback,
                                 Action<bool> displayCallback) {
    if (adsCtrl) {
        adsCtrl->ShowRewardVideoAd(sourceType, std::move(finishCallback), std::move(displayCallback));
    } else if (finishCallback) {
        // Same contract as for interstitials: NotReady is reported at once through the finish
        // callback, and an empty callback is allowed. A caller should therefore have its state
        // ready before it asks for the video.
        finishCallback(RewardVideoStatus::NotReady);
    }
}

void GameCtrl::RequestRVAd() {
    if (adsCtrl) {
        adsCtrl->RequestRVAd();
    }
}

DateTime GameCtrl::GetFirstInterAdTime() const {
    // DateTime::Min() stands for "no controller to ask", so test for it before computing how long
    // ago the first ad was, or the span comes out enormous. GetFirstRVAdTime does the same.
    return adsCtrl ? adsCtrl->GetFirstWatchInterAdTime() : DateTime::Min();
}

int GameCtrl::GetInterAdRequestCount() const {
    return adsCtrl ? adsCtrl->GetInterAdRequestCount() : 0;
}

int GameCtrl::GetInterAdSuccessCount() const {
    return adsCtrl ? adsCtrl->GetInterAdSuccessCount() : 0;
}

DateTime GameCtrl::GetFirstRVAdTime() const {
    return adsCtrl ? adsCtrl->GetFirstWatchRVAdTime() : DateTime::Min();
}

int GameCtrl::GetRVAdRequestCount() const {
    return adsCtrl ? adsCtrl->GetRequestRVAdCount() : 0;
}

int GameCtrl::GetRVAdSuccessCount() const {
    return adsCtrl ? adsCtrl->GetRVAdSuccessCount() : 0;
}

int GameCtrl::GetRVAdFailCount() const {
    return adsCtrl ? adsCtrl->GetRVAdFailCount() : 0;
}

bool GameCtrl::IsSummaryUIRVUnlock() const {
    return adsCtrl && adsCtrl->IsSummaryUIRVUnlock();
}

bool GameCtrl::IsHomeRVUnlock() const {
    return adsCtrl && adsCtrl->IsHomeRVUnlock();
}

bool GameCtrl::IsDailyRewardRVUnlock() const {
    return adsCtrl && adsCtrl->IsDailyRewardRVUnlock();
}

bool GameCtrl::IsMagicRVUnlock() const {
    return adsCtrl && adsCtrl->IsMagicRVUnlock();
}

bool GameCtrl::IsCanPlayMainCompleteRewardAd() const {
    return adsCtrl && adsCtrl->IsCanPlayMainCompleteRewardAd();
}

bool GameCtrl::IsCanPlayHomeRewardAd() const {
    return adsCtrl && adsCtrl->IsCanPlayHomeRewardAd();
}

bool GameCtrl::IsCanPlayDailyRewardRewardAd() const {
    return adsCtrl && adsCtrl->IsCanPlayDailyRewardRewardAd();
}

bool GameCtrl::IsCanPlayMagicRewardAd() const {
    return adsCtrl && adsCtrl->IsCanPlayMagicRewardAd();
}

int GameCtrl::GetRewardVideoCoin() const {
    // The amount is only reported here. Paying it out is left to the caller.
    return adsCtrl ? adsCtrl->GetRewardVideoCoin() : 0;
}

// ---- Notifications ----

bool GameCtrl::GetSystemNoticationState() const {
    return notificationCtrl && notificationCtrl->GetSystemNoticationState();
}

bool GameCtrl::SettingSetNotification(bool state, Action<bool> resultCallback) {
    // The new state is handed to the controller before the callback runs, so a callback that
    // refreshes a window does so after the change. The callback is called within this method and
    // may be empty.
    SetNotificationState(state);
    if (resultCallback) {
        resultCallback(true);
    }
    return true;
}

void GameCtrl::RefreshSystemNotificationState() {
    // Works in one direction only: a refusal by the platform switches the game's setting off, but
    // a permission granted later does not switch it back on. The platform is not asked at all when
    // there is no notification controller.
    if (notificationCtrl && !PlatformManager::CheckNotificationState()) {
        notificationCtrl->SetNoticationState(false);
    }
}

bool GameCtrl::IsRegisterApplicationNotification() const {
    return notificationCtrl && notificationCtrl->IsRegisterApplicationNotification();
}

void GameCtrl::MarkShowSystemNotification() {
    if (notificationCtrl) {
        notificationCtrl->MarkShowSystemNotification();
    }
}

// ---- Privacy, support and the rest ----

GDPRPrivacyState GameCtrl::GetGDPRPrivacyState() const {
    // NotSet is also the answer without a controller, so it does not prove that the player has yet
    // to choose.
    return gdprCtrl ? gdprCtrl->GetPrivacyState() : GDPRPrivacyState::NotSet;
}

void GameCtrl::SetGDPRPrivacyState(GDPRPrivacyState state) {
    if (gdprCtrl) {
        gdprCtrl->SetPrivacyState(state);
    }
}

// The callback parameter is unnamed because it is not used: callers get no signal when the mail
// window closes or when sending fails.
void GameCtrl::ContactUs(Action<> /*callback*/) {
    try {
        const TextConfigManager& texts = TextConfigManager::Instance();
        // Points into the service's own record and stays null without a service; the subject then
        // carries 0 for the version and empty ids instead of failing.
        const AppServiceRecordData* app = appService ? &appService->GetAppServiceData() : nullptr;
        // The order of the arguments is a contract with the Mail_title text: SDK type, version,
        // client id, user id, device model, OS version. Changing the order here means changing the
        // placeholders in that text too.
        const std::string subject =
            FormatText(texts.GetText("Mail_title"), EnumName(PlatformManager::GetSDKType()), app ? app->ver : 0,
                       app ? app->clientID : std::string(), app ? app->userID : std::string(),
                       GameLogImplement::DeviceModel(), GameLogImplement::OSVersion());
        PlatformManager::ContactUs(texts.GetText("Mail_address"), subject, texts.GetText("Mail_context"));
    } catch (const std::exception& e) {
        // A failure while the texts are fetched or the mail is opened is logged and goes no
        // further, so a tap on the support button does not break the calling window.
        Debugger::LogDError(FormatText("error in ContactUs: {0}", e.what()));
    }
}

void GameCtrl::AddCache(CacheSendType type, const CacheSendItemInfo& data) {
    if (cacheRewardCtrl) {
        cacheRewardCtrl->AddCache(type, data);
    }
}

void GameCtrl::CleanCache(CacheSendType type) {
    if (cacheRewardCtrl) {
        cacheRewardCtrl->CleanCache(type);
    }
}

bool GameCtrl::GetNetWorkState() const {
    // Reports the platform's network permission state and needs no controller, so it works at any
    // point of the start-up.
    return PlatformUtil::GetNetworkPermissionState();
}

// ---- The profile's statistics ----

int GameCtrl::GetGamePlayedTimes(bool draw1) const {
    // The flag of these statistics is draw1, while the level start and pass calls take isDraw3.
    // Code that holds isDraw3 must not hand it over unchanged.
    return playerInfoCtrl ? playerInfoCtrl->GetGamePlayedTimes(draw1) : 0;
}

int GameCtrl::GetGameWinTimes(bool draw1) const {
    return playerInfoCtrl ? playerInfoCtrl->GetGameWinTimes(draw1) : 0;
}

int GameCtrl::GetGameFailTimes(bool draw1) const {
    return playerInfoCtrl ? playerInfoCtrl->GetGameFailTimes(draw1) : 0;
}

int GameCtrl::GetHighScore(bool draw1) const {
    return playerInfoCtrl ? playerInfoCtrl->GetHighScore(draw1) : 0;
}

int GameCtrl::GetBestTime(bool draw1) const {
    // A 0 from here can simply mean that there is no profile controller. As a lower time looks
    // like a better one, do not take it for a record; the same goes for GetFewestSteps.
    return playerInfoCtrl ? playerInfoCtrl->GetBestTime(draw1) : 0;
}

int GameCtrl::GetFewestSteps(bool draw1) const {
    return playerInfoCtrl ? playerInfoCtrl->GetFewestSteps(draw1) : 0;
}

int GameCtrl::GetLongestWinSteakByDrawMode(bool draw1) const {
    return playerInfoCtrl ? playerInfoCtrl->GetLongestWinSteakByDrawMode(draw1) : 0;
}

int GameCtrl::GetLongestWinSteak() const {
    return playerInfoCtrl ? playerInfoCtrl->GetLongestWinSteak() : 0;
}

} // namespace Velmora
