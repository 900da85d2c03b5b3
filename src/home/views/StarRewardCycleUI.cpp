/*
 * Fills a window with the day's chain of star chests and the bar of the chest now being filled.
 * InitExternalData takes the record, finds the current box, gives each chest its state and
 * rewards, sets the bar, and then passes the data on to the base window. UIInit ties both buttons
 * to closing.
 */
#include "home/views/StarRewardCycleUI.h"

#include <algorithm>

#include "data/config/TextConfigManager.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "events/views/StarRewardCycleChestItem.h"
#include "home/views/BaseButtonColtroller.h"

namespace Velmora {

void StarRewardCycleUI::UIInit() {
    UIWindowBase::UIInit();
    // Pooled windows run UIInit again on every opening, so the listeners are set, not added.
    for (const Handle<Button>& button : {closeBtn, okBtn}) {
        if (button) {
            button->SetListener({this, [this] { CloseView(); }});
        }
    }
}

void StarRewardCycleUI::InitExternalData(const std::any& data) {
    // Data of another type gives a null pointer here, and the window is then filled from the
    // record it already holds.
    if (const auto* record = std::any_cast<StarRewardCycleUIData>(&data)) {
        uiData = *record;
    }
    const auto current = std::find_if(uiData.boxes.begin(), uiData.boxes.end(),
                                      [this](const StarBoxOneBoxUIData& box) { return box.boxId == uiData.curBoxId; });
    // An id that matches no box falls back to index 0, so the first chest is treated as the
    // current one.
    const int currentIndex = current == uiData.boxes.end() ? 0 : static_cast<int>(current - uiData.boxes.begin());
    const TextConfigManager& texts = TextConfigManager::Instance();
    for (int i = 0; i < static_cast<int>(chests.size()); ++i) {
        StarRewardCycleChestItem* chest = chests[i].Get();
        if (!chest) {
            continue;
        }
        const bool shown = i < static_cast<int>(uiData.boxes.size());
        chest->GetNode().SetActive(shown);
        if (!shown) {
            continue;
        }
        const StarBoxOneBoxUIData& box = uiData.boxes[i];
        // With current index 2, chests 0 and 1 are claimed, chest 2 is unlocked once its stars are
        // in, and later ones stay locked.
        RewardClaimState state = RewardClaimState::Lock;
        if (i < currentIndex) {
            state = RewardClaimState::Claimed;
        } else if (i == currentIndex && uiData.curStarNum >= box.needStarNum) {
            state = RewardClaimState::Unlock;
        }
        std::vector<CommonRewardItemData> items{{ItemConst::GoldID, box.maxCoins}};
        if (box.TodayItemId() != 0) {
            items.emplace_back(box.TodayItemId(), 1);
        }
        chest->SetData(box.needStarNum, std::move(items), state);
        if (auto* coins = chest->GetNode().Find<Label>("Coins")) {
            coins->SetText(
                texts.GetText("StarRewardCycle_Coins", {std::to_string(box.minCoins), std::to_string(box.maxCoins)}));
        }
    }
    const int need = current == uiData.boxes.end() ? 0 : current->needStarNum;
    // Capped at the need, so 25 stars for a chest of 20 read 20/20; without a current box the text
    // is 0/0 and the bar is empty.
    const int have = std::clamp(uiData.curStarNum, 0, std::max(need, 0));
    if (progress) {
        progress->SetValue(need > 0 ? static_cast<float>(have) / static_cast<float>(need) : 0.0f, false);
    }
    if (progressTxt) {
        progressTxt->SetText(std::to_string(have) + "/" + std::to_string(need));
    }
    UIWindowBase::InitExternalData(data);
}

VELMORA_COMPONENT(StarRewardCycleUI);
VELMORA_COMPONENT(CollectMissionDesUI);

} // namespace Velmora
