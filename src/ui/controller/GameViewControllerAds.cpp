/*
 * Puts advertising, waiting masks, the banner and guide steps behind the window controller. Two
 * small adapters let the ad controller and the windows call back into this controller without
 * knowing its type. A rewarded video plays at once if one is available, or else goes through a
 * loading window whose record carries the callbacks to play it later. Interstitials either play at
 * once or report that they are not ready. The ad calls look up the game through AdLogic() each
 * time and have a fallback for when it returns null.
 */
#include "data/config/FeatureConfigMgr.h"
#include "data/config/TextConfigManager.h"
#include "play/GameCtrl.h"
#include "services/logic/AdsCtrl.h"
#include "services/logic/AdsUserDefineData.h"
#include "services/logic/GameLogController.h"
#include "services/logic/PlatformManager.h"
#include "tools/logic/GuideCtrl.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/GetUIData.h"
#include "ui/data/RvLoadingUIData.h"
#include "ui/data/TvUIBaseData.h"
#include "ui/data/WaitDialogUIData.h"
#include "ui/window/TvUIMgr.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

namespace {

// Builds the part that rewarded and interstitial waits have in common. The caller's display
// callback becomes ReadyState, and the caller still has to add the placement, the play action and
// the timeout action before the window is shown.
RvLoadingUIData AdWait(WaitType type, float limit, Action<bool> display) {
    RvLoadingUIData record = GetUIData::GetRvLoadingUIData();
    record.WaitType = type;
    record.MAX_WAIT_TIME = limit;
    record.WAIT_CHECK_TIME = 1;
    record.HasCloseBtn = true;
    record.HasContent = false;
    record.Content = TextConfigManager::Instance().GetText("RV_loading");
    record.ReadyState = std::move(display);
    return record;
}

/// The window controller's side of the ad controller: the banner's rule and refresh, the soft restart's loading
/// window and the top window's name.
class WindowAdsHooks : public AdsWindowHooks {
public:
    explicit WindowAdsHooks(GameViewController& owner) : owner(owner) {}
    bool CheckNeedShowBanner() override { return owner.CheckNeedShowBanner(); }
    void RefreshBannerStatus() override { owner.RefreshBannerStatus(); }
    void ShowLoadingWindowUI() override { owner.ShowLoadingWindowUI(); }
    // The name is empty when there is no window manager or no current window, so a caller has to
    // accept an empty string.
    std::string TopWindowName() override {
        const TvUIMgr* manager = TvUIMgr::Instance();
        const UIWindowBase* window = manager ? manager->GetWindowView() : nullptr;
        return window ? EnumName(window->GetViewId()) : std::string();
    }

private:
    // A plain reference is enough because the controller owns this adapter and so outlives it
    // under normal destruction.
    GameViewController& owner;
};

/// The windows' side of the banner: each window shows or hides it, and keeps its room, through the controller.
class WindowBannerHost : public IBannerHost {
public:
    explicit WindowBannerHost(GameViewController& owner) : owner(owner) {}
    bool IsBannerAdsEnable() const override { return owner.IsBannerAdsEnable(); }
    float GetBannerHeight() const override { return owner.GetBannerHeight(); }
    void ShowBannerAds() override { owner.ShowBannerAds(); }
    void HideBannerAds() override { owner.HideBannerAds(); }

private:
    GameViewController& owner;
};

} // namespace

// Calling this again reuses the same two adapters and only registers them again. Both receivers
// get raw pointers while the controller keeps ownership, so the adapters must live for as long as
// either side may call them.
void GameViewController::AttachAds(AdsCtrl& ads) {
    if (!adsHooks) {
        adsHooks = std::make_unique<WindowAdsHooks>(*this);
    }
    if (!bannerHost) {
        bannerHost = std::make_unique<WindowBannerHost>(*this);
    }
    ads.SetWindowHooks(adsHooks.get());
    UIWindowBase::SetBannerHost(bannerHost.get());
}

// The stored pointer is compared with the live singleton before it is dereferenced. If the game
// controller has been replaced or is gone, the result is null and the old pointer is never
// followed.
AdsCtrl* GameViewController::Ads() const {
    return gameCtrl != nullptr && GameCtrl::Instance() == gameCtrl ? gameCtrl->Ads() : nullptr;
}

void GameViewController::ShowRewardAdLoading(std::string source, Action<int> finish, Action<bool> display) {
    const auto limit =
        static_cast<float>(FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::RVAds_LoadingWaitTime));
    RvLoadingUIData record = AdWait(WaitType::WAIT_LoadRewardAd, limit, std::move(display));
    // The source arrives as text. An unknown name falls back to none here, and the known flag
    // captured below keeps that placeholder from being played.
    const std::optional<RVAdsSourceType> kind = ParseEnum<RVAdsSourceType>(source);
    record.RVAdSourceType = kind.value_or(RVAdsSourceType::none);
    record.RewardAdCallback = [finish](RewardVideoStatus status) {
        // Both arms of the conditional must have type void, so void() serves as the "do nothing"
        // arm when the caller passed no callback.
        finish ? finish(static_cast<int>(status)) : void();
    };
    // Once a video is ready the wait hands it to the ad controller, whose statuses reach the caller's callback.
    record.PlayRewardAdAction = [this, known = kind.has_value()](RVAdsSourceType placement,
                                                                 Action<RewardVideoStatus> result, Action<bool> shown) {
        // The game is looked up when the wait hands over, not when the window opens, so a game
        // that went away in between ends in NotReady.
        GameCtrl* game = AdLogic();
        if (game == nullptr || !known) {
            if (result) {
                result(RewardVideoStatus::NotReady);
            }
            return;
        }
        game->ShowRewardVideoAd(placement, std::move(result), std::move(shown));
    };
    record.OverTimeAction = {this, [this] { ShowRVFail(); }};
    ShowView(GameViewConfigEnum::RvLoadingUI, std::move(record));
}

void GameViewController::ShowInterstitialAdLoading(std::string source, Action<int> finish, Action<bool> display) {
    RvLoadingUIData record = AdWait(WaitType::WAIT_LoadInterstitialAd, 5, std::move(display));
    const std::optional<InterstitialAdsSourceType> kind = ParseEnum<InterstitialAdsSourceType>(source);
    // MainLevelComplete only fills the field when the name can't be parsed. With known false the
    // play action answers NotReady, so no ad is shown under that placement by mistake.
    record.InterAdSourceType = kind.value_or(InterstitialAdsSourceType::MainLevelComplete);
    record.InterAdCallback = [finish](InterstitialStatus status) {
        finish ? finish(static_cast<int>(status)) : void();
    };
    record.PlayInterstitialAdAction = [this, known = kind.has_value()](InterstitialAdsSourceType placement,
                                                                       Action<InterstitialStatus> result,
                                                                       Action<bool> shown) {
        GameCtrl* game = AdLogic();
        if (game == nullptr || !known) {
            if (result) {
                result(InterstitialStatus::NotReady);
            }
            return;
        }
        game->ShowInterstitialAds(placement, std::move(result), std::move(shown));
    };
    // A timed out interstitial wait ends in the same failure handling as a rewarded one.
    record.OverTimeAction = {this, [this] { ShowRVFail(); }};
    ShowView(GameViewConfigEnum::RvLoadingUI, std::move(record));
}

// Without a game the caller hears display(false) first and then NotReady, so code waiting on
// either callback is released. Otherwise the video plays directly or through the loading window,
// and both routes end with the request log and RequestRVAd.
void GameViewController::ShowRewardVideoAd(RVAdsSourceType source, Action<RewardVideoStatus> finish,
                                           Action<bool> display) {
    GameCtrl* game = AdLogic();
    if (game == nullptr) {
        if (display) {
            display(false);
        }
        if (finish) {
            finish(RewardVideoStatus::NotReady);
        }
        return;
    }
    if (game->IsRewardVideoAvailable()) {
        game->ShowRewardVideoAd(source, std::move(finish), std::move(display));
    } else {
        // The loading route takes a name and an int status, so the enum is turned into text and
        // the status is cast back to RewardVideoStatus on return.
        ShowRewardAdLoading(
            EnumName(source),
            [finish](int status) { finish ? finish(static_cast<RewardVideoStatus>(status)) : void(); },
            std::move(display));
    }
    game->LogController().AdsRvRequest(source);
    game->RequestRVAd();
}

// Two checks guard the ad. The logic check decides whether the request is logged and made at all,
// and the second decides whether the ad can play now. Failing either one falls through to
// display(false) and NotReady; no loading window is opened here.
void GameViewController::ShowInterstitialAds(InterstitialAdsSourceType source, Action<InterstitialStatus> finish,
                                             Action<bool> display) {
    GameCtrl* game = AdLogic();
    if (game != nullptr && game->IsLogicCanPlayInterstitialAd(source)) {
        game->LogController().AdsInterstitialRequest(source);
        game->RequestInterAd();
        if (game->IsCanPlayInterstitialAd(source)) {
            game->ShowInterstitialAds(source, std::move(finish), std::move(display));
            return;
        }
    }
    if (display) {
        display(false);
    }
    if (finish) {
        finish(InterstitialStatus::NotReady);
    }
}

// Shared end of both ad waits on timeout: the free coins window is closed before the tip appears.
void GameViewController::ShowRVFail() {
    CloseView(GameViewConfigEnum::FreeCoinsUI);
    ShowCommonTip(TextConfigManager::Instance().GetText("RV_failed_des"));
}

void GameViewController::ShowPurchaseMask() {
    RvLoadingUIData record = GetUIData::GetRvLoadingUIData();
    record.WaitType = WaitType::WAIT_Purchase;
    // On Apple the mask has no time limit, so it stays until ClosePurchaseMask is called. On other
    // channels it runs out after 5 and closes itself through OverTimeAction.
    record.MAX_WAIT_TIME = PlatformManager::GetSDKType() == DistChannel::Apple ? RvLoadingUIData::kNoLimit : 5;
    record.HasCloseBtn = false;
    record.HasContent = false;
    record.OverTimeAction = {this, [this] { ClosePurchaseMask(); }};
    ShowView(GameViewConfigEnum::RvLoadingUI, std::move(record));
}

void GameViewController::ClosePurchaseMask() {
    // The purchase mask is the same RvLoadingUI view that the ad waits use, told apart by its
    // WaitType, so it is closed by that view's id.
    CloseView(GameViewConfigEnum::RvLoadingUI);
}

void GameViewController::ShowRestoreMask() {
    ShowView(GameViewConfigEnum::WaitDialogUI,
             GetUIData::GetWaitUIForMask(TextConfigManager::Instance().GetText("RV_loading")));
}

void GameViewController::ShowCommonMask() {
    ShowView(GameViewConfigEnum::WaitDialogUI,
             GetUIData::GetWaitUIForMask(TextConfigManager::Instance().GetText("RV_loading")));
}

// Ends either the restore mask or the common mask, since both are shown as WaitDialogUI.
void GameViewController::CloseWaitUI() {
    CloseView(GameViewConfigEnum::WaitDialogUI);
}

bool GameViewController::IsBannerAdsEnable() const {
    const GameCtrl* game = AdLogic();
    return game != nullptr && game->IsBannerAdsEnable();
}

void GameViewController::ShowBannerAds() {
    if (GameCtrl* game = AdLogic()) {
        game->ShowBannerAds();
    }
}

void GameViewController::HideBannerAds() {
    if (GameCtrl* game = AdLogic()) {
        game->HideBannerAds();
    }
}

float GameViewController::GetBannerHeight() const {
    const GameCtrl* game = AdLogic();
    // A height of 0 means no room is kept for the banner when there is no game.
    return game != nullptr ? game->GetBannerHeight() : 0;
}

void GameViewController::RefreshBannerStatus() {
    if (TvUIMgr* manager = TvUIMgr::Instance()) {
        manager->RefreshBannerState();
    }
}

bool GameViewController::CheckNeedShowBanner() const {
    const TvUIMgr* manager = TvUIMgr::Instance();
    const UIWindowBase* window = manager ? manager->GetWindowView() : nullptr;
    // The tests run left to right, so the window and its data are known to be non-null before
    // BannerDealState is read. The current window must ask for Show and banners must be enabled;
    // either one alone gives false.
    return window && window->TvUiMgrData() && window->TvUiMgrData()->BannerDealState == BannerDealState::Show &&
           IsBannerAdsEnable();
}

void GameViewController::ShowGuideBlockLayer() {
    if (TvUIMgr* manager = TvUIMgr::Instance()) {
        manager->ShowGuideOnlyBlockLayer();
    }
}

void GameViewController::ShowGuide(const GuideStepData& stepData) {
    if (TvUIMgr* manager = TvUIMgr::Instance()) {
        manager->ShowGuide(stepData);
    }
    // The delay is cleared even when there is no window manager, so a delay set for this step does
    // not carry over to the next one.
    GuideCtrl::Instance().ClearDelayBeforeShowGuide();
    if (!gameCtrl) {
        return;
    }
    // Only these three guide events are logged as newbie steps; the rest are shown without a log
    // entry.
    switch (static_cast<GuideEventType>(stepData.configData.EventType)) {
    case GuideEventType::EnterFishing:
        gameCtrl->LogController().LogNewbieStep(NewbieStep::guide_fishing_entrance_guide_1);
        break;
    case GuideEventType::CloseFishing:
        gameCtrl->LogController().LogNewbieStep(NewbieStep::guide_fishing_close_guide_3);
        break;
    case GuideEventType::ChangeTank:
        gameCtrl->LogController().LogNewbieStep(NewbieStep::guide_aquarium_entrance_guide_4);
        break;
    default: break;
    }
}

} // namespace Velmora
