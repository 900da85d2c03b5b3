/*
 * Hides the panel of a won deal's diamonds, writes its base count, multiplier and total, then
 * plays it in as a routine that lasts `timeDuration` seconds.
 */
#include "table/views/level/GameDiamondRewardOnLevelPassItem.h"

#include "data/config/TextConfigManager.h"
#include "engine/anim/Animator.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "utils/TextFormat.h"

namespace Velmora {

void GameDiamondRewardOnLevelPassItem::Init() {
    if (contentCG) {
        contentCG->alpha = 0;
    }
    if (animator) {
        animator->Play("Hide");
    }
}

void GameDiamondRewardOnLevelPassItem::SetDiamondCount(int diamondCount, int rewardTimes) {
    // The paid total is divided back to the count before the multiplier: 30 diamonds at 3 times
    // show "+10" and "x3", while the description still names 30. Below 2 the total is shown as it
    // is, which also keeps a multiplier of 0 out of the division.
    const int baseCount = rewardTimes < 2 ? diamondCount : diamondCount / rewardTimes;
    if (countText) {
        countText->SetText(FormatText("+{0}", baseCount));
    }
    const bool doubled = rewardTimes > 1;
    if (doubleLayer) {
        doubleLayer->SetActive(doubled);
    }
    if (rewardTimesText) {
        rewardTimesText->SetText(doubled ? TextConfigManager::GetScoreSpriteText(FormatText("x{0}", rewardTimes))
                                         : std::string());
    }
    if (textDescription) {
        textDescription->SetText(
            TextConfigManager::Instance().GetText("Newcoins_levelEnd_tips", {std::to_string(diamondCount)}));
    }
}

Routine GameDiamondRewardOnLevelPassItem::StartPlayAppearAni() {
    if (animator) {
        animator->Play("Appear");
    }
    co_await Seconds(timeDuration);
}

VELMORA_COMPONENT(GameDiamondRewardOnLevelPassItem);

} // namespace Velmora
