#pragma once

#include <any>
#include <functional>
#include <string>

#include "engine/core/Enum.h"
#include "framework/BuildSettings.h"

namespace Velmora {

struct AdInfo;

/// What the ad layer tells a request. Initialisation failure, ready-to-play, reward failure, abandon and leaving the
/// app are never sent by the layer there is.
VELMORA_ENUM(ADSStatus, eADS_InitSuccess = 0, eADS_InitFailure = 1, eADS_LoadFailure = 2, eADS_LoadSuccess = 3,
             eADS_ReadyPlay = 4, eADS_PlayFailure = 5, eADS_PlaySuccess = 6, eADS_TapAd = 7, eADS_CloseAd = 8,
             eADS_GetRewardSuccess = 9, eADS_GetRewardFailure = 10, eADS_Abandon = 11, eADS_LeaveApp = 12);

/// One ad request as it travels to the ad layer: the unit ids (read at initialisation), and the caller's own data,
/// handed back unchanged with every status of the request. The ad information is null where the network gave none.
struct AdsUserDefineData {
    using UserCallback = std::function<void(const std::any& userData, ADSStatus status, const AdInfo* info)>;

    std::string SDK_KEY;
    std::string SDK_BANNER_ID;
    std::string SDK_INTERSTITIAL_ID;
    std::string SDK_REWARD_ID;
    std::string BIDPARTNER_SDK_ID;
    std::string BIDPARTNER_BANNER_ID;
    std::string BIDPARTNER_INTERSTITIAL_ID;
    std::string BIDPARTNER_REWARD_ID;
    ADSType adsType = ADSType::Primary;
    std::any userData;
    UserCallback userCallback;
};

} // namespace Velmora
