/*
 * Fills a level window from one record when it opens: title, experience bar, next level and its
 * reward. Everything is written once in InitExternalData, and each widget is optional. The two
 * buttons share one listener that closes the window.
 */
#include "home/views/PlayerLevelRewardUI.h"

#include <algorithm>

#include "data/config/TextConfigManager.h"
#include "economy/logic/ItemHelper.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteImage.h"
#include "ui/window/UIUtil.h"

namespace Velmora {

void PlayerLevelRewardUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    if (const auto* record = std::any_cast<PlayerLevelRewardUIData>(&data)) {
        uiData = *record;
    }
    const TextConfigManager& texts = TextConfigManager::Instance();
    if (titleText) {
        titleText->SetText(texts.GetText("PlayerLevelReward_Title", {std::to_string(uiData.level)}));
    }
    if (expBar) {
        // 50 experience of a cost of 200 fills a quarter of the bar, and 250 of 200 is held at 1.
        // A cost of zero or less shows a full bar and avoids the division.
        expBar->SetNormalizedValue(uiData.expCost > 0 ? std::clamp(float(uiData.exp) / uiData.expCost, 0.0f, 1.0f) : 1,
                                   false);
    }
    if (expText) {
        expText->SetText(
            texts.GetText("PlayerLevelReward_Exp", {std::to_string(uiData.exp), std::to_string(uiData.expCost)}));
    }
    const PlayerLevelConfig& next = uiData.nextLevel;
    if (nextText) {
        nextText->SetText(texts.GetText("PlayerLevelReward_Next", {std::to_string(next.LevelId)}));
    }
    const std::string icon = ItemConfigMgr::GetItemConfig(next.RewardType).IconName;
    // The sprite is looked up first, so an unknown icon leaves the picture already in place.
    if (rewardIcon && !icon.empty() && Assets::Find(icon, AssetKind::Sprite)) {
        UIUtil::SetSpriteByKey(rewardIcon.Get(), icon);
    }
    if (rewardCount) {
        rewardCount->SetText("x" + std::to_string(next.RewardValue));
    }
    for (const Handle<Button>& button : {okBtn, closeBtn}) {
        if (button) {
            // A press while the window's buttons are locked is dropped without a sound.
            button->SetListener({this, [this] {
                                     if (!GetCurrentButtonLockState()) {
                                         UIUtil::PlayClickSound();
                                         CloseView();
                                     }
                                 }});
        }
    }
}

VELMORA_COMPONENT(PlayerLevelRewardUI);

} // namespace Velmora
