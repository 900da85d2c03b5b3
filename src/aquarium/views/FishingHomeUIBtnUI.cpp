/*
 * Passes the opener's tap action to the entrance button and keeps its red dot current. The dot
 * changes only when RefreshData runs, so call it again after new characters have been looked at.
 */
#include "aquarium/views/FishingHomeUIBtnUI.h"

#include "aquarium/logic/CharacterCtrl.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "framework/Components.h"
#include "play/GameCtrl.h"

namespace Velmora {

void FishingHomeUIBtnUI::Init(Action<> action) {
    if (btn) {
        btn->SetListener(std::move(action));
    }
    RefreshData();
}

void FishingHomeUIBtnUI::RefreshData() {
    const CharacterCtrl* characters = GameCtrl::Instance() ? GameCtrl::Instance()->Character() : nullptr;
    // Without a game or character data the dot is hidden.
    if (red) {
        red->SetActive(characters != nullptr && characters->HasNewCharacter());
    }
}

void FishingHomeUIBtnUI::SetButtonState(bool enable) {
    if (btn) {
        btn->interactable = enable;
    }
}

VELMORA_COMPONENT(FishingHomeUIBtnUI);

} // namespace Velmora
