/*
 * Runs the wheel's prize window and the window that turns shuffles into coins. In the first,
 * InitExternalData copies the record and fills the widgets, AfterOpen holds the buttons locked for
 * the entrance, and the claim and video clicks hand the outcome to the record's callbacks. Both
 * paths meet in BeforeClose, where shownRV decides how much flies. The second window does its
 * exchange in CloseView. In both, hasData tells a given record from a default or earlier one.
 */
#include "economy/views/LuckyWheelClaimUI.h"

#include <fmt/format.h>

#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteImage.h"
#include "home/views/CommonrewardItemUI.h"
#include "ui/window/UIUtil.h"
#include "utils/Debugger.h"

namespace Velmora {

// ---- The wheel's prize ----

int LuckyWheelClaimUI::FlyAmount(const LuckyWheelConfig& config, bool shown) {
    // With 50 items and a Reward_Times of 3 this is 150 after a watched video and 50 without one.
    return shown ? config.Reward_ItemNum * config.Reward_Times : config.Reward_ItemNum;
}

int LuckyWheelClaimUI::VideoExtra(const LuckyWheelConfig& config) {
    // The plain prize is not counted again: 50 items times 3 gives 100 here, and 50 + 100 matches
    // FlyAmount's 150. A Reward_Times of 1 adds nothing.
    return config.Reward_ItemNum * (config.Reward_Times - 1);
}

void LuckyWheelClaimUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    hasData = false;
    // The pointer form of any_cast yields null for another type instead of throwing, so a record
    // that does not fit ends in the empty one below.
    if (const auto* record = std::any_cast<RVLuckyWheelClaimUIData>(&data)) {
        uiData = *record;
        hasData = true;
    } else {
        uiData = {};
    }
    // Cleared with each record, or a video watched for an earlier prize would multiply this one's
    // flight.
    shownRV = false;
    SetUIData();
}

void LuckyWheelClaimUI::SetUIData() {
    if (titleText) {
        titleText->SetText(TextConfigManager::Instance().GetText("LuckyWheel_Title"));
    }
    if (rvBtn) {
        rvBtn->GetNode().SetActive(uiData.hasRv);
        rvBtn->SetListener({this, &LuckyWheelClaimUI::OnClickRvBtn});
    }
    SetRewards();
    if (claimBtn) {
        claimBtn->SetListener({this, &LuckyWheelClaimUI::OnClickCollect});
    }
}

void LuckyWheelClaimUI::SetRewards() {
    const LuckyWheelConfig& prize = uiData.wheelConfig;
    // Only the first cell is filled. HideHolder hides it again at the end, yet BeforeClose still
    // takes its icon as the point the prize flies from.
    if (!rewardItems.empty() && rewardItems[0]) {
        CommonRewardItemData reward;
        reward.ID = prize.Reward_ItemID;
        reward.Count = prize.Reward_ItemNum;
        rewardItems[0]->SetData(reward, false, false);
        if (!prize.Reward_ItemUI.empty()) {
            UIUtil::SetSpriteByKey(rewardItems[0]->icon.Get(), prize.Reward_ItemUI);
        }
    }
    // The prize's own picture, as its item row names it.
    UIUtil::SetSpriteByKey(rvIcon.Get(), ItemConfigMgr::GetItemConfig(prize.Reward_ItemID).IconName);
    if (rvTimesText) {
        rvTimesText->SetText(
            TextConfigManager::Instance().GetText("Multiply_with_ad_times", {std::to_string(prize.Reward_Times)}));
    }
    HideHolder();
}

void LuckyWheelClaimUI::HideHolder() {
    for (const Handle<CommonrewardItemUI>& cell : rewardItems) {
        if (cell) {
            cell->GetNode().SetActive(false);
        }
    }
}

void LuckyWheelClaimUI::AfterOpen() {
    UIWindowBase::AfterOpen();
    LockAllButton();
    SoundConfigManager::PlayAudio("au_common_boxOpen");
    if (animator && animator->HasState("Appear_1")) {
        animator->Play("Appear_1");
    }
    // A timer left from an earlier opening would unlock the buttons before this entrance has had
    // its half second.
    CancelDelayCall(entrance);
    entrance = DelayCall(REWARD_EFFECT_TIME, {this, &LuckyWheelClaimUI::UnLockAllButton});
}

void LuckyWheelClaimUI::OnClickCollect() {
    if (GetCurrentButtonLockState()) {
        return;
    }
    SoundConfigManager::PlayAudio("au_common_click");
    if (uiData.ClaimClickCallBack) {
        uiData.ClaimClickCallBack(shownRV);
    }
}

void LuckyWheelClaimUI::OnClickRvBtn() {
    if (GetCurrentButtonLockState()) {
        return;
    }
    if (uiData.logRvAction) {
        uiData.logRvAction(RvAdsSpecialPos::lucky_wheel, RvAdsAction::watch);
    }
    if (uiData.showRewardVideoAd) {
        uiData.showRewardVideoAd(RVAdsSourceType::none, {this, &LuckyWheelClaimUI::OnRvStatus}, nullptr);
    }
}

void LuckyWheelClaimUI::OnRvStatus(RewardVideoStatus status) {
    Debugger::LogD(fmt::format("ShowRewardVideoAd states: in LuckyWheel: {}", EnumName(status)));
    if (status != RewardVideoStatus::Successful) {
        return;
    }
    if (!shownRV) {
        if (uiData.onRewardVideoSucess) {
            uiData.onRewardVideoSucess();
        }
        if (uiData.logRvAction) {
            uiData.logRvAction(RvAdsSpecialPos::lucky_wheel, RvAdsAction::reward);
        }
    }
    // Set before the claim callback: should that close the window, BeforeClose reads the flag to
    // fly the multiplied amount.
    shownRV = true;
    // Collected with the bonus, whether the window is still open or already on its way out.
    if (uiData.ClaimClickCallBack) {
        uiData.ClaimClickCallBack(true);
    }
}

void LuckyWheelClaimUI::BeforeClose() {
    Debugger::LogD("ShowRewardVideoAd states: close LuckyWheelClaimUI");
    const LuckyWheelConfig& prize = uiData.wheelConfig;
    const int amount = FlyAmount(prize, shownRV);
    Node* start =
        !rewardItems.empty() && rewardItems[0] && rewardItems[0]->icon ? &rewardItems[0]->icon->GetNode() : nullptr;
    // Diamonds and coins have a flight; a prize of another item closes without one. hasData keeps
    // out the default record.
    if (hasData && amount > 0) {
        if (prize.Reward_ItemID == ItemHelper::Diamond && uiData.FlyDiamondAction) {
            uiData.FlyDiamondAction(start, nullptr, amount, nullptr, 0);
        } else if (prize.Reward_ItemID == ItemHelper::Coin && uiData.FlyCoinAction) {
            uiData.FlyCoinAction(start, amount, nullptr);
        }
    }
    UIWindowBase::BeforeClose();
}

void LuckyWheelClaimUI::AfterClose() {
    // After a close within the entrance's half second, the timer would otherwise still fire and
    // unlock a closed window.
    CancelDelayCall(entrance);
    HideHolder();
    UIWindowBase::AfterClose();
}

void LuckyWheelClaimUI::LockAllButton() {
    UIWindowBase::LockAllButton();
    for (const Handle<Button>& button : {claimBtn, rvBtn}) {
        if (button) {
            button->interactable = false;
        }
    }
}

void LuckyWheelClaimUI::UnLockAllButton() {
    UIWindowBase::UnLockAllButton();
    for (const Handle<Button>& button : {claimBtn, rvBtn}) {
        if (button) {
            button->interactable = true;
        }
    }
}

// ---- Shuffles into coins ----

void ConvertUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    // Without a fitting record this stays false, and CloseView then closes without converting
    // anything.
    hasData = false;
    if (const auto* record = std::any_cast<ConvertUIData>(&data)) {
        uiData = *record;
        hasData = true;
    }
    if (okBtn) {
        okBtn->SetListener({this, &ConvertUI::OnClickOk});
    }
    if (fromText) {
        fromText->SetText("x" + std::to_string(uiData.ConvertFromCount));
    }
    if (toText) {
        toText->SetText("+" + std::to_string(uiData.ConvertToCount));
    }
}

void ConvertUI::OnClickOk() {
    UIUtil::PlayClickSound();
    CloseView();
}

void ConvertUI::CloseView() {
    // A second call while the window is closing would add the coins and spend the shuffles again.
    if (IsClosing()) {
        return;
    }
    // The whole exchange hangs on the flight action: without it neither coins nor shuffles change
    // here. With it, the coins are added and the shuffles spent before the flight starts, from
    // flyStartPoint or, when that is unset, from the window's own node.
    if (hasData && uiData.FlyCoinAction) {
        if (uiData.AddCoinAction) {
            uiData.AddCoinAction();
        }
        if (uiData.ConvertAllShuffleAction) {
            uiData.ConvertAllShuffleAction();
        }
        uiData.FlyCoinAction(flyStartPoint ? flyStartPoint.Get() : &GetNode(), uiData.ConvertToCount, nullptr);
    }
    UIWindowBase::CloseView();
}

VELMORA_COMPONENT(LuckyWheelClaimUI);
VELMORA_COMPONENT(ConvertUI);

} // namespace Velmora
