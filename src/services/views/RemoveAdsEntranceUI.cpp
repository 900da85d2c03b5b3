#include "services/views/RemoveAdsEntranceUI.h"

#include "economy/logic/ShopCtrl.h"
#include "engine/ui/Button.h"
#include "home/logic/PlayerSettingCtrl.h"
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
    const GameCtrl* game = GameCtrl::Instance();
    const PlayerSettingCtrl* settings = game ? game->PlayerSetting() : nullptr;
    const auto language = settings ? static_cast<int>(settings->GetLocalizationType()) : 0;
    // French, German, Spanish, Portuguese and Italian have no room for the word under the button.
    if (namePlate) {
        namePlate->SetActive(language == 0 || language >= 6);
    }
}

VELMORA_COMPONENT(RemoveAdsEntranceUI);

} // namespace Velmora
