#pragma once

#include "engine/core/Callback.h"
#include "services/logic/AdTypes.h"

namespace Velmora {

/// The not-enough-coins window's record (28): a video for free coins, when the opener gives one, and the way to the
/// shop. `RewardNumber` is what the video pays, shown in the text.
struct NotEnoughCoinsUIData {
    Action<> WatchVideoCallback;
    Action<> ClickShopCallback;
    int RewardNumber = 0;
    RVAdsSourceType CommonRvAdsSourceType = RVAdsSourceType::none;
};

} // namespace Velmora
