/*
 * Lays the daily reward rows out in boxes and claims the row that is open today. The window copies
 * the rows when it opens, gives each box a pointer into that copy along with the state callbacks,
 * and lets the box work out its own look. Claim reports the claim through the record first, then
 * starts the coin or diamond flight or opens the fish window, and closes. The rows must stay in
 * place while boxes are shown, since the boxes do not own their config.
 */
#include "economy/views/DailyRewardUI.h"

#include "aquarium/logic/AquariumController.h"
#include "data/config/ConfigRecords.h"
#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "economy/logic/ItemHelper.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteImage.h"
#include "home/views/FlyItemType.h"
#include "play/GameCtrl.h"
#include "ui/window/UIUtil.h"
#include "utils/Debugger.h"

namespace Velmora {

void BoxItemController::SetData(const DailyBoxUIData& box) {
    // Cleared first because boxes are filled again on each refresh: one that held a fish day must
    // not keep its tip tap when it gets a chest day or no day.
    if (touchArea) {
        touchArea->SetListener({});
    }
    // A box without a row is hidden and forgets its record, which turns Refresh and CheckAutoOpen
    // into no-ops for it.
    if (!box.config) {
        record.reset();
        GetNode().SetActive(false);
        return;
    }
    GetNode().SetActive(true);
    if (box.config->FishID > 0 && touchArea) {
        touchArea->SetListener({this, [this] { UIUtil::Broadcast("ui_daily_reward_show_tip", this); }});
    }
    // The record is copied, but its config still points into the caller's rows.
    record = box;
    Refresh();
}

void BoxItemController::Refresh() {
    if (!record || !record->config) {
        return;
    }
    const DailyRewardConfig& row = *record->config;
    const bool fish = row.FishID > 0;
    const bool today = record->isToday && record->isToday(row.Days);
    // Hidden up front; only the fish branch below can show it again.
    if (newSign) {
        newSign->SetActive(false);
    }
    for (const Handle<Node>& mark : {todayFlag, todayFrame}) {
        if (mark) {
            mark->SetActive(today);
        }
    }
    if (bgImg && bgImgblue) {
        bgImgblue->SetActive(!isBig && fish);
    }
    // Without a state callback the day counts as a future one, so it neither opens its chest nor
    // shows the tick.
    state = record->getState ? record->getState(row.Days) : DailyRewardDayState::eFuture;
    if (daythText) {
        daythText->SetText(today
                               ? TextConfigManager::Instance().GetText("DailyReward_today_title")
                               : TextConfigManager::Instance().GetText("DailyReward_Day", {std::to_string(row.Days)}));
        daythText->color = fish ? blueColor : normalColor;
    }
    if (oneThingState) {
        if (fish) {
            oneThingState->SetFish(row.FishID);
            oneThingState->SetBoxAniVisible(false);
            oneThingState->SetRewardVisible(false);
            // Without a game or an aquarium, ownership is unknown and the fish is not marked as
            // new.
            const AquariumController* store = GameCtrl::Instance() ? GameCtrl::Instance()->Aquarium() : nullptr;
            if (newSign) {
                newSign->SetActive(store && !store->IsHaveFish(row.FishID));
            }
        } else {
            // A row shows one reward, and coins win: 200 coins with 5 diamonds shows only the 200
            // coins. A row without coins shows its diamonds.
            const CommonRewardItemData reward = row.Coins > 0 ? CommonRewardItemData(ItemConst::GoldID, row.Coins)
                                                              : CommonRewardItemData(ItemConst::Diamond, row.Diamond);
            oneThingState->SetData({reward}, state);
        }
        oneThingState->GetNode().SetActive(true);
    }
    // CheckAutoOpen and FlyStart work through this handle, so both depend on Refresh having run.
    view = oneThingState;
    if (finishAnimator) {
        finishAnimator->GetNode().SetActive(state == DailyRewardDayState::eFinished);
    }
}

// Fish days are left out, as they have no chest to open.
void BoxItemController::CheckAutoOpen() {
    if (record && record->config && record->config->FishID <= 0 && state == DailyRewardDayState::eClaimable && view) {
        view->CheckAutoOpen();
    }
}

// The callback runs as soon as the animation has been started; it does not wait for the tick to
// finish.
void BoxItemController::GradullayShowFinish(Action<> callback) {
    if (finishAnimator) {
        finishAnimator->GetNode().SetActive(true);
        finishAnimator->Play("Appear", 0);
    }
    SoundConfigManager::PlayAudio("au_common_check");
    if (callback) {
        callback();
    }
}

Node* BoxItemController::FlyStart() {
    // Before the reward view is set, the flight starts from the box itself.
    return view ? &view->GetNode() : &GetNode();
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
    // Without a data callback the list is empty, so each box hides and no day can be claimed.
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

// The first claimable row wins. The pointer leads into rows and is valid only until rows is
// assigned again.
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
            // Boxes beyond the last row get a null config and hide: with 7 boxes and 5 rows, boxes
            // 5 and 6 disappear.
            boxes[i]->SetData(
                DailyBoxUIData(i < rows.size() ? &rows[i] : nullptr, uiData->getState, nullptr, uiData->isToday));
            // The day that can be claimed opens its chest to show what it holds.
            boxes[i]->CheckAutoOpen();
        }
    }
    // A missing callback counts as fully claimed, which keeps both buttons hidden.
    const DailyRewardClaimProgress progress =
        uiData->dailyRewardClaimState ? uiData->dailyRewardClaimState() : DailyRewardClaimProgress::Both;
    const bool open = TodayRow() != nullptr && !claimed;
    if (collectBtn) {
        collectBtn->GetNode().SetActive(open && progress == DailyRewardClaimProgress::Init);
    }
    if (doubleBtn) {
        const bool video = uiData->isVideoOpen && uiData->isVideoOpen();
        // The video button is also offered after a normal claim, while the collect button needs a
        // day not claimed at all.
        doubleBtn->GetNode().SetActive(
            open && video &&
            (progress == DailyRewardClaimProgress::Init || progress == DailyRewardClaimProgress::NormalOnly));
        // Visibility and readiness are separate: while no video is ready the button shows but
        // cannot be pressed.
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
    // Set before the callback, so a second tap is refused and the Refresh below hides both
    // buttons.
    claimed = true;
    if (uiData->recieveDailyReward) {
        uiData->recieveDailyReward(byVideo);
    }
    // today points into rows, so the difference is its zero-based index: the fourth row gives 3
    // and flies from boxes[3]. With no such box the start is null.
    const int index = static_cast<int>(today - rows.data());
    Node* from = index < static_cast<int>(boxes.size()) && boxes[index] ? boxes[index]->FlyStart() : nullptr;
    // This scales only the amount that flies: 100 coins claimed by video fly as 200. The fish
    // branch does not use it.
    const int times = byVideo ? 2 : 1;
    if (row.FishID > 0) {
        if (uiData->showFishUI) {
            auto fish = std::make_shared<DailyRewardFishUIData>();
            fish->strTitle = TextConfigManager::Instance().GetText("DailyRewardFish_Title");
            fish->fishId = row.FishID;
            // The fish window makes this call on its own claim tap, so the fish is not handed over
            // here.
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
