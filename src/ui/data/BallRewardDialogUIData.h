#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/scene/Node.h"

namespace Velmora {

/// The record of the window that shows one fish won. Its opener owns the callbacks: `onFlyCallback` runs when the
/// player continues, before the fish flies; `onCloseCallback` when the flight has landed, or at once when there is no
/// `flyFishObj` to fly to. `fromDailyBonus` picks the opening "Open_2" over "Open".
struct BallRewardDialogUIData {
    int fishId = 0;
    Action<> onFlyCallback;
    Action<> onCloseCallback;
    Handle<Node> flyFishObj;
    bool fromDailyBonus = false;
};

} // namespace Velmora
