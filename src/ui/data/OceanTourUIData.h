#pragma once

#include <string>
#include <vector>

#include "economy/logic/ItemHelper.h"
#include "engine/core/Callback.h"

namespace Velmora {

/// One stop of the ocean tour's route: the name's text key and the picture of the sea it shows.
struct OceanTourStopData {
    std::string nameKey;
    std::string icon;
};

/// The route, in order, and the stop the player has reached (0 the first).
struct OceanTourMainUIData {
    std::vector<OceanTourStopData> stops;
    int currentStop = 0;
};

/// The tour is closed until the player has collected enough fish.
struct OceanTourLockUIData {
    int needFishes = 0;
    int ownedFishes = 0;
};

/// A stop reached and what it gives; the collect button runs the action, then closes the window.
struct OceanTourClaimUIData {
    std::string stopNameKey;
    std::vector<CommonRewardItemData> rewards;
    Action<> onClaim;
};

} // namespace Velmora
