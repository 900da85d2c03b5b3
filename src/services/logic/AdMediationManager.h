#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "services/logic/AdNetwork.h"
#include "services/logic/AdsUserDefineData.h"
#include "services/logic/PlatformManager.h"

namespace Velmora {

class AdsWindowHooks;

/// The ad layer over the ad network and its header-bidding partner: interstitials, rewarded videos and one bottom
/// banner. It keeps the latest record of each load and play call and hands every network event to it; the first load
/// of each kind goes through the partner's bid. The banner stays hidden unless it is meant to show and the window
/// controller says the top window wants it.
class AdMediationManager : public AdsBaseManager, public Object {
public:
    /// Preference that marks the network's consent form as offered on this install.
    static constexpr const char* kConsentPreference = "Corv4_MediationGdpr";

    /// Null services: the ones installed among the outside services.
    explicit AdMediationManager(AdNetwork* network = nullptr, BidPartner* partner = nullptr);
    ~AdMediationManager() override;

    /// Where revenue notices go: format, network name, ad information.
    std::function<void(AdFormat, const std::string&, const AdInfo&)> revenuePaid;
    /// Hooks of the window controller; never null once set by the ad controller.
    AdsWindowHooks* hooks = nullptr;
    /// Asked before a test device is registered with the network.
    std::function<bool()> isTestDevice;
    /// The banner rule of the moment; a banner on the screen goes the frame it stops holding (remove-ads bought).
    std::function<bool()> bannerAllowed;

    void Init(AdsUserDefineData& data) override;
    void Update() override;
    bool IsRewardAdReady() override;
    bool IsInterstitialAdReady() override;
    void LoadInterstitialAds(AdsUserDefineData& data) override;
    void PlayInterstitialAds(AdsUserDefineData& data) override;
    void LoadRewardAds(AdsUserDefineData& data) override;
    void PlayRewardAds(AdsUserDefineData& data) override;
    bool IsBannerAdReady() override { return isBannerReady; }
    void LoadBannerAds(AdsUserDefineData& data) override;
    void ShowBannerAds() override;
    void HideBannerAds() override;
    float GetWidthInPixels() override { return bannerWidthPixel; }
    float GetHeightInPixels() override { return bannerHeightPixel; }

    /// The network has started and placed this user where ads need consent first.
    bool IsConsentRegion() const { return consentRegion; }
    bool IsBannerShowing() const { return bannerShowing; }
    void ShowConsentFlow();
    /// The ad controller is going: no request of its hears anything more.
    void ForgetRequests();

private:
    struct Kind {
        AdFormat format;
        std::string unitId;
        std::string partnerSlot;
        bool partnerAsked = false;
        std::optional<AdsUserDefineData> load;
        std::optional<AdsUserDefineData> play;
    };

    void OnInitialized(const AdNetworkConfiguration& configuration);
    void OnEvent(const AdEvent& event);
    void OnBannerEvent(const AdEvent& event);
    void Load(Kind& kind);
    void LoadBanner();
    void Play(Kind& kind, AdsUserDefineData& data);
    void PushBannerState();
    Kind& KindOf(AdFormat format) { return format == AdFormat::Interstitial ? interstitial : rewarded; }
    static void Tell(const std::optional<AdsUserDefineData>& record, ADSStatus status, const AdInfo* info);

    AdNetwork* network = nullptr;
    BidPartner* partner = nullptr;
    std::string appKey, bannerUnitId, partnerAppId, partnerBannerSlot;
    std::optional<AdsUserDefineData> InitUserCallback;
    Kind interstitial{AdFormat::Interstitial, {}, {}};
    Kind rewarded{AdFormat::Rewarded, {}, {}};
    std::optional<AdsUserDefineData> LoadBannerAdCallback;
    std::optional<int> partnerBannerRequest;
    bool subscribed = false;
    bool consentRegion = false;
    bool isBannerReady = false;
    bool bannerShowing = false;
    bool bannerOnScreen = false;
    bool IsLoadingBanner = false;
    bool needRefreshBannerStatus = false;
    float bannerWidthPixel = 0;
    float bannerHeightPixel = 0;
};

} // namespace Velmora
