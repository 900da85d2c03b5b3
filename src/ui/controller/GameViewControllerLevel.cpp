/*
 * Starts main and daily deals and opens the windows that interrupt them: stuck, pause, draw mode,
 * help and the in-level video offer. A start sets the game mode, fills a record with settings,
 * card looks and callbacks, and shows the level screen; that screen calls back through the record
 * to reach the other windows. A stuck deal that is given up leads to the pause window, whose
 * choices log the end of the deal and then go home or start again. gameCtrl must be set before a
 * deal starts, since most of this code uses it unchecked.
 */
#include <memory>

#include "data/config/ABTestController.h"
#include "data/config/FeatureConfigMgr.h"
#include "economy/logic/DailyMissionCtrl.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/core/Clock.h"
#include "events/logic/MiniGamePuzzleCtrl.h"
#include "framework/Components.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "home/logic/PlayerSettingCtrl.h"
#include "play/DailyChallengePlayCtrl.h"
#include "play/GameCtrl.h"
#include "play/MainLevelPlayCtrl.h"
#include "services/logic/GameLogController.h"
#include "services/logic/MultiTimesRvInLevelController.h"
#include "table/logic/CardDeckConfigMgr.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/BaseGameUIData.h"
#include "ui/data/DrawModeConfirmUIData.h"
#include "ui/data/GamePauseUIData.h"
#include "ui/data/GameStuckUIData.h"
#include "ui/data/GetUIData.h"
#include "ui/data/HelpContentUIData.h"
#include "ui/window/UIUtil.h"
#include "utils/Debugger.h"
#include "utils/ToolDateTime.h"

namespace Velmora {

using KlondikeSolitaireSDK::SolitaireMode;

namespace {

/// A pause or draw-mode choice reaches the logic this long after its window starts closing.
constexpr float kChoiceDelay = 0.4f;

/// A deal carries a puzzle fragment while the puzzle runs and has one to give.
bool WithPuzzleFragment(const GameCtrl& game) {
    const MiniGamePuzzleCtrl* puzzle = game.MiniGamePuzzle();
    // The checks run from left to right, so the fragment is asked for only when the puzzle exists
    // and is in its activity.
    return puzzle && puzzle->CheckInActivity(true) && puzzle->CheckHasFragmentOnEnterLevel();
}

} // namespace

// Fills what main and daily deals share; fields of one mode are left to the caller. Plain values
// are copied now, while callbacks ask the logic when they are called.
void GameViewController::FillBaseGameUIData(BaseGameUIData& record) {
    // Taken from the logic and not from a parameter, so SetCurGameMode must run before this method
    // or the record carries the mode of the previous deal.
    record.gameMode = gameCtrl->CurGameMode();
    // Compares day ids and not elapsed time: a win at 23:50 no longer counts as today at 00:10
    // local time. Without player info the answer is false.
    record.hasWinToday = gameCtrl->PlayerInfo() && gameCtrl->PlayerInfo()->GetAllPlayInfo().lastWinDayId ==
                                                       ToolDateTime::GetDayID(Clock::LocalNow());
    record.ShowTopTipMessage = {this,
                                [this](std::string text, Action<> finish) { ShowCommonTip(text, std::move(finish)); }};
    record.ShowGuideBlockLayer = {this, &GameViewController::ShowGuideBlockLayer};
    // These settings are a snapshot for this deal. A change made while it is played does not reach
    // these fields; without the settings object they keep the record's defaults.
    if (const PlayerSettingCtrl* settings = gameCtrl->PlayerSetting()) {
        record.isShowTimer = settings->IsShowTimer();
        record.isBottomToolBarStayInGame = settings->IsBottomToolBarStayInGame();
        record.isCardFontBoldFaced = settings->IsCardBoldFaced();
        record.isRightHanded = settings->IsRightHanded();
        record.isQuickPlayForCollect = settings->IsQuickPlayForCollect();
    }
    if (PlayerPropertyCtrl* store = gameCtrl->PlayerProperty()) {
        // Each look is optional. If the store has no configuration for one, the record's default
        // stays, so the view must cope with a default back, face or background.
        if (const auto back = store->GetCurUseBackSourceConfig()) {
            record.cardBackConfig = *back;
            record.cardBackData = *back;
        }
        if (const auto deck = store->GetCurrentDeckConfig()) {
            record.cardFrontConfig = *deck;
        }
        if (const auto background = store->GetCurBackgroundData().configData) {
            record.backgroundSourceConfig = *background;
        }
        // With the win animation switched off the deal ends without one; the setting is read at the win.
        record.GetNextWinAniPathId = {this, [this, store] {
                                          const PlayerSettingCtrl* settings = gameCtrl->PlayerSetting();
                                          return settings && !settings->NeedWinAnimation()
                                                     ? 0
                                                     : store->GetWinAniIdForGame();
                                      }};
        record.GetCardDeckByCardIDAction = {
            this, [store](int cardId) { return store->GetCurUseDeckConfigEasyByPokerId(cardId); }};
        // Passing true counts temporary balance too, so coins added as temporary during the deal
        // can be spent in it.
        record.GetItemCount = {this, [store](int itemId) { return store->GetItemCount(itemId, true); }};
        record.AddItem = {this, [store](int itemId, int count, ItemGotSourceType source, bool isAddTemp) {
                              store->AddItem(itemId, count, source, isAddTemp);
                          }};
    }
    // These three pointers are passed on as they are and may be null; the record does not own
    // them.
    record.miniGamePuzzleCtrl = gameCtrl->MiniGamePuzzle();
    record.miniGameBingoCtrl = gameCtrl->MiniGameBingo();
    record.MultiTimesRvCtr = gameCtrl->MultiTimesRvInLevelCtrl();
    record.ShowMultiRewardRVInLevelUI = {this, &GameViewController::ShowMultiRewardRVInLevelUI};
    // The record hands over the item kind as a plain int, and the cast here must match the values
    // of FlyItemType.
    record.FlyCoin = {
        this, [this](Node* start, Node* end, int count, Action<> finish, float delay, int kind, int showMulTimes) {
            FlyCoins(start, end, count, std::move(finish), delay, static_cast<FlyItemType>(kind), showMulTimes);
        }};
    record.ShowTempAddCoinTip = {this, &GameViewController::ShowTempAddCoinTip};
    record.OnClickFreeCoin = {this, &GameViewController::TryShowRVForFreeCoin};
    record.ShowNotEnoughCoin = {this, &GameViewController::ShowNotEnoughCoinUI};
    record.ShowGuide = {this, &GameViewController::ShowGuide};
    record.CloseGuide = {this, &GameViewController::CloseGuide};
    // Asked anew on every call, since a video can become ready or be used up during the deal.
    // Without ad logic it answers false.
    record.IsRvAdsReady = {this, [this] {
                               const GameCtrl* game = AdLogic();
                               return game != nullptr && game->IsRewardVideoAvailable();
                           }};
    // The record uses ints for both the source and the result, so the enums are converted here in
    // both directions. An empty finish is allowed and is skipped.
    record.PlayInterstitialAd = {this, [this](int source, Action<int> finish, Action<bool> display) {
                                     ShowInterstitialAds(
                                         static_cast<InterstitialAdsSourceType>(source),
                                         [finish](InterstitialStatus status) {
                                             if (finish) {
                                                 finish(static_cast<int>(status));
                                             }
                                         },
                                         std::move(display));
                                 }};
    // The system back key opens the same pause window as the menu button and does not leave the
    // deal directly.
    record.AndroidBackAction = {this, &GameViewController::ShowGamePauseUI};
    record.OnClickPlayMenu = {this, &GameViewController::ShowGamePauseUI};
    record.OnClickShowHelpContent = {this, [this](HelpContentType type, int page, ShowHelpContentType showType) {
                                         ShowHelpContentUI(type, page, showType);
                                     }};
    // The last argument is false, so a stuck deal reported by the level screen is logged and
    // counted in ShowNewGameStuckUI.
    record.ShowGameStuck = {
        this, [this](BaseGameUIData* level, const LevelDealGameLogData& log, Action<ItemUsedSourceType> useItem) {
            ShowNewGameStuckUI(level, log, std::move(useItem), false);
        }};
    record.OnClickSetting = {this, &GameViewController::ShowSettingUI};
    record.OnClickCollection = {this, &GameViewController::ShowCollectionInGameUI};
    record.CheckRedPointInCollectionBtn = {this, [this] { return CheckRedPointInCollectionBtn(); }};
    record.ShowMainCompleteUI = {this, &GameViewController::ShowMainCompleteUI};
    record.ShowDailyCompleteUI = {this, &GameViewController::ShowDailyCompleteUI};
    record.ShowBetCompleteUI = {this, &GameViewController::ShowBetCompleteUI};
}

void GameViewController::ShowMultiRewardRVInLevelUI() {
    MultiTimesRvInLevelController* offer = gameCtrl ? gameCtrl->MultiTimesRvInLevelCtrl() : nullptr;
    // Only a deal that carries an offer has multipliers to sweep over.
    if (!offer || offer->RewardType() == MultiTimesRvInLevelRewardType::None) {
        Debugger::LogDError("error in ShowMultiRewardRVInLevelUI: the deal carries no offer");
        return;
    }
    MultiTimesRewardRvInLevelUIData record;
    // The multipliers are read once for the view and copied into the finish callback below, so a
    // sector index keeps its meaning even if the controller's list changes meanwhile.
    record.rewardList = offer->GetCurrentRewardTimesForView();
    record.speed = kMultiRewardRouletteSpeed;
    record.rvInLevelCtrl = offer;
    record.showRewardVideoAd = {this,
                                [this](RVAdsSourceType source, Action<RewardVideoStatus> finish, Action<bool> display) {
                                    ShowRewardVideoAd(source, std::move(finish), std::move(display));
                                }};
    // Only a successful video with a sector inside the list sets a multiplier. With a list of 2, 3
    // and 5, sector 1 sets 3, while sector 3 or -1 is ignored and the reward stays as it was.
    record.onFinishRv = {this, [offer, list = record.rewardList](RewardVideoStatus status, int sector) {
                             if (status != RewardVideoStatus::Successful || sector < 0 ||
                                 sector >= static_cast<int>(list.size())) {
                                 return;
                             }
                             offer->OnClickShowRv();
                             offer->SetRewardTimes(list[static_cast<std::size_t>(sector)]);
                         }};
    // Closed before a video paid: the level screen shows its icon again on reveal.
    record.onClose = {this, [offer] { offer->SetCloseWithoutRvInLevel(offer->RewardTimes() <= 1); }};
    ShowView(GameViewConfigEnum::MultiTimesRewardRvInLevelUI, record);
}

void GameViewController::StartMainGame(GameStartType startType, bool isReplaySameLevel) {
    // The mode comes first because FillBaseGameUIData copies it into the record.
    gameCtrl->SetCurGameMode(SolitaireMode::Main);
    // The level is always the highest one reached, for a replay as well; isReplaySameLevel alone
    // tells the level screen that the same deal is wanted.
    const int level = gameCtrl->MainMaxLevel();
    auto record = std::make_shared<MainGameUIData>();
    FillBaseGameUIData(*record);
    record->MainLevelPlayCtrl = gameCtrl->GetMainLevelPlayCtrl();
    record->gameStartType = startType;
    record->isReplaySameLevel = isReplaySameLevel;
    record->withPuzzleFramentReward = WithPuzzleFragment(*gameCtrl);
    // Level 1 is the tutorial. The stuck and pause windows repeat this test against MainMaxLevel,
    // so the three places have to change together.
    record->isTutorialLevel = level == 1;
    record->levelID = level;
    ShowView(GameViewConfigEnum::MainGameUI, std::shared_ptr<BaseGameUIData>(record));
    // Cleared only after the view has been shown, so code that runs inside ShowView still sees the
    // old value.
    isFromLoading = false;
    // A main deal reports 1 here and a daily one reports 2; the mission controller is optional.
    if (DailyMissionCtrl* missions = gameCtrl->DailyMisisonCtrl()) {
        missions->OnEnterGame(1);
    }
    UIUtil::Broadcast("level_start_main");
}

DailyChallengeEnterLevel GameViewController::StartDailyChallenge(const DailyChallengeDayData& day) {
    gameCtrl->SetCurGameMode(SolitaireMode::DailyChallenge);
    // The daily fields are set first and the shared ones are added on top. FillBaseGameUIData does
    // not touch gameStartType, so Calendar stays, also when the pause window replays the day.
    std::shared_ptr<DailyChallengeGameUIData> record = GetDailyPuzzlePlayUIData(day);
    FillBaseGameUIData(*record);
    record->withPuzzleFramentReward = WithPuzzleFragment(*gameCtrl);
    ShowView(GameViewConfigEnum::MainGameUI, std::shared_ptr<BaseGameUIData>(record));
    isFromLoading = false;
    if (DailyMissionCtrl* missions = gameCtrl->DailyMisisonCtrl()) {
        missions->OnEnterGame(2);
    }
    gameCtrl->OneOffTriggerEvent(OneOffEventType::EnterDailyChallenge, true);
    UIUtil::Broadcast("level_start_daily_challenge");
    // Hands back the day's own field unchanged; nothing above alters it.
    return day.enterLevel;
}

std::shared_ptr<DailyChallengeGameUIData>
GameViewController::GetDailyPuzzlePlayUIData(const DailyChallengeDayData& day) {
    // Only the daily part is filled, so the record is not ready for the level screen until
    // FillBaseGameUIData has run on it.
    auto record = std::make_shared<DailyChallengeGameUIData>();
    record->DailyChallengeCtrl = gameCtrl->GetDailyChallengePlayCtrl();
    record->dailyLevelData = day;
    record->gameStartType = GameStartType::Calendar;
    return record;
}

void GameViewController::ShowNewGameStuckUI(BaseGameUIData* level, const LevelDealGameLogData& log,
                                            Action<ItemUsedSourceType> useItem, bool isFromOnlyRv) {
    // Mode, draw mode and stuck count are read once, and the callbacks below keep these values for
    // as long as the window is open.
    const SolitaireMode mode = gameCtrl->CurGameMode();
    BasePlayCtrl* play = gameCtrl->GetCurPlayCtrl(mode);
    // A missing play controller or missing parameters count as draw one.
    const bool isDraw3 = play && play->GetSolitaireParam() && play->GetSolitaireParam()->isDraw3;
    // A stuckCount of 0 or 1 is the first time; from 2 on the deal has been stuck before. The same
    // flag goes to the player info now and to OnLevelFailed on giving up.
    const bool firstStuck = log.stuckCount < 2;
    // When the window is opened with isFromOnlyRv, neither the log nor the player's statistics
    // count another stuck deal.
    if (!isFromOnlyRv) {
        gameCtrl->LogController().LevelStuck(mode);
        if (PlayerInfoCtrl* info = gameCtrl->PlayerInfo()) {
            info->OnLevelStuck(mode, isDraw3, firstStuck);
        }
    }
    PlayerPropertyCtrl* store = gameCtrl->PlayerProperty();
    auto record = std::make_shared<GameStuckUIData>(getUIData->GetGameStuckUIData(mode, isFromOnlyRv));
    record->isTutorialLevel = mode == SolitaireMode::Main && gameCtrl->MainMaxLevel() == 1;
    // The price is copied when the window opens, so the check uses the amount the record carries.
    // At a cost of 200, a player with 150 coins is sent to the shop, while one with exactly 200
    // goes on to buy. A missing store is treated like too few coins.
    record->useItemByGold = {this, [this, store, cost = record->goldCost, useItem] {
                                 if (!store || store->GetItemCount(ItemHelper::Coin, true) < cost) {
                                     // The shop opens over the stuck window, which stays.
                                     ShowShopUI();
                                     return;
                                 }
                                 // The stick is bought before the window closes and before the
                                 // level is told to use it, so useItem runs with the purchase
                                 // already made.
                                 store->BuyUseItem(ItemHelper::MagicStick, 1);
                                 CloseView(GameViewConfigEnum::CardGameStuckDialog);
                                 useItem(ItemUsedSourceType::coin);
                             }};
    const GameCtrl* adLogic = AdLogic();
    // Readiness is checked once, at opening; the window is not told if it changes later.
    record->isRVReady = adLogic != nullptr && adLogic->IsCanPlayMagicRewardAd();
    // Daily has a video source of its own; every other mode, bet included, reports as main.
    const RVAdsSourceType videoSource = mode == SolitaireMode::DailyChallenge
                                            ? RVAdsSourceType::game_stuck_daily_challenge
                                            : RVAdsSourceType::game_stuck_main;
    record->useItemByRvAction = {this, [this, videoSource, useItem] {
                                     ShowRewardVideoAd(videoSource,
                                                       {this, [this, useItem](RewardVideoStatus status) {
                                                            // After a failed or cancelled video the stuck window
                                                            // stays open and the player can choose another way
                                                            // out.
                                                            if (status != RewardVideoStatus::Successful) {
                                                                return;
                                                            }
                                                            CloseView(GameViewConfigEnum::CardGameStuckDialog);
                                                            useItem(ItemUsedSourceType::ad);
                                                        }});
                                 }};
    record->useItemByFree = {this, [this, useItem] {
                                 CloseView(GameViewConfigEnum::CardGameStuckDialog);
                                 useItem(ItemUsedSourceType::free);
                             }};
    // The failure is recorded before the pause window opens, and true makes that window log its
    // choices as coming from a stuck deal. The level pointer is kept raw, so the level's record
    // must live as long as this action can be called.
    record->giveUpAction = {this, [this, mode, isDraw3, firstStuck, level] {
                                gameCtrl->OnLevelFailed(mode, isDraw3, firstStuck);
                                UIUtil::Broadcast("ui_game_stuck_give_up");
                                ShowGamePauseUI(level, true);
                            }};
    ShowView(GameViewConfigEnum::CardGameStuckDialog, record);
}

void GameViewController::ShowGamePauseUI(BaseGameUIData* gameUIData, bool pIsFromGameStuck) {
    const SolitaireMode mode = gameCtrl->CurGameMode();
    auto record = std::make_shared<GamePauseUIData>();
    record->gameMode = mode;
    record->isFromGameStuck = pIsFromGameStuck;
    // Tutorial and replay flags are set for main deals only; in other modes the record's defaults
    // apply. Replay is offered when there is no test controller, and hidden only for the
    // WithoutReplay group.
    if (mode == SolitaireMode::Main) {
        record->isTutorialLevel = gameCtrl->MainMaxLevel() == 1;
        ABTestController* test = gameCtrl->AbTestCtrl();
        record->isShowReplayInMainLevel =
            !test || test->GetPauseUIReplayLogicGroup() != ABLogicValue_PauseUIReplay::WithoutReplay;
    }
    std::optional<DailyChallengeDayData> day;
    // The cast tells a daily record from others and gives null for a null pointer, so day then
    // stays empty. The day is copied, so a later replay does not need the level's record to be
    // alive.
    if (const auto* daily = dynamic_cast<const DailyChallengeGameUIData*>(gameUIData)) {
        day = daily->dailyLevelData;
    }
    // Each choice waits for the pause interstitial when one may show; then it tells the level, closes the window,
    // and reaches the logic 0.4 s later.
    const auto choice = [this, pIsFromGameStuck, mode](const char* event, LevelEndType plain, LevelEndType stuck,
                                                       std::function<void()> finish) {
        // For home after a stuck deal this broadcasts ui_pause_home, closes the window, and 0.4 s
        // later logs stuck_back_home and calls ShowHomeUI. The log comes before finish so that the
        // old deal is ended before a new one begins. The mode is the one captured at opening,
        // because finish may change the current one.
        const Action<> inner = {this, [this, event, pIsFromGameStuck, mode, plain, stuck, finish = std::move(finish)] {
                                    UIUtil::Broadcast(event);
                                    CloseView(GameViewConfigEnum::GamePauseUI);
                                    After(kChoiceDelay, {this, [this, pIsFromGameStuck, mode, plain, stuck, finish] {
                                                             gameCtrl->LogController().LevelEndForLog(
                                                                 mode, pIsFromGameStuck ? stuck : plain);
                                                             finish();
                                                         }});
                                }};
        // Whether an ad may show is decided at the click, not when the window opens. Its result is
        // ignored, so a failed or skipped interstitial still carries out the choice.
        return Action<>{this, [this, inner] {
                            const GameCtrl* game = AdLogic();
                            if (game != nullptr && game->IsInterstitialAdAvailable() &&
                                game->IsLogicCanPlayInterstitialAd(InterstitialAdsSourceType::MainLevelPause)) {
                                ShowInterstitialAds(InterstitialAdsSourceType::MainLevelPause,
                                                    [inner](InterstitialStatus) { inner(); });
                            } else {
                                inner();
                            }
                        }};
    };
    record->backHomeAction =
        choice("ui_pause_home", LevelEndType::back_home, LevelEndType::stuck_back_home, [this] { ShowHomeUI(); });
    // StartMainGame switches the mode to Main, so a new deal chosen in a daily challenge leaves
    // that challenge.
    record->newLevelAction = choice("ui_pause_new_deal", LevelEndType::new_deal, LevelEndType::stuck_new_deal,
                                    [this] { StartMainGame(GameStartType::GamePause, false); });
    // A daily replay needs the day copied above, and a main replay passes true to keep the same
    // deal. Any other case only logs an error and starts nothing.
    record->replayThisLevelAction =
        choice("ui_pause_replay", LevelEndType::replay, LevelEndType::stuck_replay, [this, mode, day] {
            if (mode == SolitaireMode::DailyChallenge && day) {
                StartDailyChallenge(*day);
            } else if (mode == SolitaireMode::Main) {
                StartMainGame(GameStartType::GamePause, true);
            } else {
                Debugger::LogDError("error in ShowGameStuckUI");
            }
        });
    ShowView(GameViewConfigEnum::GamePauseUI, record);
}

// Nothing changes until the player confirms; closing the window otherwise keeps both the running
// deal and the setting.
void GameViewController::ShowDrawConfirmUI(bool isTargetDraw3) {
    auto record = std::make_shared<DrawModeConfirmUIData>();
    record->isTargetDraw3 = isTargetDraw3;
    record->newLevelAction = {this, [this, isTargetDraw3] {
                                  // The end is logged at once, unlike in the pause window, where
                                  // it waits for the delay. The mode is fixed to Main, as is the
                                  // deal started afterwards.
                                  gameCtrl->LogController().LevelEndForLog(SolitaireMode::Main, LevelEndType::new_deal);
                                  UIUtil::Broadcast("ui_game_draw_mode_confirm_new_deal");
                                  CloseView(GameViewConfigEnum::CardGameDrawModeDialog);
                                  After(kChoiceDelay,
                                        {this, [this, isTargetDraw3] {
                                             // The setting is saved before StartMainGame, so that
                                             // the new deal starts with the chosen draw mode
                                             // already in place.
                                             if (PlayerSettingCtrl* settings = gameCtrl->PlayerSetting()) {
                                                 settings->SetIsDraw3(isTargetDraw3);
                                             }
                                             StartMainGame(GameStartType::DrawModeConfirm, false);
                                         }});
                              }};
    ShowView(GameViewConfigEnum::CardGameDrawModeDialog, record);
}

void GameViewController::ShowHelpContentUI(HelpContentType type, int pageIndex, ShowHelpContentType showType) {
    // The builder is static, so help opens without getUIData or gameCtrl being set.
    ShowView(GameViewConfigEnum::HelpContentUI,
             std::make_shared<HelpContentUIData>(GetUIData::GetHelpContentUIData(type, pageIndex, showType)));
}

} // namespace Velmora
