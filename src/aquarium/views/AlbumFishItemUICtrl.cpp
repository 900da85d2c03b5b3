#include "aquarium/views/AlbumFishItemUICtrl.h"

#include "aquarium/views/FishBehaviour.h"
#include "assets/pool/AASceneObjectPool.h"
#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteImage.h"
#include "ui/controller/GameViewController.h"
#include "ui/window/UIUtil.h"

namespace Velmora {

void AlbumFishItemUICtrl::Init(const AlbumMainDialogData& entry) {
    Clear();
    const FishConfig* fish = entry.isFish ? entry.fishConfig : nullptr;
    // The frames follow the colour type: unique, common, rare, epic.
    const int colour = fish ? fish->ColorType : 1;
    for (int i = 0; i < static_cast<int>(frameObjs.size()); ++i) {
        if (frameObjs[i]) {
            frameObjs[i]->SetActive(i == colour);
        }
    }
    fishId = fish && entry.isActive ? fish->ID : 0;
    const DecoConfig* deco = entry.isFish ? nullptr : entry.decoConfig;
    decoId = deco && entry.isActive ? deco->ID : 0;
    if (decoImg) {
        decoImg->GetNode().SetActive(decoId > 0);
        if (decoId > 0) {
            UIUtil::SetSpriteByKey(decoImg.Get(), deco->Thumbnail);
        }
    }
    if (clickBtn) {
        clickBtn->SetListener({this, &AlbumFishItemUICtrl::OnClicked});
    }
    if (unknownObj) {
        unknownObj->SetActive(!entry.isActive);
    }
    if (newObj) {
        newObj->SetActive(entry.isActive && entry.IsNew);
    }
    if (nameTxt) {
        const TextConfigManager& texts = TextConfigManager::Instance();
        nameTxt->SetText(fish && entry.isActive ? texts.GetText(fish->NameKey)
                         : decoId > 0           ? texts.GetText(deco->Des)
                                                : "???");
    }
    if (!fish || !entry.isActive || !fishObj) {
        return;
    }
    FishBehaviour::PlaceStillWhenLoaded(*this, fish->FishSkeleton, fishObj, 0.6f, filling);
}

void AlbumFishItemUICtrl::OnClicked() {
    if (fishId > 0) {
        SoundConfigManager::PlayAudio("au_common_click");
        GameViewController::Instance().ShowAlbumDetailDialog(fishId);
    } else if (decoId > 0) {
        SoundConfigManager::PlayAudio("au_common_click");
        GameViewController::Instance().ShowAlbumDecoDetailDialog(decoId);
    }
}

void AlbumFishItemUICtrl::Clear() {
    ++filling;
    if (fishObj) {
        AASceneObjectPool::RecycleAllChildren(fishObj.Get());
    }
}

VELMORA_COMPONENT(AlbumFishItemUICtrl);

} // namespace Velmora
