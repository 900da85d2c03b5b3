#include "play/GameCtrl.h"

#include "aquarium/logic/AquariumController.h"
#include "aquarium/logic/AquariumFishingController.h"
#include "aquarium/logic/BallController.h"
#include "aquarium/logic/CharacterCtrl.h"
#include "data/app/AppServiceController.h"
#include "data/app/InitDataCtrl.h"
#include "data/app/OneOffEventCtrl.h"
#include "data/config/ABTestController.h"
#include "data/config/FeatureConfigMgr.h"
#include "data/config/FeatureConfigOtaMgr.h"
#include "data/config/SolitaireArtConfigMgr.h"
#include "data/network/GameLogicServerController.h"
#include "data/save/SaveLoadMgr.h"
#include "data/save/SaveModleName.h"
#include "economy/logic/DailyChallengeCtrl.h"
#include "economy/logic/DailyMissionCtrl.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "economy/logic/ShopCtrl.h"
#include "engine/core/Clock.h"
#include "events/logic/MiniGameBingoCtrl.h"
#include "events/logic/MiniGameOneByOneCtrl.h"
#include "events/logic/MiniGamePigCtrl.h"
#include "events/logic/MiniGamePuzzleCtrl.h"
#include "events/logic/MiniGameRaceCtrl.h"
#include "events/logic/PassController.h"
#include "framework/BuildSettings.h"
#include "framework/VelmoraLog.h"
#include "home/logic/MainProgressCtrl.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "home/logic/PlayerSettingCtrl.h"
#include "home/logic/StarBoxCtrl.h"
#include "home/logic/UserSystemSettingsCtrl.h"
#include "play/DailyChallengePlayCtrl.h"
#include "play/HardLevelConfigMgr.h"
#include "play/MainLevelPlayCtrl.h"
#include "play/ScoreSysCtrl.h"
#include "services/logic/GameLogController.h"
#include "utils/Debugger.h"

namespace Velmora {
namespace {

GameCtrl* instance = nullptr;

} // namespace

GameCtrl::GameCtrl() : logImplement(std::make_unique<GameLogController>()) {
    instance = this;
}

GameCtrl::~GameCtrl() {
    if (instance == this) {
        instance = nullptr;
    }
}

GameCtrl* GameCtrl::Instance() {
    return instance;
}

void GameCtrl::SetLogController(std::unique_ptr<GameLogController> log) {
    logImplement = log ? std::move(log) : std::make_unique<GameLogController>();
}

ComboCtrl* GameCtrl::GetComboCtrl() {
    if (!comboCtrl) {
        Create(comboCtrl);
    }
    return comboCtrl.get();
}

MainLevelPlayCtrl* GameCtrl::GetMainLevelPlayCtrl() {
    if (!mainLevelPlayCtrl) {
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
    return (playerInfoCtrl ? playerInfoCtrl->GetGameWinTimesByMode(SolitaireMode::Main) : 0) + 1;
}

int GameCtrl::AllFinishedLevelCount() const {
    return playerInfoCtrl ? playerInfoCtrl->GetGameWinTimes(true) + playerInfoCtrl->GetGameWinTimes(false) : 0;
}

void GameCtrl::InitNecessaryData() {
    if (!isInitNecessaryData) {
        RunFirstWave();
        if (!isInitData) {
            logImplement->AfterInit();
        }
    }
    if (playerSettingCtrl) {
        playerSettingCtrl->StopMusic();
    }
}

void GameCtrl::RunFirstWave() {
    InitToolController();
    InitLogSetting();
    LoadConfigData();
    InitServerClient();
    CreateAppService();
    CreateFirstWaveControllers();
    logImplement->Init(this);
    Debugger::LogDWarning("GameLogController init");
    abTestCtrl->UpdateABTest(false);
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
    Debugger::LogDWarning("LoadConfigData init");
}

void GameCtrl::InitServerClient() {
    GameLogicServerController::Init(this);
}

void GameCtrl::CreateAppService() {
    appService = std::make_unique<AppServiceController>();
    appService->Init(this);
}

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
    Create(constCtrl);
    Create(oneOffEventCtrl);
    Create(mainProgressCtrl, "mainProgressCtrl init");
    Create(dailyChallengeCtrl, "DailyChallengeCtrl init");
    abTestCtrl = std::make_unique<ABTestController>();
    abTestCtrl->SetSources({.clientId = [this] { return appService->GetClientId(); },
                            .installVersion = [this] { return appService->InstallVersion(); }});
    abTestCtrl->Init();
    Debugger::LogDWarning("ABTestController init");
    Create(shopCtrl);
    Create(playerSettingCtrl);
    dailyMisisonCtrl = std::make_unique<DailyMissionCtrl>();
    dailyMisisonCtrl->SetPropertyStore(playerPropertyCtrl.get());
    dailyMisisonCtrl->Init(this);
    Create(starBoxCtrl);
    Create(aquariumCtrl);
    // Both coin draws reach the aquarium store through its access interface; the ball machine refills at midnight.
    ballController = std::make_unique<BallController>();
    ballController->SetAquarium(&aquariumCtrl->Access());
    ballController->Init(this);
    characterCtrl = std::make_unique<CharacterCtrl>();
    fishingController = std::make_unique<AquariumFishingController>();
    fishingController->SetAquarium(&aquariumCtrl->Access());
    fishingController->SetCharacter(characterCtrl.get());
    fishingController->Init(this);
    Create(passController);
    characterCtrl->Init(this);
    FeatureConfigOtaMgr::Instance().SetAppVersionSource([] { return AppServiceController::Version(); });
    FeatureConfigOtaMgr::Instance().SetOnUpdateFromOta([this] { abTestCtrl->UpdateABTest(true); });
    FeatureConfigOtaMgr::Instance().Init();
}

void GameCtrl::AddExperience(int count, bool isTemp) {
    if (playerInfoCtrl) {
        playerInfoCtrl->AddExp(count, isTemp);
    } else {
        Debugger::LogDWarning(fmt::format("GameCtrl: no player profile takes {} experience", count));
    }
}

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

void GameCtrl::UnlockCharacter(int characterId) {
    if (characterCtrl) {
        characterCtrl->UnlockCharacter(characterId);
    } else {
        Debugger::LogDWarning(fmt::format("GameCtrl: no character list takes {}", characterId));
    }
}

} // namespace Velmora
