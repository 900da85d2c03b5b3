#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "services/logic/AdTypes.h"
#include "table/logic/PokerCardId.h"
#include "ui/data/GameViewConfigEnum.h"

namespace Velmora {

class Node;
struct BackgroundData;
struct FreeCoinRewardData;
struct OwnCardDeckData;

/// The first free-coins offer: its reward and the watch button.
struct FreeCoinFirstTimeUIData {
    std::shared_ptr<FreeCoinRewardData> rewardData;
    Action<> callBackOnWatch;
};

/// The notice that the coins are too few: the shop, or the coins a video pays.
struct NotEnoughCoinsUIData {
    Action<> WatchVideoCallback;
    Action<> ClickShopCallback;
    /// Coins a video pays.
    int RewardNumber = 0;
    RVAdsSourceType CommonRvAdsSourceType = RVAdsSourceType::none;
};

/// A message with the items granted to make up for something, by item id.
struct CompensationUIData {
    std::string strMessage;
    std::map<int, int> ItemDic;
};

/// A table background won as a level reward.
struct BackgroundUnlockUIData {
    Callback<int()> GetLevelRewardId;
    Callback<const BackgroundData*(int)> GetBackgroundDataById;
    Action<int> AddBackground;
    /// Background id, start, count, landing, delay.
    Action<int, Node*, int, Action<>, float> flyBackground;
    Action<> closeViewAction;
};

/// Drawing cards of a deck for coins.
struct DrawCardUIData {
    Callback<const OwnCardDeckData*()> GetCurrentDrawCardData;
    Action<> ShowShopUI;
    Action<> ShowSettingUI;
    Callback<int()> GetCurrentDrawCardCost;
    Callback<PokerCardId()> GetCurrentDrawCardId;
    Callback<int()> GetOwnCoinCount;
    /// Deck, card, cost; true when drawn.
    Callback<bool(int, PokerCardId, int)> DrawCard;
    Callback<bool(int, PokerCardId, int)> DrawCardByGuide;
    Callback<bool()> CanDrawCard;
    Action<std::string, Action<>> ShowCommonTip;
    Action<> LockNavigationViewButton;
    Action<> UnlockNavigationViewButton;
    Action<> ShowGuideBlockLayer;
    Callback<bool(GameViewConfigEnum, bool)> TryShowGuideUI;
    Action<> FinishGuideByDrawCard;
};

} // namespace Velmora
