#pragma once

namespace Velmora {

/// The piggy window's record: the committed coins and those still in the cache when it was built, whether the home
/// queue opened it by itself and whether it did so because the piggy bank is full.
struct MiniGamePigUIData {
    bool isAuto = false;
    int coin = 0;
    int coinCache = 0;
    bool isMax = false;
};

} // namespace Velmora
