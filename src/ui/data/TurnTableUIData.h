#pragma once

#include <vector>

#include "engine/core/Callback.h"

namespace Velmora {

class Node;
struct LuckyWheelConfig;
enum class TURN_TABLE_STATE : int;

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
