// The home screen's opener, its record and the driver of its after-level queue.
#include <nlohmann/json.hpp>

#include "aquarium/logic/AquariumController.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "home/views/HomeUI.h"
#include "play/GameCtrl.h"
#include "services/logic/GameLogController.h"
#include "tools/logic/GuideCtrl.h"
#include "tools/views/debug/DebugPanel.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/BaseCompleteData.h"
#include "ui/data/GetUIData.h"
#include "ui/data/HomeUIData.h"
#include "ui/window/TvUIMgr.h"
#include "utils/Debugger.h"

namespace Velmora {

// Looks home up and does not create it. The result is null without a UI manager, without a home
// window, or when the window is not a HomeUI, so callers must test it each time.
HomeUI* GameViewController::OpenHome() {
    TvUIMgr* ui = TvUIMgr::Instance();
    UIWindowBase* window = ui ? ui->GetTargetUICtrl(GameViewConfigEnum::HomeUI) : nullptr;
    return dynamic_cast<HomeUI*>(window);
}

// Copies the finished level's gains into the form that home reads. The record is left unchanged,
// and the gold is passed on unmultiplied with its multiplier beside it.
std::shared_ptr<LevelRewardFromGame> GameViewController::MakeLevelReward(const BaseCompleteData& record) {
    auto reward = std::make_shared<LevelRewardFromGame>();
    reward->exp = record.addExpCount;
    reward->star = record.addStarCount;
    reward->gold = record.addGoldCount;
    reward->diamond = record.addDiamondCount;
    reward->crown = record.addCrownCount;
    reward->keys = record.addKeyCount;
    reward->passStatus = record.passStatus;
    // A multiplier is reported only when the video was watched and is worth more than 1. Watched
    // with 3 gives 3; watched with 1, or not watched at all, gives 0, which stands for no
    // multiplication.
    reward->goldMulTimes = record.watchRv && record.rewardTimesByRv > 1 ? record.rewardTimesByRv : 0;
    return reward;
}

void GameViewController::ShowHomeUIWithReward(std::shared_ptr<LevelRewardFromGame> reward) {
    ShowHomeUIOpening(false, std::move(reward));
}

// Fills home's record with its data and with the callbacks through which the view reaches this
// controller. The view therefore calls the record's actions and needs no knowledge of the other
// windows. An action added to the record has to be bound here as well.
std::shared_ptr<HomeUIData> GameViewController::GetHomeUI(bool isFromLaunch,
                                                          std::shared_ptr<LevelRewardFromGame> reward) {
    std::shared_ptr<HomeUIData> record = Records().GetHomeUIData();
    record->IsFromLaunch = isFromLaunch;
    record->RewardFromGame = std::move(reward);
    // A refresh asks for the record with no reward and not from launch, so the reward handed over
    // at opening is cleared and not presented again.
    record->GetHomeUIData = {this, [this] { return GetHomeUI(false, nullptr); }};
    record->TryOneByOne = {this, &GameViewController::HomeUIOneByOne};
    record->AndroidBackAction = {this, &GameViewController::ShowQuitGame};
    record->ShowSettingUI = {this, &GameViewController::ShowSettingUI};
    record->OnClickCoinBar = {this, [this] { ShowShopUI(); }};
    // The debug window; until the back door lets the player in it shows only its code pad.
    record->OnClickBackdoor = {this, [this] { DebugPanel::Show(gameCtrl); }};
    record->OnAlbumClicked = {this, &GameViewController::ShowAlbumMainDialog};
    record->OnCollectionClicked = {this, &GameViewController::ShowCollectionInGameUI};
    record->OnTankClicked = {this, &GameViewController::ClickShowAquaiumListUI};
    record->onClickPlayerLevelBar = {this, [this] { ShowPlayerLevelRewardUI(false); }};
    // Home is told that a level is coming before the game starts, while it can still react. The
    // plain StartMainGame action below starts the same way but leaves that flag alone.
    record->OnStartMainLevelClick = {this, [this] {
                                         if (HomeUI* home = OpenHome()) {
                                             home->SetWillEnterLevel(true);
                                         }
                                         StartMainGame(GameStartType::Home, false);
                                     }};
    record->StartMainGame = {this, [this] { StartMainGame(GameStartType::Home, false); }};
    // The UI manager is looked up when the action runs, not when the record is built, so the lock
    // and unlock actions do nothing if it is missing at that moment.
    record->LockNavigationButton = {this, [] {
                                        if (TvUIMgr* ui = TvUIMgr::Instance()) {
                                            ui->LockNavigationViewsButton();
                                        }
                                    }};
    record->UnlockNavigationButton = {this, [] {
                                          if (TvUIMgr* ui = TvUIMgr::Instance()) {
                                              ui->UnlockNavigationViewsButton();
                                          }
                                      }};
    record->OnBallClicked = {this, [this] {
                                 // The click is logged only when there is an aquarium to name in
                                 // the parameters. The dialog opens in either case, so logging
                                 // cannot hold the player back.
                                 if (gameCtrl != nullptr && gameCtrl->Aquarium() != nullptr) {
                                     Json parameters = Json::object();
                                     parameters["ClickBallEntrance"] = "1";
                                     parameters["AquariumId"] = gameCtrl->Aquarium()->CurrentAquariumID();
                                     gameCtrl->LogController().Sink().LogEvent(GameLogEvents::Ball, parameters);
                                 }
                                 ShowFishingMainDialog();
                             }};
    record->OnDailyChallengeClicked = {this, &GameViewController::ShowDailyChallengeUI};
    record->onClickDailyReward = {this, &GameViewController::ShowDailyRewardUI};
    // The free-coin button's video; its finish hears whether the video paid.
    record->PlayRewardAd = {this, [this](Action<bool> finish) {
                                // The video's status is reduced to yes or no: Successful gives
                                // true and every other status gives false, so the view can tell a
                                // paid video from the rest.
                                ShowRewardVideoAd(RVAdsSourceType::home_free_coin,
                                                  {this, [finish](RewardVideoStatus status) {
                                                       finish(status == RewardVideoStatus::Successful);
                                                   }});
                            }};
    record->FlyCoinAction = {
        this, [this](Node* start, Node* end, int amount, Action<> finish, float delay, int kind, int mul) {
            // The record carries the kind as an int, so the view must pass the number of a real
            // FlyItemType value; the cast does not check it.
            FlyCoins(start, end, amount, std::move(finish), delay, static_cast<FlyItemType>(kind), mul);
        }};
    record->FlyDiamondAction = {this, [this](Node* start, Node* end, int amount, Action<> finish, float delay) {
                                    FlyDiamond(start, end, amount, std::move(finish), delay);
                                }};
    record->FlyExpAction = {this, [this](Node* start, Node* end, Action<> finish, int amount) {
                                FlyExps(start, end, std::move(finish), amount);
                            }};
    record->FlyStarAction = {this, [this](Node* start, Node* end, Action<> finish, int amount) {
                                 FlyStars(start, end, std::move(finish), amount);
                             }};
    // The widget is wrapped in a Handle before it becomes a window argument, so the box window
    // does not receive a bare pointer to it.
    record->ShowStarBoxPop = {this,
                              [this](Node* widget) { ShowView(GameViewConfigEnum::BoxPop, Handle<Node>(widget)); }};
    record->ShowGuideBlockLayer = {this, &GameViewController::ShowGuideBlockLayer};
    record->OnClickSaleBtn = {this, &GameViewController::ShowRemoveAdsSaleUI};
    record->OnTrophyClicked = {this, &GameViewController::ShowPassDialog};
    record->OnWheelClicked = {this, &GameViewController::ShowDailyWheel};
    record->onClickRole = {this, &GameViewController::ShowPersonalCenter};
    record->ShowMiniGamePuzzleEnableUI = {this, &GameViewController::ShowMiniGamePuzzleEnableUI};
    record->ShowMiniGamePuzzleUI = {this, &GameViewController::ShowMiniGamePuzzleUI};
    record->ShowRanklistUI = {this, &GameViewController::TryShowRanklistUI};
    record->checkRankStart = {this, &GameViewController::CheckSelfShowRankListStart};
    record->checkRankEnd = {this, &GameViewController::CheckSelfShowRankListEnd};
    record->onClickDailyMission = {this, &GameViewController::ShowDailyMisisonUI};
    // Unlike the callbacks, this is data fetched while the record is being built, so a later
    // change of the mission data object needs a new record.
    record->dailyMissionData = GetDailyMissionData();
    return record;
}

void GameViewController::ShowPlayerLevelRewardUI(bool isAutoOpenOnReward) {
    // Every level reached pays its reward now; the window only shows it.
    if (PlayerInfoCtrl* info = gameCtrl ? gameCtrl->PlayerInfo() : nullptr) {
        info->ProcessExpForLevelUp(false);
    }
    // Home's level button is refreshed after the experience has been processed, so it reads the
    // new level state, and before the reward window opens. Without home the window still opens.
    if (HomeUI* home = OpenHome()) {
        home->RefreshPlayerLevelBtnOnShowRewardUI();
    }
    ShowView(GameViewConfigEnum::LevelUpDialog, isAutoOpenOnReward);
}

// Advances home's queue by at most one step per call. True means that a step was started; false
// means that home is missing, home cannot go on now, or the queue is finished.
bool GameViewController::HomeUIOneByOne() {
    HomeUI* home = OpenHome();
    if (!home) {
        return false;
    }
    // When home refuses to continue, its buttons are unlocked before leaving, as no step will
    // follow in this call to release them.
    if (!home->CanContinueWithOneByOne()) {
        home->UnLockAllButton();
        return false;
    }
    const HomeStep step = RunHomeStep(*home);
    // An empty queue is the end of the sequence: home gets its closing call here, and only here,
    // so RunHomeStep must not return None after it has started something.
    if (step == HomeStep::None) {
        if (gameCtrl) {
            gameCtrl->LogController().LogNewbieStep(NewbieStep::guide_enter_home);
        }
        home->AfterAllOneByOne();
        return false;
    }
    if (step == HomeStep::Guide) {
        home->UnLockAllButton();
    } else if (step == HomeStep::Other) {
        // A guide left running would wait under what this step shows, holding the screen.
        GuideCtrl& guide = GuideCtrl::Instance();
        // The running guide is cancelled only if there is one, but CloseGuide is called either
        // way, which also covers a guide whose event has already ended while its display remains.
        if (guide.CurrentEventType() != GuideEventType::None) {
            guide.CancelGuide();
        }
        CloseGuide(GuideFinishResultType::WholeEventWithoutNext);
    }
    // A race step is the one started step that does not log entering home; guide and other steps
    // do, as does the end of the queue.
    if (step != HomeStep::Race && gameCtrl) {
        gameCtrl->LogController().LogNewbieStep(NewbieStep::guide_enter_home);
    }
    return true;
}

// The order of the tests is the priority of the steps. Each Try both checks and starts its step,
// and the short-circuiting || stops at the first that succeeds, so one call starts one thing. With
// coins and experience both waiting, this call flies the coins, and experience is reached only in
// a call where the coin and diamond tries return false.
GameViewController::HomeStep GameViewController::RunHomeStep(HomeUI& home) {
    if (home.TryFlyCoinInOneByOne() || home.TryFlyDiamondInOneByOne() || home.TryFlyExpInOneByOne()) {
        return HomeStep::Other;
    }
    // Checked after the experience flight has had its turn, so the bar's animation comes before
    // the level-up window.
    if (PlayerInfoCtrl* info = gameCtrl ? gameCtrl->PlayerInfo() : nullptr; info && info->CheckCanLevelUp()) {
        ShowPlayerLevelRewardUI(true);
        return HomeStep::Other;
    }
    if (home.TryProcessCollectMission() || home.TryFlyKeysInOneByOne()) {
        return HomeStep::Other;
    }
    // The guide is tried only once the flights, the level-up and the collect mission have nothing
    // to start, so it does not open over one of them. It returns Guide rather than Other because
    // the driver closes any guide after an Other step.
    if (TryShowGuideUI(GameViewConfigEnum::HomeUI, false)) {
        return HomeStep::Guide;
    }
    // The star tournament's end reward comes before the rating prompt.
    if (CheckShowRankListEndUI() || TryShowRateUs()) {
        return HomeStep::Other;
    }
    // The race has its own result so that the driver neither closes a guide nor logs for it.
    if (home.TryProcessMiniGameRace()) {
        return HomeStep::Race;
    }
    if (home.TryProcessMiniGamePuzzle() || home.TryProcessMiniGameBingo() || home.TryProcessMiniGamePig() ||
        home.TryProcessSpecilAquarium()) {
        return HomeStep::Other;
    }
    // Reached only when every try above has declined, which the driver takes as the end of the
    // queue.
    return HomeStep::None;
}

} // namespace Velmora
