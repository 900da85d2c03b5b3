/*
 * Opens the fish album's windows: the main page, the reward window and the decoration detail. Each
 * opener packs what its window needs and passes it to ShowView, and the main page also closes
 * pending fish shop guide steps before it appears.
 */
#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "aquarium/logic/AquariumController.h"
#include "aquarium/views/AquariumUIData.h"
#include "aquarium/views/CommonBgRoot.h"
#include "aquarium/views/FishBehaviour.h"
#include "data/app/OneOffEventCtrl.h"
#include "data/config/CommonConst.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "economy/logic/ItemHelper.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/core/Log.h"
#include "framework/EventManager.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "home/views/FlyItemMgr.h"
#include "play/GameCtrl.h"
#include "services/logic/GameLogController.h"
#include "tools/logic/GuideCtrl.h"
#include "ui/controller/GameViewController.h"
#include "ui/controller/GuideStepClose.h"
#include "ui/data/AquariumUIData.h"
#include "ui/data/MessageDialogUIData.h"
#include "ui/window/TvUIMgr.h"
#include "ui/window/UIUtil.h"
#include "utils/scene/TimeUpdateMgr.h"

namespace Velmora {

// The album is reached from the fish shop's guide as well: entering it ends the shop's step.
void GameViewController::ShowAlbumMainDialog() {
    CloseGuideStepOf({GuideEventType::EnterFishShop, GuideEventType::EnterFishShopForSecondTime});
    ShowView(GameViewConfigEnum::AlbumMainDialog);
}

// The record stores the config pointer and not a copy of the row, so the row must stay alive while
// the window uses it. closeAction is moved into the record, which leaves the window to run it.
void GameViewController::ShowAlbumRewardDialog(const AquariumsRewardConfig* box, Action<> closeAction) {
    AlbumRewradDialogData record;
    record.config = box;
    record.closeAction = std::move(closeAction);
    ShowView(GameViewConfigEnum::AlbumRewardDialog, record);
}

void GameViewController::ShowAlbumDecoDetailDialog(int decoId) {
    ShowView(GameViewConfigEnum::AlbumDecoDetailDialog, decoId);
}

} // namespace Velmora
