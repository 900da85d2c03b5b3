#pragma once

#include <vector>

#include "economy/logic/ItemHelper.h"
#include "engine/core/Callback.h"
#include "engine/core/Enum.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace Velmora {

class Animator;
class Button;
class Label;
class Node;

VELMORA_ENUM(RewardClaimState, None = 0, Lock = 1, Unlock = 2, Claimed = 3, Opening = 4);

/// A reward chest on a progress row: its cost, its state ("Locked", "Unlocked", "Opened") and a tap that reports
/// its `chestId` to the window, which shows what the chest holds.
class StarRewardCycleChestItem : public Component {
public:
    void SetData(int levelCost, std::vector<CommonRewardItemData> itemDatas, RewardClaimState claimState);
    void SetTouchAction(Action<int> clickAction) { pClickAction = std::move(clickAction); }
    int GetChestId() const { return chestId; }
    Node* GetBoxPos() const;
    void ShowReward(bool isShow);
    RewardClaimState State() const { return state; }

    int chestId = 1;
    Handle<Label> costText;
    Handle<Button> button;
    Handle<Animator> animator;
    Handle<Node> box;
    VELMORA_FIELDS(chestId, costText, button, animator, box)

private:
    void OnClickChest();

    Action<int> pClickAction;
    std::vector<CommonRewardItemData> items;
    RewardClaimState state = RewardClaimState::None;
    VELMORA_ACTIONS(OnClickChest)
};

} // namespace Velmora
