#pragma once

#include <limits>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"
#include "services/logic/AdTypes.h"

namespace Velmora {

VELMORA_ENUM(WaitType, WAIT_LoadInterstitialAd = 0, WAIT_LoadRewardAd = 1, WAIT_Purchase = 2);

/// The wait window's record: what it waits for, how long in all and how often it asks whether an ad is ready, and
/// the caller's callbacks for the kind of ad it waits for. A wait that gives up tells the result callback NotReady,
/// or Other when the ad turned out ready; `ReadyState` tells the caller whether an ad could be shown.
struct RvLoadingUIData {
    static constexpr int kNotReady = 2;
    static constexpr int kRewardOther = 5;
    static constexpr int kInterstitialOther = 3;
    static constexpr float kNoLimit = std::numeric_limits<float>::max();

    Velmora::WaitType WaitType = Velmora::WaitType::WAIT_LoadRewardAd;
    float MAX_WAIT_TIME = 5;
    float WAIT_CHECK_TIME = 1;
    bool HasCloseBtn = true;
    bool HasContent = true;
    std::string Content;
    Action<> OverTimeAction;
    /// False: the window only reports that the ad is ready, and closes.
    bool CanPlayAd = true;
    InterstitialAdsSourceType InterAdSourceType = InterstitialAdsSourceType::MainLevelComplete;
    Action<InterstitialStatus> InterAdCallback;
    /// Plays the interstitial: placement, the caller's result callback, the caller's display callback.
    Action<InterstitialAdsSourceType, Action<InterstitialStatus>, Action<bool>> PlayInterstitialAdAction;
    RVAdsSourceType RVAdSourceType = RVAdsSourceType::none;
    Action<RewardVideoStatus> RewardAdCallback;
    /// Plays the rewarded video: placement, the caller's result callback, the caller's display callback.
    Action<RVAdsSourceType, Action<RewardVideoStatus>, Action<bool>> PlayRewardAdAction;
    Action<bool> ReadyState;
};

/// The notice that no video is there; `okCallback` runs when the player confirms it.
struct RvLoadFailUIData {
    Action<> okCallback;
};

} // namespace Velmora
