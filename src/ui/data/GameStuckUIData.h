#pragma once

#include <vector>

#include "economy/logic/ItemHelper.h"
#include "engine/core/Callback.h"
#include "solitaire/SolitaireTypes.h"

namespace Velmora {

/// The stuck window's record: how the magic stick can be had (free, for a video, for coins) and the give-up. The
/// opener binds the actions; the window only picks one.
struct GameStuckUIData {
    bool isRVReady = false;
    bool isByInventory = false;
    /// The coins cover `goldCost`.
    bool isGoldEnought = false;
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
    /// Set by no opener, as are the quit question and the items it would lose.
    Action<> quitAction;
    Action<> giveUpAction;
    bool needQuitConfirm = false;
    std::vector<CommonRewardItemDataWithTimes> willLoseItemDatas;
};

} // namespace Velmora
