/*
 * Shows a newly unlocked fish and hands the player's claim back to the opener. InitExternalData
 * stores the record and binds the button, and AfterOpen calls Fill, which writes the texts and
 * fetches the fish view from the scene object pool. That view arrives through a callback, so the
 * counter `loading` decides whether it is still wanted. OnClaim only calls the opener's
 * claimClick; closing the window is not done here.
 */
#include "aquarium/views/FishUnlockClaimUI.h"

#include "aquarium/views/FishBehaviour.h"
#include "assets/pool/AASceneObjectPool.h"
#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

namespace Velmora {

namespace {

constexpr float kFishScale = 0.85f;

} // namespace

const char* FishUnlockClaimUI::TitleKey(const FishConfig& fish) {
    return fish.FishType == 2 ? "FishsStore_page_unlock_title" : "StarReward_FishUnlock";
}

void FishUnlockClaimUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    // Data of another type leaves the former record in place. Until a first record has come, Fill
    // and OnClaim do nothing.
    if (const auto* record = std::any_cast<FishUnlockFishUIData>(&data)) {
        uiData = *record;
        hasData = true;
    }
    if (!inited && claimBtn) {
        claimBtn->SetListener({this, &FishUnlockClaimUI::OnClaim});
        inited = true;
    }
}

void FishUnlockClaimUI::AfterOpen() {
    UIWindowBase::AfterOpen();
    Fill();
    SoundConfigManager::PlayAudio("au_common_unlock");
}

void FishUnlockClaimUI::Fill() {
    if (!hasData) {
        return;
    }
    const FishConfig& fish = uiData.fishConfig;
    if (title) {
        title->SetText(TextConfigManager::Instance().GetText(TitleKey(fish)));
    }
    if (itemName) {
        itemName->SetText(TextConfigManager::Instance().GetText(fish.NameKey));
    }
    if (!fishAniParent) {
        return;
    }
    // The view kept from the last opening already shows this fish, so it is placed again and
    // animated without a new load.
    if (fishSkeletonItem && fishSkeletonItem->GetID() == fish.ID) {
        FishBehaviour::PlaceStill(&fishSkeletonItem->GetNode(), fishAniParent.Get(), kFishScale);
        fishSkeletonItem->PlayAnim(0);
        return;
    }
    if (fishSkeletonItem) {
        Node* old = &fishSkeletonItem->GetNode();
        // The handle is cleared before the node goes back to the pool, so this window no longer
        // points at a pooled view.
        fishSkeletonItem = {};
        AASceneObjectPool::RecycleSceneObject(old);
    }
    // Each load takes a new number. If load 1 arrives after load 2 has begun, 1 != 2 and its
    // object goes straight back to the pool.
    const int expected = ++loading;
    const int fishId = fish.ID;
    AASceneObjectPool::GetSceneObjectByKey(
        fish.FishSkeleton, {this, [this, expected, fishId](Node* object) {
                                if (!object) {
                                    return;
                                }
                                auto* view = object->GetComponent<FishBehaviour>();
                                if (expected != loading || !fishAniParent || !view || view->GetID() != fishId) {
                                    AASceneObjectPool::RecycleSceneObject(object);
                                    return;
                                }
                                fishSkeletonItem = view;
                                FishBehaviour::PlaceStill(object, fishAniParent.Get(), kFishScale);
                                view->PlayAnim(0);
                            }});
}

void FishUnlockClaimUI::OnClaim() {
    if (GetCurrentButtonLockState() || !hasData) {
        return;
    }
    SoundConfigManager::PlayAudio("au_common_click");
    if (uiData.claimClick) {
        uiData.claimClick(uiData.fishConfig, fishAniParent.Get());
    }
}

VELMORA_COMPONENT(FishUnlockClaimUI);

} // namespace Velmora
