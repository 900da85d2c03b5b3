/*
 * Drives the launch from the first picture to the entry into the main scene. Creation asks the
 * pool for the entry object; its arrival sets up the event subscription and the window manager,
 * then loads the tables. Events move the bar and start a routine that leads, through the terms
 * notice if there is one, to the loading proper. From then on each frame checks whether the bar is
 * near enough to full to enter the main scene early. The bar's finish callback closes the
 * sequence, and mainEntered tells it whether that entry has already happened.
 */
#include "app/LaunchLoading.h"

#include "data/config/FeatureConfigMgr.h"
#include "framework/BuildSettings.h"
#include "services/logic/CrashReporter.h"
#include "services/logic/OutsideServices.h"
#include "services/logic/PlatformManager.h"
#include "utils/Debugger.h"

#include <fmt/format.h>

#include "app/LoadingProcessItem.h"
#include "app/SplashUI.h"
#include "app/StartupRoad.h"
#include "assets/AAConst.h"
#include "assets/pool/AASceneObjectPool.h"
#include "data/config/ConfigManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "framework/Components.h"
#include "play/GameCtrl.h"
#include "services/logic/GameLogController.h"
#include "tools/views/debug/DebugPanel.h"
#include "ui/controller/GameViewController.h"
#include "ui/window/GlobalGraphicRaycasterMask.h"
#include "ui/window/TvUIMgr.h"
#include "utils/scene/AssetsPool.h"

namespace Velmora {

namespace {

/// Above the windows and the overlays that the main scene opens.
constexpr int kAboveEverything = 1 << 20;

// Without a game controller the event is dropped, so callers need no check of their own.
void LogDevEvent(std::string_view name) {
    if (GameCtrl* game = GameCtrl::Instance()) {
        game->LogController().Sink().Logself_define(name);
    }
}

} // namespace

void LaunchLoading::OnCreate() {
    SplashUI::ShowDefaultBackground(background.Get());
    if (loadingProcessItem) {
        loadingProcessItem->Init({this, &LaunchLoading::FinishLoading});
    }
    // 5 of 100 is 0.05, which the bar raises to its floor of 0.07.
    SetProgress(5, max);
    const std::string address = AAConst::GetUIAddress(StartupRoad::kEntryTemplate);
    if (address.empty()) {
        Log::Error(fmt::format("[LaunchLoading]: no address for the entry object \"{}\"", StartupRoad::kEntryTemplate));
        return;
    }
    AASceneObjectPool::GetSceneObject(address, {this, &LaunchLoading::EntryArrived});
}

// Without an entry object that carries GameMain the start-up stops here: no subscription, no
// tables, and the bar stays at its first target.
void LaunchLoading::EntryArrived(Node* entry) {
    GameMain* main = entry ? entry->GetComponent<GameMain>() : nullptr;
    if (!main) {
        return;
    }
    entry->SetParent(nullptr);
    entry->SetName(StartupRoad::kEntryTemplate);
    main->Init();
    // Subscribing comes before the table load, so that progress events sent from then on reach
    // this screen. The flag keeps a second arrival from registering the observer twice.
    if (EventComponent* events = GameMain::Event(); events && !subscribed) {
        events->RegisterObserver(this);
        subscribed = true;
    }
    TvUIMgr::Init();
    SetProgress(30, max);
    ConfigManager::LoadAllConfig();
}

std::vector<std::string> LaunchLoading::ListEventInterests() {
    return {"progress_changed", "progress_loading", "preload_finished_in_loading"};
}

// An event whose body is not of the expected type is ignored.
void LaunchLoading::HandleEvent(EventData& e) {
    if (e.Name() == "progress_changed") {
        if (const int* value = e.BodyAs<int>()) {
            SetProgress(*value, max);
        }
    } else if (e.Name() == "progress_loading") {
        if (const auto* record = e.BodyAs<LoadingUIData>()) {
            loadingUIData = *record;
            // A new record replaces the old one and its routine, so two runs of the steps never
            // overlap.
            stepsRoutine.Stop();
            stepsRoutine = StartRoutine(RunLoadingSteps());
        }
    } else if (e.Name() == "preload_finished_in_loading") {
        finishPreLoading = true;
    }
}

void LaunchLoading::ShowBar(bool shown) {
    if (loadingProcessItem) {
        loadingProcessItem->GetNode().SetActive(shown);
    }
}

void LaunchLoading::SetProgress(int current, int of) {
    if (loadingProcessItem) {
        loadingProcessItem->SetTarget(current, of);
    }
}

// The frames between the steps let the screen draw before the next piece of work. Each step is
// optional: a record without a terms notice goes straight on to StartLoading.
Routine LaunchLoading::RunLoadingSteps() {
    co_await NextFrame();
    co_await NextFrame();
    if (loadingUIData && loadingUIData->AfterInitNecessary) {
        loadingUIData->AfterInitNecessary();
    }
    co_await NextFrame();
    if (loadingUIData && loadingUIData->ShowTermsNotices) {
        // Nothing loads while the terms notice waits for its answer, so the bar stays out of sight under it.
        ShowBar(false);
        loadingUIData->ShowTermsNotices({this, &LaunchLoading::StartLoading});
    } else {
        StartLoading();
    }
}

void LaunchLoading::StartLoading() {
    // The loading begins once, however often the notice answers or a new record restarts the
    // steps.
    if (loadingBegin) {
        return;
    }
    loadingBegin = true;
    ShowBar(true);
    LogDevEvent("start_loading");
    // The record's loading gets SetProgress as its callback, so it moves the bar directly, without
    // events.
    if (loadingUIData && loadingUIData->ReadyStartGame) {
        loadingUIData->ReadyStartGame({this, &LaunchLoading::SetProgress});
    }
    StartCrashReporter();
}

void LaunchLoading::StartCrashReporter() {
    CrashReporter* reporter = Services().crashReporter.get();
    if (!reporter) {
        return;
    }
    // The id follows the distribution channel: Apple has its own, and any other channel uses the
    // Google one.
    const FeatureConfigEnum key = PlatformManager::GetSDKType() == DistChannel::Apple
                                      ? FeatureConfigEnum::CrashReporter_AppleAppId
                                      : FeatureConfigEnum::CrashReporter_GoogleAppId;
    const std::string appId = FeatureConfigMgr::GetValueByKey<std::string>(key);
    if (BuildSettings::IsDebug()) {
        reporter->SetDebugMode(true);
    }
    Debugger::LogD("crash reporter init start");
    reporter->Init(appId);
    Debugger::LogD("crash reporter init called");
    // The reporter says whether it came up a moment later; the check ends with this screen.
    AfterFrames(2, [] {
        // Looked up again instead of captured, since the service may have been replaced or removed
        // during the two frames.
        CrashReporter* started = Services().crashReporter.get();
        if (!started) {
            return;
        }
        if (!started->IsInitialized()) {
            Debugger::LogDError("crash reporter did not initialise");
            return;
        }
        started->EnableExceptionHandler();
        Debugger::LogD("crash reporter init finished");
    });
}

void LaunchLoading::OnUpdate() {
    // The loading is done once its target is the full bar; what is left is the bar's own fixed fill.
    const LoadingProcessItem* bar = loadingProcessItem.Get();
    // At 0.4 of the bar a second, 0.6 s is a fill of 0.24, so the main scene is entered from a
    // fill of about 0.76. The target must be 1 as well: with a lower one the bar could still stop
    // short, and the time left would mean nothing.
    if (mainEntered || !loadingBegin || !bar || bar->IsFinish() || bar->Target() < 1 ||
        (1 - bar->Current()) / LoadingProcessItem::SPEED > kMainAheadSeconds) {
        return;
    }
    EnterMainBeneath();
}

void LaunchLoading::EnterMainBeneath() {
    // Set first, so that the next frame does not enter again and FinishLoading knows the scene is
    // already there.
    mainEntered = true;
    // The screen has to outlive the scene change below, or it would go with the launch scene
    // before its bar is full.
    GetNode().keepAcrossScenes = true;
    // Above every window the main scene opens, until it goes, and in the way of every tap: nothing beneath is
    // reachable, and the lock drops what would reach the screen itself.
    if (Canvas* canvas = GetComponent<Canvas>()) {
        canvas->sortingOrder = kAboveEverything;
    }
    if (RawImage* picture = background.Get()) {
        picture->raycastTarget = true;
    }
    // The lock holds input for as long as it exists; FinishLoading gives it back by resetting it.
    heldTaps.emplace();
    AssetsPool::Instance().SetMaxGameBgAtlasCountInPool(false);
    GameViewController::Instance().EnterScene(TvSceneType::MAIN);
}

// Called by the bar when its fill reaches 1. If the main scene is already open beneath, what
// remains is to release the taps and remove this screen; otherwise the scene is entered from here.
void LaunchLoading::FinishLoading() {
    LogDevEvent("finished_loading");
    SetProgress(1, 1);
    GlobalGraphicRaycasterMask::Instance().Reset();
    DebugPanel::OnLoadingFinished(GameCtrl::Instance());
    if (mainEntered) {
        heldTaps.reset();
        GetNode().Destroy();
        return;
    }
    // A loading that ended too late to open home ahead: home opens after the full bar.
    mainEntered = true;
    // The wait is bound to the view controller and captures nothing of this screen, so it does not
    // depend on the screen still being there.
    GameViewController& views = GameViewController::Instance();
    views.After(0.1f, {&views, [&views] {
                           AssetsPool::Instance().SetMaxGameBgAtlasCountInPool(false);
                           views.EnterScene(TvSceneType::MAIN);
                       }});
}

VELMORA_COMPONENT(LaunchLoading);

} // namespace Velmora
