/*
 * Shows one fish with its counts and moves copies between the bag and the current aquarium. A fill
 * reads the counts from the store once; after that ChangeFishNum keeps them in step by hand, while
 * SetButtonState asks the store again what is still possible. A move therefore goes in a fixed
 * order: check with the store, change the store, adjust the counts, refresh the buttons. The
 * opening copy count is kept until AfterClose, which compares it with the last one to tell the
 * card whether anything changed.
 */
#include "aquarium/views/AlbumDetailDialogUI.h"

#include <fmt/format.h>

#include "aquarium/logic/AquariumController.h"
#include "aquarium/views/AquariumViewLog.h"
#include "aquarium/views/FishBehaviour.h"
#include "assets/pool/AASceneObjectPool.h"
#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "engine/anim/Animator.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteImage.h"
#include "play/GameCtrl.h"

namespace Velmora {

namespace {

AquariumController* Store() {
    GameCtrl* game = GameCtrl::Instance();
    return game ? game->Aquarium() : nullptr;
}

} // namespace

void AlbumDetailDialogUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    if (!bound && closeBtn) {
        bound = true;
        closeBtn->SetListener({this, &AlbumDetailDialogUI::OnClickClose});
        if (storageBtn) {
            storageBtn->SetListener({this, &AlbumDetailDialogUI::ClickStorage});
        }
        if (aquariumBtn) {
            aquariumBtn->SetListener({this, &AlbumDetailDialogUI::ClickAquarium});
        }
    }
    // Raised before the early return below, so a fish still loading for the previous fill is out
    // of date even when this one shows nothing.
    ++filling;
    AquariumController* store = Store();
    entry = {};
    // A pointer any_cast gives null on a type mismatch, so a card's entry is tried first and a
    // bare fish id second; with neither, the entry stays empty.
    if (const auto* shown = std::any_cast<AlbumMainDialogData>(&data)) {
        entry = *shown;
    } else if (const int* fishId = std::any_cast<int>(&data); fishId && store) {
        entry.isFish = true;
        entry.isActive = true;
        entry.fishConfig = store->GetFishConfig(*fishId);
        entry.isShowBox = entry.fishConfig && store->GetFishBagCount(*fishId) > 0;
    }
    const FishConfig* fish = entry.fishConfig;
    aquarium = store ? store->GetCurrentAquariumConfig() : nullptr;
    if (!fish || !store) {
        return;
    }
    const int aquariumId = aquarium ? aquarium->ID : 0;
    boxNum = store->GetFishBagCount(fish->ID);
    // Both start equal; moves change the second alone, so their difference at closing is the net
    // change.
    init_aquariumNum = cur_aquariumNum = store->GetFishAquariumCount(fish->ID, aquariumId);
    aquariumNum = store->GetOwnedFishCount(aquariumId);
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
    // A move of zero changes no count and just writes the texts and the bar.
    ChangeFishNum(true, 0);
    SetButtonState();
    if (!fishObj) {
        return;
    }
    AASceneObjectPool::RecycleAllChildren(fishObj.Get());
    FishBehaviour::PlaceStillWhenLoaded(*this, fish->FishSkeleton, fishObj, 1.0f, filling);
}

// A positive move goes to the bag, a negative one to the aquarium. With 2 in the bag, 3 of this
// fish in the aquarium and a fill of 10/20, storing one gives 3, 2 and 9/20, and the bar stands at
// 0.45.
void AlbumDetailDialogUI::ChangeFishNum(bool isStorage, int count) {
    const int moved = isStorage ? count : -count;
    boxNum += moved;
    cur_aquariumNum -= moved;
    aquariumNum -= moved;
    const int most = aquarium ? aquarium->MaxFishNum : 0;
    if (boxNumTxt) {
        boxNumTxt->SetText(std::to_string(boxNum));
    }
    if (aquariumNumTxt) {
        aquariumNumTxt->SetText(std::to_string(cur_aquariumNum));
    }
    if (fishNumTxt) {
        fishNumTxt->SetText(fmt::format("{}/{}", aquariumNum, most));
    }
    if (fishNumBar) {
        fishNumBar->SetValue(most > 0 ? static_cast<float>(aquariumNum) / static_cast<float>(most) : 0.0f, false);
    }
    entry.isShowBox = boxNum > 0;
}

// An id of 0 stands for no fish and keeps both buttons off.
void AlbumDetailDialogUI::SetButtonState() {
    AquariumController* store = Store();
    const int fishId = entry.fishConfig ? entry.fishConfig->ID : 0;
    const int aquariumId = aquarium ? aquarium->ID : 0;
    const auto set = [](const Handle<Button>& button, const Handle<CanvasGroup>& label, bool can) {
        if (button) {
            button->interactable = can;
            // A button that cannot be used greys, and keeps its label, dimmed, so that it still says what it does.
            if (auto* face = button->GetNode().Find<SpriteImage>("Face")) {
                face->color = can ? Color::White() : Color{0.7f, 0.72f, 0.74f, 1.0f};
            }
        }
        if (label) {
            label->alpha = can ? 1.0f : 0.65f;
        }
    };
    set(aquariumBtn, aquariumLabel, store && fishId > 0 && store->CanBagToAquarium(fishId, aquariumId));
    set(storageBtn, storageLabel, store && fishId > 0 && store->CanAquariumToBag(fishId, aquariumId));
}

void AlbumDetailDialogUI::ClickStorage() {
    AquariumController* store = Store();
    const FishConfig* fish = entry.fishConfig;
    if (!store || !fish || !aquarium || IsClosing() || !store->CanAquariumToBag(fish->ID, aquarium->ID)) {
        return;
    }
    SoundConfigManager::PlayAudio("au_common_click");
    LogAquariumViewEvent("AlbumMainDialog", "ClickStorage", fmt::format("fishId : {}", fish->ID));
    store->MoveFishToBag(*fish, *aquarium);
    ChangeFishNum(true, 1);
    PlayMove("Back");
    SetButtonState();
}

void AlbumDetailDialogUI::ClickAquarium() {
    AquariumController* store = Store();
    const FishConfig* fish = entry.fishConfig;
    if (!store || !fish || !aquarium || IsClosing() || !store->CanBagToAquarium(fish->ID, aquarium->ID)) {
        return;
    }
    SoundConfigManager::PlayAudio("au_common_click");
    LogAquariumViewEvent("AlbumMainDialog", "ClickAquarium", fmt::format("fishId : {}", fish->ID));
    // The store can still refuse, and then the counts must stay as they are, or the texts would
    // drift from the store.
    if (!store->PlaceFish(fish->ID, aquarium->ID)) {
        return;
    }
    ChangeFishNum(false, 1);
    PlayMove("Enter");
    SetButtonState();
}

void AlbumDetailDialogUI::PlayMove(const char* state) {
    auto* animator = GetComponent<Animator>();
    // Quick taps still move copies; the clip already running is simply left to finish.
    if (animator && !animator->IsInState("Back") && !animator->IsInState("Enter")) {
        animator->Play(state);
    }
}

void AlbumDetailDialogUI::OnClickClose() {
    if (GetCurrentButtonLockState() || IsClosing()) {
        return;
    }
    SoundConfigManager::PlayAudio("au_common_click");
    CloseView();
}

void AlbumDetailDialogUI::AfterClose() {
    // Once "Close" has played, by the button or the back key: the card's bag mark and the album's change flag follow.
    if (entry.CloseAlbumDetailAction) {
        // The copy keeps the callback alive while it runs, and clearing the member first means a
        // second pass cannot call it again. The comparison is of net counts: 3 copies, one stored
        // and one put back, report no change.
        AlbumMainDialogData closed = entry;
        entry.CloseAlbumDetailAction = nullptr;
        closed.CloseAlbumDetailAction(init_aquariumNum != cur_aquariumNum);
    }
    for (const Handle<Node>& rarity : rarityObjs) {
        if (rarity) {
            rarity->SetActive(false);
        }
    }
    UIWindowBase::AfterClose();
}

void AlbumDetailDialogUI::OnRecycle() {
    // A fish still loading must not land in a window that is back in the pool.
    ++filling;
    if (fishObj) {
        AASceneObjectPool::RecycleAllChildren(fishObj.Get());
    }
    UIWindowBase::OnRecycle();
}

VELMORA_COMPONENT(AlbumDetailDialogUI);

} // namespace Velmora
