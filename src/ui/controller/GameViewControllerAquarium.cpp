/*
 * Opens the fishing, album detail, album help and ball reward windows, checking the fish row first
 * for the reward.
 */
#include "aquarium/logic/AquariumController.h"
#include "engine/core/Log.h"
#include "play/GameCtrl.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/BallRewardDialogUIData.h"

namespace Velmora {

void GameViewController::ShowFishingMainDialog() {
    ShowView(GameViewConfigEnum::FishingMainDialog);
}

void GameViewController::ShowAlbumDetailDialog(const AlbumMainDialogData& entry) {
    ShowView(GameViewConfigEnum::AlbumDetailDialog, entry);
}

void GameViewController::ShowAlbumFaqUI() {
    ShowView(GameViewConfigEnum::AlbumFaqUI);
}

// With no aquarium store or no config row for the fish, the window is skipped and onCloseCallback
// runs at once, so a caller waiting for the close can still carry on.
void GameViewController::ShowBallRewardDialog(const BallRewardDialogUIData& record) {
    const AquariumController* store = gameCtrl ? gameCtrl->Aquarium() : nullptr;
    if (!store || !store->GetFishConfig(record.fishId)) {
        Log::Error(fmt::format("[GameViewController]: no fish row for the reward window: {}", record.fishId));
        if (record.onCloseCallback) {
            record.onCloseCallback();
        }
        return;
    }
    ShowView(GameViewConfigEnum::BallRewardDialog, record);
}

} // namespace Velmora
