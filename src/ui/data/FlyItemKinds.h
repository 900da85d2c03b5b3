#pragma once

#include "engine/core/Enum.h"

namespace Velmora {

/// What the most recent flight is doing; several flights share it, so it tells only what happened last.
VELMORA_ENUM(FlyState, None = 0, WillFly = 1, BeFlying = 2);

/// The kind of a flight: it picks the icon template, the curve record and the spacing of an icon flight, and whether
/// the flight holds the input lock.
VELMORA_ENUM(FlyItemType, Fly_None = 0, Fly_Coin = 1, Fly_Star = 2, Fly_Exp = 3, Fly_CardBack = 4, Fly_CardFace = 5,
             Fly_Daily_Mission = 7, Fly_Crown = 8, Fly_SmallCoinInBet = 9, Fly_Diamond = 10,
             Fly_CollectMissionRewardCoin = 11, Fly_DailyRewardCoin = 12, Fly_LevelSummaryRewardCoin = 13,
             Fly_FishSimple = 21, Fly_Fish = 22, Fly_FishSimpleToShop = 23, Fly_CollectMissionItem = 31,
             Fly_KeyItem = 32, Fly_Decoretion = 41, FlyFishTankImg = 42, FlyMiniMergeJar = 43, FlyNpcImg = 44);

} // namespace Velmora
