/*
 * Drives the views of one day's rewards: a chest, a single reward, and a pair of them. SetData
 * fixes the day's state and look, and CheckAutoOpen, called after it, opens the chest only if that
 * state can be claimed. SetFish puts a fish borrowed from the scene object pool in the item's
 * place, and disabling the view gives it back. The event bus brings the notice that fades the fish
 * before the window closes.
 */
#include "economy/views/DailyBoxViews.h"

#include <algorithm>
#include <any>

#include "aquarium/views/FishBehaviour.h"
#include "assets/pool/AASceneObjectPool.h"
#include "data/config/ConfigManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteImage.h"
#include "framework/VelmoraEntry.h"
#include "home/views/CommonrewardItemUI.h"
#include "ui/ViewNodes.h"
#include "utils/Debugger.h"

namespace Velmora {

// ---- The chest ----

void CommonBoxItemInDailyReward::PlayAnimationIdle() {
    if (animator) {
        animator->Play("fx_box_001_wait");
    }
}

void CommonBoxItemInDailyReward::PlayAnimationOpen() {
    if (animator) {
        animator->Play("fx_box_001_open");
    }
}

VELMORA_COMPONENT(CommonBoxItemInDailyReward);

// ---- One reward ----

FishBehaviour* OneThingReward::Fish() const {
    return fishObj.Get();
}

void OneThingReward::SetData(const std::vector<CommonRewardItemData>& rewards, DailyRewardDayState dayState) {
    Show(fishParent, false);
    if (item && !rewards.empty()) {
        item->SetData(rewards.front(), false, true);
        item->GetNode().SetActive(true);
    }
    if (boxCount) {
        // Copies the text that the item's SetData has just produced, so it has to follow that
        // call. Without an item or a reward the text is empty, and SetBoxAniVisible then keeps the
        // label hidden.
        boxCount->SetText(item && item->num && !rewards.empty() ? item->num->text : std::string());
    }
    state = dayState;
    ApplyState();
}

void OneThingReward::ApplyState() {
    if (state == DailyRewardDayState::eFinished) {
        SetRewardVisible(true);
        SetBoxAniVisible(false);
        return;
    }
    SetRewardVisible(false);
    SetBoxAniVisible(true);
    // The opening played backwards from its start holds the chest shut.
    if (boxOpenAnim) {
        boxOpenAnim->speed = -1;
        boxOpenAnim->Play("Open", 0);
    }
}

void OneThingReward::CheckAutoOpen() {
    if (state != DailyRewardDayState::eClaimable || !boxOpenAnim) {
        return;
    }
    // ApplyState left the speed at -1 to hold the chest shut, so it must be turned forward before
    // playing.
    boxOpenAnim->speed = 1;
    boxOpenAnim->Play("Open", 0);
    // The reward is fully visible 0.6 seconds after the chest starts to open: 0.4 of waiting, then
    // 0.2 of fading in from zero alpha.
    After(kRewardDelay, {this, [this] {
                             SetRewardVisible(true);
                             if (reward) {
                                 reward->alpha = 0;
                                 Tweens::Alpha(*reward, 1, kRewardFade);
                             }
                         }});
}

void OneThingReward::SetFish(int fishId) {
    Show(fishParent, true);
    // Asking for the fish already shown keeps its view and starts no new request.
    if (fishObj && fishObj->GetID() == fishId) {
        fishObj->GetNode().SetActive(true);
        return;
    }
    ReleaseFish();
    fishID = fishId;
    if (item) {
        item->GetNode().SetActive(false);
    }
    const std::vector<FishConfig>& rows = ConfigManager::GetFishConfig();
    const auto row = std::ranges::find(rows, fishId, &FishConfig::ID);
    if (row == rows.end()) {
        return;
    }
    SetRewardVisible(false);
    // ReleaseFish has already raised the counter once: on a new view it goes to 1 there and 2
    // here, and an arrival is kept only while the counter still reads 2.
    const int expected = ++loading;
    AASceneObjectPool::GetSceneObjectByKey(
        row->FishSkeleton, {this, [this, expected, fishId](Node* object) {
                                if (!object) {
                                    return;
                                }
                                auto* view = object->GetComponent<FishBehaviour>();
                                // Covers a view disabled during the load as well: OnDisable
                                // releases, which moves the counter on, so the late object returns
                                // to the pool.
                                if (expected != loading || !fishParent || !view || view->GetID() != fishId) {
                                    AASceneObjectPool::RecycleSceneObject(object);
                                    return;
                                }
                                FishBehaviour::PlaceStill(object, fishParent.Get(), kFishScale);
                                fishObj = view;
                                view->SetColor(Color{1, 1, 1, 1}, false);
                            }});
}

void OneThingReward::SetBoxAniVisible(bool visible) {
    Show(boxGO, visible);
    if (boxCount) {
        // A shell with no amount to tell shows no label, even while the chest is visible.
        boxCount->GetNode().SetActive(visible && !boxCount->text.empty());
    }
}

void OneThingReward::SetRewardVisible(bool visible) {
    if (reward) {
        reward->GetNode().SetActive(visible);
    }
    // The reward's own count takes over from the shell's.
    if (visible && boxCount) {
        boxCount->GetNode().SetActive(false);
    }
}

void OneThingReward::HandleEvent(EventData& e) {
    // The body must hold exactly a float; an int or a double gives a null pointer here, and the
    // fish is not dimmed.
    const float* seconds = std::any_cast<float>(&e.Body());
    if (fishObj && seconds && fishObj->skeletonAnim) {
        Tweens::Tint(*fishObj->skeletonAnim, Color{0, 0, 0, 0}, *seconds);
    }
}

void OneThingReward::OnEnable() {
    // The flag pairs each subscription with one removal. If there is no bus yet it stays false,
    // and the next enabling tries again.
    if (EventBus* bus = Bus(); bus && !subscribed) {
        bus->Subscribe(this);
        subscribed = true;
    }
}

void OneThingReward::OnDisable() {
    if (EventBus* bus = Bus(); bus && subscribed) {
        bus->Unsubscribe(this);
        subscribed = false;
    }
    if (fishObj) {
        // Reset while the handle still points at the fish, because ReleaseFish empties it and the
        // pool may then lend the object elsewhere.
        fishObj->ResetAllState();
    }
    ReleaseFish();
}

void OneThingReward::ReleaseFish() {
    // Raised even with no fish held, so that a request still under way is turned away on arrival.
    ++loading;
    if (fishObj) {
        Node* object = &fishObj->GetNode();
        fishObj = {};
        AASceneObjectPool::RecycleSceneObject(object);
    }
}

VELMORA_COMPONENT(OneThingReward);

// ---- Two rewards ----

void TwoThingReward::SetData(const std::vector<CommonRewardItemData>& rewards, DailyRewardDayState dayState) {
    for (const CommonRewardItemData& each : rewards) {
        Handle<OneThingReward> view;
        if (each.ID == ItemConst::GoldID) {
            view = goldReward;
        } else if (ItemHelper::GetItemClass(each.ID) == 11) {
            view = cardBackReward;
        } else {
            Debugger::LogDError("not support reward!");
            continue;
        }
        if (view) {
            view->GetNode().SetActive(true);
            // The view gets a list of one and shows its first entry, so of two coin rewards the
            // later would replace the earlier rather than add to it.
            view->SetData({each}, dayState);
        }
    }
}

void TwoThingReward::CheckAutoOpen() {
    if (goldReward) {
        goldReward->CheckAutoOpen();
    }
}

VELMORA_COMPONENT(TwoThingReward);

} // namespace Velmora
