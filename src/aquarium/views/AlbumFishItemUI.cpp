/*
 * Draws one album entry as a card and decides what a tap on it does. UpdateDate reduces the entry
 * to two ids, at most one of them above zero: fishId for a caught fish, decoId for a collected
 * decoration. Click branches on these ids, with both at zero meaning locked. The entry is a copy,
 * so the bag mark is brought up to date by RefreshFishBagIcon when the detail window reports back.
 */
#include "aquarium/views/AlbumFishItemUI.h"

#include <fmt/format.h>

#include "aquarium/views/AquariumViewLog.h"
#include "aquarium/views/FishBehaviour.h"
#include "assets/pool/AASceneObjectPool.h"
#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteImage.h"
#include "home/views/GlobalRewardsTip.h"
#include "play/GameCtrl.h"
#include "ui/controller/GameViewController.h"
#include "ui/window/UIUtil.h"

namespace Velmora {

void AlbumFishItemUI::Init(Action<bool> onDetailClosed) {
    detailClosed = std::move(onDetailClosed);
    if (clickBtn) {
        clickBtn->SetListener({this, &AlbumFishItemUI::Click});
    }
}

void AlbumFishItemUI::UpdateDate(const AlbumMainDialogData& shown) {
    // Goes first: it returns the old fish to the pool and raises the filling number that the new
    // load at the end is started with.
    Clear();
    entry = shown;
    const FishConfig* fish = entry.isFish ? entry.fishConfig : nullptr;
    // The frames follow the colour type: unique, common, rare, epic.
    const int colour = fish ? fish->ColorType : 1;
    // A decoration or a fish without a row takes frame 1, and a colour type with no frame leaves
    // them all hidden.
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
    if (unknownObj) {
        unknownObj->SetActive(!entry.isActive);
    }
    if (silhouetteImg && !entry.isActive) {
        const std::string shape = fish ? fish->FishImg : deco ? deco->Thumbnail : std::string();
        silhouetteImg->GetNode().SetActive(!shape.empty());
        if (!shape.empty()) {
            UIUtil::SetSpriteByKey(silhouetteImg.Get(), shape);
        }
    }
    if (newObj) {
        newObj->SetActive(entry.isActive && entry.IsNew);
    }
    if (bagObj) {
        bagObj->SetActive(entry.isShowBox);
    }
    if (nameTxt) {
        const TextConfigManager& texts = TextConfigManager::Instance();
        nameTxt->SetText(fish && entry.isActive ? texts.GetText(fish->NameKey)
                         : decoId > 0           ? texts.GetText(deco->Des)
                                                : "???");
    }
    // A decoration, or a fish not caught yet, has no live view to load.
    if (!fish || !entry.isActive || !fishObj) {
        return;
    }
    // A long fish is drawn smaller, so that it stays in its sea and clear of the name and the "new" pill.
    FishBehaviour::PlaceStillWhenLoaded(*this, fish->FishSkeleton, fishObj, 0.5f, filling, true);
}

void AlbumFishItemUI::Click() {
    SoundConfigManager::PlayAudio("au_common_click");
    if (fishId > 0) {
        LogAquariumViewEvent("AlbumMainDialog",
                             entry.fishConfig->UnlockAquarium != 0 ? "ClickExclusiveFish" : "ClickUniqueFish",
                             fmt::format("fishId : {}", fishId));
        // Set before the entry is handed over, because the detail window calls the action found in
        // the entry it was given.
        entry.CloseAlbumDetailAction = {this, &AlbumFishItemUI::RefreshFishBagIcon};
        GameViewController::Instance().ShowAlbumDetailDialog(entry);
    } else if (decoId > 0) {
        LogAquariumViewEvent("AlbumMainDialog", "ClickDeco", fmt::format("decoId : {}", entry.decoConfig->RewardID));
        GameViewController::Instance().ShowAlbumDecoDetailDialog(decoId);
    } else {
        LogAquariumViewEvent("AlbumMainDialog", "ClickLockedFishOrDeco", "");
        // A missing row gives an empty notice, and then no tip is shown.
        const std::string& notice = entry.isFish ? (entry.fishConfig ? entry.fishConfig->UnlockNotice : std::string())
                                    : entry.decoConfig ? entry.decoConfig->UnlockNotice
                                                       : std::string();
        if (GlobalRewardsTip* tip = GlobalRewardsTip::Instance(); tip && !notice.empty()) {
            tip->ShowTextContent(GetNode().WorldPosition(), TextConfigManager::Instance().GetText(notice), {}, 0, 2);
        }
    }
}

void AlbumFishItemUI::RefreshFishBagIcon(bool changed) {
    if (detailClosed) {
        detailClosed(changed);
    }
    GameCtrl* game = GameCtrl::Instance();
    const AquariumController* store = game ? game->Aquarium() : nullptr;
    // Asks the store by the fish the card shows now, which may differ from the tapped one if the
    // card has been refilled since; a card without a caught fish gets no mark.
    entry.isShowBox = store && fishId > 0 && store->GetFishBagCount(fishId) > 0;
    if (bagObj) {
        bagObj->SetActive(entry.isShowBox);
    }
}

// Raising the number makes a load still under way out of date; recycling alone would miss it, as
// its fish is not among the children yet.
void AlbumFishItemUI::Clear() {
    ++filling;
    if (fishObj) {
        AASceneObjectPool::RecycleAllChildren(fishObj.Get());
    }
}

VELMORA_COMPONENT(AlbumFishItemUI);

} // namespace Velmora
