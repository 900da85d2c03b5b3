#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/host/Input.h"
#include "play/BasePlayCtrl.h"
#include "table/views/IPlaygroundGameUI.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Button;
class GameCardItem;
class GameDiamondRewardTopTipItem;
class GameItemButtonController;
class GameUIBonusRewardItem;
class GameUIBottomBar;
class GameUITapToSkipItem;
class GameUITopInfo;
class SubmarineLayer;
class GameUIMultiTimesRvLayer;
class PlaygroundLayer;
struct BaseCompleteData;
struct UseItemResult;
struct BaseGameUIData;

VELMORA_ENUM(GameStuckCheckType, None = 0, DealCard = 1, UseHint = 2);

/// The level screen, window 1: one deal played from the deal animation to the result window. It owns the card table,
/// the top and bottom bars, the booster and auto-complete buttons and the tap-to-skip strip; it turns the table's
/// taps and drags into steps of the play controller, which holds the rules engine, runs the checks after each move,
/// the boosters, auto-complete and quick play, and the win sequence. It decides no rule itself.
///
/// Spread by topic: opening, level start, clock, cover and leaving (BaseGameUI.cpp); moves and the checks after them
/// (BaseGameUIMoves.cpp); boosters (BaseGameUIBoosters.cpp); auto-complete and quick play
/// (BaseGameUIAutoComplete.cpp); the win sequence (BaseGameUIWin.cpp).
///
/// Every routine of a deal is started through StartDealRoutine, so that leaving the level or dealing again stops
/// them all and their input locks go with them. A deal is passed at most once.
class BaseGameUI : public UIWindowBase, public IPlaygroundGameUI {
public:
    static constexpr int MOST_LAYER_ORDER = 200;
    /// Seconds between the last column turned up and the deal being in play.
    static constexpr float kFlipOverWait = 0.26f;
    /// The booster buttons' cool-downs after each use, in seconds. The magic button is bound to a plain click, so
    /// only its usability check gates it.
    static constexpr float kShuffleCoolDown = 2.0f;
    static constexpr float kMagicStickCoolDown = 0.2f;
    /// Where the debug switch for the magic stick moves its button into view, across from the shuffle.
    static constexpr float kMagicStickDebugX = -350;

    ~BaseGameUI() override;

    // Window steps.
    void InitExternalData(const std::any& data) override;
    void BeforeOpen() override;
    void AfterClose() override;
    void OnCover() override;
    void OnReveal() override;
    int GetOwnLayer() const override { return MOST_LAYER_ORDER; }
    int GetMostLayer() const override { return MOST_LAYER_ORDER; }
    void RefreshBannerState() override;
    void DoAndroidBack() override;
    std::vector<std::string> ListEventInterests() override;
    void HandleEvent(EventData& e) override;

    /// Puts long animations back to their own pace from the next frame.
    static void TryToResetAnimationScale();

    /// Takes the play controller and starts the deal.
    void Init(BasePlayCtrl* playCtrl, int levelID);
    virtual void ShowLevelComplete(const std::shared_ptr<BaseCompleteData>& completeData);
    /// Waits a frame and ends: a deal is never lost, only given up.
    virtual Routine ShowLevelFail();
    virtual void ExitFromLevel(bool isBackHome);

    // What the bars, the windows and the driver read.
    BaseGameUIData* BaseUIData() const { return baseUIData.get(); }
    GameUITopInfo* TopInfoItem() const { return topInfoItem; }
    GameUIBottomBar* BottomBarItem() const { return bottomBarItem; }
    GameUITapToSkipItem* TapToSkipItem() const { return tapToSkipItem; }
    PlaygroundLayer* Playground() const { return playground; }
    BasePlayCtrl* PlayCtrl() const { return playCtrl; }
    GameLevelLifeState GameLifeState() const { return gameLevelLifeState; }
    /// The deal has been won and handed to the level-pass sequence.
    bool IsLevelPassed() const { return isLevelPassed; }
    bool IsOperationStart() const { return isOperationStart; }

    // IPlaygroundGameUI
    GameLevelLifeState GetGameLevelLifeState() const override { return gameLevelLifeState; }
    bool IsTop() const override { return UIWindowBase::IsTop(); }
    bool IsCovered() const override { return isCoverd; }
    PlaygroundLook GetPlaygroundLook() const override;
    void MoveCardsByTap(SolitairePos startPos, int cardCount,
                        KlondikeSolitaireSDK::SolitaireMoveType moveType) override;
    void TryMoveCardsByDrag(SolitairePos startPos, SolitairePos endPos, int cardCount) override;
    void OnClickDealReset(SolitaireStep step) override;
    void OnClickFullScreen() override {}
    void OnClickFullScreenBottom() override;
    void PlayDiamondRewardAppearAni() override;
    void MoveCardByAutoCollect(KlondikeSolitaireSDK::SolitaireFreeStep freeStep) override;
    void FlyBonusRewardToTarget(Node* startPos, const CommonRewardItemData& rewardItemData) override;
    void FlyBonusRewardUpward(Node* startPos, const CommonRewardItemData& rewardItemData) override;
    void AddPuzzleFragmentInLevel() override;
    /// Restarts the idle tap reminder's quiet spell.
    void StartAutoRemindTapCard();
    void StartRemindUseItemCircle(bool resetCD) override;
    void ShowTapToSkip() override;
    bool IsSkipWinAni() const override;

    // Moves and the checks after them.
    /// Answers whether a move was made.
    bool TryMoveByDrag(SolitairePos startPos, SolitairePos endPos, int cardCount);
    void UpdateTopInfo();
    /// In bet mode, the top bar's bet rewards read again.
    void UpdateTopBetInfo();
    void OnBeforeExecuteMoveStep(KlondikeSolitaireSDK::SolitaireMoveType moveType,
                                 const std::optional<SolitaireStep>& step);
    void OnStartOperateCards(KlondikeSolitaireSDK::SolitaireMoveType moveType);
    bool CheckGameFinish();
    bool CheckAutoComplete();
    bool CheckGameStuck(GameStuckCheckType checkType);
    bool CheckUndoAvailable();
    bool CheckQuickPlayForCollect(const SolitaireStep& lastStep, bool canAutoComplete);

    // Boosters.
    void OnClickHintItem();
    void OnClickUndo();
    /// Answers whether the deal was reshuffled; only then does the button start its cool-down.
    UseItemResult OnClickShuffle();
    void UseMagicStick(ItemUsedSourceType itemUsedSourceType);
    void UpdateButtonState();
    /// The booster buttons' usability check; every booster may be used whenever its button takes taps.
    bool CheckCanUseItemByTriggerEnable(int useItemType) const;
    bool CheckUseItemByGlobalCD(int useItemType) const;
    void SetAllItemButtonsEnable(bool isEnable);
    /// A guide step that used a booster hands the shuffle button back with fresh counts and prices.
    void FinishGuideStepByUseItem(int itemType);

    // Auto-complete and quick play.
    void OnClickAutoCollect();

    // The win sequence.
    void OnLevelPass();
    void ShowGameUIItemsOnPassLevel(bool isShow, bool withAni, bool onlyBottomFirst);

    // Hooks kept for guides and tools. On this table a restart or a title has nothing to do, and a card's key check
    // has nothing to wait for.
    void RestartLevel() {}
    void ShowTitle() {}
    void OnGuideEventStart() {}
    void OnGuideEventFinished() {}
    void UpdateCardsStateInPlay() {}
    /// Asked before the cards show; no guide step acts on it here.
    void InitBeforeCardsDisplay() {}
    /// The first card has landed; nothing waits on it beyond a frame.
    Routine OnCardDropOver_FirstCard();
    /// The remove-ads offer never holds the table back.
    bool CheckAndTryShowRemoveAds() { return true; }
    /// The booster buttons with the bottom bar, then every card view, shown or hidden.
    void ShowGameUIItems(bool isShow, bool withAni, bool isSyndSimulate, bool bonusBtnInclude);
    void ShowGameUIItemsByFocus(bool isShow, bool withAni, bool isSyndSimulate);
    /// Busy means the deal is finished.
    bool IsBusyNow() const;
    /// The answer tip stays hidden on the first level while it is the player's highest, until an answer is found.
    bool CheckHideAnswerTip(int foundAnswerCount) const;
    Routine StartCheckKeyManual(const KlondikeSolitaireSDK::SolitaireCardData& cardData);
    /// Lets a guide step lift the card above its mask, by the card's own canvas, as the item `orderItemId`.
    void AddReorderComponentToGameCard(GameCardItem* cardItem, int orderItemId);

    Handle<Node> gameLayer;
    Handle<GameItemButtonController> btnShuffle;
    Handle<GameItemButtonController> btnMagicBar;
    Handle<Button> btnAutoCollect;
    Handle<GameUITopInfo> topInfoItem;
    Handle<GameUIBottomBar> bottomBarItem;
    Handle<GameUITapToSkipItem> tapToSkipItem;
    Handle<GameUIBonusRewardItem> bonusRewardItem;
    Handle<SubmarineLayer> submarineLayer;
    Handle<GameUIMultiTimesRvLayer> multiRvLayer;
    Handle<GameDiamondRewardTopTipItem> diamondRewardTopTipItem;
    /// Layers that reach the bottom of the screen though the window itself ends above the banner.
    std::vector<Handle<Node>> fullScreenWithoutBannerLayers;
    VELMORA_FIELDS(gameLayer, btnShuffle, btnMagicBar, btnAutoCollect, topInfoItem, bottomBarItem, tapToSkipItem,
                   bonusRewardItem, submarineLayer, multiRvLayer, diamondRewardTopTipItem,
                   fullScreenWithoutBannerLayers)

protected:
    void OnUpdate() override;
    void OnDestroy() override;

    std::shared_ptr<BaseGameUIData> baseUIData;
    BasePlayCtrl* playCtrl = nullptr;

private:
    // Level start.
    void StartLevel();
    void OnPlaygroundReady();
    Routine StartLevelAnimation(LoadLevelResult loadLevelResult);
    /// After the deal: the table, the buttons and the bars appear and the deal becomes playable.
    Routine OnCardFlipOver();
    void InitOnStartLevelAni(LoadLevelResult loadLevelResult);
    /// A main level that is the player's highest.
    bool IsHighestMainLevel() const;
    void OnUpdatePerSecond();
    /// Lowers the full-screen layers' bottom edges by the banner's height, back to the screen's edge.
    void ExtendLayersUnderBanner();
    void SetAllBarButtonsEnable(bool isEnable);
    /// The use-item reminder's wait, started again with its count reset, or stopped.
    void RemindUseItemCircle(bool start);

    /// Routines of this deal; leaving or dealing again stops them.
    RoutineHandle StartDealRoutine(Routine routine);
    void StopDealRoutines();

    // Boosters.
    void InitButtonState();
    void ShowItemButtons(bool isShow, bool withAnim, bool isOnInit);
    void UpdateItemCountAndCost();
    void UseMagicItemInDebugMode() { UseMagicStick(ItemUsedSourceType::unknown); }
    Routine StartUseMagicStick(KlondikeSolitaireSDK::SolitaireFreeStep freeStep);

    // Auto-complete and quick play.
    Routine StartAutoCollectAllCards();
    void OnEachCardAutoComplete();
    Routine StartQuickPlayForCollect(bool canAutoComplete);
    void StartQuickPlay(bool canAutoComplete, bool stopRunning);

    // The win sequence.
    Routine StartWinAnimation();
    /// The mini-games' and ads' hooks of a won deal: once a deal, also when the deal is left during the sequence.
    void RunLevelPassHooks();
    /// Clears the table for the result without waiting, then hands over to it.
    Routine StartShowDiamondRewardAni(std::shared_ptr<BaseCompleteData> levelCompleteData);
    Routine StartShowLevelComplete(std::shared_ptr<BaseCompleteData> levelCompleteData);
    std::shared_ptr<BaseCompleteData> PassLevel();
    /// The celebration over the table while the won cards fly: a glow closing in round the screen, the deal's
    /// title and falling sparkles ("Effect_WinSuccess"); the hide lets the glow swell away before it goes.
    void ShowSuccessEffect();
    void HideSuccessEffect();

    Handle<PlaygroundLayer> playground;
    bool isCoverd = false;
    float timeForPerSecond = 0;
    GameLevelLifeState gameLevelLifeState = GameLevelLifeState::Empty;
    bool isOperationStart = false;
    /// Cleared at each level start; nothing reads it.
    bool isFlyCoin = false;
    bool isQuickPlayInterrupted = false;
    bool isLevelPassed = false;
    bool levelPassHooksDone = false;
    bool isCreatingPlayground = false;
    RoutineHandle quickplayRoutine;
    std::vector<RoutineHandle> dealRoutines;
    Handle<Node> successEffect;
    /// Between the show and the hide: an effect that arrives after its hide goes straight back.
    bool successEffectWanted = false;

    VELMORA_ACTIONS(OnClickAutoCollect)
};

} // namespace Velmora
