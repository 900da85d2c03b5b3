#include "aquarium/views/ball/BallItemUI.h"

#include <utility>

#include "aquarium/logic/AquariumController.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/AssetLookup.h"
#include "engine/ui/SpriteImage.h"
#include "framework/Components.h"
#include "play/GameCtrl.h"
#include "ui/window/UIUtil.h"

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
    const AquariumController* store = Store();
    const FishConfig* fish = store ? store->GetFishConfig(id) : nullptr;
    const int colorType = fish ? fish->ColorType : 0;
    for (const auto& [marker, shown] : {std::pair{commonObj, colorType < 2}, std::pair{rareObj, colorType == 2},
                                        std::pair{epicObj, colorType == 3}}) {
        if (marker) {
            marker->SetActive(shown);
        }
    }
    if (bg) {
        UIUtil::SetSpriteByKey(bg.Get(), colorType == 3   ? "FishingMainDialog_EpicBg"
                                         : colorType == 2 ? "FishingMainDialog_RareBg"
                                                          : "FishingMainDialog_CommonBg");
    }
    if (newObj) {
        newObj->SetActive(OwnedCount(id) < 2);
    }
}

VELMORA_COMPONENT(BallItemUI);
VELMORA_COMPONENT(BallRewardItemUI);

} // namespace Velmora
