#include "ui/controller/GameViewController.h"

#include "aquarium/views/CommonBgRoot.h"
#include "data/app/OneOffEventCtrl.h"
#include "data/config/ConfigRecords.h"
#include "data/config/SoundConfigManager.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/host/Input.h"
#include "engine/scene/Engine.h"
#include "events/logic/StarRankCtrl.h"
#include "framework/BuildSettings.h"
#include "framework/Components.h"
#include "framework/Utility.h"
#include "framework/VelmoraEntry.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "home/views/CommonItemMiddleUI.h"
#include "home/views/GlobalRewardsTip.h"
#include "play/GameCtrl.h"
#include "services/logic/AdsCtrl.h"
#include "services/logic/GameLogController.h"
#include "tools/logic/GuideCtrl.h"
#include "ui/ViewNodes.h"
#include "ui/controller/ShowUIController.h"
#include "ui/data/GetUIData.h"
#include "ui/data/HomeUIData.h"
#include "ui/data/StartupUIData.h"
#include "ui/data/TvUIBaseData.h"
#include "ui/window/GlobalGraphicRaycasterMask.h"
#include "ui/window/TvUIMgr.h"
#include "ui/window/UIWindowBase.h"
#include "utils/scene/SceneObjectPool.h"
#include <fmt/format.h>

namespace Velmora {

namespace {

/// The scene classes live with the start-up road, above this floor; they are found by their registered names.
const char* SceneTypeName(TvSceneType sceneType) {
    switch (sceneType) {
    case TvSceneType::LAUNCH: return "Velmora.LaunchScene";
    case TvSceneType::LOADING: return "Velmora.LoadingScene";
    case TvSceneType::MAIN: return "Velmora.MainScene";
    }
    return nullptr;
}

} // namespace

GameViewController::GameViewController() = default;

GameViewController::~GameViewController() {
    // The ad controller outlives the windows; it must not keep hooks into a controller that is gone.
    if (AdsCtrl* ads = Ads(); ads != nullptr && adsHooks) {
        ads->SetWindowHooks(nullptr);
    }
    if (bannerHost) {
        UIWindowBase::SetBannerHost(nullptr);
    }
}

ShowUIController* GameViewController::ShowUI() {
    return HasInstance() ? Instance().showUIController.get() : nullptr;
}

void GameViewController::InitController(GameCtrl* logicRoot) {
    if (gameCtrl || !logicRoot) {
        return;
    }
    gameCtrl = logicRoot;
    gameCtrl->SetView(this);
    gameCtrl->LogController().SetViewIdSource([] {
        const TvUIMgr* ui = TvUIMgr::Instance();
        return ui ? std::pair(ui->CurrentViewID(), ui->LastViewID())
                  : std::pair(GameViewConfigEnum::None, GameViewConfigEnum::None);
    });
    Engine::Get().targetFrameRate = 60;
    getUIData = std::make_unique<GetUIData>(gameCtrl);
    showUIController = std::make_unique<ShowUIController>();
    ConnectFlights();
    if (EventBus* bus = Bus(); bus && !subscribed) {
        bus->Subscribe(this);
        subscribed = true;
    }
}

void GameViewController::EnterScene(TvSceneType sceneType) {
    const char* name = SceneTypeName(sceneType);
    const VelmoraType* type = name ? Utility::Assembly::GetType(name) : nullptr;
    SceneComponent* scenes = GameMain::Scene();
    if (!type || !scenes) {
        Log::Error(fmt::format("[GameViewController]: cannot enter scene {}", EnumName(sceneType)));
        return;
    }
    scenes->ChangeScene(type->type);
    if (sceneType == TvSceneType::MAIN && gameCtrl) {
        gameCtrl->LogController().FinishedLoading();
    }
}

void GameViewController::FinishEnterScene(TvSceneType sceneType) {
    switch (sceneType) {
    case TvSceneType::LOADING:
        CloseNavigationUIImmediately();
        // The live aquarium asks the window controller of the moment for its record.
        CommonBgRoot::SetDataSource([](int aquariumId) {
            return GameViewController::HasInstance() ? GameViewController::Instance().GetAquariumUIData(aquariumId)
                                                     : nullptr;
        });
        CommonBgRoot::Init();
        ShowLaunchLoading();
        break;
    case TvSceneType::MAIN:
        SoundConfigManager::PlayAudio("au_loading");
        isFromLoading = true;
        levelCompleteRandomAdsIds.clear();
        EnterHomeOrFirstLevel();
        InitOnEnterMainScene();
        break;
    default: break;
    }
}

void GameViewController::InitOnEnterMainScene() {}

void GameViewController::CloseNavigationUIImmediately() {
    if (showUIController) {
        showUIController->CloseImmediately(GameViewConfigEnum::NavigationUI);
    }
}

void GameViewController::StartLoadData(LoadProgress progress) {
    loadingRoutine.Stop();
    loadingRoutine = {};
    if (gameCtrl) {
        loadingRoutine = StartRoutine(gameCtrl->InitData(std::move(progress)));
    }
}

void GameViewController::EnterHomeOrFirstLevel() {
    // A player who has won no main level yet goes straight into level 1.
    if (gameCtrl && gameCtrl->MainMaxLevel() <= 1) {
        StartMainGame(GameStartType::Home, false);
        return;
    }
    ShowHomeUI(true);
}

void GameViewController::ShowHomeUI(bool isFromLaunch, bool /*isShowBetMapNow*/) {
    ShowHomeUIOpening(isFromLaunch, nullptr);
}

void GameViewController::ShowHomeUIOpening(bool isFromLaunch, std::shared_ptr<LevelRewardFromGame> reward) {
    HideBannerAds();
    IsFromLogin = isFromLaunch;
    if (gameCtrl) {
        if (PlayerInfoCtrl* info = gameCtrl->PlayerInfo()) {
            info->OnEnterHome();
        }
        gameCtrl->SetCurGameMode(KlondikeSolitaireSDK::SolitaireMode::None);
        gameCtrl->LogController().LogNewbieStep(NewbieStep::guide_enter_home);
        // Each opening of home settles a running tournament round, so its opponents move on, and catches up on the
        // end of one that ended while the player was away, before the queue offers its reward.
        if (StarRankCtrl* rank = gameCtrl->StarRank(); rank && rank->HasRoundToSettle()) {
            rank->CheckRankListActivity();
        }
    }
    PlayHomeUIBg();
    ShowView(GameViewConfigEnum::HomeUI, GetHomeUI(isFromLaunch, std::move(reward)));
}

bool GameViewController::UseBackground(const BackgroundSourceConfig& record) {
    PlayerPropertyCtrl* property = GetPlayerPropertyCtrl();
    if (!property || !property->UseBackground(record.Id)) {
        return false;
    }
    // The live play controllers learn of the new table background.
    if (gameCtrl) {
        gameCtrl->UpdateUIThemeInGame();
    }
    return true;
}

void GameViewController::ShowFishCycleDesUI() {
    // The fish cycle is told once, on the first fish that drops into the aquarium on an idle home after the first
    // won deal. A drop while a guide leads the player, before the first catch's guide is done (it starts again on
    // home after a restart), behind another window (the fishing window's catches), while one is on its way (the
    // level that Play opens) or under a floating tip (the full aquarium's) leaves it for a later drop, so it never
    // covers a step, a window in use or a tip being read.
    OneOffEventCtrl* oneOff = gameCtrl ? gameCtrl->OneOffEvents() : nullptr;
    const GuideCtrl& guide = GuideCtrl::Instance();
    const TvUIMgr* manager = TvUIMgr::Instance();
    if (!oneOff || !manager || !manager->GetViewIsTop(GameViewConfigEnum::HomeUI) || Input::IsLocked() ||
        guide.IsGuidingNow() || !guide.CheckFinishedByEventType(GuideEventType::EnterFishing) ||
        !guide.CheckWillShowFishCycleUIOnDropFish()) {
        return;
    }
    if (const GlobalRewardsTip* tip = GlobalRewardsTip::Instance(); tip && tip->IsShowInView()) {
        return;
    }
    ShowView(GameViewConfigEnum::FishCycleDesUI);
    oneOff->TriggerEvent(OneOffEventType::EnterFishCycleDesUI, true);
}

void GameViewController::CloseGuide(GuideFinishResultType finishResult) {
    if (TvUIMgr* manager = TvUIMgr::Instance()) {
        manager->CloseGuide(finishResult);
    }
}

void GameViewController::ShowLoadingWindowUI() {
    if (EventBus* bus = Bus()) {
        bus->Broadcast("app_fake_reboot");
    }
    LoadingWindowUIData record;
    record.onStart = {this, [this] {
                          loadingRoutine.Stop();
                          if (gameCtrl) {
                              loadingRoutine = StartRoutine(gameCtrl->InitData(nullptr));
                          }
                      }};
    record.onFinish = {this, [this] {
                           GlobalGraphicRaycasterMask::Instance().Reset();
                           SoundConfigManager::PlayAudio("au_loading");
                           EnterHomeOrFirstLevel();
                       }};
    ShowView(GameViewConfigEnum::LoadingWindowUI, std::move(record));
}

void GameViewController::ViewRefreshViewCallBack(const TvUIBaseData& row) {
    // Nothing attaches a currency strip in this game; one that is attached hears of every window on top.
    if (CommonItemMiddleUI* strip = commonItemMiddleUI.Get()) {
        strip->ChangeType(row);
    }
}

void GameViewController::ShowView(GameViewConfigEnum viewID) {
    ShowView(viewID, {});
}

void GameViewController::ShowView(GameViewConfigEnum viewID, std::any data) {
    if (showUIController) {
        showUIController->Show(viewID, std::move(data));
    }
}

void GameViewController::CloseView(GameViewConfigEnum viewID, Action<> finish) {
    if (showUIController) {
        showUIController->Close(viewID, std::move(finish));
    } else if (finish) {
        finish();
    }
}

PlayerPropertyCtrl* GameViewController::GetPlayerPropertyCtrl() const {
    return gameCtrl ? gameCtrl->PlayerProperty() : nullptr;
}

std::vector<std::string> GameViewController::ListEventInterests() {
    return {"ui_viewrefresh",  "app_low_memory", "theme_bg_changed",
            "app_fake_reboot", "keyboard_down",  "fish_drop_over"};
}

void GameViewController::HandleEvent(EventData& e) {
    const std::string& name = e.Name();
    if (name == "ui_viewrefresh") {
        if (const auto* row = e.BodyAs<std::shared_ptr<TvUIBaseData>>(); row && *row) {
            ViewRefreshViewCallBack(**row);
        }
    } else if (name == "app_low_memory") {
        SceneObjectPool::ClearUnUsed();
    } else if (name == "theme_bg_changed") {
        if (const auto* record = e.BodyAs<BackgroundSourceConfig>()) {
            UseBackground(*record);
        }
    } else if (name == "app_fake_reboot") {
        CloseGuide(GuideFinishResultType::WholeEventWithoutNext);
    } else if (name == "keyboard_down") {
        if (const int* key = e.BodyAs<int>()) {
            OnKeyboardDown(*key);
        }
    } else if (name == "fish_drop_over") {
        ShowFishCycleDesUI();
    }
}

void GameViewController::OnKeyboardDown(int key) {
    if (key == 'c' && BuildSettings::IsDebug()) {
        FlyCoins(nullptr, nullptr, 10, nullptr, 0, FlyItemType::Fly_Coin, 1);
    } else if (key == 't' && BuildSettings::IsDebug()) {
        FlyDiamond(nullptr, nullptr, Random::Range(1, 12), nullptr, 0);
    } else if (key == 'r') {
        ShowLoadingWindowUI();
    }
}

void GameViewController::OnStart() {}

void GameViewController::OnUpdate() {
    SceneObjectPool::UpdateResourceLoad();
}

void GameViewController::OnLowMemory() {
    if (EventBus* bus = Bus()) {
        bus->Broadcast("app_low_memory");
    }
}

void GameViewController::OnDestroy() {
    if (EventBus* bus = Bus(); bus && subscribed) {
        bus->Unsubscribe(this);
    }
    subscribed = false;
}

VELMORA_COMPONENT(GameViewController);

const GetUIData& GameViewController::Records() const {
    static const GetUIData withoutLogic;
    return getUIData ? *getUIData : withoutLogic;
}

} // namespace Velmora
