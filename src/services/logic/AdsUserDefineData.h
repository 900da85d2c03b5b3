#pragma once

#include <any>
#include <string>

#include "framework/BuildSettings.h"

namespace Velmora {

/// One ad request as it travels to the ad layer: the unit ids (read at initialisation), and the caller's own data,
/// handed back unchanged with every status of the request.
struct AdsUserDefineData {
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
};

} // namespace Velmora
