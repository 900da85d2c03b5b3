#pragma once

#include <string>
#include <vector>

#include "economy/logic/ItemHelper.h"
#include "engine/core/Callback.h"
#include "home/views/FlyItemType.h"

namespace Velmora {

class Node;

/// What a claim window shows and how its rewards fly: the rewards the opener has already granted (at most four),
/// why they came (which picks the title), the opener's reaction to the claim button, and the window controller's
/// flights. The chest fields are for the variant that opens a chest first.
struct ClaimUIData {
    bool withOpenChestAni = false;
    std::string chestTemplateName;
    ItemGotSourceType ClaimSourceType = ItemGotSourceType::none;
    std::vector<CommonRewardItemData> RewardItems;
    Action<> ClaimClickCallBack;
    Action<Node*, int, Action<>> FlyCoinAction;
    Action<int, Node*, FlyItemType, Action<>> FlyCardBackOrFaceAction;
    Action<Node*, Node*, int, Action<>, float> FlyDiamondAction;
};

} // namespace Velmora
