/*
 * Thin forwarders to the property, game and window controllers, each of which does nothing, or
 * answers false, when its controller is absent.
 */
#include "economy/logic/ItemHelper.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "play/GameCtrl.h"
#include "ui/controller/GameViewController.h"
#include "ui/controller/ShowUIController.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

void GameViewController::ShowTempAddCoinTip() {
    PlayerPropertyCtrl* property = GetPlayerPropertyCtrl();
    // Cleaning is skipped unless temporary gold is pending; the clean itself names no item, so it
    // is not limited to gold.
    if (property && property->GetTempItemCount(ItemConst::GoldID) > 0) {
        property->CleanTempPropertyDic(CleanPropertyCacheType::normal);
    }
}

void GameViewController::PlayHomeUIBg() {
    if (gameCtrl) {
        gameCtrl->PlayHomeUIBg();
    }
}

void GameViewController::Close(const UIWindowBase& window) {
    if (showUIController) {
        showUIController->Close(window);
    }
}

bool GameViewController::GetViewIsTop(GameViewConfigEnum viewID) const {
    return showUIController && showUIController->GetViewIsTop(viewID);
}

} // namespace Velmora
