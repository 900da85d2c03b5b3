/*
 * Builds and owns the game's controllers and is the root through which they reach each other. The
 * start has two waves: InitNecessaryData runs the first in one go, and InitData, a coroutine, runs
 * the second in steps spread over frames while it moves the loading bar, then waits for the
 * aquarium, the login and the preload. The second wave uses what the first made, so
 * InitNecessaryData has to come first. Some controllers are made on first request instead, and the
 * reward methods at the end pass a gain to its controller or log that there is none.
 */
#include "play/GameCtrl.h"

#include <cmath>

#include "aquarium/logic/AquariumController.h"
#include "aquarium/logic/AquariumFishingController.h"
#include "aquarium/logic/BallController.h"
#include "aquarium/logic/CharacterCtrl.h"
#include "data/app/AppParamsCtrl.h"
#include "data/app/AppServiceController.h"
#include "data/app/InitDataCtrl.h"
#include "data/app/OneOffEventCtrl.h"
#include "data/config/ABTestController.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/config/FeatureConfigOtaMgr.h"
#include "data/config/SolitaireArtConfigMgr.h"
#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "data/network/GameLogicServerController.h"
#include "data/network/TrackingLogCacheManager.h"
#include "data/network/TvNetwork.h"
#include "data/save/SaveLoadMgr.h"
#include "data/save/SaveModleName.h"
#include "economy/logic/CacheRewardCtrl.h"
#include "economy/logic/DailyBonusCtrl.h"
#include "economy/logic/DailyChallengeCtrl.h"
#include "economy/logic/DailyMissionCtrl.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "economy/logic/RecoverServiceCtrl.h"
#include "economy/logic/ShopCtrl.h"
#include "engine/core/Clock.h"
#include "engine/scene/Time.h"
#include "events/logic/MiniGameBingoCtrl.h"
#include "events/logic/MiniGameOneByOneCtrl.h"
#include "events/logic/MiniGamePigCtrl.h"
#include "events/logic/MiniGamePuzzleCtrl.h"
#include "events/logic/MiniGameRaceCtrl.h"
#include "events/logic/PassController.h"
#include "events/logic/StarRankCtrl.h"
#include "events/logic/TurnTableCtrl.h"
#include "framework/BuildSettings.h"
#include "framework/VelmoraLog.h"
#include "home/logic/BetProgressCtrl.h"
#include "home/logic/MainProgressCtrl.h"
#include "home/logic/NameLibrary.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "home/logic/PlayerSettingCtrl.h"
#include "home/logic/StarBoxCtrl.h"
#include "home/logic/UserSystemSettingsCtrl.h"
#include "play/DailyChallengePlayCtrl.h"
#include "play/GameAnalyticsReadings.h"
#include "play/GameGuideHost.h"
#include "play/HardLevelConfigMgr.h"
#include "play/MainLevelPlayCtrl.h"
#include "play/PreloadCtrl.h"
#include "play/ScoreSysCtrl.h"
#include "services/logic/AdsCtrl.h"
#include "services/logic/CustomerService.h"
#include "services/logic/ForceRvCtrl.h"
#include "services/logic/GDPRCtrl.h"
#include "services/logic/GameLogController.h"
#include "services/logic/MultiTimesRvInLevelController.h"
#include "services/logic/NotificationCtrl.h"
#include "tools/logic/BackDoorCtrl.h"
#include "tools/logic/GuideConfigMgr.h"
#include "tools/logic/GuideCtrl.h"
#include "utils/Debugger.h"

namespace Velmora {
namespace {

// The root constructed last; null before the first one exists and again once that one is
// destroyed.
GameCtrl* instance = nullptr;
/// How long the start waits for the aquarium scene that neither arrives nor fails.
constexpr double kAquariumWaitSeconds = 15;

} // namespace

// The log controller exists from construction on, and SetLogController never leaves the field
// empty, so the start can call it without a check.
GameCtrl::GameCtrl() : logImplement(std::make_unique<GameLogController>()) {
    instance = this;
}

GameCtrl::~GameCtrl() {
    // Shared pointers are withdrawn only if they still point here: when a newer root was
    // constructed before this one goes, the newer one stays registered.
    if (instance == this) {
        instance = nullptr;
    }
    if (AnimationSpeedInfoSource() == this) {
        AnimationSpeedInfoSource() = nullptr;
    }
    // The guide controller is a singleton holding a plain pointer to the host owned here, so the
    // pointer has to be cleared before the host is destroyed.
    if (guideHost) {
        GuideCtrl::Instance().SetHost(nullptr);
    }
}

GameCtrl* GameCtrl::Instance() {
    return instance;
}

void GameCtrl::SetLogController(std::unique_ptr<GameLogController> log) {
    // Null asks for the plain controller again instead of leaving none.
    logImplement = log ? std::move(log) : std::make_unique<GameLogController>();
    // Before the first wave there are no readings yet; RunFirstWave then gives them to whichever
    // log controller is held at that time.
    if (analyticsReadings) {
        logImplement->SetReadings(analyticsReadings.get());
    }
}

ComboCtrl* GameCtrl::GetComboCtrl() {
    if (!comboCtrl) {
        Create(comboCtrl);
    }
    return comboCtrl.get();
}

MainLevelPlayCtrl* GameCtrl::GetMainLevelPlayCtrl() {
    if (!mainLevelPlayCtrl) {
        // Create fills the field before the two level config managers start, so if one of them
        // asks the root for this controller, it gets this object and does not start a second one.
        Create(mainLevelPlayCtrl);
        HardLevelConfigMgr::Instance().Init(this);
        MainLevelConfigMgr::Instance().Init(this);
    }
    return mainLevelPlayCtrl.get();
}

DailyChallengePlayCtrl* GameCtrl::GetDailyChallengePlayCtrl() {
    if (!dailyPlayCtrl) {
        Create(dailyPlayCtrl);
    }
    return dailyPlayCtrl.get();
}

UserSystemSettingsCtrl* GameCtrl::GetUserSystemSettingsCtrl() {
    if (!userSystemSettingsCtrl) {
        Create(userSystemSettingsCtrl);
    }
    return userSystemSettingsCtrl.get();
}

int GameCtrl::MainMaxLevel() const {
    // The level to play is one past the main wins: 12 wins give level 13, and no wins or no
    // profile give level 1.
    return (playerInfoCtrl ? playerInfoCtrl->GetGameWinTimesByMode(SolitaireMode::Main) : 0) + 1;
}

int GameCtrl::AllFinishedLevelCount() const {
    // Sums the profile's answers for both values of its flag, so 8 and 5 give 13.
    return playerInfoCtrl ? playerInfoCtrl->GetGameWinTimes(true) + playerInfoCtrl->GetGameWinTimes(false) : 0;
}

// The first wave runs once however often this is called, while the music is stopped on every call.
void GameCtrl::InitNecessaryData() {
    if (!isInitNecessaryData) {
        RunFirstWave();
    }
    if (playerSettingCtrl) {
        playerSettingCtrl->StopMusic();
    }
}

void GameCtrl::AfterInitNecessary() {
    // Passes only between the waves: after the first has finished and before EndLoading marks the
    // second as done.
    if (isInitNecessaryData && !isInitData) {
        logImplement->AfterInit();
    }
}

// The order matters. The save store and the config tables come before the controllers that start
// from them, and the app service comes before the AB test and the day hooks, which use it. The
// flag is set last, so it stands for a complete first wave.
void GameCtrl::RunFirstWave() {
    InitToolController();
    InitLogSetting();
    LoadConfigData();
    InitServerClient();
    CreateAppService();
    TvNetwork::InitNetwork();
    TrackingLogCacheManager::Instance().InitManager();
    // Encryption is switched on in every build except a debug one.
    TvNetwork::SetIsEncrypt(!BuildSettings::IsDebug());
    Debugger::LogDWarning("InitTvSDK init");
    CreateFirstWaveControllers();
    analyticsReadings = std::make_unique<GameAnalyticsReadings>(*this);
    // The readings go in before Init, so an event sent while the log controller starts already
    // finds them.
    logImplement->SetReadings(analyticsReadings.get());
    logImplement->Init(this);
    Debugger::LogDWarning("GameLogController init");
    // Comes after the log controller's Init because an update may report its groups through the
    // callback set in CreateFirstWaveControllers, which ends in that controller.
    abTestCtrl->UpdateABTest(false);
    ConnectDayHooks();
    isInitNecessaryData = true;
}

void GameCtrl::InitToolController() {
    SaveLoadMgr::Instance().Init(SaveModleName::GetImpontPoint(), SaveModleName::GetAllPoint());
}

void GameCtrl::InitLogSetting() {
    if (BuildSettings::IsDebug()) {
        Debugger::SetLogEnable(LogTag::All, true);
    }
}

void GameCtrl::LoadConfigData() {
    FeatureConfigMgr::LoadDictData(false);
    SolitaireArtConfigMgr::LoadDictData(false);
    GuideConfigMgr::Instance().LoadDictConfig();
    NameLibraryMgr::LoadDictData();
    HeadLibraryMgr::LoadDictData();
    ItemConfigMgr::Init();
    Debugger::LogDWarning("LoadConfigData init");
}

void GameCtrl::InitServerClient() {
    GameLogicServerController::Init(this);
}

void GameCtrl::CreateAppService() {
    appService = std::make_unique<AppServiceController>();
    appService->Init(this);
}

// Makes a controller, starts it with this root and optionally logs a line. The field is assigned
// before Init runs, so code reached from Init can already find the controller through the root. A
// controller that needs something set between construction and Init cannot use this and is built
// by hand.
template <class Controller>
void GameCtrl::Create(std::unique_ptr<Controller>& field, const char* logLine) {
    field = std::make_unique<Controller>();
    field->Init(this);
    if (logLine != nullptr) {
        Debugger::LogDWarning(logLine);
    }
}

void GameCtrl::CreateFirstWaveControllers() {
    // The fixed order of the first wave. Each controller is ready before the next is made, since later ones read
    // earlier ones while they start (the store reads the profile's level, the progress reads the store).
    Create(playerInfoCtrl, "PlayerProfileCtrl init");
    Create(playerPropertyCtrl, "propertyCtrl init");
    Create(gdprCtrl, "gdprCtrl init");
    SoundConfigManager::Instance().Init();
    TextConfigManager::Instance().Init();
    Debugger::LogDWarning("InitBaseMgr init");
    Create(constCtrl);
    Create(oneOffEventCtrl);
    Create(mainProgressCtrl, "mainProgressCtrl init");
    Create(dailyChallengeCtrl, "DailyChallengeCtrl init");
    Create(betProgressCtrl, "betModeProgressCtrl init");
    abTestCtrl = std::make_unique<ABTestController>();
    // The sources have to be set before Init. The callbacks read the fields when called, not now,
    // so a log controller swapped in later by SetLogController receives the reports.
    abTestCtrl->SetSources({.clientId = [this] { return appService->GetClientId(); },
                            .installVersion = [this] { return appService->InstallVersion(); },
                            .report =
                                [this](const std::vector<ABTestInstanceData>& groups) {
                                    if (logImplement) {
                                        logImplement->ABTextTakeEffect(groups);
                                    }
                                }});
    abTestCtrl->Init();
    Debugger::LogDWarning("ABTestController init");
    shopCtrl = std::make_unique<ShopCtrl>();
    // The view is looked up at each purchase, so the store can start while there is no view;
    // without one no mask is shown.
    shopCtrl->SetPurchaseMask([this](bool show) {
        if (gameView != nullptr) {
            gameView->ShowPurchaseMask(show);
        }
    });
    shopCtrl->Init(this);
    Create(playerSettingCtrl);
    // The group is asked for at each call, so a change after a config update is seen without
    // setting the source again.
    playerSettingCtrl->SetQuickPlayGroupSource(
        [this] { return static_cast<int>(abTestCtrl->GetQuickPlayLogicGroup()); });
    // The text manager was started earlier, but its language source reads the player's settings
    // and can be connected only once that controller exists.
    TextConfigManager::Instance().SetLanguageSource([this] { return playerSettingCtrl->GetLocalizationType(); });
    dailyMisisonCtrl = std::make_unique<DailyMissionCtrl>();
    dailyMisisonCtrl->SetPropertyStore(playerPropertyCtrl.get());
    dailyMisisonCtrl->Init(this);
    Create(starBoxCtrl);
    Create(aquariumCtrl);
    // Both coin draws reach the aquarium store through its access interface.
    ballController = std::make_unique<BallController>();
    ballController->SetAquarium(&aquariumCtrl->Access());
    ballController->Init(this);
    // Constructed here because the fishing controller needs the pointer before its own Init, but
    // started only after fishing, passController and forceRvCtrl have started.
    characterCtrl = std::make_unique<CharacterCtrl>();
    fishingController = std::make_unique<AquariumFishingController>();
    fishingController->SetAquarium(&aquariumCtrl->Access());
    fishingController->SetCharacter(characterCtrl.get());
    fishingController->Init(this);
    Create(passController);
    Create(forceRvCtrl);
    characterCtrl->Init(this);
    FeatureConfigOtaMgr::Instance().SetAppVersionSource([] { return AppServiceController::Version(); });
    // Set before Init, so an update found while the manager starts is not missed; it uses the AB
    // test controller made above.
    FeatureConfigOtaMgr::Instance().SetOnUpdateFromOta([this] { abTestCtrl->UpdateABTest(true); });
    FeatureConfigOtaMgr::Instance().Init();
}

void GameCtrl::ConnectDayHooks() {
    // A new local day reaches the controllers in this order; those made by the second wave join when they exist.
    appService->newLocalDay.Add(this, [this] {
        if (playerInfoCtrl) {
            playerInfoCtrl->EnterNewDay();
        } else {
            Debugger::LogDError("error in Appservice EnterNewLocalDay1, ok on resume before loading finished");
        }
        // Made by the second wave, like the wheel below, so a day change during loading finds
        // neither; each is skipped with a log line while the remaining controllers still get the
        // new day.
        if (dailyBonusCtrl) {
            dailyBonusCtrl->OnEnterNewLocalDay();
        } else {
            Debugger::LogDError("error in Appservice EnterNewLocalDay2, ok on resume before loading finished");
        }
        if (luckWheelCtrl) {
            luckWheelCtrl->EnterNewDay();
        } else {
            Debugger::LogDError("error in Appservice EnterNewLocalDay5, ok on resume before loading finished");
        }
        if (starBoxCtrl) {
            starBoxCtrl->EnterNewDay();
        } else {
            Debugger::LogDError("error in Appservice EnterNewLocalDay6, ok on resume before loading finished");
        }
        // The aquarium and the ball controller are passed over without a log line when absent.
        if (aquariumCtrl) {
            aquariumCtrl->OnNewLocalDay();
        }
        if (ballController) {
            ballController->OnEnterNewDay();
        }
    });
    appService->loadingBarFinished.Add(this, [this] {
        if (playerInfoCtrl) {
            playerInfoCtrl->OnLoadingBarFinished();
        }
        if (miniGameOneByOneCtrl) {
            miniGameOneByOneCtrl->OnLoadingBarFinished();
        }
    });
}

// Takes the callback by value: the coroutine is suspended for a frame, and a reference could
// outlast the caller's object by then.
Routine GameCtrl::WaitTime(Action<int, int> callback, int cur, int max) {
    co_await NextFrame();
    if (callback) {
        callback(cur, max);
    }
}

Routine GameCtrl::InitData(Action<int, int> progressCallback) {
    // Once the start has finished, another call repeats only the restart work. The progress
    // callback is not called on this path.
    if (isInitData) {
        RestartAfterFakeReboot();
        co_return;
    }
    // Each report reaches the callback a frame after it is made, and the next step follows a frame later.
    auto report = [progressCallback](int value) { return WaitTime(progressCallback, value, 100); };

    // The second wave in its fixed order: each step, then the bar's value it reaches (a step of null only moves
    // the bar).
    struct LoadingStep {
        void (GameCtrl::*run)();
        int progress;
    };
    // A value is shown after its step has run: CreateAds works while the bar stands at 67, then 68
    // is reported. Keep the values rising, or the bar would jump back. The order is also that of
    // need, since SettleStartData later uses the score controller made here.
    static constexpr LoadingStep kLoadingSteps[] = {
        {nullptr, 50},
        {nullptr, 55},
        {nullptr, 60},
        {nullptr, 62},
        {nullptr, 65},
        {&GameCtrl::CreateBackDoorAndCombo, 67},
        {&GameCtrl::CreateAds, 68},
        {&GameCtrl::CreateAppParams, 70},
        {nullptr, 72},
        {&GameCtrl::SendAppLaunch, 73},
        {&GameCtrl::CreateScoreSystem, 74},
        {&GameCtrl::CreateChatService, 75},
        {&GameCtrl::CreateRecoverService, 76},
        {nullptr, 77},
        {&GameCtrl::CreateDailyBonus, 79},
        {&GameCtrl::StartGuide, 80},
        {nullptr, 81},
        {nullptr, 82},
        {&GameCtrl::CreateNotifications, 83},
        {nullptr, 84},
        {&GameCtrl::CreateCacheReward, 85},
        {&GameCtrl::CreateWheelAndInLevelVideos, 86},
        {&GameCtrl::CreateMiniGames, 87},
    };

    // Started before the steps, so the preload can progress alongside them; FillBarWithPreload
    // waits for whatever is left.
    const std::shared_ptr<PreloadStep> loadingSet = StartLoadingPreload();
    co_await NextFrame();
    for (const LoadingStep& step : kLoadingSteps) {
        if (step.run != nullptr) {
            (this->*step.run)();
        }
        co_await report(step.progress);
    }
    SettleStartData();
    co_await WaitForAquarium();
    RequestLogin();
    co_await report(90);
    // Created while the login request is under way, so its start-up overlaps the login wait.
    Create(starRankCtrl);
    co_await WaitForLogin();
    co_await FillBarWithPreload(loadingSet, progressCallback);
    EndLoading();
}

void GameCtrl::RestartAfterFakeReboot() {
    // An exception in one of these calls skips those after it, but is logged and does not keep
    // FinishLoading from running.
    try {
        logImplement->FakeReboot();
        if (multiTimesRvInLevelCtrl) {
            multiTimesRvInLevelCtrl->OnFakeReboot();
        }
        appService->OnLoadingBarFinished();
    } catch (const std::exception& error) {
        Debugger::LogDError(fmt::format("error in GameCtrl InitData on restart: {}", error.what()));
    }
    FinishLoading();
}

std::shared_ptr<PreloadStep> GameCtrl::StartLoadingPreload() {
    preloadCtrl = std::make_unique<PreloadCtrl>();
    preloadCtrl->Init(this);
    // The step is shared with the loading coroutine, which polls it until the preload has
    // finished.
    return preloadCtrl->Preload(PreloadType::InLoading);
}

void GameCtrl::CreateBackDoorAndCombo() {
    Create(backDoorCtrl);
    // The update hook was connected in the first wave, so a config that arrives later can still
    // refresh the AB test groups.
    FeatureConfigOtaMgr::Instance().RequestFromNet();
    Create(comboCtrl);
}

void GameCtrl::CreateAds() {
    // The ad controller makes its revenue counter and resume handling itself.
    Create(adsCtrl);
    // Without a view the ads controller still exists; it is just not attached to anything on
    // screen.
    if (gameView != nullptr) {
        gameView->AttachAds(*adsCtrl);
    }
}

void GameCtrl::CreateAppParams() {
    Create(appParamsCtrl);
}

void GameCtrl::SendAppLaunch() {
    logImplement->AppLaunch();
}

void GameCtrl::CreateScoreSystem() {
    Create(scoreSysCtrl);
}

void GameCtrl::CreateChatService() {
    chatServiceCtrl = std::make_unique<ChatServiceCtrl>();
    // This Init takes no root, so Create cannot build the controller.
    chatServiceCtrl->Init();
}

void GameCtrl::CreateRecoverService() {
    Create(recoverServiceCtrl);
}

void GameCtrl::CreateDailyBonus() {
    Create(dailyBonusCtrl);
}

void GameCtrl::StartGuide() {
    guideHost = std::make_unique<GameGuideHost>(*this);
    // The host goes in before Init so that the guide can already use it while starting.
    GuideCtrl::Instance().SetHost(guideHost.get());
    GuideCtrl::Instance().Init(this);
}

void GameCtrl::CreateNotifications() {
    Create(notificationCtrl);
}

void GameCtrl::CreateCacheReward() {
    cacheRewardCtrl = std::make_unique<CacheRewardCtrl>();
    cacheRewardCtrl->Init(this);
}

void GameCtrl::CreateWheelAndInLevelVideos() {
    Create(luckWheelCtrl);
    Create(multiTimesRvInLevelCtrl);
}

void GameCtrl::CreateMiniGames() {
    // The rotation first, then each game registers with it and starts before the rotation reads them.
    miniGameOneByOneCtrl = std::make_unique<MiniGameOneByOneCtrl>();
    miniGamePuzzleCtrl = std::make_unique<MiniGamePuzzleCtrl>();
    miniGamePuzzleCtrl->SetRotation(miniGameOneByOneCtrl.get());
    miniGamePuzzleCtrl->Init(this);
    miniGameBingoCtrl = std::make_unique<MiniGameBingoCtrl>();
    miniGameBingoCtrl->SetRotation(miniGameOneByOneCtrl.get());
    miniGameBingoCtrl->Init(this);
    miniGameOneByOneCtrl->Init(this);
    Create(miniGamePigCtrl);
    Create(miniGameRaceCtrl);
}

// Needs the second wave's score controller and the first wave's one-off events, player property
// and main progress, all used without a check.
void GameCtrl::SettleStartData() {
    scoreSysCtrl->UpdateCacheScore();
    customerService = std::make_unique<CustomerService>();
    customerService->Init();
    // Called for its effect: the first request creates the controller, and the returned pointer is
    // not needed.
    GetUserSystemSettingsCtrl();
    InitAfterAppLaunchEvent();
}

Routine GameCtrl::WaitForAquarium() {
    const int aquariumId = aquariumCtrl->CurrentAquariumID();
    // With no view there is no scene to load, and the start goes on at once.
    if (gameView != nullptr) {
        gameView->LoadFishScene(aquariumId);
        // Every wait of the start has an end: a scene that neither arrives nor fails is given up on.
        const double asked = Time::RealSinceStart();
        // Asked at second 20, the wait ends when the scene is ready, when the view is gone, or
        // once the clock has passed 35. The view is checked on each pass because it may disappear
        // while the coroutine is suspended.
        co_await Until([this, asked] {
            return gameView == nullptr || gameView->IsAquariumReady() ||
                   Time::RealSinceStart() - asked > kAquariumWaitSeconds;
        });
        if (gameView != nullptr && !gameView->IsAquariumReady()) {
            Debugger::LogDError(fmt::format("the aquarium {} did not load in {} s; the game goes on without it",
                                            aquariumId, kAquariumWaitSeconds));
        }
    }
}

void GameCtrl::RequestLogin() {
    AnimationSpeedInfoSource() = this;
    // Reset before the request is made, so an answer that arrives during the call itself is not
    // overwritten.
    Logined = false;
    try {
        GameLogicServerController::RequestUserLogin([this] { Logined = true; });
    } catch (const std::exception& error) {
        // A request that throws leaves the flag false, and WaitForLogin then ends through the
        // server's own login state or its time limit.
        Debugger::LogDError(fmt::format("error in GameCtrl RequestUserLogin: {}", error.what()));
    }
}

Routine GameCtrl::WaitForLogin() {
    const double loginAsked = Time::RealSinceStart();
    co_await Until([this, loginAsked] {
        return Logined || GameLogicServerController::IsLogined() ||
               Time::RealSinceStart() - loginAsked > GameLogicServerController::kLoginWaitSeconds;
    });
    // Set after a timeout as well, so from here on the flag says that the wait is over, not that
    // the login succeeded.
    Logined = true;
}

// Covers the last tenth of the bar, going on from the 90 reported before. A missing or already
// finished step goes straight to 100.
Routine GameCtrl::FillBarWithPreload(std::shared_ptr<PreloadStep> loadingSet, Action<int, int> progressCallback) {
    while (loadingSet && !loadingSet->IsFinished()) {
        if (progressCallback) {
            // Rounded up to whole points: a progress of 0.42 gives 4.2, then 5, and shows 95; 0
            // shows 90 and 1 shows 100.
            progressCallback(static_cast<int>(std::ceil(loadingSet->GetProgress() * 10)) + 90, 100);
        }
        co_await NextFrame();
    }
    if (progressCallback) {
        progressCallback(100, 100);
    }
}

// Final step of a full start. The flag is set after the app service, the back door and the save
// store have been told, so code they call still sees the start as unfinished; from then on
// InitData takes the restart path.
void GameCtrl::EndLoading() {
    appService->OnLoadingBarFinished();
    backDoorCtrl->OnLoadingFinished();
    SaveLoadMgr::Instance().InitFinish();
    isInitData = true;
    FinishLoading();
}

void GameCtrl::InitAfterAppLaunchEvent() {
    // Coins and diamonds have separate marks: a player with only the coin mark set gets just the
    // diamonds. Each mark follows its grant, so a grant that throws leaves the mark unset.
    if (!oneOffEventCtrl->CheckEventTriggered(OneOffEventType::SendInitCoin)) {
        playerPropertyCtrl->InitPlayerData();
        oneOffEventCtrl->TriggerEvent(OneOffEventType::SendInitCoin, true);
    }
    if (!oneOffEventCtrl->CheckEventTriggered(OneOffEventType::SendInitDiamond)) {
        playerPropertyCtrl->InitDiamondPropertyData();
        oneOffEventCtrl->TriggerEvent(OneOffEventType::SendInitDiamond, true);
    }
    CleanLevelRewardMark();
}

void GameCtrl::CleanLevelRewardMark() {
    mainProgressCtrl->MardReward(true);
}

// Shared end of the full start and of a restart, so everything in it has to bear being run more
// than once.
void GameCtrl::FinishLoading() {
    NotificationCtrl::CheckLaunchFromNotification();
    if (starBoxCtrl) {
        starBoxCtrl->CleanCollectMissionCacheOnInit();
    }
    if (playerPropertyCtrl) {
        playerPropertyCtrl->CleanTempPropertyDic(CleanPropertyCacheType::init);
    }
    if (playerSettingCtrl) {
        playerSettingCtrl->UpdateOnFinishedLoading();
    }
}

// The isTemp flag goes to the profile unchanged. Without a profile the experience is not kept for
// later, only logged.
void GameCtrl::AddExperience(int count, bool isTemp) {
    if (playerInfoCtrl) {
        playerInfoCtrl->AddExp(count, isTemp);
    } else {
        Debugger::LogDWarning(fmt::format("GameCtrl: no player profile takes {} experience", count));
    }
}

// Whether the fish lands in the aquarium or the bag is decided by the aquarium controller; the
// source travels with it. Before that controller exists the fish is only logged.
void GameCtrl::GetNewFishToAquariumOrBag(int fishId, ItemGotSourceType source) {
    if (aquariumCtrl) {
        aquariumCtrl->GetNewFishToAquariumOrBag(fishId, source);
    } else {
        Debugger::LogDWarning(fmt::format("GameCtrl: no aquarium takes fish {} from {}", fishId, EnumName(source)));
    }
}

void GameCtrl::UnlockAquarium(int aquariumId, ItemGotSourceType source) {
    if (aquariumCtrl) {
        aquariumCtrl->UnlockAquarium(aquariumId, source);
    } else {
        Debugger::LogDWarning(fmt::format("GameCtrl: no aquarium list takes {} from {}", aquariumId, EnumName(source)));
    }
}

void GameCtrl::GetNewDecoration(int decorationId, ItemGotSourceType source) {
    if (aquariumCtrl) {
        aquariumCtrl->GetNewDecoration(decorationId, source);
    } else {
        Debugger::LogDWarning(
            fmt::format("GameCtrl: no aquarium takes decoration {} from {}", decorationId, EnumName(source)));
    }
}

// Goes to the character controller, not the aquarium one, and carries no source, so the warning
// can name only the id.
void GameCtrl::UnlockCharacter(int characterId) {
    if (characterCtrl) {
        characterCtrl->UnlockCharacter(characterId);
    } else {
        Debugger::LogDWarning(fmt::format("GameCtrl: no character list takes {}", characterId));
    }
}

} // namespace Velmora
