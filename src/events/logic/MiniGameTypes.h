#pragma once

#include <functional>

#include "events/logic/MiniGameState.h"

namespace Velmora {

/// The mini-games that take turns through the rotation.
enum class MiniGameOneByOneType { None = 0, Puzzle = 1, Bingo = 2 };

/// The common shape of a timed mini-game controller, as the rotation and the home screen see it.
class IMiniGameImplement {
public:
    virtual ~IMiniGameImplement() = default;

    /// Unlocked by the player's wins and not switched off.
    virtual bool CheckEnable() const = 0;
    /// Unlocked by the player's wins, whatever the switch.
    virtual bool CheckEnableByLevel() const { return CheckEnable(); }
    virtual MiniGameState GetMiniGameState() const = 0;
    virtual bool StartNewMiniGameCycle() = 0;
};

/// A mini-game that takes turns through the rotation and can say whether its turn is over.
class IMiniGameOneByOneImplement {
public:
    virtual ~IMiniGameOneByOneImplement() = default;

    /// The record is new, or its cycle and the cool-down after it are over.
    virtual bool CheckFinishedForOneByOne() const = 0;
};

/// Every win of every mode, against which the mini-games' enable levels are compared.
using FinishedLevelSource = std::function<int()>;

} // namespace Velmora
