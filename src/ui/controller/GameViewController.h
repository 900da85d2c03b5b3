#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/pool/AASceneObjectPool.h"
#include "economy/logic/DailyChallengeDayData.h"
#include "economy/logic/ItemHelper.h"
#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "framework/EventManager.h"
#include "framework/Procedures.h"
#include "framework/SceneSingleton.h"
#include "home/views/CommonTipMgr.h"
#include "home/views/FlyItemType.h"
#include "play/IGameView.h"
#include "services/logic/AdTypes.h"
#include "solitaire/SolitaireTypes.h"
#include "tools/logic/GuideTypes.h"
#include "ui/data/GameStartType.h"
#include "ui/data/GameViewConfigEnum.h"
#include "ui/data/HelpContentUIData.h"

namespace Velmora {

struct MiniGamePuzzleUIData;

class AdsCtrl;
class AdsWindowHooks;
class GameCtrl;
class Node;
class PlayerPropertyCtrl;
struct DecoConfig;
class ShowUIController;
class TvUIBaseData;
class UIWindowBase;
struct BackgroundSourceConfig;
struct ClaimUIData;
struct DailyBonusDialogData;
struct DailyChallengeUIData;
struct CommonRewardItemData;

struct BallRewardDialogUIData;
struct GuideStepData;
struct HomeUIData;
struct ShopItemData;
struct ShopUIData;
struct LevelRewardFromGame;
struct BaseCompleteData;
struct MainCompleteUIData;
struct BaseGameUIData;
struct DailyChallengeDayData;
struct LevelDealGameLogData;
// Window kit
class GetUIData;
class CommonItemMiddleUI;
struct BetMapUIData;
struct NavigationUIData;
enum class NavigationBtnType : int;
struct VersionUpgradeTipInfo;

/// Progress of the start-up routine: steps done, steps in all.
using LoadProgress = Action<int, int>;

/// The one window controller. The logic never opens a window itself: it calls an opener here, which builds the
/// window's record from the logic controllers reached through the logic root, binds the record's buttons to them,
/// and hands it to the window manager through `ShowUIController`. It also takes part in start-up (launch loading,
/// entry of the main scene, the first home screen or level) and in the soft restart.
///
/// The openers are spread over files named for their area (GameViewControllerLevel.cpp, ...Shop.cpp); this file
/// declares them all, and the core lives in GameViewController.cpp. Openers must not be called before
/// `InitController`.
class GameViewController : public Component,
                           public SceneSingleton<GameViewController>,
                           public IEventObserver,
                           public IGameView {
public:
    GameViewController();
    ~GameViewController() override;

    /// The instance's adapter, for windows and widgets that open and close windows directly. Null before the logic
    /// root is handed over.
    static ShowUIController* ShowUI();

    // ---- Core (GameViewController.cpp) ----

    /// Takes the logic root (once, before its first wave), makes the adapters and listens to the event bus.
    void InitController(GameCtrl* logicRoot);
    bool IsControllerNull() const { return gameCtrl == nullptr; }

    /// Switches the scene machine to the launch, loading or main scene; any other value does nothing.
    void EnterScene(TvSceneType sceneType);
    /// The controller's part of a scene entry: the launch loading for LOADING, the first home screen or level for MAIN.
    void FinishEnterScene(TvSceneType sceneType);
    void InitOnEnterMainScene();
    void CloseNavigationUIImmediately();

    /// Empties the pending level-complete interstitial, as a scene entry does.
    void ClearLevelCompleteRandomAdsIds() { levelCompleteRandomAdsIds.clear(); }
    /// Broadcasts "progress_loading" with the loading screen's three steps.
    void ShowLaunchLoading();
    /// Starts the start-up routine, stopping one that runs; does nothing without a logic root.
    void StartLoadData(LoadProgress progress);

    /// The home screen. `isShowBetMapNow` is not used.
    void ShowHomeUI(bool isFromLaunch, bool isShowBetMapNow = false);

    // ---- Home (GameViewControllerHome.cpp) ----

    /// The home screen with what the level just left earned; its queue flies it in.
    void ShowHomeUIWithReward(std::shared_ptr<LevelRewardFromGame> reward);
    /// A fresh home record: every click bound to the logic, the queue driver, the flights.
    std::shared_ptr<HomeUIData> MakeHomeUIData(bool isFromLaunch, std::shared_ptr<LevelRewardFromGame> reward);
    /// The home queue's driver: runs the first step that acts; false (and the queue's end) when none does.
    bool HomeUIOneByOne();
    /// Commits the pending experience, then the level window: the level-up form with Collect, or the viewing form.
    void ShowPlayerLevelRewardUI(bool isAutoOpenOnReward);
    void ShowHomeUIOpening(bool isFromLaunch, std::shared_ptr<LevelRewardFromGame> reward);

    // ---- Settings (GameViewControllerSetting.cpp) ----

    /// The settings window, its switches bound to the player settings for the mode in play.
    void ShowSettingUI();

    // ---- Shop and purchases (GameViewControllerShop.cpp) ----

    void ShowShopUI();
    /// Opens the shop (3); `close` hears true when its back button closes it.
    void ShowShopUIWithAction(Action<bool> close);
    ShopUIData GetShopUIData();
    /// A purchase from the shop: success books, grants as temporary, shows the reward window (118) whose claim
    /// runs `close`, then tells `result` true; cancel, failure and an unknown answer tell it false.
    void StartPurchase(const ShopItemData& item, Action<bool> result, Action<const ShopItemData&> close);
    /// The same purchase from outside the shop.
    void StartPurchaseNoShop(const ShopItemData& item, Action<bool> result);
    void PurchaseShopItemSuccess(const ShopItemData& item, Action<const ShopItemData&> close);
    /// The failure tip: "Shop_Tip_Purchase_Failed" online, "Shop_No_Internet" offline.
    void PurchaseShopItemFailure(const ShopItemData& item);
    void AddItemByShopPurchase(const ShopItemData& item, bool asTemporary);

    // ---- Profile (GameViewControllerProfile.cpp) ----

    /// The high-score board, 0.2 s after the tap that asks for it.
    void ShowHighScoreRankUI();
    /// The personal centre: the play statistics; its avatar leads to the profile editor.
    void ShowPersonalCenterUI();
    /// The profile editor: the nickname and the avatar, stored on confirm.
    void ShowEditPlayerInfoUI();

    /// What a result window's record carries home.
    static std::shared_ptr<LevelRewardFromGame> MakeLevelReward(const BaseCompleteData& record);
    void ShowHomeUI() { ShowHomeUI(false); }
    void ShowHomeUIWithLevelCleard() { ShowHomeUI(false); }
    /// Home from the game menu; the mode does not matter.
    void BackHomeFromGamePlayMenu(KlondikeSolitaireSDK::SolitaireMode /*mode*/) { ShowHomeUI(false); }
    /// Home from the first MAIN entry or a soft restart: home when a main level was won, else straight into level 1.
    void EnterHomeOrFirstLevel();

    void HideBannerAds();
    /// True when that background is owned, which also selects it.
    bool UseBackground(const BackgroundSourceConfig& record);
    /// What a dropped fish may show: the fish cycle's description, which its once-only mark keeps shut.
    void ShowFishCycleDesUI();
    void CloseGuide(GuideFinishResultType finishResult);
    /// The soft restart after a long absence: broadcasts "app_fake_reboot" and opens the loading window.
    void ShowLoadingWindowUI();
    void ViewRefreshViewCallBack(const TvUIBaseData& row);
    void CheckCommonItem() {}

    // ---- System dialogs (GameViewControllerSystem.cpp) ----

    /// The terms notice when consent is on and still to be given; else `next` at once. Loading waits for it.
    void ShowTermsNoticeUI(Action<> next);
    /// Opens an address in the system browser, as one argument and never through a shell, only when it is a
    /// non-empty http or https address; addresses from remote keys may hold anything.
    static bool OpenWebAddress(const std::string& url);
    static bool IsWebAddress(std::string_view url);
    /// The message dialog with one button, or two (left, right); a button's action runs before the dialog closes.
    void ShowMessageUIWithSingleOption(std::string title, std::string content, bool withClose, std::string label,
                                       Action<> action);
    void ShowMessageUIWithTwoOptions(std::string title, std::string content, bool withClose, std::string label1,
                                     Action<> action1, std::string label2, Action<> action2);
    /// Asks before quitting; Quit tells analytics the app pauses, then ends the run.
    void ShowQuitGame();
    /// The rate prompt once per install, when enough levels are won; true when it opened.
    bool TryShowRateUs();
    void ShowAndroidRate();
    void ShowIOSRate() {}
    bool IsCanShowRate() const;
    /// The rate prompt: a message dialog under RateUsUI whose button opens the channel's store address.
    void ShowRateUs();
    void ShowRateUsByMessageUI(Action<> rateAction, Action<> closeAction);
    /// A floating tip (also written to the log); `finish` runs once it has opened.
    void ShowCommonTip(const std::string& text, Action<> finish = nullptr);
    void ShowCommonTipByType(CommonTipType type, const std::string& text, Action<> finish = nullptr);
    void HideCommonTip();
    void PreloadByType(PreloadType type);
    /// "key=value" pairs in the given order, each side URL-escaped, joined by "&".
    static std::string ArrayToUrlValuePair(const std::vector<std::pair<std::string, std::string>>& pairs);
    void ShowNotificationNoticeUI();
    bool DailyRewardFinishTryShowShowNotificationNoticeUI() const { return false; }

    // ---- Ad waits, banner, guide and masks (GameViewControllerAds.cpp) ----

    /// The wait for a rewarded video: the first ready one plays; past `RVAds_LoadingWaitTime` seconds the caller
    /// hears NotReady and the failure tip shows.
    void ShowRewardAdLoading(std::string source, Action<int> finish, Action<bool> display);
    void ShowInterstitialAdLoading(std::string source, Action<int> finish, Action<bool> display);
    /// The failure tip of a video that did not come.
    void ShowRVFail();
    /// The buttonless wait of a purchase: 5 s at most, no limit on the Apple channel.
    void ShowPurchaseMask();
    void ClosePurchaseMask();
    /// The plain wait over the screen, with the loading text and no close button, until CloseWaitUI.
    void ShowRestoreMask();
    void ShowCommonMask();
    void CloseWaitUI();
    /// The ad controller was made: it gets this controller's window hooks.
    void AttachAds(AdsCtrl& ads) override;
    /// The ad controller, or null before the second wave made it.
    AdsCtrl* Ads() const;
    /// Plays the video when one is loaded, else waits for one; either way the request is reported and counted.
    void ShowRewardVideoAd(RVAdsSourceType source, Action<RewardVideoStatus> finish, Action<bool> display = {});
    /// The interstitial gate: plays one when the rules allow it and one is loaded (the request is then reported and
    /// counted); otherwise display(false) and finish(NotReady) at once.
    void ShowInterstitialAds(InterstitialAdsSourceType source, Action<InterstitialStatus> finish = {},
                             Action<bool> display = {});
    /// The result window's coin-multiplier video: a finished one pays the extra coins, then `afterVideo` runs.
    void OnPlayRvInLevelSummaryUI(BaseCompleteData* record, Action<> afterVideo);
    bool IsBannerAdsEnable() const;
    void ShowBannerAds();
    float GetBannerHeight() const;
    void RefreshBannerStatus();
    /// True when the full-screen window's row shows the banner and banners are on.
    bool CheckNeedShowBanner() const;
    void ShowGuideBlockLayer();
    /// Opens the guide window for a step, with no delay before the next, and reports the fishing and tank steps.
    void ShowGuide(const GuideStepData& step);
    void FinishGuideByDrawCard() {}

    // ---- Fly-to-bar calls (GameViewControllerFly.cpp) ----
    // Each hands the flight to FlyItemMgr and commits, at a fixed landing, what the logic granted as a temporary
    // balance, refreshes the bar and calls `finish`. A missing start is the fly-item layer. Coins, diamonds and
    // experience commit and finish at the first landing, stars at the last; a flight that cannot fly lands at once.

    /// Hands the logic root to the fly manager and the window manager's bars.
    void ConnectFlights();
    void FlyCoins(Node* start, int amount, Action<> finish);
    /// No end: the latest coin bar; with none, an error and `finish` at once.
    void FlyCoins(Node* start, Node* end, int amount, Action<> finish, float delay, FlyItemType kind, int showMulTimes);
    void FlyCoins(Node* start, Node* target, int amount, Action<> finish, int iconsInView, float fromScale,
                  float toScale, float delay, int showAddNum, FlyItemType kind, int showMulTimes);
    /// No end: the latest diamond bar, else the latest coin bar; with neither, `finish` at once.
    void FlyDiamond(Node* start, Node* end, int amount, Action<> finish, float delay);
    void FlyDiamond(Node* start, Node* target, int amount, Action<> finish, int iconsInView, float fromScale,
                    float toScale, float delay, int showAddNum, FlyItemType kind);
    void FlySmallCoin(Node* start, Node* target, int amount, Action<> finish, int iconsInView, float fromScale,
                      float toScale, float delay);
    /// Without the home screen: an error, and `finish` all the same.
    void FlyStars(Node* start, Node* target, Action<> finish, int amount);
    void FlyExps(Node* start, Node* target, Action<> finish, int amount);
    void FlyMissionPoints(Node* start, Node* target, int amount, Action<> finish);
    void FlyDailyMissionPoint(Node* start, Node* end, int amount, Action<> finish);
    void FlyCardBackOrFace(int itemId, Node* start, FlyItemType kind, Action<> finish);
    void FlyCrown(Node* start, Node* end, std::string_view spritePath, Action<> finish);
    void FlyDecoretion(Node* fromPoint, const DecoConfig& deco, Action<> finish);
    void FlyTankImg(Node* fromPoint, std::string_view imgName, Action<> finish);
    void FlyNpcImg(Node* fromPoint, std::string_view imgName, Action<> finish);
    /// Flies nothing: no fish has a target, so it lands at once.
    void FlyFish(Node* start, int targetKind, int fishId, Action<> finish, FlyItemType kind, int showAddNum);
    /// The home screen's collection button; null while the home screen is closed.
    Node* GetCollectionPageTransform() const;
    Node* GetFlyFishTargetPoint(int /*targetKind*/) const { return nullptr; }

    // ---- Claim windows (GameViewControllerClaim.cpp) ----
    // The rewards are granted before: a claim window only shows them, runs `claim` on its button and flies them to
    // the bars as it closes. The close callback is accepted and not used.

    /// ClaimUI (9), as for a finished puzzle.
    void ShowClaimUI(ItemGotSourceType source, const std::vector<CommonRewardItemData>& rewards, Action<> claim,
                     Action<> close = nullptr);
    /// ClaimWithOpenChestUI (10): a chest "Effect_StarRewardChest_<chestId>" opens first.
    void ShowClaimWithOpenChestUI(ItemGotSourceType source, const std::vector<CommonRewardItemData>& rewards,
                                  int chestId, Action<> claim, Action<> close = nullptr);
    /// The claim record with the three flights bound to this controller.
    ClaimUIData MakeClaimUIData(ItemGotSourceType source, const std::vector<CommonRewardItemData>& rewards,
                                Action<> claim);
    /// Sends nothing; a hook for analytics of claims.
    void ClaimUIOpenLog(ItemGotSourceType /*source*/, const std::vector<CommonRewardItemData>& /*rewards*/) {}
    void ShowDailyTrophyUI(Action<int, int> /*click*/) {}
    void NewbieLogOnUnlockFish() {}

    // ---- Daily bonus and daily challenge (GameViewControllerDaily.cpp) ----

    /// The seven-day bonus window (114), with the video that doubles a day's coins.
    void ShowDailyRewardUI();
    /// The home queue's daily bonus step: opens the window by itself once a local day, while unlocked and a claim
    /// waits; true when it opened.
    bool TryAutoShowDailyRewardUI();
    /// Its record: the bonus, the video, and the coin and diamond flights.
    DailyBonusDialogData MakeDailyBonusDialogData();
    /// The daily challenge calendar (34), opened on today's month.
    void ShowDailyChallengeUI();
    DailyChallengeUIData MakeDailyChallengeUIData();

    // ---- The level and its dialogs (GameViewControllerLevel.cpp, GameViewControllerLevelComplete.cpp) ----

    /// The player's next main level; a replay deals the last deal again.
    void StartMainGame(GameStartType startType, bool isReplaySameLevel);

    // The events' windows (GameViewControllerEvents.cpp). The home screen's entrances and queue steps call these.
    /// The unlock window of a new puzzle picture; its play button opens the puzzle window.
    void ShowMiniGamePuzzleEnableUI();
    /// The puzzle window: its fragments, chests and the picture's fish.
    void ShowMiniGamePuzzleUI();
    /// The puzzle window's record, its buttons bound to the running puzzle.
    std::shared_ptr<MiniGamePuzzleUIData> GetMiniGamePuzzleUIData();
    /// The notice that the last picture ended unfinished; marks it shown.
    void ShowMiniGamePuzzleEndUI();
    /// Claims the picture's fish: asks the aquarium for room first, claims, and shows the fish only when granted.
    void ClaimMiniGamePuzzleFish(int fishId);
    /// The daily-challenge deal of that day; answers the day's deal number.
    DailyChallengeEnterLevel StartDailyChallenge(const DailyChallengeDayData& day);
    void FillBaseGameUIData(BaseGameUIData& record);
    /// The stuck window, whose choices end in the magic stick (`useItem`) or a give-up.
    void ShowNewGameStuckUI(BaseGameUIData* record, const LevelDealGameLogData& log, Action<ItemUsedSourceType> useItem,
                            bool isFromOnlyRv);
    /// The pause window; from a give-up its close goes home.
    void ShowGamePauseUI(BaseGameUIData* record, bool fromStuck);
    /// The question after the draw mode changed in a main level: a new deal in the new mode now, or later.
    void ShowDrawConfirmUI(bool isTargetDraw3);
    void ShowHelpContentUI(HelpContentType type, int pageIndex, ShowHelpContentType showType);
    /// Binds the result window's record: the way home, the video and the trial multiplier.
    void BindLevelCompleteActions(BaseCompleteData& data, KlondikeSolitaireSDK::SolitaireMode mode);
    void ShowLevelCompleteUI(std::shared_ptr<BaseCompleteData> record);
    /// Home from the result window, with the deal's rewards.
    void BackHomeFromLevelSummary(BaseCompleteData* record);
    /// The next main level from a result: behind the level-complete interstitial when one is due, else at once.
    /// A second tap while the interstitial is pending enters at once, and the interstitial's end then starts nothing.
    void OnEnterNextLevelInMainComplete(MainCompleteUIData* record, bool isFirstClick);
    /// True while no level-complete interstitial is pending.
    bool CheckLevelCompleteIsFirstTryShowInsertAds() const { return levelCompleteRandomAdsIds.empty(); }
    void ReadyPlayNextLevelInMain(MainCompleteUIData* record);
    /// Leaves the result and starts the next main level.
    void EnterNextLevelInMain(MainCompleteUIData* record);

    // ---- Aquarium and fishing windows (GameViewControllerAquarium.cpp) ----

    /// The fishing window of the current aquarium; the home screen's fishing entrance calls it.
    void ShowFishingMainDialog();
    void ShowAlbumMainDialog();
    void ShowAlbumDetailDialog(int fishId);
    void ShowAlbumFaqUI();
    /// The window of one fish won; a record whose fish has no row opens nothing and runs its close callback.
    void ShowBallRewardDialog(const BallRewardDialogUIData& record);

    // ---- Window wrappers: the only way the openers reach the window manager ----

    void ShowView(GameViewConfigEnum viewID);
    void ShowView(GameViewConfigEnum viewID, std::any data);
    void CloseView(GameViewConfigEnum viewID, Action<> finish = nullptr);

    // ---- Getters and debug hooks (GameViewControllerGetters.cpp) ----

    ShowUIController* GetUIViewController() const { return showUIController.get(); }
    /// Cards never vibrate, whatever the setting.
    bool VibrationState() const { return false; }
    /// Commits temporary coins, when there are any; no tip is shown.
    void ShowTempAddCoinTip();
    void PlayHomeUIBg() {}
    void Close(const UIWindowBase& window);
    bool GetViewIsTop(GameViewConfigEnum viewID) const;
    void BD_StartDailyPuzzle(int /*year*/, int /*month*/, int /*day*/) {}
    void BD_FinishDailyPuzzle() {}
    void BD_AddScore(int /*score*/) {}
    void TestPassDailyLevel(int /*year*/, int /*month*/, int /*day*/) {}
    void TestShowDailyCompleteUI() {}
    void TestShowMainCompleteUI() {}
    PlayerPropertyCtrl* GetPlayerPropertyCtrl() const;
    GameCtrl* GetGameCtrl() const { return gameCtrl; }
    /// The routine that `StartLoadData` started; empty before.
    const RoutineHandle& LoadingRoutine() const { return loadingRoutine; }

    // ---- Window kit: the builder, the tabs, the bet map, and the debug hooks (GameViewControllerKit.cpp) ----

    /// The builder of the standard window records, made with the logic root; null before `InitController`.
    GetUIData* GetUIDataBuilder() const { return getUIData.get(); }
    /// The home tab from outside the home screen: the tab switch, then the home screen.
    void ClickShowHomeUI();
    /// Only the home tab acts: the aquarium's decorations come back into view.
    void OnSwitchTab(NavigationBtnType tab);
    /// The navigation bar's record: the builder's queries, each tab bound to its window.
    std::shared_ptr<NavigationUIData> GetNavigationUIData();
    void ShowNavigationUI();
    /// Home from the bet quit question: the level's end is reported as a trip home first.
    void BackHomeFromBetQuitConfirmUI(KlondikeSolitaireSDK::SolitaireMode mode);
    /// The bet map: the cycle's progress, its chests, and the bet level behind its start button.
    void ShowBetMapUI();
    std::shared_ptr<BetMapUIData> GetBetMapUIData();
    /// The bet mode's opening tip; its button runs `enter` and then the map.
    void ShowBetEnableTipUI(Action<> enter);
    /// Asks before leaving a bet level: `quit` goes home with the stake lost, `resume` plays on.
    void ShowBetQuitConfirmUI(int goldValue, int starValue, Action<> quit, Action<> resume);
    /// Whether local notifications are on.
    bool NotificationState() const;
    /// The version-upgrade tip due now, if any.
    std::optional<VersionUpgradeTipInfo> GetTipInfo() const;
    void ShowVersionUpgradeTipsNoAgree();
    void HasShowVersionUpgradeTips();
    void AttachCommonItemMiddleUI(CommonItemMiddleUI* strip);
    /// Adds the frame-rate overlay to this controller's node, or takes it away; twice leaves one.
    void BD_ShowFPs(bool add);

    // IGameView (GameViewControllerView.cpp)
    void FillBaseCompleteData(BaseCompleteData& data, KlondikeSolitaireSDK::SolitaireMode mode) override;
    void AddItem(int itemId, int count, ItemGotSourceType source, bool isAddTemp) override;
    void ShowPurchaseMask(bool show) override;
    /// Shows the aquarium's live scene behind the windows.
    void LoadFishScene(int aquariumId) override;
    bool IsAquariumReady() const override;
    void EnableHomeTankEntry() override {}

    // IEventObserver
    std::vector<std::string> ListEventInterests() override;
    void HandleEvent(EventData& e) override;

    /// Read and cleared by the home screen's race step.
    bool IsFromLogin = false;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnLowMemory() override;
    void OnDestroy() override;

private:
    void OnKeyboardDown(int key);
    void LoadPendingFishScene();

    static constexpr double kFishSceneWait = 5;

    GameCtrl* gameCtrl = nullptr;
    std::unique_ptr<ShowUIController> showUIController;
    bool isFromLoading = true;
    RoutineHandle loadingRoutine;
    bool subscribed = false;
    /// An aquarium asked for before the background root had arrived.
    int pendingFishScene = 0;
    /// The local day (year * 1000 + day of year) the daily bonus last opened by itself.
    int dailyBonusAutoShownDay = 0;
    double pendingFishSceneSince = 0;
    /// Holds one entry while a level-complete interstitial is pending.
    std::vector<int> levelCompleteRandomAdsIds;
    /// What the ad controller asks of the windows; handed over by `AttachAds`, taken back as the controller goes.
    std::unique_ptr<AdsWindowHooks> adsHooks;
    // Window kit
    std::unique_ptr<GetUIData> getUIData;
    /// The currency strip told of every window on top; nothing attaches one.
    Handle<CommonItemMiddleUI> commonItemMiddleUI;
};

} // namespace Velmora
