/*
 * Shows claimed rewards and sends them flying to their places when the window closes. Filling the
 * window sets the title, the reward cells and the collect button; once open, an optional chest
 * plays first, then the rewards appear, and only then do the buttons unlock. A single delay
 * handle, `entrance`, carries both waits in turn. Collecting calls back to the owner, while the
 * flights start from BeforeClose, when the reward cells can still serve as starting points. The
 * small box classes at the end set slot icons and play the box animation by count.
 */
#include "economy/views/ClaimUI.h"

#include <array>

#include <fmt/format.h>

#include "assets/pool/AASceneObjectPool.h"
#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteImage.h"
#include "home/views/CommonrewardItemUI.h"
#include "utils/Debugger.h"

namespace Velmora {

const char* ClaimUI::TitleKey(ItemGotSourceType source) {
    return source == ItemGotSourceType::iap ? "Claim_Title" : "Claim_Title_Reward";
}

void ClaimUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    if (const auto* record = std::any_cast<ClaimUIData>(&data)) {
        uiData = *record;
        hasData = true;
    }
    SetUIData();
}

void ClaimUI::SetUIData() {
    if (titleText) {
        titleText->SetText(TextConfigManager::Instance().GetText(TitleKey(uiData.ClaimSourceType)));
    }
    SetRewards();
    if (claimBtn) {
        claimBtn->SetListener({this, &ClaimUI::OnClickCollect});
    }
}

void ClaimUI::SetRewards() {
    // Hiding every cell first keeps one filled by an earlier, longer reward list from staying
    // visible. With 2 rewards and 4 cells, only the first two get data.
    HideAllItemsOnInit();
    for (size_t i = 0; i < rewardItems.size() && i < uiData.RewardItems.size(); ++i) {
        if (rewardItems[i]) {
            rewardItems[i]->SetData(uiData.RewardItems[i], false, false);
        }
    }
}

void ClaimUI::HideAllItemsOnInit() {
    for (const Handle<CommonrewardItemUI>& cell : rewardItems) {
        if (cell) {
            cell->GetNode().SetActive(false);
        }
    }
}

void ClaimUI::AfterOpen() {
    UIWindowBase::AfterOpen();
    // Buttons stay locked through the whole entrance; the delay started in ShowRewards unlocks
    // them.
    LockAllButton();
    chest = nullptr;
    // Drops a wait left from an earlier opening, so ShowRewards cannot run twice.
    CancelDelayCall(entrance);
    if (!uiData.withOpenChestAni || !openChestLayer) {
        ShowRewards();
        return;
    }
    AASceneObjectPool::GetSceneObjectByKey(uiData.chestTemplateName,
                                           {this, [this](Node* made) {
                                                // The pool may answer without a node, and the layer
                                                // is checked again because the answer comes through
                                                // a callback.
                                                if (!made || !openChestLayer) {
                                                    return;
                                                }
                                                // Kept so that AfterClose can hand the node back to
                                                // the pool.
                                                chest = made;
                                                made->SetParent(openChestLayer.Get());
                                                // A pooled node can carry the transform and animator
                                                // speed of its last use, so they are set afresh
                                                // here.
                                                made->SetLocalPosition({0, 0});
                                                made->SetRotation(0);
                                                made->SetScale(1);
                                                openChestLayer->SetScale(2);
                                                if (auto* chestAnimator = made->GetComponentInChildren<Animator>()) {
                                                    chestAnimator->speed = 1;
                                                    chestAnimator->Play("Opening");
                                                }
                                            }});
    // A chest that never comes still takes its time, so the rewards appear when they would have.
    entrance = DelayCall(CHEST_OPEN_TIME, {this, &ClaimUI::ShowRewards});
}

void ClaimUI::ShowRewards() {
    SoundConfigManager::PlayAudio("au_common_boxOpen");
    const size_t count = uiData.RewardItems.size();
    if (count > 0) {
        // The animator state is picked by count: 3 rewards play "Appear_3". Five or more only log
        // an error, and an empty list does neither.
        if (count <= 4) {
            if (animator) {
                animator->Play(fmt::format("Appear_{}", count));
            }
        } else {
            Debugger::LogDError(fmt::format("ClaimUI has no entrance for {} rewards", count));
        }
    }
    // Runs for any reward count, so the collect button unlocks even when no entrance was played.
    // It takes over the handle of the chest wait, which has already fired by now.
    entrance = DelayCall(REWARD_EFFECT_TIME, {this, &ClaimUI::UnLockAllButton});
}

void ClaimUI::OnClickCollect() {
    // Ignores taps during the entrance, before the click sound plays.
    if (GetCurrentButtonLockState()) {
        return;
    }
    SoundConfigManager::PlayAudio("au_common_click");
    if (uiData.ClaimClickCallBack) {
        // Closing is left to this callback; the method itself does not close the window.
        uiData.ClaimClickCallBack();
    }
}

void ClaimUI::BeforeClose() {
    // Must precede AfterClose, which hides the cells whose icons the flights start from.
    FlyThings();
    UIWindowBase::BeforeClose();
}

Node* ClaimUI::IconOf(const CommonRewardItemData* reward) const {
    if (!reward) {
        return nullptr;
    }
    for (const Handle<CommonrewardItemUI>& cell : rewardItems) {
        // The rewards passed in are elements of the same list that filled the cells. A match
        // without an icon falls back to the cell's own node, and no match gives null.
        if (cell && cell->DataRefrenceEqual(*reward)) {
            return cell->icon ? &cell->icon->GetNode() : &cell->GetNode();
        }
    }
    return nullptr;
}

void ClaimUI::FlyThings() {
    if (!hasData) {
        return;
    }
    if (uiData.FlyCoinAction || uiData.FlyDiamondAction) {
        // Coins and diamonds are each summed into one flight, which starts at the last cell of its
        // kind: coin rewards of 100 and 50 fly as 150 from the second one's icon.
        int coins = 0;
        int diamonds = 0;
        const CommonRewardItemData* lastCoin = nullptr;
        const CommonRewardItemData* lastDiamond = nullptr;
        for (const CommonRewardItemData& reward : uiData.RewardItems) {
            if (reward.ID == ItemHelper::Coin) {
                coins += reward.Count;
                lastCoin = &reward;
            } else if (reward.ID == ItemHelper::Diamond) {
                diamonds += reward.Count;
                lastDiamond = &reward;
            }
        }
        // A zero total starts no flight, so opening without coins or diamonds is no error; the
        // error is logged only when both callbacks are missing.
        if (coins > 0 && uiData.FlyCoinAction) {
            uiData.FlyCoinAction(IconOf(lastCoin), coins, nullptr);
        }
        if (diamonds > 0 && uiData.FlyDiamondAction) {
            uiData.FlyDiamondAction(IconOf(lastDiamond), nullptr, diamonds, nullptr, 0);
        }
    } else {
        Debugger::LogDError("error in FlyThingsCallback");
    }
    if (uiData.FlyCardBackOrFaceAction) {
        for (const CommonRewardItemData& reward : uiData.RewardItems) {
            const int itemClass = ItemHelper::GetItemClass(reward.ID);
            // Item class 11 flies as a card back and 12 as a card face, one flight per reward and
            // independent of the coin and diamond callbacks.
            if (itemClass == 11 || itemClass == 12) {
                uiData.FlyCardBackOrFaceAction(reward.ID, IconOf(&reward),
                                               itemClass == 11 ? FlyItemType::Fly_CardBack : FlyItemType::Fly_CardFace,
                                               nullptr);
            }
        }
    }
}

void ClaimUI::AfterClose() {
    // Cancels whichever wait is pending, so neither the reward entrance nor the unlock runs on a
    // closed window.
    CancelDelayCall(entrance);
    if (chest) {
        AASceneObjectPool::RecycleSceneObject(chest);
        // Clearing the pointer keeps the same node from being recycled twice.
        chest = nullptr;
    }
    HideAllItemsOnInit();
    UIWindowBase::AfterClose();
}

void ClaimUI::LockAllButton() {
    UIWindowBase::LockAllButton();
    if (claimBtn) {
        claimBtn->interactable = false;
    }
}

void ClaimUI::UnLockAllButton() {
    UIWindowBase::UnLockAllButton();
    if (claimBtn) {
        claimBtn->interactable = true;
    }
}

ClaimTinyItem* CommonBoxItemInClaim::Slot(int index) const {
    // Gives null for an index outside the list as well as for an empty handle, so callers need
    // only one check.
    return index >= 0 && index < static_cast<int>(items.size()) ? items[index].Get() : nullptr;
}

void CommonBoxItemInClaim::SetBoxItemIcon(int index, const SpriteRef& sprite, bool nativeSize) {
    ClaimTinyItem* slot = Slot(index);
    if (!slot || !slot->icon) {
        return;
    }
    slot->icon->sprite = sprite;
    // Without this flag the icon keeps the size it has in the layout.
    if (nativeSize) {
        slot->icon->SetNativeSize();
    }
}

void CommonBoxItemInClaim::SetFirstBoxItemThemeIcon(const SpriteRef& sprite, int /*theme*/) {
    SetBoxItemIcon(0, sprite, true);
    ClaimTinyItem* slot = Slot(0);
    if (!slot || !slot->icon) {
        return;
    }
    // Only the first slot's icon is turned; its count label moves down by THEME_COUNT_DROP, and a
    // slot without a label just skips that.
    slot->icon->GetNode().SetRotation(THEME_ICON_ROTATION);
    if (slot->textCount) {
        Node& count = slot->textCount->GetNode();
        count.SetAnchoredPosition(count.AnchoredPosition() - Vec2{0, THEME_COUNT_DROP});
    }
}

void CommonBoxItemInClaim::PlayBoxAnim(int count) {
    static constexpr std::array<const char*, 4> states{
        "Effect_Ani_StarChestOpenUI_Open", "Effect_Ani_StarChestOpenUI_Appear", "fx_jiangli_003", "fx_jiangli_004"};
    playedCount = count;
    // `count` must be 1 to 4, as it indexes the table from one: 2 picks the "Appear" state. A
    // state the animator lacks is skipped, though playedCount has been set already.
    if (animator && animator->HasState(states[count - 1])) {
        animator->Play(states[count - 1]);
    }
}

VELMORA_COMPONENT(ClaimTinyItem);
VELMORA_COMPONENT(CommonBoxItemInClaim);
VELMORA_COMPONENT(ClaimUI);

} // namespace Velmora
