#pragma once

#include "engine/core/Callback.h"

namespace Velmora {

class Node;
struct BackgroundData;

/// The background unlock window's record (56): the background won, the grant, and the flight of its picture off
/// the window (id, start point, count, landing, start scale).
struct BackgroundUnlockUIData {
    Callback<int()> GetLevelRewardId;
    Callback<BackgroundData(int)> GetBackgroundDataById;
    Action<int> AddBackground;
    Action<int, Node*, int, Action<>, float> flyBackground;
    Action<> closeViewAction;
};

} // namespace Velmora
