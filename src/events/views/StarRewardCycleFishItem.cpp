/*
 * Shows one fish reward in the state its caller passes to SetData and reports taps through the
 * action set by InitWithAction. SetData redraws cost, picture, glow and check mark together, while
 * the touch switch is kept apart and survives a redraw.
 */
#include "events/views/StarRewardCycleFishItem.h"

#include "data/config/ConfigManager.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteImage.h"
#include "ui/window/UIUtil.h"

namespace Velmora {

void StarRewardCycleFishItem::SetData(int starCost, int fishId, RewardClaimState claimState) {
    state = claimState;
    if (costText) {
        costText->SetText(std::to_string(starCost));
    }
    if (icon) {
        // A linear search by ID that stops at the first match; an unknown fishId leaves the icon
        // with the picture it had.
        for (const FishConfig& fish : ConfigManager::GetFishConfig()) {
            if (fish.ID == fishId) {
                UIUtil::SetSpriteByKey(icon.Get(), fish.FishImg);
                break;
            }
        }
    }
    const bool locked = claimState == RewardClaimState::Lock;
    if (button) {
        button->interactable = locked;
    }
    if (unlockEffect) {
        unlockEffect->SetActive(claimState == RewardClaimState::Unlock);
    }
    if (checkMark) {
        checkMark->SetActive(claimState == RewardClaimState::Claimed);
    }
}

void StarRewardCycleFishItem::ShowReward(bool isShow) {
    GetNode().SetActive(isShow);
}

void StarRewardCycleFishItem::OnClickFish() {
    // Two gates apply: the button must be interactable, which SetData decides, and touchEnable
    // must be set.
    if (touchEnable && pClickAction) {
        pClickAction();
    }
}

VELMORA_COMPONENT(StarRewardCycleFishItem);

} // namespace Velmora
