#pragma once

#include "services/logic/AdsUserDefineData.h"
#include "services/logic/PlatformManager.h"

namespace Velmora {

/// An ad layer whose answers the test sets: which formats are ready, the banner's size, and whether a rewarded play
/// reports success to its caller at once. It counts starts, frames, reward loads and reward plays.
class FakeAdLayer : public AdsBaseManager {
public:
    void Init(AdsUserDefineData&) override { ++inits; }
    void Update() override { ++updates; }
    bool IsRewardAdReady() override { return rewardReady; }
    bool IsInterstitialAdReady() override { return interstitialReady; }
    void LoadInterstitialAds(AdsUserDefineData&) override {}
    void PlayInterstitialAds(AdsUserDefineData&) override {}
    void LoadRewardAds(AdsUserDefineData&) override { ++loads; }
    void PlayRewardAds(AdsUserDefineData& data) override {
        ++plays;
        if (playSucceeds && data.userCallback) {
            data.userCallback(data.userData, ADSStatus::eADS_PlaySuccess, nullptr);
        }
    }
    bool IsBannerAdReady() override { return bannerReady; }
    void LoadBannerAds(AdsUserDefineData&) override {}
    void ShowBannerAds() override {}
    void HideBannerAds() override {}
    float GetWidthInPixels() override { return bannerWidth; }
    float GetHeightInPixels() override { return bannerHeight; }

    bool rewardReady = false;
    bool interstitialReady = false;
    bool bannerReady = false;
    float bannerWidth = 0;
    float bannerHeight = 0;
    bool playSucceeds = false;
    int inits = 0, updates = 0, loads = 0, plays = 0;
};

} // namespace Velmora
