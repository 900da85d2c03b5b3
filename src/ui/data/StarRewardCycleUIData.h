#pragma once

#include <vector>

#include "home/logic/StarBoxCtrl.h"

namespace Velmora {

/// The day's chain of star chests in order, the chest being filled and the stars in it.
struct StarRewardCycleUIData {
    std::vector<StarBoxOneBoxUIData> boxes;
    int curBoxId = 0;
    int curStarNum = 0;
};

} // namespace Velmora
