#include "aquarium/views/AlbumDetailDialogUI.h"

#include "aquarium/logic/AquariumController.h"
#include "aquarium/views/FishBehaviour.h"
#include "assets/pool/AASceneObjectPool.h"
#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "play/GameCtrl.h"

namespace Velmora {

void AlbumDetailDialogUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    if (!bound && closeBtn) {
        bound = true;
        closeBtn->SetListener({this, &AlbumDetailDialogUI::OnClickClose});
    }
    ++filling;
    const int* fishId = std::any_cast<int>(&data);
    GameCtrl* game = GameCtrl::Instance();
    const AquariumController* store = game ? game->Aquarium() : nullptr;
    const FishConfig* fish = store && fishId ? store->GetFishConfig(*fishId) : nullptr;
    if (!fish) {
        return;
    }
    for (int i = 0; i < static_cast<int>(rarityObjs.size()); ++i) {
        if (rarityObjs[i]) {
            rarityObjs[i]->SetActive(i == fish->ColorType);
        }
    }
    if (nameTxt) {
        nameTxt->SetText(TextConfigManager::Instance().GetText(fish->NameKey));
    }
    if (descTxt) {
        descTxt->SetText(TextConfigManager::Instance().GetText(fish->DescKey));
    }
    if (!fishObj) {
        return;
    }
    AASceneObjectPool::RecycleAllChildren(fishObj.Get());
    FishBehaviour::PlaceStillWhenLoaded(*this, fish->FishSkeleton, fishObj, 1.0f, filling);
}

void AlbumDetailDialogUI::OnClickClose() {
    if (GetCurrentButtonLockState() || IsClosing()) {
        return;
    }
    SoundConfigManager::PlayAudio("au_common_click");
    CloseView();
}

void AlbumDetailDialogUI::OnRecycle() {
    ++filling;
    if (fishObj) {
        AASceneObjectPool::RecycleAllChildren(fishObj.Get());
    }
    UIWindowBase::OnRecycle();
}

VELMORA_COMPONENT(AlbumDetailDialogUI);

} // namespace Velmora
