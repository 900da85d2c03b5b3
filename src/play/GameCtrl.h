#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/app/OneOffEventCtrl.h"
#include "economy/logic/IItemReceiver.h"
#include "engine/core/Callback.h"
#include "engine/core/Enum.h"
#include "engine/scene/Routine.h"
#include "framework/AnimationSpeedInfo.h"
#include "play/IGameView.h"
#include "play/LevelSummaryBaseData.h"
#include "services/logic/AdTypes.h"
#include "solitaire/SolitaireGameData.h"

namespace Velmora {

class ABTestController;
class AdsCtrl;
class AdsRevenueCtrl;
class AppParamsCtrl;
class AppServiceController;
class AquariumController;
class AquariumFishingController;
class BackDoorCtrl;
class BallController;
class BasePlayCtrl;
class BetProgressCtrl;
class CacheRewardCtrl;
class CharacterCtrl;
class ChatServiceCtrl;
class ComboCtrl;
class CustomerService;
class DailyBonusCtrl;
class DailyChallengeCtrl;
class DailyChallengePlayCtrl;
class DailyMissionCtrl;
class ForceRvCtrl;
class GameLogController;
class InitDataCtrl;
class MainLevelPlayCtrl;
class MainProgressCtrl;
class MiniGameBingoCtrl;
class MiniGameOneByOneCtrl;
class MiniGamePigCtrl;
class MiniGamePuzzleCtrl;
class MiniGameRaceCtrl;
class MultiTimesRvInLevelController;
class NotificationCtrl;
class OneOffEventCtrl;
class PreloadCtrl;
class RecoverServiceCtrl;
class GameGuideHost;
class GameAnalyticsReadings;
class PassController;
class PlayerInfoCtrl;
struct PlayerInfoSaveData;
class PlayerPropertyCtrl;
class PlayerSettingCtrl;
class ScoreSysCtrl;
class ShopCtrl;
class StarBoxCtrl;
class StarRankCtrl;
class TurnTableCtrl;
class UserSystemSettingsCtrl;
class GDPRCtrl;
class DateTime;
enum class CacheSendType : int;
enum class FeatureConfigEnum : int;
enum class GDPRPrivacyState : int;
struct CacheSendItemInfo;
struct MainChapterData;
struct MainChapterDataForUI;
struct VersionUpgradeTipInfo;
struct PreloadStep;
struct BaseCompleteData;
struct DailyChallengeCompleteUIData;
struct DailyChallengeDayData;
struct LevelStartData;
struct MainCompleteUIData;

/// Why the game last lost the focus.
/// The parts of the game that switch on as the player goes along.
VELMORA_ENUM(ModuleName, None = 0, DailyChallenge = 10, Theme = 30, Rate = 40, CloseShopRV = 50, Banner = 60,
             LevelCompleteShowRVReward = 70, LevelSummaryShowNoAds = 71, LevelCompleteBoxReward = 72, PlayRVReward = 90,
             DailyReward = 100, StarterGift = 110);
VELMORA_ENUM(FocusLoseType, None = 0, NoneAndInGame = 1, Rate = 2, RvAds = 3, InterstitialAds = 4, BannerAds = 5,
             Iap = 6, WebView = 7, Home = 8, Menu = 9);

/// The player summary sent with a server copy of the saves.
struct SaveDataInServer {
    std::string _id;
    int maxFinishLevel = 0;
    int maxUnlockLevel = 0;
    int goldCoinCount = 0;
    bool hasNoAds = false;
    bool isDebugUser = false;
};

struct FocusLoseData {
    FocusLoseType loseType = FocusLoseType::None;
    /// Local time of the last change, in milliseconds.
    std::int64_t loseFocusTime = 0;
};

/// The logic root: it creates every logic controller once, in a fixed order, keeps them for the life of the process
/// and is the facade that the windows call. Start-up runs in two waves: `InitNecessaryData` builds the save system,
/// the configuration and the first controllers at once, and the loading screen's routine builds the rest. Grants of
/// fish, aquariums, decorations, characters and experience pass through it to the controller that holds them.
class GameCtrl : public IItemReceiver, public IAnimationSpeedInfo {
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
    /// The loading screen's word that the first wave is done: the analytics facade ends its set-up.
    void AfterInitNecessary();
    /// The second wave, a routine over successive frames that reports 50 to 100 through the callback (current value,
    /// 100) and ends with the save manager ready. Run again after it completed (a restart inside the process), it
    /// makes nothing, reports nothing and only tells the analytics and the session of the restart.
    Routine InitData(Action<int, int> updateProgressCallback);
    bool IsInitData() const { return isInitData; }
    /// Waits one frame, then reports (cur, max) when there is a callback.
    static Routine WaitTime(Action<int, int> callback, int cur, int max);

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
    BetProgressCtrl* BetProgress() const { return betProgressCtrl.get(); }
    ABTestController* AbTestCtrl() const { return abTestCtrl.get(); }
    ShopCtrl* Shop() const { return shopCtrl.get(); }
    DailyMissionCtrl* DailyMisisonCtrl() const { return dailyMisisonCtrl.get(); }
    StarBoxCtrl* StarBox() const { return starBoxCtrl.get(); }
    BallController* Ball() const { return ballController.get(); }
    AquariumFishingController* FishingController() const { return fishingController.get(); }
    PassController* Pass() const { return passController.get(); }
    ScoreSysCtrl* ScoreSys() const { return scoreSysCtrl.get(); }
    MiniGameOneByOneCtrl* MiniGameOneByOne() const { return miniGameOneByOneCtrl.get(); }
    MiniGamePuzzleCtrl* MiniGamePuzzle() const { return miniGamePuzzleCtrl.get(); }
    MiniGameBingoCtrl* MiniGameBingo() const { return miniGameBingoCtrl.get(); }
    MiniGamePigCtrl* GetPigCtrl() const { return miniGamePigCtrl.get(); }
    MiniGameRaceCtrl* GetRaceCtrl() const { return miniGameRaceCtrl.get(); }
    DailyBonusCtrl* DailyBonus() const { return dailyBonusCtrl.get(); }
    CacheRewardCtrl* CacheReward() const { return cacheRewardCtrl.get(); }
    TurnTableCtrl* LuckWheelCtrl() const { return luckWheelCtrl.get(); }
    NotificationCtrl* NotifyCtrl() const { return notificationCtrl.get(); }
    CustomerService* Customer() const { return customerService.get(); }
    ChatServiceCtrl* ChatService() const { return chatServiceCtrl.get(); }
    PreloadCtrl* Preload() const { return preloadCtrl.get(); }
    BackDoorCtrl* BackDoor() const { return backDoorCtrl.get(); }
    StarRankCtrl* StarRank() const { return starRankCtrl.get(); }
    GDPRCtrl* GDPR() const { return gdprCtrl.get(); }
    // These two bear their types' names, so inside this class the types are written `Velmora::ForceRvCtrl` and
    // `Velmora::AdsRevenueCtrl`.
    /// The forced-video rule, made by the first wave.
    Velmora::ForceRvCtrl* ForceRvCtrl() const { return forceRvCtrl.get(); }
    /// The in-level video offer, made by the second wave; null before it.
    MultiTimesRvInLevelController* MultiTimesRvInLevelCtrl() const { return multiTimesRvInLevelCtrl.get(); }
    /// The ad revenue counter, which lives with the ad controller; null before that exists.
    Velmora::AdsRevenueCtrl* AdsRevenueCtrl() const;
    const PlayerInfoSaveData& GetAllPlayInfo() const;
    /// A feature value as `FeatureConfigMgr::GetValueByKey` reads it; T is std::string, int, float or bool.
    template <class T>
    static T GetValueByKey(FeatureConfigEnum feature);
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
                                                           const LevelStartData& uiData,
                                                           LevelSummaryBaseData summaryData);
    /// The same for a daily deal of the calendar day `day`, which the calendar then marks won.
    std::shared_ptr<DailyChallengeCompleteUIData>
    DailyChallengePassLevel(const KlondikeSolitaireSDK::SolitaireParam& param, const LevelStartData& uiData,
                            LevelSummaryBaseData summaryData, DailyChallengeDayData& day);
    /// The player gave a stuck deal up: a lost deal in the statistics.
    void OnLevelFailed(KlondikeSolitaireSDK::SolitaireMode playMode, bool isDraw3, bool isLevelDealFirstStuck);
    /// The multiplier offered for a video on the result screen, drawn by the level-end weights.
    int GetLevelEndRewardTimesByRvAds() const;
    /// The factor the in-level offer puts on the level's puzzle fragments, shown and granted alike; 1 without it.
    int PuzzleFragmentRewardTimes() const;
    /// Pays a chapter's reward map as temporary grants of the level pass.
    void GetChapterReward(const std::map<int, int>& rewardDict);
    void CheckStarterGiftOnMainComplete() {}
    void CheckDoubleGiftOnMainComplete() {}
    /// The play controller of a mode, made on first request; null for the bet mode, which has none.
    BasePlayCtrl* GetCurPlayCtrl(KlondikeSolitaireSDK::SolitaireMode mode);

    /// The ad controller, made by the second wave; null before it.
    AdsCtrl* Ads() const { return adsCtrl.get(); }

    /// The analytics facade; one that sends nothing until a sender is set.
    GameLogController& LogController() const { return *logImplement; }
    void SetLogController(std::unique_ptr<GameLogController> log);

    FocusLoseData& FocusLose() { return focusLoseData; }
    FocusLoseType GetFocusLoseType() const { return focusLoseData.loseType; }
    /// Notes why the focus may be lost; NoneAndInGame within a second of the last change is ignored.
    void SetFocusType(FocusLoseType targetType);

    // The facade (GameCtrlFacade.cpp).
    int MainMaxFinishedLevelId() const;
    int MainCurLevel() const;
    int MainLastLevel() const;
    int LastPlayMaxLevelId() const override;
    bool LastFinishAllLevelState() const;
    int MaxEnteredLevelId() const;
    void SetLastPlayMaxLevelId();
    bool IsMaxLevel() const { return true; }
    bool IsPassAllLevels() const { return false; }
    int GetMainCurrentLevel() const;
    KlondikeSolitaireSDK::SolitaireMode CurGameMode() const { return gameMode; }
    void SetCurGameMode(KlondikeSolitaireSDK::SolitaireMode mode) { gameMode = mode; }
    /// The player owns a no-ads item.
    bool HasNoAds() const;
    bool HasRealNoAdsItem() const { return HasNoAds(); }
    bool CanShowRateUs() const;
    void MarkShowRate();
    bool NeedShowNotificationTip() const;
    void MardShowNotication();
    bool NeedShowPlayRVTip() const;
    void MardShowPlayRVTip();
    /// Whether a module of the game is switched on for this player.
    bool EnableModule(ModuleName moduleName) const;
    std::string GetPrivateUrl() const;
    bool IsOpenGdpr() const;
    /// The play days of the session record, never below 1.
    int GetPlayDay() const;
    /// The player summary that travels with a server copy.
    SaveDataInServer GetUserDataForSyncInServer() const;
    void RecoverUserDataFromServer(const SaveDataInServer& data);
    bool NotificationState() const;
    void SetNotificationState(bool isEnable);
    // The version-upgrade tip, forwarded to the user system settings.
    bool IsNeedShowVersionUpgradeTips() const;
    void ShowVersionUpgradeTipsNoAgree();
    void HasShowVersionUpgradeTips();
    std::optional<VersionUpgradeTipInfo> GetTipInfo() const;
    /// The home screen has no music of its own to start.
    void PlayHomeUIBg() {}
    // The profile, forwarded to the player profile.
    int GetUserLevel() const;
    std::string GetUserNickName() const;
    int GetUserHeadID() const;
    void SetNickNameAndIcon(const std::string& nickName, int headId);
    // The once-only flags.
    bool OneOffCheckTriggered(OneOffEventType type) const;
    int OneOffGetEventState(OneOffEventType type) const;
    void OneOffTriggerEvent(OneOffEventType type, bool isTriggered);
    void OneOffSetState(OneOffEventType type, int state);
    std::vector<int> GetAllOwnedFishes(int aquariumId) const;
    bool IsDecoCanShow(int aquariumId, int decorationId) const;

    // More of the facade (GameCtrlForwards.cpp): each passes its arguments to one controller and returns its answer,
    // with a safe answer while that controller does not exist.
    const std::vector<MainChapterData>& GetMainChapterDatas() const;
    /// The chapters for the level map, their levels unnamed.
    std::vector<MainChapterDataForUI> GetMainChapterDataForUI() const;
    /// Levels have no themes, names or notification words of their own.
    std::string GetThemeNameInMainLevel(int /*levelID*/) const { return {}; }
    std::string GetMainLevelNextKeywordForNotification() const { return {}; }
    std::string GetMainLevelNextSubwordForNotification() const { return {}; }
    void UpdateUIThemeInGame();
    void PlayLevelUIBg() {}
    // The main deal's counters; 0 before the first main deal.
    int MainUseShuffleCount() const;
    int MainUseHintCount() const;
    float MainLevelDuration() const;
    int MainScoreNumber() const { return 0; }
    int MainBonusCount() const { return 0; }
    int MainComboCount() const { return 0; }

    bool OneOffCheckNewbieStepTriggered(std::string_view step) const;
    void OneOffTriggerNewbieStep(std::string_view step, bool isTriggered);
    bool OneOffCheckGTASet(std::string_view key) const;
    void OneOffTriggerGTAUserSEtEvent(std::string_view key, bool isTriggered);

    // Advertising.
    void ShowBannerAds();
    void HideBannerAds();
    bool IsBannerAdsEnable() const;
    float GetBannerHeight() const;
    bool IsInterstitialAdUnlock(InterstitialAdsSourceType sourceType) const;
    bool IsInterstitialAdAvailable() const;
    bool IsLogicCanPlayInterstitialAd(InterstitialAdsSourceType sourceType) const;
    bool IsCanPlayInterstitialAd(InterstitialAdsSourceType sourceType) const;
    bool CheckLevelPassAdsBlocked(int levelId) const;
    void ShowInterstitialAds(InterstitialAdsSourceType sourceType, Action<InterstitialStatus> finishCallback,
                             Action<bool> displayCallback = {});
    void RequestInterAd();
    bool IsRewardVideoAvailable() const;
    void ShowRewardVideoAd(RVAdsSourceType sourceType, Action<RewardVideoStatus> finishCallback,
                           Action<bool> displayCallback = {});
    void RequestRVAd();
    DateTime GetFirstInterAdTime() const;
    int GetInterAdRequestCount() const;
    int GetInterAdSuccessCount() const;
    DateTime GetFirstRVAdTime() const;
    int GetRVAdRequestCount() const;
    int GetRVAdSuccessCount() const;
    int GetRVAdFailCount() const;
    bool IsSummaryUIRVUnlock() const;
    bool IsHomeRVUnlock() const;
    bool IsDailyRewardRVUnlock() const;
    bool IsMagicRVUnlock() const;
    bool IsCanPlayMainCompleteRewardAd() const;
    bool IsCanPlayHomeRewardAd() const;
    bool IsCanPlayDailyRewardRewardAd() const;
    bool IsCanPlayMagicRewardAd() const;
    int GetRewardVideoCoin() const;

    // Notifications.
    bool GetSystemNotificationStatus() const { return NotificationState(); }
    bool GetSystemNoticationState() const;
    /// Sets the switch, then tells the callback it took; always true.
    bool SettingSetNotification(bool state, Action<bool> resultCallback);
    /// Turns the switch off when the device no longer allows notifications.
    void RefreshSystemNotificationState();
    bool NotificationNoticeSetNotification(Action<bool> /*resultCallback*/) { return true; }
    bool IsRegisterApplicationNotification() const;
    void MarkShowSystemNotification();

    // Privacy, support and the rest.
    int GetGdprStartVersion() const { return 0; }
    GDPRPrivacyState GetGDPRPrivacyState() const;
    void SetGDPRPrivacyState(GDPRPrivacyState state);
    /// Opens a mail to support, its subject naming the build, the player and the device.
    void ContactUs(Action<> callback);
    bool HasNewCustomerServiceMessage() const { return false; }
    int UnreadCustomerServiceMessageCount() const { return 0; }
    void RegiegnRecoverService(Action<bool> /*resultCallback*/) {}
    void AddCache(CacheSendType type, const CacheSendItemInfo& data);
    void CleanCache(CacheSendType type);
    bool GetNetWorkState() const;
    int ChannelType() const { return 1; }
    bool CheckNeedProcessPromotionIap() const { return false; }
    void StopAutoShowUpdataDialog() {}

    // The profile's statistics.
    int GetGamePlayedTimes(bool draw1) const;
    int GetGameWinTimes(bool draw1) const;
    int GetGameFailTimes(bool draw1) const;
    int GetHighScore(bool draw1) const;
    int GetBestTime(bool draw1) const;
    int GetFewestSteps(bool draw1) const;
    int GetLongestWinSteakByDrawMode(bool draw1) const;
    int GetLongestWinSteak() const;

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
    void ConnectDayHooks();
    // The second wave's steps, listed in their order in InitData.
    void RestartAfterFakeReboot();
    std::shared_ptr<PreloadStep> StartLoadingPreload();
    void CreateBackDoorAndCombo();
    void CreateAds();
    void CreateAppParams();
    void SendAppLaunch();
    void CreateScoreSystem();
    void CreateChatService();
    void CreateRecoverService();
    void CreateDailyBonus();
    void StartGuide();
    void CreateNotifications();
    void CreateCacheReward();
    void CreateWheelAndInLevelVideos();
    void CreateMiniGames();
    void SettleStartData();
    Routine WaitForAquarium();
    void RequestLogin();
    Routine WaitForLogin();
    /// Moves the bar from 90 to 100 with the preload of the loading set, then reports 100.
    static Routine FillBarWithPreload(std::shared_ptr<PreloadStep> loadingSet, Action<int, int> progressCallback);
    void EndLoading();
    /// The one-time grants of a new install: starting coins and diamonds, guarded by once-only flags.
    void InitAfterAppLaunchEvent();
    /// Drops a pending main-level reward left by the last run without granting it.
    void CleanLevelRewardMark();
    /// Pending rewards and settings once loading finished, after the first run and after a restart alike.
    void FinishLoading();
    /// Fills the rewards and the ad flags that a main and a daily result share.
    void FillPassRewards(BaseCompleteData& result, const KlondikeSolitaireSDK::SolitaireParam& param,
                         const LevelStartData& uiData, const LevelSummaryBaseData& summaryData, bool daily);
    /// The win streak, the in-level video's count, the score caches, the win animation and the ad flags.
    void AfterPassRecorded(BaseCompleteData& result, int interstitialSource);
    /// The star box, gold, diamonds, experience, the pass, the tournament and the missions.
    void GrantPassRewards(BaseCompleteData& result, ItemGotSourceType source, int winMission);

    /// Constructs a controller, initialises it with the logic root and keeps it, before the next one is made.
    template <class Controller>
    void Create(std::unique_ptr<Controller>& field, const char* logLine = nullptr);

    // Declared first, so destroyed last: every controller may still report while it goes.
    std::unique_ptr<GameAnalyticsReadings> analyticsReadings;
    std::unique_ptr<GameLogController> logImplement;
    std::unique_ptr<AppServiceController> appService;
    std::unique_ptr<PlayerInfoCtrl> playerInfoCtrl;
    std::unique_ptr<PlayerPropertyCtrl> playerPropertyCtrl;
    std::unique_ptr<GDPRCtrl> gdprCtrl;
    std::unique_ptr<InitDataCtrl> constCtrl;
    std::unique_ptr<OneOffEventCtrl> oneOffEventCtrl;
    std::unique_ptr<MainProgressCtrl> mainProgressCtrl;
    std::unique_ptr<PlayerSettingCtrl> playerSettingCtrl;
    std::unique_ptr<DailyChallengeCtrl> dailyChallengeCtrl;
    std::unique_ptr<BetProgressCtrl> betProgressCtrl;
    std::unique_ptr<ABTestController> abTestCtrl;
    std::unique_ptr<ShopCtrl> shopCtrl;
    std::unique_ptr<DailyMissionCtrl> dailyMisisonCtrl;
    std::unique_ptr<StarBoxCtrl> starBoxCtrl;
    std::unique_ptr<AquariumController> aquariumCtrl;
    std::unique_ptr<BallController> ballController;
    std::unique_ptr<AquariumFishingController> fishingController;
    std::unique_ptr<PassController> passController;
    std::unique_ptr<Velmora::ForceRvCtrl> forceRvCtrl;
    std::unique_ptr<CharacterCtrl> characterCtrl;
    std::unique_ptr<ScoreSysCtrl> scoreSysCtrl;
    std::unique_ptr<MiniGameOneByOneCtrl> miniGameOneByOneCtrl;
    std::unique_ptr<MiniGamePuzzleCtrl> miniGamePuzzleCtrl;
    std::unique_ptr<MiniGameBingoCtrl> miniGameBingoCtrl;
    std::unique_ptr<MiniGamePigCtrl> miniGamePigCtrl;
    std::unique_ptr<MiniGameRaceCtrl> miniGameRaceCtrl;
    std::unique_ptr<UserSystemSettingsCtrl> userSystemSettingsCtrl;
    std::unique_ptr<DailyBonusCtrl> dailyBonusCtrl;
    std::unique_ptr<CacheRewardCtrl> cacheRewardCtrl;
    std::unique_ptr<TurnTableCtrl> luckWheelCtrl;
    std::unique_ptr<MultiTimesRvInLevelController> multiTimesRvInLevelCtrl;
    std::unique_ptr<NotificationCtrl> notificationCtrl;
    std::unique_ptr<CustomerService> customerService;
    std::unique_ptr<ChatServiceCtrl> chatServiceCtrl;
    std::unique_ptr<PreloadCtrl> preloadCtrl;
    std::unique_ptr<BackDoorCtrl> backDoorCtrl;
    std::unique_ptr<AdsCtrl> adsCtrl;
    std::unique_ptr<AppParamsCtrl> appParamsCtrl;
    std::unique_ptr<RecoverServiceCtrl> recoverServiceCtrl;
    std::unique_ptr<StarRankCtrl> starRankCtrl;
    std::unique_ptr<GameGuideHost> guideHost;
    std::unique_ptr<ComboCtrl> comboCtrl;
    std::unique_ptr<MainLevelPlayCtrl> mainLevelPlayCtrl;
    std::unique_ptr<DailyChallengePlayCtrl> dailyPlayCtrl;

    IGameView* gameView = nullptr;
    ILevelAds* levelAds = nullptr;
    KlondikeSolitaireSDK::SolitaireMode gameMode = KlondikeSolitaireSDK::SolitaireMode::None;
    bool isInitNecessaryData = false;
    bool isInitData = false;
    FocusLoseData focusLoseData;
};

} // namespace Velmora
