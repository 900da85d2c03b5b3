#pragma once

#include <string>
#include <vector>

#include "data/config/ConfigRecords.h"
#include "economy/logic/ItemHelper.h"
#include "engine/core/Callback.h"
#include "services/logic/AdTypes.h"
#include "ui/data/FlyItemKinds.h"

namespace Velmora {

class Node;

/// What a claim window shows and how its rewards fly: the rewards the opener has already granted (at most four),
/// why they came (which picks the title), the opener's reaction to the claim button, and the window controller's
/// flights. The chest fields are for the variant that opens a chest first.
struct ClaimUIData {
    bool withOpenChestAni = false;
    std::string chestTemplateName;
    ItemGotSourceType ClaimSourceType = ItemGotSourceType::main_level_pass_reward;
    std::vector<CommonRewardItemData> RewardItems;
    Action<> ClaimClickCallBack;
    Action<Node*, int, Action<>> FlyCoinAction;
    Action<int, Node*, FlyItemType, Action<>> FlyCardBackOrFaceAction;
    Action<Node*, Node*, int, Action<>, float> FlyDiamondAction;
};

/// The wheel's prize window: one prize, a claim button told whether the video bonus was earned, and a video button
/// that multiplies the prize by `Reward_Times`. `onRewardVideoSucess` grants the extra; the opener grants the rest.
struct RVLuckyWheelClaimUIData {
    LuckyWheelConfig wheelConfig;
    bool hasRv = false;
    Action<Node*, int, Action<>> FlyCoinAction;
    Action<Node*, Node*, int, Action<>, float> FlyDiamondAction;
    Action<bool> ClaimClickCallBack;
    Action<RVAdsSourceType, Action<RewardVideoStatus>, Action<bool>> showRewardVideoAd;
    Action<> onRewardVideoSucess;
    Action<RvAdsSpecialPos, RvAdsAction> logRvAction;
};

/// Shuffles turned into coins: "x" the shuffles, "+" the coins, which fly as the window closes.
struct ConvertUIData {
    int ConvertFromCount = 0;
    int ConvertToCount = 0;
    Action<> AddCoinAction;
    Action<Node*, int, Action<>> FlyCoinAction;
    Action<> ConvertAllShuffleAction;
};

} // namespace Velmora
