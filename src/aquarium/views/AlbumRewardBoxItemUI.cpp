/*
 * Draws one box of the bar from the record given to UpdateData and runs its claim. UpdateData must
 * come first, since it sets the flags and callbacks that the rest read. A claim goes from
 * CheckBoxReward through a one-second delay and the reward window to Closed, which updates the
 * flags and calls back to the owner. The grant is left to that window; this view changes only its
 * own state.
 */
#include "aquarium/views/AlbumRewardBoxItemUI.h"

#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "economy/logic/ItemHelper.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteImage.h"
#include "ui/controller/GameViewController.h"
#include "ui/window/UIUtil.h"

namespace Velmora {

float AlbumRewardBoxItemUI::PositionFor(int needFish, int maxCount) {
    // Ten of 20 fish give a share of 0.5, so x is 0.5 * 560 - 270 = 10; a maxCount of 0 gives the
    // left end, -270.
    const float share = maxCount > 0 ? static_cast<float>(needFish) / static_cast<float>(maxCount) : 0.0f;
    return share * 560.0f - 270.0f;
}

void AlbumRewardBoxItemUI::UpdateData(const AquariumBox& box, int maxCount, int collected,
                                      Action<AlbumRewardBoxItemUI*> onTipShown, Action<> onClaimed) {
    // The view may be filled again while its last tip is up, so the tip and its timer end before
    // the new data is set.
    HideTips();
    config = box.config;
    isReward = box.isReward;
    isCan = box.isCan;
    tipShown = std::move(onTipShown);
    claimed = std::move(onClaimed);
    if (!config) {
        return;
    }
    Node& node = GetNode();
    node.SetAnchoredPosition({PositionFor(config->NeedFish, maxCount), node.AnchoredPosition().y});
    UIUtil::SetSpriteByKey(closedImg.Get(), config->AlbumBoxImg);
    UIUtil::SetSpriteByKey(openedImg.Get(), config->AlbumBoxImgOpened);
    if (boxBtn) {
        boxBtn->SetListener({this, &AlbumRewardBoxItemUI::OnClick});
        boxBtn->GetNode().SetActive(!isReward);
    }
    if (animator) {
        animator->Play(isReward ? "Over" : "Idle");
    }
    const TextConfigManager& texts = TextConfigManager::Instance();
    if (tipsText) {
        tipsText->SetText(texts.GetText(config->AlbumBoxNotice, {std::to_string(config->NeedFish - collected)}));
    }
    const bool coins = config->RewardType == ItemConst::GoldID;
    if (coinReward) {
        coinReward->SetActive(coins);
    }
    if (rewardNum) {
        rewardNum->SetText(std::to_string(config->RewardValue));
    }
    if (specialText) {
        specialText->GetNode().SetActive(!coins);
        specialText->SetText(coins ? std::string() : texts.GetText(config->AlbumBoxSpecialNotice));
    }
}

void AlbumRewardBoxItemUI::OnClick() {
    SoundConfigManager::PlayAudio("au_common_click");
    if (tipShown) {
        tipShown(this);
    }
    // A second tap stops the running tip, whose end would otherwise hide the new one too early.
    tipRoutine.Stop();
    tipRoutine = StartRoutine(ShowTips());
}

Routine AlbumRewardBoxItemUI::ShowTips() {
    if (!tips) {
        co_return;
    }
    tips->SetScale(0);
    tips->SetActive(true);
    co_await Tweens::Scale(*tips, 1, 0.15f).SetEase(Ease::OutBack);
    co_await Seconds(3);
    tips->SetActive(false);
}

void AlbumRewardBoxItemUI::HideTips() {
    tipRoutine.Stop();
    if (tips) {
        tips->SetActive(false);
    }
}

bool AlbumRewardBoxItemUI::CheckBoxReward() {
    if (!isCan || !config) {
        return false;
    }
    HideTips();
    if (boxBtn) {
        boxBtn->GetNode().SetActive(false);
    }
    if (animator) {
        animator->Play("Award", 0);
    }
    // The delayed call holds the row itself, so the window gets the box being claimed even if
    // config is set anew within that second.
    const AquariumsRewardConfig* row = config;
    After(1, {this, [this, row] {
                  GameViewController::Instance().ShowAlbumRewardDialog(row, {this, &AlbumRewardBoxItemUI::Closed});
              }});
    return true;
}

void AlbumRewardBoxItemUI::Closed() {
    // The reward window has already stored the claim with its grant.
    isReward = true;
    // Cleared before claimed runs: if the owner then asks its boxes again, this one answers false.
    isCan = false;
    if (animator) {
        animator->Play("Over");
    }
    if (claimed) {
        claimed();
    }
}

VELMORA_COMPONENT(AlbumRewardBoxItemUI);

} // namespace Velmora
