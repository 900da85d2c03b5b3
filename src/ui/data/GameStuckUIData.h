#pragma once

#include "engine/core/Callback.h"
#include "solitaire/SolitaireTypes.h"

namespace Velmora {

/// The stuck window's record: how the magic stick can be had (free, for a video, for coins) and the give-up. The
/// opener binds the actions; the window only picks one.
struct GameStuckUIData {
    bool isRVReady = false;
    bool isByInventory = false;
    int goldCost = 0;
    KlondikeSolitaireSDK::SolitaireMode gameMode = KlondikeSolitaireSDK::SolitaireMode::Main;
    bool isOnlyRvOption = false;
    bool isShowNewDeal = false;
    bool isShowReplay = false;
    bool isTutorialLevel = false;
    Action<> useItemInventory;
    Action<> useItemByRvAction;
    Action<> useItemByGold;
    Action<> useItemByFree;
    Callback<int(int itemId, bool includeTemp)> GetItemCount;
    Action<> newDealAction;
    Action<> replayLevelAction;
    Action<> giveUpAction;
};

} // namespace Velmora
