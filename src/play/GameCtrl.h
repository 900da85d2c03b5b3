#pragma once

#include <memory>

#include "economy/logic/IItemReceiver.h"
#include "engine/core/Enum.h"
#include "play/LevelSummaryBaseData.h"
#include "solitaire/SolitaireGameData.h"

namespace Velmora {

class AppServiceController;
class AquariumController;
class CharacterCtrl;
class ComboCtrl;
class DailyChallengePlayCtrl;
class MainLevelPlayCtrl;
class GameLogController;
class InitDataCtrl;
class MainProgressCtrl;
class PlayerInfoCtrl;
class PlayerSettingCtrl;
class UserSystemSettingsCtrl;
class OneOffEventCtrl;
class PlayerPropertyCtrl;

/// Why the game last lost the focus.
VELMORA_ENUM(FocusLoseType, None = 0, NoneAndInGame = 1, Rate = 2, RvAds = 3, InterstitialAds = 4, BannerAds = 5,
             Iap = 6, WebView = 7, Home = 8, Menu = 9);

struct FocusLoseData {
    FocusLoseType loseType = FocusLoseType::None;
    int loseFocusTime = 0;
};

/// The logic root: it creates every logic controller once, in a fixed order, keeps them for the life of the process
/// and is the facade that the windows call. Start-up runs in two waves: `InitNecessaryData` builds the save system,
/// the configuration and the first controllers at once, and the loading screen's routine builds the rest. Grants of
/// fish, aquariums, decorations, characters and experience pass through it to the controller that holds them.
class GameCtrl : public IItemReceiver {
public:
    GameCtrl();
    GameCtrl(const GameCtrl&) = delete;
    GameCtrl& operator=(const GameCtrl&) = delete;
    ~GameCtrl() override;

    /// The logic root, or null before one is made.
    static GameCtrl* Instance();

    /// The first, synchronous wave; its body runs once, and every call stops the music.
    void InitNecessaryData();
    bool IsInitNecessaryData() const { return isInitNecessaryData; }

    AppServiceController* AppService() const { return appService.get(); }
    PlayerInfoCtrl* PlayerInfo() const { return playerInfoCtrl.get(); }
    PlayerPropertyCtrl* PlayerProperty() const { return playerPropertyCtrl.get(); }
    InitDataCtrl* ConstCtrl() const { return constCtrl.get(); }
    OneOffEventCtrl* OneOffEvents() const { return oneOffEventCtrl.get(); }
    MainProgressCtrl* MainProgress() const { return mainProgressCtrl.get(); }
    PlayerSettingCtrl* PlayerSetting() const { return playerSettingCtrl.get(); }
    AquariumController* Aquarium() const { return aquariumCtrl.get(); }
    CharacterCtrl* Character() const { return characterCtrl.get(); }
    /// Made on first request, as the loading screen does at its end.
    UserSystemSettingsCtrl* GetUserSystemSettingsCtrl();

    /// Made on first request.
    ComboCtrl* GetComboCtrl();
    /// Made on first request, with the deal tables.
    MainLevelPlayCtrl* GetMainLevelPlayCtrl();
    DailyChallengePlayCtrl* GetDailyChallengePlayCtrl();

    /// The main level a player starts from home: one past the main wins.
    int MainMaxLevel() const;
    /// Every win of every mode and draw, against which the features' unlock levels are compared.
    int AllFinishedLevelCount() const;
    /// A main level's deal starts: progress, statistics and the commit of coins in flight.
    void MainLevelProgressStart(int level, bool isDraw3);
    /// A main level's deal was won: the statistics and the progress record it.
    void MainLevelPassLevel(const KlondikeSolitaireSDK::SolitaireParam& param, LevelSummaryBaseData summary);

    /// The analytics facade; one that sends nothing until a sender is set.
    GameLogController& LogController() const { return *logImplement; }
    void SetLogController(std::unique_ptr<GameLogController> log);

    FocusLoseData& FocusLose() { return focusLoseData; }

    // IItemReceiver
    void AddExperience(int count, bool isTemp) override;
    void GetNewFishToAquariumOrBag(int fishId, ItemGotSourceType source) override;
    void UnlockAquarium(int aquariumId, ItemGotSourceType source) override;
    void GetNewDecoration(int decorationId, ItemGotSourceType source) override;
    void UnlockCharacter(int characterId) override;

    bool HasPuzzleFrag = false;
    bool Logined = false;

private:
    // The first wave, step by step in its fixed order.
    void RunFirstWave();
    void InitToolController();
    void InitLogSetting();
    void LoadConfigData();
    void InitServerClient();
    void CreateAppService();
    void CreateFirstWaveControllers();

    /// Constructs a controller, initialises it with the logic root and keeps it, before the next one is made.
    template <class Controller>
    void Create(std::unique_ptr<Controller>& field, const char* logLine = nullptr);

    std::unique_ptr<AppServiceController> appService;
    std::unique_ptr<PlayerInfoCtrl> playerInfoCtrl;
    std::unique_ptr<PlayerPropertyCtrl> playerPropertyCtrl;
    std::unique_ptr<InitDataCtrl> constCtrl;
    std::unique_ptr<OneOffEventCtrl> oneOffEventCtrl;
    std::unique_ptr<MainProgressCtrl> mainProgressCtrl;
    std::unique_ptr<PlayerSettingCtrl> playerSettingCtrl;
    std::unique_ptr<AquariumController> aquariumCtrl;
    std::unique_ptr<CharacterCtrl> characterCtrl;
    std::unique_ptr<UserSystemSettingsCtrl> userSystemSettingsCtrl;
    std::unique_ptr<ComboCtrl> comboCtrl;
    std::unique_ptr<MainLevelPlayCtrl> mainLevelPlayCtrl;
    std::unique_ptr<DailyChallengePlayCtrl> dailyPlayCtrl;
    std::unique_ptr<GameLogController> logImplement;

    bool isInitNecessaryData = false;
    bool isInitData = false;
    FocusLoseData focusLoseData;
};

} // namespace Velmora
