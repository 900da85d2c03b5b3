#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/save/BaseSaveCtrl.h"
#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "play/IGameView.h"
#include "services/logic/AdTypes.h"
#include "services/logic/AdsUserDefineData.h"

namespace Velmora {

class AdMediationManager;
class AdsRevenueCtrl;
class ResumeCtrl;
struct AdInfo;
enum class FocusLoseType : int;

/// The saved record "ADSSave". The two date-time texts are the older form of the first-view times (local, ISO 8601);
/// a record that has only them gets its UTC seconds filled in when it is read.
struct AdsSaveData {
    int Version = 0;
    std::string firstWatchInterAdTime = "0001-01-01T00:00:00";
    std::string firstWatchRVAdTime = "0001-01-01T00:00:00";
    int firstWatchInterAdUtcTime = 0;
    int firstWatchRVAdUtcTime = 0;
    int WatchRewardAdCount = 0;
    int WatchInterstitialAdCount = 0;
    int InterAdRequest = 0;
    int RVAdRequest = 0;
    int RVAdFail = 0;
    VELMORA_FIELDS(Version, firstWatchInterAdTime, firstWatchRVAdTime, firstWatchInterAdUtcTime, firstWatchRVAdUtcTime,
                   WatchRewardAdCount, WatchInterstitialAdCount, InterAdRequest, RVAdRequest, RVAdFail)
};

/// What the ad layer asks of the window controller, which supplies it with `SetWindowHooks` and takes it back with
/// `SetWindowHooks(nullptr)` before it goes. Without hooks the banner never shows and a soft restart does nothing.
class AdsWindowHooks {
public:
    virtual ~AdsWindowHooks() = default;
    /// The top full-screen window wants the banner.
    virtual bool CheckNeedShowBanner() { return false; }
    /// The banner loaded for the first time, or its rule changed: look again at whether it shows.
    virtual void RefreshBannerStatus() {}
    /// After a long unexplained absence: raise "app_fake_reboot" and run the loading window's start-up steps again.
    virtual void ShowLoadingWindowUI() {}
    /// The name of the top shown window, for the resume log; empty when none.
    virtual std::string TopWindowName() { return {}; }
};

/// The game-side ad controller. It decides whether an interstitial or the banner may show, plays interstitials and
/// rewarded videos for a placement through the platform manager's ad layer, turns the layer's statuses into one
/// small result for the caller, counts requests and views in "ADSSave", and gives the banner height that windows make
/// room for. `Init` starts the ad layer once and makes the parts that live beside it: the ad revenue counter and the
/// resume handling. It answers the level results as the root's `ILevelAds`, reading the in-level offer's multiplier
/// and telling the offer and the forced-video rule, which the root keeps, of each win. The logic root creates it with
/// its usual `Create` and holds it alone; windows reach it through the root.
class AdsCtrl : public BaseSaveCtrl, public ILevelAds, public Object {
public:
    using InterstitialFinish = Action<InterstitialStatus>;
    using RewardVideoFinish = Action<RewardVideoStatus>;
    using Displayed = Action<bool>;

    static constexpr const char* kRecordKey = "ADSSave";
    /// The banner never takes less than this much of the layout's height.
    static constexpr float kMinBannerHeight = 105;

    AdsCtrl();
    ~AdsCtrl() override;

    void Init(GameCtrl* gameController) override;
    std::string SaveContentKey() const override { return kRecordKey; }
    /// The record as read, with the UTC first-view times filled from the older fields; nothing for a blank text.
    std::optional<std::string> Load(std::string_view recordContent) override;

    void SetWindowHooks(AdsWindowHooks* value);
    AdsWindowHooks& WindowHooks() const { return *hooks; }

    // Rules and readiness: no side effects.
    bool IsInterstitialAdUnlock(InterstitialAdsSourceType placement) const;
    bool CheckLevelPassAdsBlocked(int levelCount) const override;
    bool IsLogicCanPlayIntersAd(InterstitialAdsSourceType placement) const;
    bool IsInterstitialAdAvailable() const;
    bool IsCanPlayInterstitialAd(InterstitialAdsSourceType placement) const;
    bool IsRewardVideoAvailable() const;
    bool IsSummaryUIRVUnlock() const override;
    bool IsHomeRVUnlock() const;
    bool IsMagicRVUnlock() const;
    bool IsDailyRewardRVUnlock() const { return true; }
    /// The video rule and a loaded video.
    bool IsCanPlayMainCompleteRewardAd() const { return IsSummaryUIRVUnlock() && IsRewardVideoAvailable(); }
    bool IsCanPlayHomeRewardAd() const { return IsHomeRVUnlock() && IsRewardVideoAvailable(); }
    bool IsCanPlayDailyRewardRewardAd() const { return IsDailyRewardRVUnlock() && IsRewardVideoAvailable(); }
    bool IsCanPlayMagicRewardAd() const { return IsMagicRVUnlock() && IsRewardVideoAvailable(); }
    int GetRewardVideoCoin() const { return watchRewardVideoCoin; }
    bool IsBannerAdsEnable() const;
    /// In layout units; 0 while the banner may not show.
    float GetBannerHeight() const;
    /// The shop's remove-ads was bought.
    bool HasPurchaseNoAds() const;
    /// The back door keeps the banner off.
    bool IsBannerForceHidden() const;

    int GetInterAdRequestCount() const { return record.InterAdRequest; }
    int GetInterAdSuccessCount() const { return record.WatchInterstitialAdCount; }
    int GetRequestRVAdCount() const { return record.RVAdRequest; }
    int GetRVAdSuccessCount() const { return record.WatchRewardAdCount; }
    int GetRVAdFailCount() const { return record.RVAdFail; }
    DateTime GetFirstWatchInterAdTime() const;
    DateTime GetFirstWatchRVAdTime() const;
    const AdsSaveData& Record() const { return record; }

    // Actions. The shows check no rule: callers ask first. Either callback may be empty.
    void ShowInterstitialAds(InterstitialAdsSourceType placement, InterstitialFinish displayFinishCallback,
                             Displayed displayCallback = {});
    void ShowRewardVideoAd(RVAdsSourceType placement, RewardVideoFinish displayFinishCallback,
                           Displayed displayCallback = {});
    void RequestInterAd();
    void RequestRVAd();
    /// Shows the banner when its rule holds, loading one first when none has loaded.
    void ShowBannerAds();
    /// Always hides the banner, allowed or not.
    void HideBannerAds();
    /// Remove-ads was bought: the banner goes and windows give back its room.
    void OnRemoveAdsPurchased();

    /// The ad network places this user where ads need consent first (known once the network has started).
    bool MediationIsGDPR() const;
    /// The network's own consent form, offered again from the settings window.
    void LoadAndShowCmpFlow();

    // ILevelAds
    bool IsInterstitialAdUnlock(int interstitialSource) const override {
        return IsInterstitialAdUnlock(static_cast<InterstitialAdsSourceType>(interstitialSource));
    }
    int InLevelRewardTimes(InLevelReward kind) const override;
    /// A won deal: the in-level offer's cool-down, and for a main level the forced-video count.
    void OnLevelPass() override;

    AdsRevenueCtrl& Revenue() const { return *revenueCtrl; }
    ResumeCtrl& Resume() const { return *resumeCtrl; }
    /// The ad layer this controller installed; null before `Init`.
    AdMediationManager* Layer() const { return layer.get(); }

    /// The status of one interstitial or video request, as the ad layer reports it. Public for the layer's tests.
    void OnInterstitialStatus(InterstitialAdsSourceType placement, ADSStatus status, const AdInfo* info,
                              const InterstitialFinish& finish, const Displayed& display);
    void OnRewardVideoStatus(RVAdsSourceType placement, ADSStatus status, const AdInfo* info,
                             const RewardVideoFinish& finish, const Displayed& display);

protected:
    std::optional<std::string> SaveProfile() override;
    bool LoadProfile(std::string_view recordContent) override;

private:
    void ReadFeatureKeys();
    void StartAdLayer();
    void CountInterstitialView();
    void CountReward();
    AdsUserDefineData BaseRecord() const;
    /// A show's record: the placement boxed, the focus reason noted, the game's sound paused on Apple.
    AdsUserDefineData PlayRecord(std::any placement, FocusLoseType reason, AdsUserDefineData::UserCallback callback);
    int AllFinishedLevelCount() const;
    static void FillUtcTime(int& utcSeconds, const std::string& older);

    int insertOpenDealCommon = 0;
    std::vector<int> adsBlockLevelArray;
    int rvOpenLevelCompleteDeal = 0;
    int rvOpenHomeDeal = 0;
    int rvOpenMagicDeal = 0;
    int watchRewardVideoCoin = 0;
    bool bannerEnable = false;
    int bannerEnableLevel = 0;
    std::string SDK_Key, SDK_Interstitial_ID, SDK_Reward_ID, SDK_Banner_ID;
    std::string BIDPARTNER_SDK_ID, BIDPARTNER_INTERSTITIAL_ID, BIDPARTNER_REWARD_ID, BIDPARTNER_BANNER_ID;
    AdsSaveData record;
    int mainWinsSeen = 0;

    AdsWindowHooks noHooks;
    AdsWindowHooks* hooks = &noHooks;
    std::shared_ptr<AdMediationManager> layer;
    std::unique_ptr<AdsRevenueCtrl> revenueCtrl;
    std::unique_ptr<ResumeCtrl> resumeCtrl;
};

} // namespace Velmora
