#include "app/StartupScenes.h"

#include <memory>

#include "app/StartupRoad.h"
#include "assets/localization/TextMeshBind.h"
#include "data/config/ConfigManager.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Scenes.h"
#include "framework/Components.h"
#include "framework/Utility.h"
#include "play/GameCtrl.h"
#include "table/views/WinAniPathCurve.h"
#include "ui/anim/CommonAniCurve.h"
#include "ui/controller/GameViewController.h"
#include "ui/window/TvUIMgr.h"
#include "ui/window/UIUtil.h"

namespace Velmora {

namespace {

/// The logic root of the run, kept from its creation to the end of the run.
struct LogicRoot {
    std::unique_ptr<GameCtrl> game;
};

/// The special font of Japanese and Korean, which the windows need from the terms notice on; the first wave has set
/// up the sounds and the texts by then.
void InitBaseManagers() {
    if (!FontMaterialManager::HasInstance()) {
        FontMaterialManager::CreateInstance();
    }
    // The splash asked for both libraries already; a load it started that has not come back yet is asked again.
    CommonAniCurve::CreateInstance();
    WinAniPathCurve::CreateInstance();
}

} // namespace

void LaunchScene::OnUpdate(IFsm& fsm, float elapseSeconds, float realElapseSeconds) {
    SceneBase::OnUpdate(fsm, elapseSeconds, realElapseSeconds);
    if (!allConfigLoaded && ConfigManager::IsLoadOver() && TvUIMgr::Instance()) {
        allConfigLoaded = true;
        OnReadyEnter();
    }
}

void LaunchScene::OnReadyEnter() {
    UIUtil::Broadcast("progress_changed", 21);
    GameViewController::Instance().CleanLevelCompleteRandomAdsIds();
    if (Scenes::ActiveName() != StartupRoad::kLaunchScene) {
        Scenes::Load(StartupRoad::kLaunchScene);
        GameViewController::Instance().AfterFrames(1, [this] {
            if (TvUIMgr* manager = TvUIMgr::Instance()) {
                manager->CleanOtherUIRoot();
            }
            InitGameData();
        });
        return;
    }
    InitGameData();
}

void LaunchScene::InitGameData() {
    GameViewController& views = GameViewController::Instance();
    if (views.IsControllerNull()) {
        LogicRoot& root = PerRun<LogicRoot>();
        if (!root.game) {
            root.game = std::make_unique<GameCtrl>();
        }
        views.InitController(root.game.get());
        root.game->InitNecessaryData();
        root.game->Logined = false;
        InitBaseManagers();
    }
    UIUtil::Broadcast("progress_changed", 50);
    views.FinishEnterScene(TvSceneType::LOADING);
}

void MainScene::OnEnter(IFsm& fsm) {
    SceneBase::OnEnter(fsm);
    GameViewController& views = GameViewController::Instance();
    views.CleanLevelCompleteRandomAdsIds();
    if (Scenes::ActiveName() != StartupRoad::kMainScene) {
        Scenes::Load(StartupRoad::kMainScene);
        views.AfterFrames(1, {&views, [&views] { views.FinishEnterScene(TvSceneType::MAIN); }});
        return;
    }
    views.FinishEnterScene(TvSceneType::MAIN);
}

VELMORA_TYPE(LaunchScene);
VELMORA_TYPE(LoadingScene);
VELMORA_TYPE(MainScene);
VELMORA_TYPE(ProcedureLaunch);
VELMORA_TYPE(ProcedureLoading);
VELMORA_TYPE(ProcedureMain);

} // namespace Velmora
