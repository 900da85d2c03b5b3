#include "aquarium/views/ball/BallItemUI.h"

#include "aquarium/logic/AquariumController.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/AssetLookup.h"
#include "engine/ui/SpriteImage.h"
#include "framework/Components.h"
#include "play/GameCtrl.h"

namespace Velmora {

namespace {

const AquariumController* Store() {
    return GameCtrl::Instance() ? GameCtrl::Instance()->Aquarium() : nullptr;
}

/// The fish's picture in `image`, hidden for a fish without a row or a picture.
void ShowFish(SpriteImage* image, int fishId) {
    if (!image) {
        return;
    }
    const AquariumController* store = Store();
    const FishConfig* fish = store ? store->GetFishConfig(fishId) : nullptr;
    image->sprite = fish ? AssetLookup::FindSprite(fish->FishImg) : nullptr;
    image->GetNode().SetActive(image->sprite != nullptr);
}

int OwnedCount(int fishId) {
    const AquariumController* store = Store();
    return store ? store->GetTotalFishCountByFishId(fishId) : 0;
}

} // namespace

void BallItemUI::InitData(int id, bool isBallOut) {
    fishId = id;
    ShowFish(fishImg.Get(), id);
    if (newObj) {
        newObj->SetActive(isBallOut ? OwnedCount(id) < 2 : OwnedCount(id) == 0);
    }
}

void BallItemUI::OnLateUpdate() {
    if (gloss) {
        gloss->SetRotation(-GetNode().Rotation());
    }
}

void BallRewardItemUI::InitData(int id) {
    fishId = id;
    ShowFish(fishImg.Get(), id);
    if (newObj) {
        newObj->SetActive(OwnedCount(id) < 2);
    }
}

VELMORA_COMPONENT(BallItemUI);
VELMORA_COMPONENT(BallRewardItemUI);

} // namespace Velmora
