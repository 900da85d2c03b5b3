#pragma once

#include "engine/core/Enum.h"

namespace Velmora {

/// Where a level was started from.
VELMORA_ENUM(GameStartType, Home = 0, GamePause = 1, GameStuck = 2, DrawModeConfirm = 3, LevelSummary = 4, Calendar = 5,
             DailyMission = 6, CollectMission = 7, StarRank = 8, MiniGamePuzzle = 9, MiniGameBingo = 10);

} // namespace Velmora
