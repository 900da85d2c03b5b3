#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/scene/Routine.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Animator;
class Button;
class DailyBonusEntranceUI;
class DailyChallengeButton;
class MiniGamePigBtn;
class NavigationBubbleView;
class DailyWheelEntranceUI;
class PassHomeUIBtnUI;
class RemoveAdsEntranceUI;
class Label;
class FlyCoinBar;
class FlyExpBar;
class FlyStarBar;
class HomeUIActivityLayer;
class HomeEventEntrances;
class Node;
class PlayerLevelRewardBtn;
class StarBoxInHome;
class HomeUIStarRankBtn;
class HomeUIPosLayer;
class EventButtonController;
class StarChestLayerInHome;
struct HomeUIData;

/// Why a view refreshes; home tells only its opening from the rest.
VELMORA_ENUM(ViewUpdateType, Init = 0, AfterOpen = 1, BeforeClose = 2, OnReveal = 3, OnApplicationFocus = 4,
             Others = 5);

/// The home screen, drawn over the live aquarium: the player-level, coin and star bars at the top, the play button
/// and a few round entrances. Its clicks go through the `HomeUIData` record the window controller built. After a
/// level, and each time it comes back to the top, it runs the pop-up queue: the driver (`TryOneByOne`) runs one
/// step, a step resumes the queue when its effect is over, and the buttons stay locked until the queue ends.
class HomeUI : public UIWindowBase {
public:
    void InitExternalData(const std::any& data) override;
    void BeforeOpen() override;
    void AfterOpen() override;
    void BeforeClose() override;
    void OnCover() override;
    void OnReveal() override;
    void DoAndroidBack() override;
    void LockAllButton() override;
    void UnLockAllButton() override;

    // The queue steps (HomeUIOneByOne.cpp); each answers whether it acted.
    bool TryFlyCoinInOneByOne();
    bool TryFlyDiamondInOneByOne();
    bool TryFlyExpInOneByOne();
    bool TryProcessCollectMission();
    bool TryFlyKeysInOneByOne();
    // The mini-games' steps, run by the entrances beside this window (HomeEventEntrances).
    bool TryProcessMiniGameRace();
    bool TryProcessMiniGamePuzzle();
    bool TryProcessMiniGameBingo();
    // The timed events' entrances and steps (HomeUIEvents.cpp).
    /// The piggy bank's step: opens its window on the 1st, 5th, 9th... addition, else drops the coins in on the
    /// entrance and goes on 1.5 s later.
    bool TryProcessMiniGamePig();
    /// The special-aquarium step: owns the time-limited aquariums that are due and tells the bubbles; acts when one
    /// was owned.
    bool TryProcessSpecilAquarium();
    /// The bubble over the aquariums entrance with the tank of `aquariumId`; at most once a day, and never for an
    /// aquarium whose period is over.
    void ShowAquariumSpecialTip(bool show, bool withAni, int aquariumId);
    void HideAquariumSpecialTip();
    MiniGamePigBtn* PigEntrance() const { return miniGamePigBtn.Get(); }
    /// A new opening's queue state, as `InitExternalData` leaves it.
    void ResetForTest() { ResetState(); }
    /// The window exists, is on top and no level is being entered.
    bool CanContinueWithOneByOne() const;
    /// Resumes the queue a frame later, or unlocks the buttons when it cannot go on.
    void ContinueWithOneByOne();
    void AfterAllOneByOne();
    void UnLockAllButtonOnNextFrame();

    bool IsOneByOneProcessed() const { return isOneByOneProcessed; }
    bool IsEnteringLevelGame() const { return isEnteringLevelGame; }
    bool BlockOneByOneOnReveal() const { return blockOneByOneOnReveal; }
    void SetBlockOneByOneOnReveal(bool block) { blockOneByOneOnReveal = block; }
    bool WillEnterLevel() const { return willEnterLevel; }
    void SetWillEnterLevel(bool will) { willEnterLevel = will; }
    void SetRestartOneByOne() { restartOneByOne = true; }
    const std::shared_ptr<HomeUIData>& Record() const { return homeUIData; }
    FlyExpBar* GetFlyExpBar() const { return flyExpBar.Get(); }
    /// The player level button and bar as they look before the level-up window's claim: the experience just
    /// committed.
    void RefreshPlayerLevelBtnOnShowRewardUI();
    FlyStarBar* GetFlyStarBar() const { return flyStarBar.Get(); }
    /// The anchors of the aquariums, album and fishing entrances: where pictures fly and the guide points.
    Node* TankButtonTransform() const;
    Node* AlbumButtonTransform() const;
    Node* FishingButtonTransform() const;
    /// The fishing entrance runs while the coins would pay for a ball of the current aquarium.
    void FishingBtnRefresh();
    /// The piggy bank's entrance shows, with its countdown, while its event runs.
    void RefreshMiniGamePigActivityState();
    /// The star tournament entrance's rank animation, then the record's `onEntryPointAnimOver` and the callback.
    void PlayStarRankUpRankAnim(Action<> callback);
    /// The debug entry, for a template that shows one: a tap counts 30, and from 30 on each tap opens the debug
    /// window through the record.
    void OnClickBackdoor();

    std::vector<std::string> ListEventInterests() override;
    void HandleEvent(EventData& e) override;

    Handle<FlyCoinBar> flyCoinBar;
    Handle<FlyExpBar> flyExpBar;
    Handle<FlyStarBar> flyStarBar;
    /// Where every queue flight starts.
    Handle<Node> flyItemStartPoint;
    Handle<Button> playButton;
    Handle<Button> playerLevelBtn;
    Handle<Button> settingBtn;
    Handle<Button> tankButton;
    Handle<Button> albumButton;
    Handle<Button> collectionButton;
    Handle<Node> collectionRedPoint;
    /// Shown while a time-limited aquarium waits to be seen.
    Handle<Node> tankRedPoint;
    Handle<Button> fishingButton;
    Handle<DailyChallengeButton> dailyChallengeBtn;
    Handle<DailyBonusEntranceUI> dailyBonusEntranceUI;
    Handle<Button> freeCoinBtn;
    /// The coins a video pays, on the free-coin button.
    Handle<Label> freeCoinNum;
    Handle<Node> freeCoinPoint;
    /// The play button's "new deal" tip, shown once the queue has ended.
    Handle<Node> newDealTip;
    /// The level and its experience on the level bar.
    Handle<PlayerLevelRewardBtn> playerLevelRewardBtn;
    /// The star box under the level bar, shown once it is on; the queue's stars land in it.
    Handle<StarBoxInHome> starBoxLayerInHome;
    /// The star chest, which flies its reward to the screen's centre when claimed.
    Handle<StarChestLayerInHome> starChestLayerInHome;
    /// The columns of event entrances; the left one sits lower while the star box shows.
    Handle<HomeUIActivityLayer> activityLayer;
    // The timed events' entrances.
    Handle<MiniGamePigBtn> miniGamePigBtn;
    Handle<DailyWheelEntranceUI> wheelBtn;
    Handle<PassHomeUIBtnUI> passButton;
    /// The remove-ads button, shown while remove-ads is offered and not bought; its tap opens the shop.
    Handle<RemoveAdsEntranceUI> RemoveAdsEntrance;
    /// The bubble that shows a newly owned time-limited aquarium beside the aquariums entrance.
    Handle<NavigationBubbleView> aquariumSpecialTip;
    /// The star tournament's entrance and its holder, shown while a round is open or has just ended.
    Handle<HomeUIStarRankBtn> rankListBtn;
    Handle<Node> rankListPoint;
    /// The sale and lucky-wheel buttons, run by the record's actions; the builder leaves the wheel's empty.
    Handle<EventButtonController> onSaleBtn;
    Handle<EventButtonController> luckyWheelBtn;
    /// Their holders, which this screen never shows.
    Handle<Node> onSalePoint;
    Handle<Node> wheelPoint;
    /// The anchors of the star and coin icons.
    Handle<HomeUIPosLayer> homeUIPosLayer;
    VELMORA_FIELDS(flyCoinBar, flyExpBar, flyStarBar, flyItemStartPoint, playButton, playerLevelBtn, settingBtn,
                   tankButton, albumButton, fishingButton, dailyChallengeBtn, freeCoinBtn, freeCoinPoint, newDealTip,
                   dailyBonusEntranceUI, playerLevelRewardBtn, starBoxLayerInHome, activityLayer, collectionButton,
                   collectionRedPoint, tankRedPoint, miniGamePigBtn, wheelBtn, passButton, RemoveAdsEntrance,
                   aquariumSpecialTip, rankListBtn, rankListPoint, starChestLayerInHome, freeCoinNum, onSaleBtn,
                   luckyWheelBtn, onSalePoint, wheelPoint, homeUIPosLayer)

    void OnUpdate() override;

private:
    void ResetState();
    void BindButtons();
    void Refresh(ViewUpdateType type);
    /// A return to the game (focus back, or a resume) refreshes the screen as a reveal does, without the queue.
    void OnApplicationFocus(bool hasFocus);
    void OnApplicationPause(bool isPaused);
    void RefreshFreeCoin();
    /// The daily challenge button and the daily bonus entrance: shown by their unlock levels.
    void RefreshDailyEntrances();
    // The timed events' entrances (HomeUIEvents.cpp): bound with the other buttons, refreshed and locked with them.
    void BindEventEntrances();
    void RefreshEventEntrances();
    /// The event entrances, the album and the fishing entrance, tried again on the next frame when a refresh throws.
    void UpdateAllEventBtns();
    void SetEventEntrancesEnabled(bool enabled);
    void BindPassButton();
    /// The level bar's level and progress.
    void RefreshBars(ViewUpdateType type);
    /// Every 5 s while open: the free-coin entrance, the daily entrances and the collection's red point.
    Routine PeriodicRefresh();
    void SetButtonsEnabled(bool enabled);
    HomeEventEntrances* EventEntrances() const;
    /// The queue's start after the opening animation.
    Routine OneByOneStart();
    bool TryOneByOne();
    /// Hides the home buttons with the window's closing clip, then runs the entrance's action; the buttons come
    /// back with the opening clip when home is on top again.
    void FullScreenClick(Action<> action);
    void PlayWindowClip(WindowClip kind, Action<> finish);
    /// The reveal's tail: the level tip and the pop-up queue resume.
    void ContinueOnReveal();
    void OnClickPlay();
    void OnClickPlayerLevel();
    void OnClickSettings();
    void OnClickTank();
    void OnClickAlbum();
    void OnClickFishing();
    void OnClickDailyChallenge();
    void OnClickDailyBonus();
    void OnClickFreeCoin();
    void OnClickCoinBar();
    void OnClickStarBox();
    void OnClickCollection();
    void RefreshCollectionRedPoint();
    void RefreshTankRedPoint();

    std::shared_ptr<HomeUIData> homeUIData;
    /// The fishing entrance's "Run" and "Normal" player, found at each opening.
    Handle<Animator> fishingAnimator;
    bool isOneByOneProcessed = false;
    bool isEnteringLevelGame = false;
    bool blockOneByOneOnReveal = false;
    bool willEnterLevel = false;
    bool restartOneByOne = false;
    bool miniGamePigAniHasPlayed = false;
    bool hasPreLoaded = false;
    bool isUnLockAllButtonOnNextFrame = false;
    bool isHomeUIBtnHiding = false;
    int backdoorFlag = 0;
    /// Entrance refreshes that failed in a row.
    int UpdateAllEventBtnsCount = 0;
    static constexpr int kEntranceRefreshRetries = 10;
    /// Seconds after an entrance's action by which a window it opens has covered home.
    static constexpr float kFullScreenOpenWait = 1.0f;
    RoutineHandle queueStart;
    RoutineHandle periodicRefresh;
    VELMORA_ACTIONS(OnClickPlay, OnClickPlayerLevel, OnClickSettings, OnClickTank, OnClickAlbum, OnClickFishing,
                    OnClickDailyChallenge, OnClickFreeCoin, OnClickCollection, OnClickBackdoor)
};

} // namespace Velmora
