#pragma once

#include <memory>

#include "framework/BuildSettings.h"

namespace Velmora {

struct AdsUserDefineData;

/// The ad layer that the ad controller hands over: one ad mediation family behind the platform manager. It is pumped
/// once a frame and answers the manager's forwarded requests; the statuses go back through each request's record.
class AdsBaseManager {
public:
    virtual ~AdsBaseManager() = default;

    virtual void Init(AdsUserDefineData& data) = 0;
    virtual void Update() = 0;
    virtual bool IsRewardAdReady() = 0;
    virtual bool IsInterstitialAdReady() = 0;
    virtual void LoadInterstitialAds(AdsUserDefineData& data) = 0;
    virtual void PlayInterstitialAds(AdsUserDefineData& data) = 0;
    virtual void LoadRewardAds(AdsUserDefineData& data) = 0;
    virtual void PlayRewardAds(AdsUserDefineData& data) = 0;
    virtual bool IsBannerAdReady() = 0;
    virtual void LoadBannerAds(AdsUserDefineData& data) = 0;
    virtual void ShowBannerAds() = 0;
    virtual void HideBannerAds() = 0;
    virtual float GetWidthInPixels() = 0;
    virtual float GetHeightInPixels() = 0;
};

/// Holds the one ad layer; every request goes to it, and none is answered while there is no layer.
class AdsManager {
public:
    void InitAds(std::shared_ptr<AdsBaseManager> layer, AdsUserDefineData& data);
    AdsBaseManager* Layer() const { return adSDKManager.get(); }
    /// The layer while its kind is one the build knows (1 or 2), else none.
    AdsBaseManager* LayerOfKnownKind() const;

private:
    std::shared_ptr<AdsBaseManager> adSDKManager;
    ADSType type = ADSType::Primary;
};

} // namespace Velmora
