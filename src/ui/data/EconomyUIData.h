#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "services/logic/AdTypes.h"
#include "table/logic/PokerCardId.h"
#include "ui/data/BackgroundUnlockUIData.h"
#include "ui/data/DrawCardUIData.h"
#include "ui/data/GameViewConfigEnum.h"
#include "ui/data/NotEnoughCoinsUIData.h"

namespace Velmora {

class Node;
struct BackgroundData;

/// What a free-coins offer pays: an item and its count.
struct FreeCoinRewardData {
    int itemType = 0;
    int count = 0;
};

struct OwnCardDeckData;

/// The first free-coins offer: its reward and the watch button.
struct FreeCoinFirstTimeUIData {
    std::shared_ptr<FreeCoinRewardData> rewardData;
    Action<> callBackOnWatch;
};

/// A message with the items granted to make up for something, by item id.
struct CompensationUIData {
    std::string strMessage;
    std::map<int, int> ItemDic;
};

} // namespace Velmora
