#include "services/views/RemoveAdsEntranceUI.h"

#include "economy/logic/ShopCtrl.h"
#include "engine/ui/Button.h"
#include "play/GameCtrl.h"

namespace Velmora {

void RemoveAdsEntranceUI::Init(Action<> clickAction) {
    if (inited) {
        return;
    }
    inited = true;
    if (button) {
        button->AddListener(std::move(clickAction));
    }
    SetNameVisible();
}

void RemoveAdsEntranceUI::RefreshData() {
    const GameCtrl* game = GameCtrl::Instance();
    const ShopCtrl* shop = game ? game->Shop() : nullptr;
    GetNode().SetActive(game && shop && !game->HasNoAds() && shop->IsEnableNoAds());
    SetNameVisible();
}

void RemoveAdsEntranceUI::SetButtonState(bool interactable) {
    if (button) {
        button->interactable = interactable;
    }
}

void RemoveAdsEntranceUI::SetNameVisible() {
    // The name plate shows in every language, as every other entrance's does: a button without its name reads as
    // one that is missing its label. Its label shrinks to fit the longer names.
    if (namePlate) {
        namePlate->SetActive(true);
    }
}

VELMORA_COMPONENT(RemoveAdsEntranceUI);

} // namespace Velmora
