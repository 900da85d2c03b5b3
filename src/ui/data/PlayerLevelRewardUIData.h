#pragma once

#include "data/config/ConfigRecords.h"

namespace Velmora {

/// The player's level and what the next one pays: the level now, the experience towards the next and what it costs,
/// and the next level's row of the level table.
struct PlayerLevelRewardUIData {
    int level = 1;
    int exp = 0;
    int expCost = 0;
    PlayerLevelConfig nextLevel;
};

} // namespace Velmora
