#pragma once

#include <limits>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"

namespace Velmora {

VELMORA_ENUM(WaitType, WAIT_LoadInterstitialAd = 0, WAIT_LoadRewardAd = 1, WAIT_Purchase = 2);

/// The wait window's record: what it waits for, how long in all and how often it asks whether an ad is ready, and
/// the caller's callbacks. A result callback takes the ad's status as its number: a video reports NotReady (2) or
/// Other (5), an interstitial NotReady (2) or Other (3); `ReadyState` tells the caller whether an ad was shown.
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
    bool CanPlayAd = true;
    /// The ad's placement name.
    std::string AdSource;
    Action<int> AdCallback;
    /// Plays the ad: placement, the caller's result callback, the caller's display callback.
    Action<std::string, Action<int>, Action<bool>> PlayAdAction;
    Action<bool> ReadyState;
};

} // namespace Velmora
