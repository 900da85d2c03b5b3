/*
 * Applies the game's ad rules and carries a placement's request through to the platform manager
 * and back. Config values, the number of finished levels, the shop and the back door decide what
 * may show; the show calls themselves test none of this. Each show builds a record with the unit
 * ids and a callback, and the statuses that come back through it drive the caller's callbacks, the
 * logs, the sound and the saved counters. `Init` has to run first: it reads the config, then
 * builds the ad layer from those values and hands it over. Wins arrive separately through
 * `OnLevelPass`, which passes them on to the in-level offer and the forced-video rule.
 */
#include "services/logic/AdsCtrl.h"

#include <algorithm>
#include <fmt/format.h>

#include "assets/sound/AASoundMgr.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/save/SaveRecord.h"
#include "economy/logic/ShopCtrl.h"
#include "engine/core/Clock.h"
#include "engine/render/Screen.h"
#include "framework/EventManager.h"
#include "framework/VelmoraEntry.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "play/GameCtrl.h"
#include "services/logic/AdMediationManager.h"
#include "services/logic/AdsRevenueCtrl.h"
#include "services/logic/ForceRvCtrl.h"
#include "services/logic/GameLogController.h"
#include "services/logic/MultiTimesRvInLevelController.h"
#include "services/logic/PlatformManager.h"
#include "services/logic/ResumeCtrl.h"
#include "tools/logic/BackDoorCtrl.h"
#include "utils/Debugger.h"
#include "utils/ScreenAdapt.h"
#include "utils/TimeUtil.h"
#include <nlohmann/json.hpp>

namespace Velmora {
namespace {

int Key(FeatureConfigEnum key) {
    return FeatureConfigMgr::GetValueByKey<int>(key);
}

std::string Text(FeatureConfigEnum key) {
    return FeatureConfigMgr::GetValueByKey<std::string>(key);
}

// Returns a reference, so a null info needs a string that outlives the call: the static empty one.
// For a real info the reference points into it and lasts no longer than it does.
const std::string& NetworkOf(const AdInfo* info) {
    static const std::string none;
    return info != nullptr ? info->networkName : none;
}

// On Apple's channel the game itself pauses its sounds and music under a full-screen ad; elsewhere the ad takes the
// application's focus, and the audio pauses with the application.
void PauseAudioOnApple(bool pause) {
    if (PlatformManager::GetSDKType() != DistChannel::Apple) {
        return;
    }
    pause ? AASoundMgr::Instance().PauseAllAudio() : AASoundMgr::Instance().UnPauseAllAudio();
    PlatformLogicBridge::LogAds(pause ? "game audio paused for the ad" : "game audio resumed after the ad");
}

} // namespace

// Sends only a name, with no data, so listeners have to ask for the current state themselves.
// Without an event module the call does nothing.
void BroadcastAdsEvent(const char* name) {
    if (IEventManager* events = VelmoraEntry::GetModule<IEventManager>()) {
        events->Bus().Broadcast(name);
    }
}

AdsCtrl::AdsCtrl() = default;

// The facade holds this controller weakly, so it needs no word when it goes.
AdsCtrl::~AdsCtrl() {
    // The root got this object as a raw pointer in `Init`, so the pointer is taken back before the
    // members go.
    if (gameCtrl != nullptr) {
        gameCtrl->SetLevelAds(nullptr);
    }
    // The layer is shared with the platform side and can outlive this controller, while the
    // callbacks of its requests capture `this`.
    if (layer) {
        layer->ForgetRequests();
    }
}

void AdsCtrl::Init(GameCtrl* gameController) {
    BaseSaveCtrl::Init(gameController);
    // Has to come before `StartAdLayer`: the start record copies the unit ids, which are still
    // empty until the config has been read.
    ReadFeatureKeys();
    revenueCtrl = std::make_unique<AdsRevenueCtrl>();
    revenueCtrl->Init(gameController);
    // Takes the wins already in the save as the starting point, so old progress is not taken for a
    // new win. With 40 main wins at start, the first win to count is the one that brings 41.
    mainWinsSeen = gameCtrl != nullptr ? gameCtrl->MainMaxFinishedLevelId() : 0;
    resumeCtrl = std::make_unique<ResumeCtrl>(this);
    resumeCtrl->Init(gameController);
    if (gameCtrl != nullptr) {
        gameCtrl->LogController().SetAds(this);
        gameCtrl->SetLevelAds(this);
    }
    StartAdLayer();
}

// Null switches to the built-in hooks that do nothing, so `hooks` is never null and is used
// elsewhere without a test.
void AdsCtrl::SetWindowHooks(AdsWindowHooks* value) {
    hooks = value != nullptr ? value : &noHooks;
    // The layer keeps its own copy of the pointer and would go on calling the old hooks if it were
    // not updated too. Before `Init` there is no layer yet, and `StartAdLayer` copies the pointer
    // later.
    if (layer) {
        layer->hooks = hooks;
    }
}

// Runs once, from `Init`. The rules below compare against these stored values, so a config value
// that changes afterwards has no effect on them.
void AdsCtrl::ReadFeatureKeys() {
    insertOpenDealCommon = Key(FeatureConfigEnum::InterstitialAds_EnableLevel);
    adsBlockLevelArray = FeatureConfigMgr::GetValueListByKey<int>(FeatureConfigEnum::InterstitialAds_BlockLevelArray);
    rvOpenLevelCompleteDeal = Key(FeatureConfigEnum::RVAds_LevelCompleteEnableDeal);
    rvOpenHomeDeal = Key(FeatureConfigEnum::RVAds_HomeEnableDeal);
    rvOpenMagicDeal = Key(FeatureConfigEnum::RVAds_MagicEnableDeal);
    watchRewardVideoCoin = Key(FeatureConfigEnum::RVAds_Reward);
    bannerEnable = Key(FeatureConfigEnum::BannerAds_IsEnable) != 0;
    bannerEnableLevel = Key(FeatureConfigEnum::BannerAds_EnableLevel);
    // The bid partner's ids are read for Google alone and stay empty on Apple. On any other
    // channel all the ids stay empty.
    switch (PlatformManager::GetSDKType()) {
    case DistChannel::Apple:
        SDK_Key = Text(FeatureConfigEnum::AdNetworkSDK_Key_Apple);
        SDK_Interstitial_ID = Text(FeatureConfigEnum::AdNetworkSDK_InterstitialID_Apple);
        SDK_Reward_ID = Text(FeatureConfigEnum::AdNetworkSDK_RewardID_Apple);
        SDK_Banner_ID = Text(FeatureConfigEnum::AdNetworkSDK_BannerID_Apple);
        break;
    case DistChannel::Google:
        SDK_Key = Text(FeatureConfigEnum::AdNetworkSDK_Key_Google);
        SDK_Interstitial_ID = Text(FeatureConfigEnum::AdNetworkSDK_InterstitialID_Google);
        SDK_Reward_ID = Text(FeatureConfigEnum::AdNetworkSDK_RewardID_Google);
        SDK_Banner_ID = Text(FeatureConfigEnum::AdNetworkSDK_BannerID_Google);
        BIDPARTNER_SDK_ID = Text(FeatureConfigEnum::BidPartnerSDK_Key_Google);
        BIDPARTNER_INTERSTITIAL_ID = Text(FeatureConfigEnum::BidPartnerSDK_InterstitialID_Google);
        BIDPARTNER_REWARD_ID = Text(FeatureConfigEnum::BidPartnerSDK_RewardID_Google);
        BIDPARTNER_BANNER_ID = Text(FeatureConfigEnum::BidPartnerSDK_BannerID_Google);
        break;
    default: break;
    }
}

// Builds a fresh record for each request, holding ids and the ad type but no callback. A caller
// that wants statuses adds its own, as `PlayRecord` and `ShowBannerAds` do.
AdsUserDefineData AdsCtrl::BaseRecord() const {
    AdsUserDefineData data;
    data.SDK_KEY = SDK_Key;
    data.SDK_INTERSTITIAL_ID = SDK_Interstitial_ID;
    data.SDK_REWARD_ID = SDK_Reward_ID;
    data.SDK_BANNER_ID = SDK_Banner_ID;
    data.BIDPARTNER_SDK_ID = BIDPARTNER_SDK_ID;
    data.BIDPARTNER_INTERSTITIAL_ID = BIDPARTNER_INTERSTITIAL_ID;
    data.BIDPARTNER_REWARD_ID = BIDPARTNER_REWARD_ID;
    data.BIDPARTNER_BANNER_ID = BIDPARTNER_BANNER_ID;
    data.adsType = PlatformManager::GetADSType();
    return data;
}

void AdsCtrl::StartAdLayer() {
    // The unit ids may be logged; the app key never is.
    PlatformLogicBridge::LogAds(fmt::format("ad units: interstitial {}, rewarded {}, banner {}; bid slots {}, {}, {}",
                                            SDK_Interstitial_ID, SDK_Reward_ID, SDK_Banner_ID,
                                            BIDPARTNER_INTERSTITIAL_ID, BIDPARTNER_REWARD_ID, BIDPARTNER_BANNER_ID));
    AdsUserDefineData data = BaseRecord();
    layer = std::make_shared<AdMediationManager>();
    // The hooks and the three functions below are set before the layer is handed over, so that
    // they are in place when it starts.
    layer->hooks = hooks;
    // Asked anew at each call instead of being stored, so a switch in the back door counts from
    // the next question on.
    layer->isTestDevice = [this] {
        const BackDoorCtrl* backDoor = gameCtrl != nullptr ? gameCtrl->BackDoor() : nullptr;
        return backDoor != nullptr && backDoor->IsTreatAsTestDevice();
    };
    layer->bannerAllowed = [this] { return IsBannerAdsEnable(); };
    // Sorts a paid impression by format into the matching log call. Without a game controller
    // there is no log, and the payment is dropped here.
    layer->revenuePaid = [this](AdFormat format, const std::string& network, const AdInfo& info) {
        if (gameCtrl == nullptr) {
            return;
        }
        GameLogController& log = gameCtrl->LogController();
        switch (format) {
        case AdFormat::Interstitial: log.AdsInterstitialPaid(network, info); break;
        case AdFormat::Rewarded: log.AdsRvPaid(network, info); break;
        case AdFormat::Banner: log.AdsBannerPaid(network, info); break;
        }
    };
    PlatformManager::Instance().InitAds(layer, data);
}

// Counts as 0 without a game controller, which keeps every rule with a threshold above 0 closed.
int AdsCtrl::AllFinishedLevelCount() const {
    return gameCtrl != nullptr ? gameCtrl->AllFinishedLevelCount() : 0;
}

// Rules ----------------------------------------------------------------------------------------------------------

bool AdsCtrl::IsInterstitialAdUnlock(InterstitialAdsSourceType) const {
    return AllFinishedLevelCount() >= insertOpenDealCommon;
}

// Matches exact counts, not a range. With a list of 12 and 20, a count of 12 is blocked and 13 is
// not; an empty list blocks nothing.
bool AdsCtrl::CheckLevelPassAdsBlocked(int levelCount) const {
    return std::find(adsBlockLevelArray.begin(), adsBlockLevelArray.end(), levelCount) != adsBlockLevelArray.end();
}

// A missing game controller or shop reads as not purchased, so ads stay allowed by this rule.
bool AdsCtrl::HasPurchaseNoAds() const {
    const ShopCtrl* shop = gameCtrl != nullptr ? gameCtrl->Shop() : nullptr;
    return shop != nullptr && shop->HasPurchaseNoAds();
}

bool AdsCtrl::IsBannerForceHidden() const {
    const BackDoorCtrl* backDoor = gameCtrl != nullptr ? gameCtrl->BackDoor() : nullptr;
    return backDoor != nullptr && backDoor->GetIsBannerForceHide();
}

// The block list is checked against the total of finished levels. With a threshold of 10 and 12 on
// the list, the answer is no at 9, yes at 10 and 11, no at 12 and yes again at 13.
bool AdsCtrl::IsLogicCanPlayIntersAd(InterstitialAdsSourceType placement) const {
    return IsInterstitialAdUnlock(placement) && !HasPurchaseNoAds() &&
           !CheckLevelPassAdsBlocked(AllFinishedLevelCount());
}

bool AdsCtrl::IsInterstitialAdAvailable() const {
    return PlatformManager::Instance().IsInterstitialAdReady();
}

// Joins the game's rule with the layer's readiness. Callers use this before `ShowInterstitialAds`,
// which would play without asking.
bool AdsCtrl::IsCanPlayInterstitialAd(InterstitialAdsSourceType placement) const {
    return IsLogicCanPlayIntersAd(placement) && IsInterstitialAdAvailable();
}

bool AdsCtrl::IsRewardVideoAvailable() const {
    return PlatformManager::Instance().IsRewardAdReady();
}

bool AdsCtrl::IsSummaryUIRVUnlock() const {
    return AllFinishedLevelCount() >= rvOpenLevelCompleteDeal;
}

bool AdsCtrl::IsHomeRVUnlock() const {
    return AllFinishedLevelCount() >= rvOpenHomeDeal;
}

bool AdsCtrl::IsMagicRVUnlock() const {
    return AllFinishedLevelCount() >= rvOpenMagicDeal;
}

bool AdsCtrl::IsBannerAdsEnable() const {
    if (IsBannerForceHidden() || !bannerEnable || HasPurchaseNoAds()) {
        return false;
    }
    const int wins = AllFinishedLevelCount();
    if (wins < bannerEnableLevel) {
        return false;
    }
    // The first banner waits until the result screen of the win that unlocked it has gone.
    const PlayerInfoCtrl* profile = gameCtrl != nullptr ? gameCtrl->PlayerInfo() : nullptr;
    // The delay applies only at the exact unlocking count. With a level of 5, the banner is off at
    // 4 wins, off at 5 while the win is still marked as just finished, on at 5 once that mark is
    // gone, and on at 6 whatever the mark says.
    return !(wins == bannerEnableLevel && profile != nullptr && profile->IsLevelFinishedJustNow);
}

float AdsCtrl::GetBannerHeight() const {
    // No room is kept for a banner that has never loaded: without fill the windows keep their whole height.
    if (!IsBannerAdsEnable() || !PlatformManager::Instance().IsBannerAdReady()) {
        return 0;
    }
    const float pixels = PlatformManager::Instance().GetHeightInPixels();
    const Rect viewport = Screen::Viewport();
    // A viewport that has no height yet falls back to the design height, so the conversion from
    // pixels does not get a zero screen height.
    const float screenHeight = viewport.Height() > 0 ? viewport.Height() : ScreenInfo::DESIGN_SCREEN_HEIGHT;
    const float design = DPHelper::GetBannerHeightByPixel(pixels, {viewport.Width(), screenHeight});
    // Raises small results to the minimum: a converted height of 90 becomes 105, while 130 stays
    // 130.
    const float height = std::max(design, kMinBannerHeight);
    Debugger::LogD(fmt::format("banner height pixels {} design {} used {}", pixels, design, height));
    return height;
}

DateTime AdsCtrl::GetFirstWatchInterAdTime() const {
    return DateTime::Parse(record.firstWatchInterAdTime).value_or(DateTime::Min());
}

DateTime AdsCtrl::GetFirstWatchRVAdTime() const {
    return DateTime::Parse(record.firstWatchRVAdTime).value_or(DateTime::Min());
}

// Gives the multiplier for one kind of reward, and 1 when there is no offer or the offer is for
// another kind, so callers can multiply without a test.
int AdsCtrl::InLevelRewardTimes(InLevelReward kind) const {
    const MultiTimesRvInLevelController* offer = gameCtrl != nullptr ? gameCtrl->MultiTimesRvInLevelCtrl() : nullptr;
    // Two separate enums are compared by number. Their values have to stay in step: renumbering
    // one alone would pair the multiplier with the wrong reward.
    if (offer == nullptr || static_cast<int>(offer->RewardType()) != static_cast<int>(kind)) {
        return 1;
    }
    // An offer that reports 0 or less still counts as 1, so a reward is never wiped out by its
    // multiplier.
    return std::max(1, offer->RewardTimes());
}

void AdsCtrl::OnLevelPass() {
    if (gameCtrl == nullptr) {
        return;
    }
    if (MultiTimesRvInLevelController* offer = gameCtrl->MultiTimesRvInLevelCtrl()) {
        offer->OnLevelPass();
    }
    // The results report every win here; a main-level one is told by the main wins having grown since the last.
    const int mainWins = gameCtrl->MainMaxFinishedLevelId();
    // The offer hears of each win, the forced-video rule only of main ones. If 40 main wins were
    // seen and the count is still 40, the win came from elsewhere and is skipped; at 41 it is
    // passed on.
    if (ForceRvCtrl* force = gameCtrl->ForceRvCtrl(); force != nullptr && mainWins > mainWinsSeen) {
        force->OnLevelPass();
    }
    // Stored even when there is no forced-video rule, so that wins made without one are not
    // counted later.
    mainWinsSeen = mainWins;
}

// Actions --------------------------------------------------------------------------------------------------------

void AdsCtrl::RequestInterAd() {
    ++record.InterAdRequest;
    SetIsNeedSave(true);
}

void AdsCtrl::RequestRVAd() {
    ++record.RVAdRequest;
    SetIsNeedSave(true);
}

// Has side effects besides building the record: it pauses the sound and sets the focus reason.
// Call it only right before a show.
AdsUserDefineData AdsCtrl::PlayRecord(std::any placement, FocusLoseType reason,
                                      AdsUserDefineData::UserCallback callback) {
    AdsUserDefineData data = BaseRecord();
    data.userData = std::move(placement);
    data.userCallback = std::move(callback);
    PauseAudioOnApple(true);
    if (gameCtrl != nullptr) {
        // Set before the show call, so the reason is already known when the ad takes the focus
        // away.
        gameCtrl->SetFocusType(reason);
    }
    return data;
}

void AdsCtrl::ShowInterstitialAds(InterstitialAdsSourceType placement, InterstitialFinish displayFinishCallback,
                                  Displayed displayCallback) {
    AdsUserDefineData data =
        PlayRecord(placement, FocusLoseType::InterstitialAds,
                   [this, placement, finish = std::move(displayFinishCallback),
                    display = std::move(displayCallback)](const std::any&, ADSStatus status, const AdInfo* info) {
                       OnInterstitialStatus(placement, status, info, finish, display);
                   });
    PlatformManager::Instance().PlayInterstitialAds(data);
}

void AdsCtrl::ShowRewardVideoAd(RVAdsSourceType placement, RewardVideoFinish displayFinishCallback,
                                Displayed displayCallback) {
    AdsUserDefineData data =
        PlayRecord(placement, FocusLoseType::RvAds,
                   [this, placement, finish = std::move(displayFinishCallback),
                    display = std::move(displayCallback)](const std::any&, ADSStatus status, const AdInfo* info) {
                       OnRewardVideoStatus(placement, status, info, finish, display);
                   });
    PlatformManager::Instance().PlayRewardAds(data);
}

// Turns one status into calls on `display` and `finish`, and runs once per status, so several
// times for one ad. `display` tells whether the ad came on screen, `finish` how it ended.
void AdsCtrl::OnInterstitialStatus(InterstitialAdsSourceType placement, ADSStatus status, const AdInfo* info,
                                   const InterstitialFinish& finish, const Displayed& display) {
    GameLogController* log = gameCtrl != nullptr ? &gameCtrl->LogController() : nullptr;
    switch (status) {
    // A load result says nothing about this show, so the caller hears nothing and goes on waiting.
    case ADSStatus::eADS_LoadFailure:
    case ADSStatus::eADS_LoadSuccess: break;
    case ADSStatus::eADS_PlayFailure:
        display(false);
        finish(InterstitialStatus::Failed);
        if (log != nullptr) {
            log->AdsInterstitialFail(placement);
        }
        break;
    case ADSStatus::eADS_PlaySuccess:
        display(true);
        // A view counts when the ad appears, not when it closes, so an ad that fails to play never
        // raises the counter.
        CountInterstitialView();
        if (log != nullptr) {
            log->AdsInterstitialImpression(placement, SDK_Interstitial_ID, NetworkOf(info));
        }
        BroadcastAdsEvent("ads_iv_ready_changed");
        break;
    case ADSStatus::eADS_TapAd:
        if (log != nullptr) {
            log->AdsInterstitialTap(SDK_Interstitial_ID, NetworkOf(info));
        }
        break;
    case ADSStatus::eADS_CloseAd:
        finish(InterstitialStatus::Close);
        if (log != nullptr) {
            log->AdsInterstitialClose(placement, SDK_Interstitial_ID, NetworkOf(info));
        }
        break;
    default:
        Debugger::LogError(LogTag::Ads, "Error in ShowInterstitialAds CallBack");
        finish(InterstitialStatus::Other);
        break;
    }
    // `PlayRecord` paused the sound before the show. The pause has to last while the ad is
    // starting on screen, so this one status leaves it in place.
    if (status != ADSStatus::eADS_PlaySuccess) {
        PauseAudioOnApple(false);
    }
}

// Here `finish` can run more than once for one video: the reward and the closing are separate
// statuses, and each calls it. Only `Successful` means that the reward was earned; `Close` alone
// does not.
void AdsCtrl::OnRewardVideoStatus(RVAdsSourceType placement, ADSStatus status, const AdInfo* info,
                                  const RewardVideoFinish& finish, const Displayed& display) {
    Debugger::LogD(fmt::format("rewarded video status {}", EnumName(status)));
    GameLogController* log = gameCtrl != nullptr ? &gameCtrl->LogController() : nullptr;
    switch (status) {
    case ADSStatus::eADS_InitFailure:
    case ADSStatus::eADS_GetRewardFailure: finish(RewardVideoStatus::Failed); break;
    case ADSStatus::eADS_LoadFailure:
    case ADSStatus::eADS_LoadSuccess: break;
    case ADSStatus::eADS_PlayFailure:
        display(false);
        finish(RewardVideoStatus::Failed);
        // Counts videos that could not play. A failed start or a failed reward also ends in
        // `Failed` for the caller but leaves this counter alone.
        ++record.RVAdFail;
        SetIsNeedSave(true);
        break;
    case ADSStatus::eADS_PlaySuccess:
        display(true);
        if (log != nullptr) {
            log->AdsRVImpression(placement, SDK_Reward_ID, NetworkOf(info));
        }
        BroadcastAdsEvent("ads_rv_ready_changed");
        break;
    case ADSStatus::eADS_TapAd:
        if (log != nullptr) {
            log->AdsRVTap(placement, SDK_Reward_ID, NetworkOf(info));
        }
        break;
    case ADSStatus::eADS_CloseAd:
        if (log != nullptr) {
            log->AdsRVClose(placement, SDK_Reward_ID, NetworkOf(info));
        }
        finish(RewardVideoStatus::Close);
        break;
    case ADSStatus::eADS_GetRewardSuccess:
        finish(RewardVideoStatus::Successful);
        // Counted before it is reported, so that the partners' watch milestones include this video. The report
        // still reads the wins without a video as they stood before this one reset them.
        if (log != nullptr) {
            const ForceRvCtrl* force = gameCtrl != nullptr ? gameCtrl->ForceRvCtrl() : nullptr;
            // Read before `CountReward`, which tells the forced-video rule of the watched video.
            // After 7 wins without a video, the report carries 7 while the saved watch count is
            // already one higher.
            const int interval = force != nullptr ? force->NoRvLevelCount() : 0;
            CountReward();
            log->AdsRVReward(placement, SDK_Reward_ID, NetworkOf(info), interval);
        } else {
            // Without a game controller there is no log, but the video still goes into the saved
            // counter.
            CountReward();
        }
        break;
    case ADSStatus::eADS_Abandon: finish(RewardVideoStatus::Cancel); break;
    default: finish(RewardVideoStatus::Other); break;
    }
    // The video has just come on screen: its sound is the one to hear.
    if (status != ADSStatus::eADS_PlaySuccess) {
        PauseAudioOnApple(false);
    }
}

void AdsCtrl::CountInterstitialView() {
    // Has to be tested before the increment below, since a count of 0 is what marks the first
    // view. The time is then stored once and also sent as a property that is set a single time.
    if (record.WatchInterstitialAdCount == 0) {
        record.firstWatchInterAdUtcTime = TimeUtil::GetUtcDtSec();
        if (gameCtrl != nullptr) {
            gameCtrl->LogController().SetOnceProperty(
                EGTASetOnceKey::first_interstitial_video_time,
                TimeUtil::GetLocalDateTimeStringForGTA(record.firstWatchInterAdUtcTime));
        }
    }
    ++record.WatchInterstitialAdCount;
    SetIsNeedSave(true);
}

// Works like the interstitial count, and also tells the forced-video rule, when there is one, that
// a video was watched.
void AdsCtrl::CountReward() {
    if (record.WatchRewardAdCount == 0) {
        record.firstWatchRVAdUtcTime = TimeUtil::GetUtcDtSec();
        if (gameCtrl != nullptr) {
            gameCtrl->LogController().SetOnceProperty(
                EGTASetOnceKey::first_reward_video_time,
                TimeUtil::GetLocalDateTimeStringForGTA(record.firstWatchRVAdUtcTime));
        }
    }
    if (ForceRvCtrl* force = gameCtrl != nullptr ? gameCtrl->ForceRvCtrl() : nullptr) {
        force->WatchRvSuccess();
    }
    ++record.WatchRewardAdCount;
    SetIsNeedSave(true);
}

// The banner -----------------------------------------------------------------------------------------------------

void AdsCtrl::ShowBannerAds() {
    if (!IsBannerAdsEnable()) {
        return;
    }
    PlatformManager& platform = PlatformManager::Instance();
    // The wish to show goes out first, and a load follows only when no banner is ready. An already
    // loaded banner is therefore not requested again.
    platform.ShowBannerAds();
    if (!platform.IsBannerAdReady()) {
        AdsUserDefineData data = BaseRecord();
        data.userCallback = [this](const std::any&, ADSStatus status, const AdInfo*) {
            // A banner sits beside the game and takes no focus by appearing, so the focus reason
            // is set at a tap, when the player is about to leave. Other statuses need no answer
            // here.
            if (status == ADSStatus::eADS_TapAd && gameCtrl != nullptr) {
                gameCtrl->SetFocusType(FocusLoseType::BannerAds);
            }
        };
        platform.LoadBannerAds(data);
    }
}

void AdsCtrl::HideBannerAds() {
    PlatformManager::Instance().HideBannerAds();
}

// Hides the banner directly, then has the windows look again. Once the shop reports the purchase,
// `GetBannerHeight` gives them 0.
void AdsCtrl::OnRemoveAdsPurchased() {
    HideBannerAds();
    hooks->RefreshBannerStatus();
}

// Answers false while there is no layer, which is the case before `Init`.
bool AdsCtrl::MediationIsGDPR() const {
    return layer && layer->IsConsentRegion();
}

void AdsCtrl::LoadAndShowCmpFlow() {
    if (layer) {
        layer->ShowConsentFlow();
    }
}

// The record -----------------------------------------------------------------------------------------------------

void AdsCtrl::FillUtcTime(int& utcSeconds, const std::string& older) {
    if (utcSeconds != 0) {
        return;
    }
    const std::optional<DateTime> time = DateTime::Parse(older);
    // The default text, year 1, means that no ad was ever watched. It parses well but must not
    // become a time, so the seconds stay 0, as they do for a text that cannot be parsed.
    if (time && time->Ticks() != DateTime::Min().Ticks()) {
        utcSeconds = TimeUtil::DateTimeToSec(*time);
    }
}

std::optional<std::string> AdsCtrl::SaveProfile() {
    return SaveRecord::Encode(kRecordKey, record);
}

bool AdsCtrl::LoadProfile(std::string_view recordContent) {
    const SaveRecord::Outcome outcome = SaveRecord::Restore(kRecordKey, recordContent, record);
    // Runs whatever the outcome was; on a record left at its defaults it changes nothing.
    FillUtcTime(record.firstWatchInterAdUtcTime, record.firstWatchInterAdTime);
    FillUtcTime(record.firstWatchRVAdUtcTime, record.firstWatchRVAdTime);
    // Anything but a plain read marks the record for saving, so that the stored text is written
    // anew. Only an unreadable one makes the method return false.
    if (outcome != SaveRecord::Outcome::Read) {
        SetIsNeedSave(true);
    }
    return outcome != SaveRecord::Outcome::Unreadable;
}

std::optional<std::string> AdsCtrl::Load(std::string_view recordContent) {
    // Works on a separate copy and leaves the live `record` untouched, unlike `LoadProfile`. The
    // result is the text encoded again with the times filled in, or nothing when it cannot be
    // decoded.
    std::optional<AdsSaveData> decoded = SaveRecord::Decode<AdsSaveData>(kRecordKey, recordContent);
    if (!decoded) {
        return std::nullopt;
    }
    FillUtcTime(decoded->firstWatchInterAdUtcTime, decoded->firstWatchInterAdTime);
    FillUtcTime(decoded->firstWatchRVAdUtcTime, decoded->firstWatchRVAdTime);
    return SaveRecord::Encode(kRecordKey, *decoded);
}

} // namespace Velmora
