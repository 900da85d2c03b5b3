/*
 * Passes item grants and the purchase mask on to their owners, and loads the aquarium scene at
 * start-up. A scene request is kept as an id and a start time until the background root exists, so
 * LoadPendingFishScene has to be called repeatedly until the id is back to 0, and IsAquariumReady
 * answers false until then.
 */
#include <fmt/format.h>

#include "aquarium/logic/AquariumController.h"
#include "aquarium/views/CommonBgRoot.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/scene/Time.h"
#include "play/GameCtrl.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/BaseCompleteData.h"
#include "utils/Debugger.h"

namespace Velmora {

void GameViewController::AddItem(int itemId, int count, ItemGotSourceType source, bool isAddTemp) {
    if (PlayerPropertyCtrl* property = GetPlayerPropertyCtrl()) {
        property->AddItem(itemId, count, source, isAddTemp);
    }
}

void GameViewController::ShowPurchaseMask(bool show) {
    if (show) {
        ShowPurchaseMask();
    } else {
        ClosePurchaseMask();
    }
}

void GameViewController::LoadFishScene(int aquariumId) {
    // A new request replaces one still waiting and restarts its wait. The id 0 means that nothing
    // is pending.
    pendingFishScene = aquariumId;
    pendingFishSceneSince = Time::RealSinceStart();
    LoadPendingFishScene();
}

void GameViewController::LoadPendingFishScene() {
    CommonBgRoot* root = CommonBgRoot::Instance();
    if (pendingFishScene == 0 || !root) {
        // The background root may still be on its way; it is given a few seconds before start-up goes on without.
        if (pendingFishScene != 0 && Time::RealSinceStart() - pendingFishSceneSince > kFishSceneWait) {
            pendingFishScene = 0;
        }
        return;
    }
    const AquariumController* aquarium = gameCtrl ? gameCtrl->Aquarium() : nullptr;
    const AquariumsConfig* row = aquarium ? aquarium->GetAquariumConfig(pendingFishScene) : nullptr;
    if (!row) {
        Debugger::LogDError(
            fmt::format("aquarium {} has no row; the start goes on without its scene", pendingFishScene));
        // Tells the root that no scene will come, since LoadFishScene is not called for an unknown
        // id.
        root->MarkAquariumFailed();
    }
    pendingFishScene = 0;
    if (row) {
        root->LoadFishScene(*row);
    }
}

bool GameViewController::IsAquariumReady() const {
    if (pendingFishScene != 0) {
        return false;
    }
    const CommonBgRoot* root = CommonBgRoot::Instance();
    // Without a root there is nothing to wait for, so a request that timed out counts as ready.
    return !root || root->IsAquariumReady();
}

} // namespace Velmora
