#include "data/config/FeatureConfigMgr.h"
#include "data/config/TextConfigManager.h"
#include "play/GameCtrl.h"
#include "services/logic/AdsUserDefineData.h"
#include "services/logic/GameLogController.h"
#include "services/logic/PlatformManager.h"
#include "tools/logic/GuideCtrl.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/RvLoadingUIData.h"
#include "ui/data/TvUIBaseData.h"
#include "ui/data/WaitDialogUIData.h"
#include "ui/window/TvUIMgr.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

namespace {

/// Plays an ad through the platform's ad layer. Its result reaches the caller through the ad controller; the
/// display callback hears that one was handed over.
void PlayAd(bool reward, const std::string& source, Action<bool> display) {
    AdsUserDefineData request;
    request.userData = source;
    if (reward) {
        PlatformManager::Instance().PlayRewardAds(request);
    } else {
        PlatformManager::Instance().PlayInterstitialAds(request);
    }
    if (display) {
        display(true);
    }
}

RvLoadingUIData AdWait(WaitType type, float limit, std::string source, Action<int> finish, Action<bool> display) {
    RvLoadingUIData record;
    record.WaitType = type;
    record.MAX_WAIT_TIME = limit;
    record.WAIT_CHECK_TIME = 1;
    record.HasCloseBtn = true;
    record.HasContent = false;
    record.Content = TextConfigManager::Instance().GetText("RV_loading");
    record.AdSource = std::move(source);
    record.AdCallback = std::move(finish);
    record.ReadyState = std::move(display);
    const bool reward = type == WaitType::WAIT_LoadRewardAd;
    record.PlayAdAction = [reward](std::string placement, Action<int>, Action<bool> shown) {
        PlayAd(reward, placement, std::move(shown));
    };
    return record;
}

WaitDialogUIData WaitMask(std::string content) {
    WaitDialogUIData record;
    record.WaitUIType = WaitUIType::Wait;
    record.IsHasCloseBtn = false;
    record.Content = std::move(content);
    return record;
}

} // namespace

void GameViewController::ShowRewardAdLoading(std::string source, Action<int> finish, Action<bool> display) {
    const auto limit =
        static_cast<float>(FeatureConfigMgr::GetValueByKey<int>(FeatureConfigEnum::RVAds_LoadingWaitTime));
    RvLoadingUIData record =
        AdWait(WaitType::WAIT_LoadRewardAd, limit, std::move(source), std::move(finish), std::move(display));
    record.OverTimeAction = {this, [this] { ShowRVFail(); }};
    ShowView(GameViewConfigEnum::RvLoadingUI, std::move(record));
}

void GameViewController::ShowInterstitialAdLoading(std::string source, Action<int> finish, Action<bool> display) {
    RvLoadingUIData record =
        AdWait(WaitType::WAIT_LoadInterstitialAd, 5, std::move(source), std::move(finish), std::move(display));
    record.OverTimeAction = {this, [this] { ShowRVFail(); }};
    ShowView(GameViewConfigEnum::RvLoadingUI, std::move(record));
}

void GameViewController::ShowRVFail() {
    CloseView(GameViewConfigEnum::FreeCoinsUI);
    ShowCommonTip(TextConfigManager::Instance().GetText("RV_failed_des"));
}

void GameViewController::ShowPurchaseMask() {
    RvLoadingUIData record;
    record.WaitType = WaitType::WAIT_Purchase;
    record.MAX_WAIT_TIME = PlatformManager::GetSDKType() == DistChannel::Apple ? RvLoadingUIData::kNoLimit : 5;
    record.HasCloseBtn = false;
    record.HasContent = false;
    record.OverTimeAction = {this, [this] { ClosePurchaseMask(); }};
    ShowView(GameViewConfigEnum::RvLoadingUI, std::move(record));
}

void GameViewController::ClosePurchaseMask() {
    CloseView(GameViewConfigEnum::RvLoadingUI);
}

void GameViewController::ShowRestoreMask() {
    ShowView(GameViewConfigEnum::WaitDialogUI, WaitMask(TextConfigManager::Instance().GetText("RV_loading")));
}

// The key stands as its own text here, as the common mask has always shown it.
void GameViewController::ShowCommonMask() {
    ShowView(GameViewConfigEnum::WaitDialogUI, WaitMask("RV_loading"));
}

void GameViewController::CloseWaitUI() {
    CloseView(GameViewConfigEnum::WaitDialogUI);
}

bool GameViewController::IsBannerAdsEnable() const {
    return false;
}

void GameViewController::ShowBannerAds() {}

float GameViewController::GetBannerHeight() const {
    return 0;
}

void GameViewController::RefreshBannerStatus() {
    if (TvUIMgr* manager = TvUIMgr::Instance()) {
        manager->RefreshBannerState();
    }
}

bool GameViewController::CheckNeedShowBanner() const {
    const TvUIMgr* manager = TvUIMgr::Instance();
    const UIWindowBase* window = manager ? manager->GetWindowView() : nullptr;
    return window && window->TvUiMgrData() && window->TvUiMgrData()->BannerDealState == BannerDealState::Show &&
           IsBannerAdsEnable();
}

void GameViewController::ShowGuideBlockLayer() {
    if (TvUIMgr* manager = TvUIMgr::Instance()) {
        manager->ShowGuideOnlyBlockLayer();
    }
}

void GameViewController::ShowGuide(const GuideStepData& step) {
    if (TvUIMgr* manager = TvUIMgr::Instance()) {
        manager->ShowGuide(step);
    }
    GuideCtrl::Instance().ClearDelayBeforeShowGuide();
    if (!gameCtrl) {
        return;
    }
    switch (static_cast<GuideEventType>(step.configData.EventType)) {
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
