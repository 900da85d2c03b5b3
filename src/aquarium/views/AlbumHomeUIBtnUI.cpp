/*
 * Feeds the home screen's album button from the store: a bar for the collected share and a dot for
 * a box waiting to be claimed. Nothing here watches the store, so the two change when RefreshData
 * is called, which Init does once.
 */
#include "aquarium/views/AlbumHomeUIBtnUI.h"

#include "aquarium/logic/AquariumController.h"
#include "aquarium/views/AlbumMainDialogUI.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "framework/Components.h"
#include "play/GameCtrl.h"

namespace Velmora {

void AlbumHomeUIBtnUI::Init(Action<> action) {
    if (btn) {
        btn->SetListener(std::move(action));
    }
    RefreshData();
}

bool AlbumHomeUIBtnUI::HasClaimableBox(AquariumController& store, int aquariumId, int collected) {
    const std::vector<AquariumBox>* boxes = store.GetAquariumBox(aquariumId, collected);
    if (!boxes) {
        return false;
    }
    // A box counts when it can be claimed and has not been paid out; one is enough.
    for (const AquariumBox& box : *boxes) {
        if (box.isCan && !box.isReward) {
            return true;
        }
    }
    return false;
}

void AlbumHomeUIBtnUI::RefreshData() {
    AquariumController* store = GameCtrl::Instance() ? GameCtrl::Instance()->Aquarium() : nullptr;
    if (!store) {
        return;
    }
    const int aquariumId = store->CurrentAquariumID();
    int collected = 0;
    // Runs first because it also writes the collected count, which the bar and the boxes need.
    const int total = static_cast<int>(store->GetAlbumExclusiveList(aquariumId, collected).size());
    if (progress) {
        progress->SetValue(AlbumMainDialogUI::Progress(collected, total), false);
    }
    if (red) {
        red->SetActive(HasClaimableBox(*store, aquariumId, collected));
    }
}

void AlbumHomeUIBtnUI::SetButtonState(bool enable) {
    if (btn) {
        btn->interactable = enable;
    }
}

VELMORA_COMPONENT(AlbumHomeUIBtnUI);

} // namespace Velmora
