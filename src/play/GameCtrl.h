#pragma once

#include <map>
#include <memory>

#include "economy/logic/IItemReceiver.h"
#include "engine/core/Enum.h"
#include "play/IGameView.h"
#include "play/LevelSummaryBaseData.h"
#include "solitaire/SolitaireGameData.h"

namespace Velmora {

class ABTestController;
class AppServiceController;
class AquariumController;
class AquariumFishingController;
class BallController;
class BasePlayCtrl;
class CharacterCtrl;
class ComboCtrl;
class DailyChallengeCtrl;
class DailyChallengePlayCtrl;
class DailyMissionCtrl;
class GameLogController;
class InitDataCtrl;
class MainLevelPlayCtrl;
class MainProgressCtrl;
class MiniGameBingoCtrl;
class MiniGameOneByOneCtrl;
class MiniGamePigCtrl;
class MiniGamePuzzleCtrl;
class MiniGameRaceCtrl;
class OneOffEventCtrl;
class PassController;
class PlayerInfoCtrl;
class PlayerPropertyCtrl;
class PlayerSettingCtrl;
class ScoreSysCtrl;
class ShopCtrl;
class StarBoxCtrl;
class UserSystemSettingsCtrl;
struct BaseCompleteData;
struct DailyChallengeCompleteUIData;
struct DailyChallengeDayData;
struct LevelStartData;
struct MainCompleteUIData;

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
    DailyChallengeCtrl* DailyChallenge() const { return dailyChallengeCtrl.get(); }
    ABTestController* ABTest() const { return abTestCtrl.get(); }
    ShopCtrl* Shop() const { return shopCtrl.get(); }
    DailyMissionCtrl* DailyMission() const { return dailyMisisonCtrl.get(); }
    StarBoxCtrl* StarBox() const { return starBoxCtrl.get(); }
    BallController* Ball() const { return ballController.get(); }
    AquariumFishingController* Fishing() const { return fishingController.get(); }
    PassController* Pass() const { return passController.get(); }
    ScoreSysCtrl* ScoreSys() const { return scoreSysCtrl.get(); }
    MiniGameOneByOneCtrl* MiniGameOneByOne() const { return miniGameOneByOneCtrl.get(); }
    MiniGamePuzzleCtrl* MiniGamePuzzle() const { return miniGamePuzzleCtrl.get(); }
    MiniGameBingoCtrl* MiniGameBingo() const { return miniGameBingoCtrl.get(); }
    MiniGamePigCtrl* MiniGamePig() const { return miniGamePigCtrl.get(); }
    MiniGameRaceCtrl* MiniGameRace() const { return miniGameRaceCtrl.get(); }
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
    /// The window controller, which the logic asks for what only windows know; null runs the logic alone.
    void SetView(IGameView* view) { gameView = view; }
    IGameView* View() const { return gameView; }
    /// The ad controller's answers for the level result; null offers no ads.
    void SetLevelAds(ILevelAds* ads) { levelAds = ads; }

    // Level results (GameCtrlLevels.cpp).
    /// A main level's deal starts: progress, statistics and the commit of coins in flight.
    void MainLevelProgressStart(int level, bool isDraw3);
    /// A daily deal starts: the calendar notes the entered seed, then statistics and the commit.
    void DailyChallengeProgressStart(const DailyChallengeDayData& day, bool isDraw3);
    /// A main level was won: records it, pays gold, diamonds and experience, feeds the star box, the pass, the
    /// missions and the leaderboard, and returns the filled record of the result window.
    std::shared_ptr<MainCompleteUIData> MainLevelPassLevel(const KlondikeSolitaireSDK::SolitaireParam& param,
                                                           const LevelStartData& uiData, LevelSummaryBaseData summary);
    /// The same for a daily deal of the calendar day `day`, which the calendar then marks won.
    std::shared_ptr<DailyChallengeCompleteUIData>
    DailyChallengePassLevel(const KlondikeSolitaireSDK::SolitaireParam& param, const LevelStartData& uiData,
                            LevelSummaryBaseData summary, DailyChallengeDayData& day);
    /// The player gave a stuck deal up: a lost deal in the statistics.
    void OnLevelFailed(KlondikeSolitaireSDK::SolitaireMode playMode, bool isDraw3, bool isLevelDealFirstStuck);
    /// The multiplier offered for a video on the result screen, drawn by the level-end weights.
    int GetLevelEndRewardTimesByRvAds() const;
    /// Pays a chapter's reward map as temporary grants of the level pass.
    void GetChapterReward(const std::map<int, int>& rewardDict);
    void CheckStarterGiftOnMainComplete() {}
    void CheckDoubleGiftOnMainComplete() {}
    /// The play controller of a mode, made on first request; null for the bet mode, which has none.
    BasePlayCtrl* GetCurPlayCtrl(KlondikeSolitaireSDK::SolitaireMode mode);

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
    /// Fills the rewards and the ad flags that a main and a daily result share.
    void FillPassRewards(BaseCompleteData& result, const KlondikeSolitaireSDK::SolitaireParam& param,
                         const LevelStartData& uiData, const LevelSummaryBaseData& summary, bool daily);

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
    std::unique_ptr<DailyChallengeCtrl> dailyChallengeCtrl;
    std::unique_ptr<ABTestController> abTestCtrl;
    std::unique_ptr<ShopCtrl> shopCtrl;
    std::unique_ptr<DailyMissionCtrl> dailyMisisonCtrl;
    std::unique_ptr<StarBoxCtrl> starBoxCtrl;
    std::unique_ptr<AquariumController> aquariumCtrl;
    std::unique_ptr<BallController> ballController;
    std::unique_ptr<AquariumFishingController> fishingController;
    std::unique_ptr<PassController> passController;
    std::unique_ptr<CharacterCtrl> characterCtrl;
    std::unique_ptr<ScoreSysCtrl> scoreSysCtrl;
    std::unique_ptr<MiniGameOneByOneCtrl> miniGameOneByOneCtrl;
    std::unique_ptr<MiniGamePuzzleCtrl> miniGamePuzzleCtrl;
    std::unique_ptr<MiniGameBingoCtrl> miniGameBingoCtrl;
    std::unique_ptr<MiniGamePigCtrl> miniGamePigCtrl;
    std::unique_ptr<MiniGameRaceCtrl> miniGameRaceCtrl;
    std::unique_ptr<UserSystemSettingsCtrl> userSystemSettingsCtrl;
    std::unique_ptr<ComboCtrl> comboCtrl;
    std::unique_ptr<MainLevelPlayCtrl> mainLevelPlayCtrl;
    std::unique_ptr<DailyChallengePlayCtrl> dailyPlayCtrl;
    std::unique_ptr<GameLogController> logImplement;

    IGameView* gameView = nullptr;
    ILevelAds* levelAds = nullptr;
    bool isInitNecessaryData = false;
    bool isInitData = false;
    FocusLoseData focusLoseData;
};

} // namespace Velmora
