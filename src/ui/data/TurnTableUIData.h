#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"

namespace Velmora {

class Node;
struct LuckyWheelConfig;

/// Where a spin of the older wheel is: at rest, easing in, turning, braking in stages, stopped on its prize.
VELMORA_ENUM(TURN_TABLE_STATE, NONE = 0, TWEEN = 1, ROTATION_BEGIN = 2, ROTATION_HIGH = 3,
             ROTATION_SLOWDOWN_TO_FIXSPEED = 4, ROTATION_SLOWDOWN = 5, ROTATION_SLOWTOSTOP = 6, ROTATION_STOP = 7);

/// The older prize wheel: its state and angle, the spin, its prizes and the spins left.
struct TurnTableUIData {
    Callback<TURN_TABLE_STATE()> GetState;
    Callback<float()> GetRotation;
    Action<float> Update;
    Action<Node*> Tween;
    /// Starts a spin; the prize's index.
    Callback<int()> StartRoll;
    Callback<std::vector<const LuckyWheelConfig*>()> GetWheelConfigs;
    Action<int> WheelReward;
    Callback<int()> GetRetainTimes;
};

} // namespace Velmora
