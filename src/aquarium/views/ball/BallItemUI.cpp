/*
 * Fills a capsule or a reward tile from a fish id. The store supplies the fish's row, whose colour
 * type picks the frame and whose image name picks the picture, and the owned count decides the
 * "new" mark. The marks are worked out only inside InitData, so a later change of the count shows
 * after the next call.
 */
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

// A fish without a row gives 0, which ShowRarity treats as common.
int ColorTypeOf(int fishId) {
    const AquariumController* store = Store();
    const FishConfig* fish = store ? store->GetFishConfig(fishId) : nullptr;
    return fish ? fish->ColorType : 0;
}

/// Unique and common fish look alike.
void ShowRarity(int colorType, const Handle<Node>& common, const Handle<Node>& rare, const Handle<Node>& epic) {
    for (const auto& [marker, shown] :
         {std::pair{common, colorType < 2}, std::pair{rare, colorType == 2}, std::pair{epic, colorType == 3}}) {
        if (marker) {
            marker->SetActive(shown);
        }
    }
}

int OwnedCount(int fishId) {
    const AquariumController* store = Store();
    return store ? store->GetTotalFishCountByFishId(fishId) : 0;
}

} // namespace

void BallItemUI::InitData(int id, bool isBallOut) {
    fishId = id;
    const int colorType = ColorTypeOf(id);
    ShowRarity(colorType, commonObj, rareObj, epicObj);
    // A colour type above 3 falls through to the common image, but the check below then leaves
    // that picture as it was, since ShowRarity has hidden all three frames.
    SpriteImage* image = colorType == 3 ? epicImg.Get() : colorType == 2 ? rareImg.Get() : commonImg.Get();
    if (colorType <= 3) {
        ShowFish(image, id);
    }
    if (newObj) {
        newObj->SetActive(isBallOut ? OwnedCount(id) < 2 : OwnedCount(id) == 0);
    }
}

void BallItemUI::OnLateUpdate() {
    if (gloss) {
        // Cancels the capsule's own turn: a capsule at 30 gives its light -30.
        gloss->SetRotation(-GetNode().Rotation());
    }
}

void BallRewardItemUI::InitData(int id) {
    fishId = id;
    ShowFish(fishImg.Get(), id);
    const int colorType = ColorTypeOf(id);
    ShowRarity(colorType, commonObj, rareObj, epicObj);
    if (bg) {
        // Types other than 2 and 3 get the common tile, even those above 3, for which no marker
        // shows.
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
