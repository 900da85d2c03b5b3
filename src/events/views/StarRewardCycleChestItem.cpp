/*
 * Fills a chest from the cost, items and state its caller hands to SetData, and passes a tap on to
 * the callback given through SetTouchAction. One state drives both the button and the animation,
 * so the two change together.
 */
#include "events/views/StarRewardCycleChestItem.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

namespace Velmora {

void StarRewardCycleChestItem::SetData(int levelCost, std::vector<CommonRewardItemData> itemDatas,
                                       RewardClaimState claimState) {
    items = std::move(itemDatas);
    state = claimState;
    if (costText) {
        costText->SetText(std::to_string(levelCost));
    }
    // Taps work in the Lock state alone; None and Opening turn the button off as well.
    if (button) {
        button->interactable = claimState == RewardClaimState::Lock;
    }
    if (animator) {
        switch (claimState) {
        case RewardClaimState::Unlock: animator->Play("Unlocked"); break;
        case RewardClaimState::Claimed: animator->Play("Opened"); break;
        // None and Opening also land here and play "Locked".
        default: animator->Play("Locked"); break;
        }
    }
}

Node* StarRewardCycleChestItem::GetBoxPos() const {
    // Without a box node the item's own node is returned, so the result is not null.
    return box ? box.Get() : &const_cast<StarRewardCycleChestItem*>(this)->GetNode();
}

void StarRewardCycleChestItem::ShowReward(bool isShow) {
    GetNode().SetActive(isShow);
}

void StarRewardCycleChestItem::OnClickChest() {
    if (pClickAction) {
        pClickAction(chestId);
    }
}

VELMORA_COMPONENT(StarRewardCycleChestItem);

} // namespace Velmora
