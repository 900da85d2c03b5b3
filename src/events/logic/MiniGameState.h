#pragma once

namespace Velmora {

/// Where a timed event stands in its cycle, saved as its number.
enum class MiniGameState : int {
    NotStart = 0,
    InProgress = 10,
    InCDForNextCycle = 20,
    WaitForClaim = 15,
    HasFinished = 30
};

} // namespace Velmora
