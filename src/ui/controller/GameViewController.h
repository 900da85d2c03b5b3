#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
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
struct MiniGamePigUIData;

class AdsCtrl;
class AdsWindowHooks;
class DailyMissionCtrl;
class FishBehaviour;
class HomeUI;
enum class SHOPITEMTYPE : int;
struct AquariumUIData;
struct AlbumMainDialogData;
struct DailyMissionUIData;
class IBannerHost;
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
struct DailyRewardFishUIData;
struct DailyChallengeUIData;
struct DailyChallengeGameUIData;
struct CommonRewardItemData;

struct BallRewardDialogUIData;
struct FreeCoinsUIData;
enum class IAPType : int;
struct PromotionTimeLimitPackUIData;
struct AquariumListItemData;
struct AquariumsConfig;
struct AquariumsRewardConfig;
struct FishConfig;
struct FishShopItemData;
struct FishShopMainUIData;
struct AquariumListUIData;
struct AquariumListFishListUIData;
struct NotEnoughCoinsUIData;
struct BackgroundUnlockUIData;
struct DrawCardUIData;
struct GuideStepData;
struct HomeUIData;
struct ShopItemData;
struct ShopUIData;
struct LevelRewardFromGame;
struct BaseCompleteData;
struct MainCompleteUIData;
struct DailyChallengeCompleteUIData;
struct BaseGameUIData;
struct DailyChallengeDayData;
struct LevelDealGameLogData;
struct CardDeckDetailUIData;
struct CollectionInGameUIData;
struct CollectionSharedUIData;
struct CollectionUIData;
struct ConvertUIData;
struct FishConfig;
struct FishUnlockFishUIData;
struct LuckyWheelConfig;
struct RVLuckyWheelClaimUIData;
// Window kit
class GetUIData;
struct BaseScoreData;
struct RecoverServiceUIData;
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
    void CleanLevelCompleteRandomAdsIds() { levelCompleteRandomAdsIds.clear(); }
    /// Broadcasts "progress_loading" with the loading screen's three steps.
    void ShowLaunchLoading();
    /// Starts the start-up routine, stopping one that runs; does nothing without a logic root.
    void StartLoadData(LoadProgress progress);

    /// The home screen. `isShowBetMapNow` is not used.
    void ShowHomeUI(bool isFromLaunch, bool isShowBetMapNow = false);

    // ---- Home (GameViewControllerHome.cpp) ----

    /// The home screen with what the level just left earned; its queue flies it in.
    void ShowHomeUIWithReward(std::shared_ptr<LevelRewardFromGame> reward);
    /// A fresh home record: the builder's values and queries, then where every click leads, the queue driver and
    /// the flights.
    std::shared_ptr<HomeUIData> GetHomeUI(bool isFromLaunch, std::shared_ptr<LevelRewardFromGame> reward);
    /// The home queue's driver: runs the first step that acts; false (and the queue's end) when none does.
    bool HomeUIOneByOne();
    /// Which kind of home step acted: the guide's and the race's are handled apart from the rest.
    enum class HomeStep { None, Guide, Race, Other };
    /// Runs the first home step, in the queue's order, that acts.
    HomeStep RunHomeStep(HomeUI& home);
    void OneByOnecheck() { HomeUIOneByOne(); }
    // The queue skips nothing, defers no guide, and has no diamond-fish or update-notice step.
    bool CheckOneByOneThatCanSkip() const { return true; }
    bool CheckGuideLater(GameViewConfigEnum /*viewID*/) const { return false; }
    bool TryProcessDiamondFishInHome() const { return false; }
    bool TryShowUpdateNotice(bool /*onlyCheckTrigger*/) const { return false; }
    /// Commits the pending experience, then the level window: the level-up form with Collect, or the viewing form.
    void ShowPlayerLevelRewardUI(bool isAutoOpenOnReward);
    void ShowHomeUIOpening(bool isFromLaunch, std::shared_ptr<LevelRewardFromGame> reward);

    // ---- Settings (GameViewControllerSetting.cpp) ----

    /// The settings window, its switches bound to the player settings for the mode in play.
    void ShowSettingUI();
    /// The ad network places the player where ads need consent first; false before the network has started.
    bool MediationIsGDPR() const;
    /// The network's consent form again, for a player who answered it once.
    void LoadAndShowCmpFlow();

    // ---- Shop and purchases (GameViewControllerShop.cpp) ----

    void ShowShopUI();
    /// Opens the shop (3); `close` hears true when its back button closes it.
    void ShowShopUIWithAction(Action<bool> close);
    ShopUIData GetShopUIData();
    std::map<SHOPITEMTYPE, std::vector<ShopItemData>> GetAllShopItme();
    /// Purchases so far by product id.
    std::map<int, int> RefreshPurchasedData() const;
    std::optional<ShopItemData> GetNoAdsItem() const;
    static bool IsShopItemAds(const std::optional<ShopItemData>& item);
    int GetItemCount(int itemId, bool isAddTemp) const;
    /// Reads the coins, telescopes and remove-ads of a purchase's reward lines; hints are never among them.
    static void GetPurchaseRewardCount(const std::vector<GameItem>& items, int& coins, int& hints, int& telescopes,
                                       int& noAds);
    /// A purchase from the shop: success books, grants as temporary, shows the reward window (118) whose claim
    /// runs `close`, then tells `result` true; cancel, failure and an unknown answer tell it false.
    void StartPurchase(const ShopItemData& item, Action<bool> result, Action<const ShopItemData&> close);
    /// The same purchase from outside the shop.
    void StartPurchaseNoShop(const ShopItemData& item, Action<bool> result);
    void PurchaseShopItemSuccess(const ShopItemData& item, Action<const ShopItemData&> close);
    /// The failure tip: "Shop_Tip_Purchase_Failed" online, "Shop_No_Internet" offline.
    void PurchaseShopItemFailure(const ShopItemData& item);
    void AddItemByShopPurchase(const ShopItemData& item, bool asTemporary);
    /// The store's answer as `PurchaseReactionOf` reads it: `granted` on a success, a tip on a failure, and `result`
    /// told for every answer but a wait.
    void RunPurchase(const ShopItemData& item, Action<bool> result, Action<const ShopItemData&> granted);
    /// Books a purchase made outside the shop; the caller grants what it bought.
    void PurchaseShopItemSuccessNoShop(const ShopItemData& item);
    /// Restores the remove-ads purchase with a tip either way; `refresh` runs after a restore that came back.
    void RestoreAction(Action<> refresh);
    /// The restore behind the wait mask; a failure says so in a message.
    void OnClickRestoreInShop();
    /// The shop, or from `kNotEnoughCoinsWindowLevel` on the not-enough-coins notice that leads there.
    void ShowNotEnoughCoinUI(int itemId);
    /// The notice's record: the shop as the way out, no video.
    NotEnoughCoinsUIData MakeNotEnoughCoinUIData();
    /// The record of the window that presents a won background; nothing in play builds one.
    BackgroundUnlockUIData MakeBackgroundUnlockUIData(int backgroundId);
    static constexpr int kNotEnoughCoinsWindowLevel = 99999;
    /// The remove-ads sale (57) over the shop's record.
    void ShowRemoveAdsSaleUI();
    /// The remove-ads offer (4), whose buy button buys it outside the shop.
    void ShowRemoveAdsUI(bool withNoAdsTutor);
    /// The time-limited pack (5) of a product; its purchase runs as in the shop, and the claim flies the coins.
    void ShowPromotionTimeLimitPackUI(const ShopItemData& item, IAPType packType);
    std::shared_ptr<PromotionTimeLimitPackUIData> MakePromotionTimeLimitPackUIData(const ShopItemData& item,
                                                                                   IAPType packType);
    /// The free-coins offer for a video, with the amount a video pays in a level.
    void TryShowRVForFreeCoin(Action<> close);
    void ShowFreeCoinsUI(int coins, RVAdsSourceType source, Action<> close);
    /// Plays the offer's video; one watched to the end flies and pays the coins and closes the offer.
    void ClickWatchAd(const std::shared_ptr<FreeCoinsUIData>& record);
    /// Where coins from a video came from, for the analytics.
    static ItemGotSourceType GetItemGotType(RVAdsSourceType source);

    // ---- Profile (GameViewControllerProfile.cpp) ----

    /// The high-score board, 0.2 s after the tap that asks for it.
    void ShowHighScoreRankUI();
    /// The personal centre: the play statistics; its avatar leads to the profile editor.
    void ShowPersonalCenter();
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
    /// Asks before leaving a level: Quit runs the action, Resume only closes the dialog.
    void ShowLevelQuitConfirmUI(bool fromStuck, Action<> okAction);
    /// Asks before collecting the table by itself: OK runs the action, then either button closes the window.
    void ShowAutoCompleteConfirmUI(Action<> autoCompleteAction);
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
    /// At a point, for that many seconds; `opened` and `closed` run as the tip finishes each.
    void ShowCommonTipByType(CommonTipType type, const std::string& text, Vec2 position, float duration,
                             Action<> opened, Action<> closed);
    void HideCommonTip();
    void PreloadByType(PreloadType type);
    /// "key=value" pairs in the given order, each side URL-escaped, joined by "&".
    static std::string ArrayToUrlValuePair(const std::vector<std::pair<std::string, std::string>>& pairs);
    void ShowNotificationNoticeUI();
    bool DailyRewardFinishTryShowShowNotificationNoticeUI() const { return false; }
    /// How to turn notifications on in the system; as it closes the game's switch follows the system's.
    void ShowNotificationTutorialUI();
    /// Sets the game's notification switch and refreshes the settings; the walk-through opens if the logic refuses.
    void MenuTrySetInGameNotificationState(bool enable);
    /// Tells an open settings window to read its switches again.
    void RefreshSettingUI();
    // Messages with one OK button; the network error shows only while the network is down, and says so.
    void ShowDailyChallengeMonthTip();
    void ShowDailyChallengeQuestionTip();
    bool ShowNetError(Action<> close = nullptr);
    void ShowSupportError();
    void ShowSupportClaimed(const std::string& claimTime);
    /// Asks before restoring the remove-ads purchase.
    void ShowRestoreConfirm();
    void ShowRestoreComplete();
    void ShowRestoreFailed();
    void ShowPurchaseFailed();
    void ShowDailyPuzzleLocked();
    void ShowScoreDescUI();
    /// The notice that no video came (20); OK runs `okAction`.
    void ShowRVFail(Action<> okAction);
    /// The update notice with Later and Update; nothing in play asks for it yet.
    void ShowUpdateNotice();
    // The update notice's buttons: closed or put off, it waits for its next turn; each reports to the analytics.
    void CloseUpdateNotice();
    void LaterUpdateNotice();
    void TryUpdate();

    /// A score label's record: a tap explains the score.
    BaseScoreData GetBaseScoreData();
    void ShowOptoutUI();
    /// The help menu; a topic's row opens its first page.
    void ShowHelpMenuUI();
    /// A tip with an arrow pointing at `parent`, for that many seconds.
    void ShowCommonArrowTip(const std::string& text, CommonTipArrowPositionType positionType, Node* parent, int layer,
                            float duration, Action<> opened, Action<> closed);
    /// The recovery service reports nothing that the game shows.
    void ShowRecoverInfo(const RecoverServiceUIData& /*record*/) {}
    /// Ads carry no address of their own here, so there is nothing to open.
    void OpenAdUrl() {}
    void StopAutoShowUpdataDialog() {}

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
    /// The logic root, through whose ad operations the windows ask; null while there is no ad controller.
    GameCtrl* AdLogic() const { return Ads() != nullptr ? gameCtrl : nullptr; }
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
    void ShowGuide(const GuideStepData& stepData);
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

    // The daily missions (GameViewControllerDailyMission.cpp).
    /// The mission window's record, bound to the mission controller.
    std::shared_ptr<DailyMissionUIData> GetDailyMissionData();
    void ShowDailyMisisonUI(std::shared_ptr<DailyMissionUIData> record);
    /// The mission window closes onto the home screen.
    void CloseDailyMission();
    void DailyMissionOnDayOver();
    void DailyMissionOnAfterOpen();
    /// The calendar for the daily-challenge mission, a main level for the level and star missions.
    void DailyMissionOnGoClick(int missionId);
    void DailyMissionOnCliamProgressReward(int boxIndex);
    void DailMissionOnClaimMission(int missionId);
    std::string DailyMissionGetMissionDes(int missionId);
    /// Id, progress and target of each of the day's missions.
    std::vector<std::tuple<int, int, int>> GetDailyMissions();
    /// Points needed and coins paid by each progress box.
    std::vector<std::pair<int, int>> GetDailyMissionProgressTarget();
    int GetDailyMissionReward(int missionId);
    bool DailyMissionAnyNoFinished();
    /// A finished mission waits to be claimed, or a box can be opened.
    bool DailyMisisonAnyFinishNoClaim();
    bool IsDailyMissionClaimed(int missionId);
    std::vector<int> GetClaimableMissions();
    void FlyCardBackOrFace(int itemId, Node* start, FlyItemType kind, Action<> finish);
    /// A won background's small picture, from `start` to the collection button.
    void FlyBackground(int backgroundId, Node* start, int count, Action<> finish, float startScale);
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
    /// LuckyWheelClaimUI (90): a wheel prize the opener granted; a watched video adds `Reward_ItemNum` x
    /// (`Reward_Times` - 1) more, as a temporary balance. The source is accepted and not used.
    void ShowLuckyWheelClaimUI(ItemGotSourceType source, const LuckyWheelConfig& config, bool hasRv,
                               Action<bool> claim);
    RVLuckyWheelClaimUIData MakeLuckyWheelClaimUIData(const LuckyWheelConfig& config, bool hasRv, Action<bool> claim);
    /// FishUnlockClaimUI (12), which nothing in play calls: the fish newly unlocked, opened 1.2 s later while a
    /// reward flight is on. Its claim flies the fish to the fish shop's place, announces "fish_unlock", pays the
    /// fish's `UnlockCoinReward` coins with their flight and closes the window.
    void ShowFishUnlockClaimUI(int fishId);
    FishUnlockFishUIData MakeFishUnlockFishUIData(const FishConfig& fish);
    /// ConvertUI (40): shuffles turned into coins; nothing in play builds its record.
    ConvertUIData MakeConvertUIData(int fromCount, int toCount);
    /// Sends nothing; a hook for analytics of claims.
    void ClaimUIOpenLog(ItemGotSourceType /*source*/, const std::vector<CommonRewardItemData>& /*rewards*/) {}
    void ShowDailyTrophyUI(Action<int, int> /*click*/) {}
    void NewbieLogOnUnlockFish() {}

    // ---- Daily bonus and daily challenge (GameViewControllerDaily.cpp) ----

    /// The seven-day bonus window (114), with the video that doubles a day's coins.
    void ShowDailyRewardUI();
    /// Claims today's bonus once a day (a fish day through the video kind), commits what was pending and tells
    /// "ui_daily_reward_fly_coin" and "..._diamond" the amounts; the window claims by itself, so nothing calls it yet.
    void ClaimDailyReward(bool byVideo);
    void FlyDailyRewardItem(const std::map<int, CommonRewardItemData>& rewards);
    /// The won fish's window (72), with the caller's record; nothing in play calls it.
    void ShowFishDetailUI(const std::shared_ptr<DailyRewardFishUIData>& record);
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
    // The race and the star tournament (GameViewControllerRace.cpp, GameViewControllerStarRank.cpp).
    /// The publicity window of a race that has just started; its play opens the race window.
    void ShowMiniGameRaceEnableUI();
    void ShowMiniGameRaceMainUI();
    /// The home queue's tournament step: the end reward window when a round ended with the player's stars unpaid.
    bool CheckShowRankListEndUI();
    /// Opens the end reward window only while its reward can be paid.
    void ShowRankListEndRewardUI();
    /// Pays the end reward once: nothing when it was paid already.
    void ClaimRankListReward();
    /// The rank list (47), after settling or starting the round.
    void ShowRankListCommon();
    /// The rank list by itself, once a round: with a connection, while the round runs and the player has stars and
    /// the list has not shown in it yet. Answers whether it opened.
    bool TryActivelyShowRankList();
    void ShowRankListStartUI();
    /// The start window's showing: settles or starts the round and notes today's showing.
    void OnShowStarRankStartUI();
    /// Opens the start window with a connection, off the card table: once a day in a running round, or when a new
    /// round may start. Answers whether it opened.
    bool CheckShowRankListStartUI();
    void CheckSelfShowRankListStart() { CheckShowRankListStartUI(); }
    void CheckSelfShowRankListEnd() { CheckShowRankListEndUI(); }
    /// The home screen's tournament button: a tip when offline, locked, finished without stars or outside the start
    /// hours; else the start window for a player without stars, or the rank list.
    void TryShowRanklistUI();
    void OnShowRankList();
    /// The player's rank rose above the one the home button last showed.
    bool CheckPlayRankUpAnim() const;
    bool GetRankIsWhiteDayTime() const;
    std::pair<int, int> GetRankWhiteTimeSection() const;
    void ShowRankListHTP();
    /// The tournament's stored rank for the rank list and its stored star count, without settling anything.
    std::pair<int, int> GetMyOldRankForRankList() const;
    // The piggy bank.
    /// The piggy window's record: the bank's committed and cached coins, opened by a tap (`isAuto`, `isMax` false).
    MiniGamePigUIData GetMiniGamePigUIData();
    /// The piggy window (128) with that record.
    void ShowMiniGamePigUI(const MiniGamePigUIData& record);
    /// MiniGamePigRewardUI (129): the coins of a broken bank.
    void ShowPigClaimUI(ItemGotSourceType source, const std::vector<CommonRewardItemData>& rewards, Action<> claim);
    // The daily wheel and the season pass.
    /// The wheel window (108); `onClose` runs as it closes.
    void ShowDailyWheel(Action<> onClose);
    /// The pass window (117) as its home button opens it.
    void ShowPassDialog();
    /// The daily-challenge deal of that day; answers the day's deal number.
    DailyChallengeEnterLevel StartDailyChallenge(const DailyChallengeDayData& day);
    /// The level record of that day's deal, before the shared fields are filled.
    std::shared_ptr<DailyChallengeGameUIData> GetDailyPuzzlePlayUIData(const DailyChallengeDayData& day);
    /// The controller keeps no state of today's play, so there is nothing to refresh.
    void RefreshPlayGameTodayState() {}
    void FillBaseGameUIData(BaseGameUIData& record);
    /// The home screen while it is open, else null.
    static HomeUI* OpenHome();
    /// The stuck window, whose choices end in the magic stick (`useItem`) or a give-up.
    void ShowNewGameStuckUI(BaseGameUIData* record, const LevelDealGameLogData& log, Action<ItemUsedSourceType> useItem,
                            bool isFromOnlyRv);
    /// The pause window; from a give-up its close goes home.
    void ShowGamePauseUI(BaseGameUIData* gameUIData, bool pIsFromGameStuck);
    /// The in-level offer's roulette (89) over the deal's multipliers; a watched video sets the one it stopped on.
    void ShowMultiRewardRVInLevelUI();
    /// The question after the draw mode changed in a main level: a new deal in the new mode now, or later.
    void ShowDrawConfirmUI(bool isTargetDraw3);
    void ShowHelpContentUI(HelpContentType type, int pageIndex, ShowHelpContentType showType);
    void ShowHelpContentUI(HelpContentType type, ShowHelpContentType showType) { ShowHelpContentUI(type, 0, showType); }
    /// Opens the result window; a record the logic made without a view is bound here first.
    void ShowLevelCompleteUI(std::shared_ptr<BaseCompleteData> record);
    void ShowMainCompleteUI(std::shared_ptr<MainCompleteUIData> record);
    void ShowDailyCompleteUI(std::shared_ptr<DailyChallengeCompleteUIData> record);
    void ShowBetCompleteUI(std::shared_ptr<BaseCompleteData> record);
    /// The result's multiplied coins without a video, then home.
    void OnGetTrialRvRewardInLevelSummaryUI(BaseCompleteData* record);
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
    /// A daily deal has no next level from its result.
    void OnEnterNextLevelInDailyComplete(DailyChallengeCompleteUIData* /*record*/, bool /*isFirstClick*/) {}
    void EnterNextLevelInDaily(DailyChallengeCompleteUIData* /*record*/) {}
    /// The level-complete interstitial's display report; the result's next level reports nothing of its own.
    void SendGameLogOnLevelNext(MainCompleteUIData* /*record*/) {}

    // ---- Aquarium and fishing windows (GameViewControllerAquarium.cpp) ----

    /// The fishing window of the current aquarium; the home screen's fishing entrance calls it.
    void ShowFishingMainDialog();
    void ShowAlbumMainDialog();
    /// The detail of a caught fish of the album: the card's entry, whose close action hears of a change.
    void ShowAlbumDetailDialog(const AlbumMainDialogData& entry);
    void ShowAlbumFaqUI();
    /// The window of one fish won; a record whose fish has no row opens nothing and runs its close callback.
    void ShowBallRewardDialog(const BallRewardDialogUIData& record);

    // ---- Card cosmetics windows (GameViewControllerCollection.cpp) ----

    /// The collection of decks, backs and win animations, from the home and level screens' collection buttons.
    void ShowCollectionInGameUI();
    /// Where both collection windows lead: the deck window, the shop and the tips.
    void FillCollectionSharedUIData(CollectionSharedUIData& record);
    CollectionInGameUIData MakeCollectionInGameUIData();
    /// The three-tab collection (31), which nothing in play opens: faces, backs and backgrounds.
    void ShowCollectionUI();
    CollectionUIData MakeCollectionUIData();
    CardDeckDetailUIData MakeCardDeckDetailUIData(int cardDeckId);
    /// The 52 cards of one deck.
    void ShowCardDeckDetailUI(int cardDeckId);
    /// The red point of both collection buttons.
    bool CheckRedPointInCollectionBtn() const;
    /// The draw-card window's record over the store's draw-card answers; nothing in play opens the window.
    DrawCardUIData MakeDrawCardUIData();
    // ---- Aquarium lists, fish sales and moves, the fish shop, the album and the guide's start
    // (GameViewControllerAquariumList.cpp, ...FishSale.cpp, ...FishShop.cpp, ...Album.cpp, ...Guide.cpp) ----

    /// Home's tank button: the aquarium selection (104), which switches aquariums by itself.
    void ClickShowAquaiumListUI();
    void ShowAquariumListUI_New();
    /// The first aquarium list (69), or its lock window (70) while more fish are needed.
    void ShowAquariumListUI();
    /// The first aquarium list's record: every aquarium, two a row, and the open and switch actions.
    AquariumListUIData MakeAquariumListUIData();
    int GetLeftFishCountToUnlockAquariumList() const;
    void ClickAquarium(std::shared_ptr<AquariumListItemData> item);
    /// One aquarium's fish list record, with the sale and move actions.
    AquariumListFishListUIData MakeAquariumListFishListUIData(const AquariumsConfig* aquarium);
    /// The fish of an aquarium, one entry a fish, by ascending id.
    std::vector<const FishConfig*> GetFishList(const AquariumsConfig& aquarium) const;
    void SwitchAquarium(std::shared_ptr<AquariumListItemData> target);
    void ShowAquariumSwitchUI(const AquariumsConfig* old, std::shared_ptr<AquariumListItemData> target);
    const AquariumsConfig* GetCurrentSelectedAquariumConfig() const;
    void ShowConfirmSellFish(std::vector<const FishConfig*> fish, const AquariumsConfig* aquarium);
    struct FishSalePrice {
        int coins = 0;
        int diamonds = 0;
    };
    /// Coin fish pay coins, diamond fish diamonds, other kinds nothing.
    static FishSalePrice SalePriceOf(const std::vector<const FishConfig*>& fish);
    /// Sells the fish at once: they leave the aquarium, the coins and diamonds land on the bars.
    void OnConfirmSellFish(std::vector<const FishConfig*> fish, const AquariumsConfig* aquarium, Node* coinStart,
                           Node* diamondStart);
    void AfterCloseConfirmSellFish(int coins, int diamonds);
    void ShowConfirmMoveFish(std::vector<const FishConfig*> fish, const AquariumsConfig* aquarium);
    void OnMoveFishToBag(std::vector<const FishConfig*> fish, const AquariumsConfig* aquarium);
    /// The live aquarium's record of one aquarium, bound to the aquarium store and to this controller.
    std::shared_ptr<AquariumUIData> GetAquariumUIData(int aquariumId);
    /// A fish that dropped into the live aquarium flies a bubble to the aquarium tab while home is open.
    void OnFishDropInScene(FishBehaviour* fish);
    void OnDecoretionAppear(int decorationId);
    void ShowFishShopUI();
    /// The fish shop's record over the store's offers; nothing without the aquarium store.
    std::optional<FishShopMainUIData> MakeFishShopMainUIData();
    void ClickFish(std::shared_ptr<FishShopItemData> fish);
    /// Places a bag copy for free, or pays and grants the fish; false when the aquarium cannot take it.
    bool OnBuyFishClick(const FishShopItemData& fish);
    void OnCancelBuyFishClick();
    bool CheckSecondunlockFishTipped() const;
    void AfterSecondUnlockFishTipped();
    void ShowDiamondFishDesUI();
    void ShowDiamonFishUnlockUI();
    void ClaimFishByDailyReward(int fishId);
    /// Starts the guide due on the home (8), fishing (121) or bingo (124) screen: its first step, the block layer,
    /// and, unless only checking, the overlay after the guide's delay. False for any other window or no event.
    bool TryShowGuideUI(GameViewConfigEnum viewID, bool onlyCheckTrigger, GuideEventType target = GuideEventType::None);
    /// The album's reward window (102) for one box.
    void ShowAlbumRewardDialog(const AquariumsRewardConfig* box, Action<> closeAction);
    void ShowAlbumDecoDetailDialog(int decoId);
    /// Ask for the fish shop's (71) and its buy window's (73) guide; no guide starts on either.
    void CheckShowFishShopGuide();
    void CheckShowFishShopBuyGuide();
    /// Load a fish's or a card back's picture by its asset name (cached, on a later frame unless cached); the
    /// callback gets none for an id without a row or a picture.
    void GetFishSpriteByID(int fishId, Action<SpriteRef, std::string> callback);
    void GetCardBackSpriteByID(int cardBackId, Action<SpriteRef, std::string> callback);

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
    void PlayHomeUIBg();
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
    /// The record builder; before the controller is set up, one without a logic root.
    const GetUIData& Records() const;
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
    DailyMissionCtrl* Missions() const;
    void OnKeyboardDown(int key);
    void LoadPendingFishScene();

    static constexpr double kFishSceneWait = 5;
    /// The roulette arrow's full speed, in degrees a second.
    static constexpr float kMultiRewardRouletteSpeed = 180;

    GameCtrl* gameCtrl = nullptr;
    std::unique_ptr<ShowUIController> showUIController;
    bool isFromLoading = true;
    RoutineHandle loadingRoutine;
    bool subscribed = false;
    /// An aquarium asked for before the background root had arrived.
    int pendingFishScene = 0;
    double pendingFishSceneSince = 0;
    /// Holds one entry while a level-complete interstitial is pending.
    std::vector<int> levelCompleteRandomAdsIds;
    /// What the ad controller asks of the windows; handed over by `AttachAds`, taken back as the controller goes.
    std::unique_ptr<AdsWindowHooks> adsHooks;
    /// How the windows reach the banner; handed over with the hooks, taken back as the controller goes.
    std::unique_ptr<IBannerHost> bannerHost;
    // Window kit
    std::unique_ptr<GetUIData> getUIData;
    /// The currency strip told of every window on top; nothing attaches one.
    Handle<CommonItemMiddleUI> commonItemMiddleUI;
};

} // namespace Velmora
