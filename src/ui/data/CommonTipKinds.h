#pragma once

#include "engine/core/Enum.h"

namespace Velmora {

/// The kinds of floating tip, each made from its own template; why the tips are asked to hide; and where an arrow
/// tip sits against the point it marks.
VELMORA_ENUM(CommonTipType, Normal = 0, ArrowTip = 1, LevelUp = 2, FirstWin = 3, NewRecord = 4, CollectionGuide = 5,
             DailyChallengeGuide = 6, BetTimesChanged = 7);
VELMORA_ENUM(CommonTipHideType, TimeOut = 0, InterruptByOperation = 1, CloseView = 2, OpenView = 3);
VELMORA_ENUM(CommonTipArrowPositionType, TopLeft = 0, TopMiddle = 1, TopRight = 2, BottomLeft = 3, BottomMiddle = 4,
             BottomRight = 5);

} // namespace Velmora
