/*
 * Decides whether a guide is due on a given window and, if so, starts its first step. GuideCtrl
 * picks the event and holds the step data, while this side puts up the block layer and shows the
 * guide after a delay. The step is started before its data is read, so a failure after that point
 * has to cancel the guide again.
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
#include "ui/data/AquariumUIData.h"
#include "ui/data/MessageDialogUIData.h"
#include "ui/window/TvUIMgr.h"
#include "ui/window/UIUtil.h"
#include "utils/scene/TimeUpdateMgr.h"

namespace Velmora {

// ---- The guide's start over a window, and the fish shop's guides ----

bool GameViewController::TryShowGuideUI(GameViewConfigEnum viewID, bool onlyCheckTrigger, GuideEventType target) {
    GuideCtrl& guide = GuideCtrl::Instance();
    GuideEventType event = GuideEventType::None;
    // The window decides which trigger check runs; target matters only to the two fishing dialogs,
    // and a window not listed here never starts a guide.
    switch (viewID) {
    case GameViewConfigEnum::MiniGameBingoUI: event = guide.GetEventTypeInMinigameBingo(); break;
    case GameViewConfigEnum::FishingMainDialog:
    case GameViewConfigEnum::BallMainDialog: event = guide.GetEventTypeInFishing(target); break;
    case GameViewConfigEnum::HomeUI: event = guide.GetEventTypeInHome(); break;
    default: return false;
    }
    if (event == GuideEventType::None) {
        return false;
    }
    const int first = guide.GetFirstStepIDOfEventType(event);
    guide.StartGuideStep(first);
    const std::optional<GuideStepData> step = guide.GetGuideStepData(first);
    // The layer goes up before the delay, so the screen is already held while the guide waits to
    // appear.
    ShowGuideBlockLayer();
    // A check-only call still starts the step and leaves the layer up; showing the guide is then
    // up to the caller.
    if (onlyCheckTrigger) {
        return true;
    }
    if (event == GuideEventType::ShowInfoAfterUseNewAquarium) {
        SoundConfigManager::PlayAudio("au_common_bubble");
    }
    if (!step) {
        // A first step without its row would leave the block layer up for good.
        Log::Error(fmt::format("[GameViewController]: guide step {} has no row", first));
        guide.CancelGuide();
        CloseGuide(GuideFinishResultType::WholeEventWithoutNext);
        return false;
    }
    // The step is copied into the callback, because the local optional is gone by the time the
    // delay ends.
    TimeUpdateMgr::Instance().AddWaitSecondToPlay(guide.DelayBeforeShowGuide(),
                                                  {this, [this, record = *step] { ShowGuide(record); }});
    return true;
}

void GameViewController::CheckShowFishShopGuide() {
    TryShowGuideUI(GameViewConfigEnum::FishShopUI, false);
}

void GameViewController::CheckShowFishShopBuyGuide() {
    TryShowGuideUI(GameViewConfigEnum::FishShopBuyUI, false);
}

} // namespace Velmora
