#include "economy/views/DailyRewardUI.h"

#include "data/config/ConfigRecords.h"
#include "data/config/TextConfigManager.h"
#include "economy/logic/ItemHelper.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteImage.h"
#include "home/views/FlyItemType.h"
#include "ui/window/UIUtil.h"
#include "utils/Debugger.h"

namespace Velmora {

namespace {

std::string RewardIcon(const DailyRewardConfig& row) {
    if (row.FishID > 0) {
        return "fish_icon_" + std::to_string(row.FishID);
    }
    return row.Coins > 0 ? "ui_item_icon_coin" : "ui_item_icon_diamond";
}

} // namespace

void BoxItemController::SetData(const DailyBoxUIData& box) {
    if (!box.config) {
        GetNode().SetActive(false);
        return;
    }
    GetNode().SetActive(true);
    const DailyRewardConfig& row = *box.config;
    const DailyRewardDayState state = box.getState ? box.getState(row.Days) : DailyRewardDayState::eFuture;
    const bool today = box.isToday && box.isToday(row.Days);
    if (daythText) {
        daythText->SetText(today
                               ? TextConfigManager::Instance().GetText("DailyReward_today_title")
                               : TextConfigManager::Instance().GetText("DailyReward_Day", {std::to_string(row.Days)}));
    }
    const std::string picture = RewardIcon(row);
    if (icon && Assets::Find(picture, AssetKind::Sprite)) {
        UIUtil::SetSpriteByKey(icon.Get(), picture);
        // A fish fills the tile, which has no count under it.
        icon->GetNode().SetScale(row.FishID > 0 ? 1.5f : 1.0f);
    }
    if (count) {
        count->GetNode().SetActive(row.FishID <= 0);
        count->SetText(std::to_string(row.Coins > 0 ? row.Coins : row.Diamond));
    }
    if (glow) {
        glow->SetActive(state == DailyRewardDayState::eClaimable);
    }
    if (check) {
        check->SetActive(state == DailyRewardDayState::eFinished);
    }
    if (group) {
        group->alpha = state == DailyRewardDayState::eFinished ? 0.6f : 1;
    }
}

VELMORA_COMPONENT(BoxItemController);

void DailyRewardUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    uiData = nullptr;
    if (const auto* record = std::any_cast<std::shared_ptr<DailyRewardUIData>>(&data)) {
        uiData = *record;
    }
    if (!uiData) {
        Debugger::LogDError("DailyRewardUI opened without its record");
        uiData = std::make_shared<DailyRewardUIData>();
    }
    claimed = false;
    rows = uiData->getDailyRewardData ? uiData->getDailyRewardData() : std::vector<DailyRewardConfig>{};
    if (collectBtn) {
        collectBtn->SetListener({this, [this] { Claim(false); }});
    }
    if (doubleBtn) {
        doubleBtn->SetListener({this, [this] { Claim(true); }});
    }
    if (closeBtn) {
        closeBtn->SetListener({this, [this] {
                                   if (!GetCurrentButtonLockState()) {
                                       UIUtil::PlayClickSound();
                                       CloseView();
                                   }
                               }});
    }
    Refresh();
}

const DailyRewardConfig* DailyRewardUI::TodayRow() const {
    for (const DailyRewardConfig& row : rows) {
        if (uiData->getState && uiData->getState(row.Days) == DailyRewardDayState::eClaimable) {
            return &row;
        }
    }
    return nullptr;
}

void DailyRewardUI::Refresh() {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i]) {
            boxes[i]->SetData(
                DailyBoxUIData(i < rows.size() ? &rows[i] : nullptr, uiData->getState, nullptr, uiData->isToday));
        }
    }
    const DailyRewardClaimProgress progress =
        uiData->dailyRewardClaimState ? uiData->dailyRewardClaimState() : DailyRewardClaimProgress::Both;
    const bool open = TodayRow() != nullptr && !claimed;
    if (collectBtn) {
        collectBtn->GetNode().SetActive(open && progress == DailyRewardClaimProgress::Init);
    }
    if (doubleBtn) {
        const bool video = uiData->isVideoOpen && uiData->isVideoOpen();
        doubleBtn->GetNode().SetActive(
            open && video &&
            (progress == DailyRewardClaimProgress::Init || progress == DailyRewardClaimProgress::NormalOnly));
        doubleBtn->interactable = uiData->isVideoReady && uiData->isVideoReady();
    }
}

void DailyRewardUI::Claim(bool byVideo) {
    const DailyRewardConfig* today = TodayRow();
    if (GetCurrentButtonLockState() || claimed || !today) {
        return;
    }
    UIUtil::PlayClickSound();
    const DailyRewardConfig row = *today;
    claimed = true;
    if (uiData->recieveDailyReward) {
        uiData->recieveDailyReward(byVideo);
    }
    const int index = static_cast<int>(today - rows.data());
    Node* from = index < static_cast<int>(boxes.size()) && boxes[index] && boxes[index]->icon
                     ? &boxes[index]->icon->GetNode()
                     : nullptr;
    const int times = byVideo ? 2 : 1;
    if (row.FishID > 0) {
        if (uiData->showFishUI) {
            auto fish = std::make_shared<DailyRewardFishUIData>();
            fish->strTitle = TextConfigManager::Instance().GetText("DailyRewardFish_Title");
            fish->fishId = row.FishID;
            fish->claimFishReward = uiData->claimFishReward;
            uiData->showFishUI(fish);
        }
    } else if (row.Coins > 0 && uiData->onFlyCoin) {
        uiData->onFlyCoin(from, nullptr, row.Coins * times, nullptr, 0, static_cast<int>(FlyItemType::Fly_Coin));
    } else if (row.Diamond > 0 && uiData->onFlyDiamond) {
        uiData->onFlyDiamond(from, nullptr, row.Diamond * times, nullptr, 0);
    }
    Refresh();
    CloseView();
}

VELMORA_COMPONENT(DailyRewardUI);

} // namespace Velmora
