/*
 * Runs the home screen between opening and closing: it stores the record of callbacks, wires the
 * entrances, keeps their counts and red points current, and turns taps into calls on that record.
 * Opening locks the buttons and starts two routines, one for the pop-up queue and one for periodic
 * refreshes; closing stops both. Covering and revealing the window pause and resume the queue,
 * with flags shared between the delayed callbacks deciding whether it goes on. Taps that open a
 * full-screen window first play the closing clip, and the reveal plays the opening one.
 */
#include "home/views/HomeUI.h"

#include <exception>

#include "aquarium/logic/AquariumController.h"
#include "aquarium/views/AlbumHomeUIBtnUI.h"
#include "aquarium/views/FishingGuide.h"
#include "aquarium/views/FishingHomeUIBtnUI.h"

#include "data/config/CommonConst.h"
#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "economy/logic/DailyBonusCtrl.h"
#include "economy/views/DailyEntrances.h"
#include "engine/anim/Animator.h"
#include "engine/host/Input.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "events/views/DailyWheelUI.h"
#include "events/views/MiniGamePigUI.h"
#include "events/views/PassUI.h"
#include "framework/VelmoraEntry.h"
#include "home/logic/StarBoxCtrl.h"
#include "home/views/BaseButtonColtroller.h"
#include "home/views/FlyCoinBar.h"
#include "home/views/FlyExpBar.h"
#include "home/views/FlyItemType.h"
#include "home/views/FlyStarBar.h"
#include "home/views/HomeEntrances.h"
#include "home/views/HomeEventEntrances.h"
#include "home/views/HomeUIStarRankBtn.h"
#include "home/views/NavigationUI.h"
#include "play/GameCtrl.h"
#include "services/logic/ApplicationMgr.h"
#include "services/views/RemoveAdsEntranceUI.h"
#include "tools/logic/GuideCtrl.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/HomeUIData.h"
#include "ui/window/UIUtil.h"
#include "utils/Debugger.h"

namespace Velmora {

namespace {

using UIUtil::Broadcast;

} // namespace

// The record has to be stored before the binding and the refresh, which both read it. If `data`
// holds another type or a null pointer, the previous record stays in place.
void HomeUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    // The pointer form of `any_cast` gives null on a type mismatch instead of throwing.
    if (const auto* record = std::any_cast<std::shared_ptr<HomeUIData>>(&data); record && *record) {
        homeUIData = *record;
    }
    if (aquariumSpecialTip) {
        aquariumSpecialTip->GetNode().SetActive(false);
    }
    ResetState();
    // Inactive children are searched too, so the animator is found even while its node is hidden.
    fishingAnimator =
        fishingButton ? fishingButton->GetNode().GetComponentInChildren<Animator>(Search::IncludeInactive) : nullptr;
    BindButtons();
    Refresh(ViewUpdateType::Init);
    // Coming back to the game refreshes what the time away may have changed: a new day, a reward that came due.
    ApplicationMgr::Instance().RegisterApplicationFocus({this, &HomeUI::OnApplicationFocus});
    ApplicationMgr::Instance().RegisterApplicationPause({this, &HomeUI::OnApplicationPause});
    Broadcast(std::string(MessageEventName::UI_NEW_ENTER_VIEW_HOME));
}

void HomeUI::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        Refresh(ViewUpdateType::OnApplicationFocus);
    }
}

// A resume passes the same update type as a regained focus, so both refresh the bars as `Others`
// and not as `Init`.
void HomeUI::OnApplicationPause(bool isPaused) {
    if (!isPaused) {
        Refresh(ViewUpdateType::OnApplicationFocus);
    }
}

// Puts the queue and button flags back to their start values. `hasPreLoaded` and the retry counter
// are left alone, so they carry over from one opening to the next.
void HomeUI::ResetState() {
    isOneByOneProcessed = false;
    isEnteringLevelGame = false;
    blockOneByOneOnReveal = false;
    willEnterLevel = false;
    restartOneByOne = false;
    // Also cancels an unlock still waiting for the next frame, because its callback checks this
    // flag before acting.
    isUnLockAllButtonOnNextFrame = false;
    miniGamePigAniHasPlayed = false;
    isHomeUIBtnHiding = false;
    backdoorFlag = 0;
    if (newDealTip) {
        newDealTip->SetActive(false);
    }
    if (HomeEventEntrances* events = EventEntrances()) {
        events->ResetForOpening();
    }
}

// Looks the component up on the window's own node at each call. The result can be null, so callers
// test it first.
HomeEventEntrances* HomeUI::EventEntrances() const {
    return GetNode().GetComponent<HomeEventEntrances>();
}

// Hands click handlers and the controller to the composite entrances, skipping those the template
// left empty. The plain button clicks named in `VELMORA_ACTIONS` are not attached here.
void HomeUI::BindButtons() {
    if (flyCoinBar) {
        flyCoinBar->Init({this, &HomeUI::OnClickCoinBar}, {this, [] {}});
    }
    if (dailyChallengeBtn) {
        dailyChallengeBtn->Init({this, &HomeUI::OnClickDailyChallenge});
    }
    if (dailyBonusEntranceUI) {
        // Without a record the entrance is still initialised, with a null daily bonus controller.
        GameCtrl* logic = homeUIData ? homeUIData->gameCtrl : nullptr;
        dailyBonusEntranceUI->Init({this, &HomeUI::OnClickDailyBonus}, logic ? logic->DailyBonus() : nullptr);
    }
    if (playerLevelRewardBtn) {
        playerLevelRewardBtn->Init(Action<>{});
    }
    if (starBoxLayerInHome) {
        starBoxLayerInHome->InitOnHome(this, {this, &HomeUI::OnClickStarBox});
    }
    if (starChestLayerInHome) {
        starChestLayerInHome->InitOnHome(this);
    }
    if (activityLayer) {
        activityLayer->Init(this);
    }
    if (HomeEventEntrances* events = EventEntrances()) {
        events->Init(this, homeUIData ? homeUIData->gameCtrl : nullptr);
    }
    BindEventEntrances();
}

void HomeUI::BeforeOpen() {
    // Locked until the queue has run to its end.
    LockAllButton();
    // The explicit element type lets two different bar classes share one list. The controller is
    // handed over here, before `RefreshCount` below.
    for (FlyItemBarBase* bar : std::initializer_list<FlyItemBarBase*>{flyCoinBar.Get(), flyExpBar.Get()}) {
        if (bar) {
            bar->SetGameCtrl(homeUIData ? homeUIData->gameCtrl : nullptr);
        }
    }
    if (flyCoinBar) {
        flyCoinBar->HideHitEfx();
        flyCoinBar->RefreshCount(false);
    }
    if (flyExpBar) {
        flyExpBar->HideHitEfx();
    }
}

void HomeUI::AfterOpen() {
    // `afterOpen` runs on the first opening at most. The flag is set below even when there was no
    // callback, and `ResetState` does not clear it, so a later reopening skips this.
    if (!hasPreLoaded && homeUIData && homeUIData->afterOpen) {
        homeUIData->afterOpen();
    }
    hasPreLoaded = true;
    // Each routine is stopped before it is started again, so a second opening cannot leave two
    // queues or two refresh loops running.
    queueStart.Stop();
    queueStart = StartRoutine(OneByOneStart());
    periodicRefresh.Stop();
    periodicRefresh = StartRoutine(PeriodicRefresh());
    Broadcast("aquarium_scene_state_changed", false);
    // Decorations won while home was away come into the aquarium now.
    Broadcast(std::string(MessageEventName::FISH_DECO_APPEAR), false);
    // A function-level static is shared by all instances of the window, so the sound plays once
    // per run of the program and not once per opening.
    static bool switchThemeSoundPlayed = false;
    if (!switchThemeSoundPlayed) {
        switchThemeSoundPlayed = true;
        SoundConfigManager::PlayAudio("au_ChangeTheme_bubble");
    }
}

// Undoes the registrations of `InitExternalData` and ends the routines of `AfterOpen`.
// `PeriodicRefresh` loops forever, so it relies on this stop.
void HomeUI::BeforeClose() {
    ApplicationMgr::Instance().UnregisterApplicationFocus({this, &HomeUI::OnApplicationFocus});
    ApplicationMgr::Instance().UnregisterApplicationPause({this, &HomeUI::OnApplicationPause});
    queueStart.Stop();
    periodicRefresh.Stop();
}

void HomeUI::OnCover() {
    UIWindowBase::OnCover();
    // Sent with true on cover; `ContinueOnReveal` sends the matching false once home is back.
    Broadcast("ui_home_refresh_mainlevel_tiop", true);
    if (newDealTip) {
        newDealTip->SetActive(false);
    }
}

void HomeUI::OnReveal() {
    UIWindowBase::OnReveal();
    Refresh(ViewUpdateType::OnReveal);
    if (flyCoinBar) {
        flyCoinBar->HideHitEfx();
    }
    if (flyExpBar) {
        flyExpBar->HideHitEfx();
    }
    Broadcast("aquarium_scene_state_changed", false);
    if (isHomeUIBtnHiding) {
        // Cleared before the clip starts, so the delayed check in `FullScreenClick` finds nothing
        // to do and the opening clip is not played twice.
        isHomeUIBtnHiding = false;
        // The queue waits for the opening clip to finish; when the buttons were not hidden, it
        // goes on directly.
        PlayWindowClip(WindowClip::Open, {this, &HomeUI::ContinueOnReveal});
    } else {
        ContinueOnReveal();
    }
}

void HomeUI::ContinueOnReveal() {
    // Every window that closes over home resumes the queue, unless a switch of the aquarium holds it.
    DelayCall(0.2f, {this, [this] {
                         Broadcast("ui_home_refresh_mainlevel_tiop", false);
                         // Read after the 0.2 s wait and not at the reveal, so a switch that
                         // begins during the wait still holds the queue.
                         if (!blockOneByOneOnReveal) {
                             TryOneByOne();
                         }
                     }});
}

// Sets the hiding flag, plays the closing clip, then runs the action. If a window covers home, the
// flag stays set until `OnReveal` brings the buttons back; if home is still on top after the wait,
// the check below does it. `action` is called without a test, so callers must pass a non-empty
// one.
void HomeUI::FullScreenClick(Action<> action) {
    isHomeUIBtnHiding = true;
    PlayWindowClip(WindowClip::Close, {this, [this, action = std::move(action)] {
                                           action();
                                           // An entrance that opened nothing over home gives its buttons back.
                                           DelayCall(kFullScreenOpenWait,
                                                     {this, [this] {
                                                          // Both conditions matter: the flag may already have
                                                          // been cleared by a quick reveal, and a window on
                                                          // top means `OnReveal` will restore the buttons
                                                          // later.
                                                          if (isHomeUIBtnHiding && IsTop()) {
                                                              isHomeUIBtnHiding = false;
                                                              PlayWindowClip(WindowClip::Open, {this, [] {}});
                                                          }
                                                      }});
                                       }});
}

// Without an animation or a matching clip, `finish` runs at once, within this call, so flows
// chained on it never stall on a template that has no clips.
void HomeUI::PlayWindowClip(WindowClip kind, Action<> finish) {
    if (windowAnimation && windowAnimation->HasClip(kind)) {
        windowAnimation->PlayClip(kind, std::move(finish));
    } else {
        finish();
    }
}

// The back key is ignored while the buttons are locked, so it cannot interrupt a running queue
// step.
void HomeUI::DoAndroidBack() {
    if (GetCurrentButtonLockState()) {
        return;
    }
    if (homeUIData && homeUIData->AndroidBackAction) {
        homeUIData->AndroidBackAction();
    }
}

// The shared half of locking and unlocking. An entrance added to the screen has to be covered here
// or in one of the two event calls at the end, or it stays tappable while the queue runs.
void HomeUI::SetButtonsEnabled(bool enabled) {
    for (const Handle<Button>& button : {playButton, playerLevelBtn, settingBtn, tankButton, albumButton, fishingButton,
                                         freeCoinBtn, collectionButton}) {
        if (button) {
            button->interactable = enabled;
        }
    }
    if (dailyChallengeBtn) {
        enabled ? dailyChallengeBtn->UnLockButton() : dailyChallengeBtn->LockButton();
    }
    if (dailyBonusEntranceUI) {
        dailyBonusEntranceUI->SetButtonState(enabled);
    }
    if (starBoxLayerInHome && starBoxLayerInHome->button) {
        starBoxLayerInHome->button->interactable = enabled;
    }
    if (HomeEventEntrances* events = EventEntrances()) {
        events->SetButtonsEnabled(enabled);
    }
    SetEventEntrancesEnabled(enabled);
}

void HomeUI::LockAllButton() {
    Debugger::LogD("HomeUI LockAllButton");
    // Drops an unlock requested earlier but not yet run. Otherwise it would fire on the next frame
    // and undo this lock.
    isUnLockAllButtonOnNextFrame = false;
    UIWindowBase::LockAllButton();
    if (flyCoinBar) {
        flyCoinBar->LockAllButton();
    }
    SetButtonsEnabled(false);
    if (homeUIData && homeUIData->LockNavigationButton) {
        homeUIData->LockNavigationButton();
    }
}

void HomeUI::UnLockAllButton() {
    Debugger::LogD("HomeUI UnLockAllButton");
    UIWindowBase::UnLockAllButton();
    if (flyCoinBar) {
        flyCoinBar->UnlockAllButton();
    }
    SetButtonsEnabled(true);
    if (homeUIData && homeUIData->UnlockNavigationButton) {
        homeUIData->UnlockNavigationButton();
    }
}

// Merges repeated requests into one unlock. If a request, a lock and another request fall in one
// frame, two callbacks are pending: the first unlocks and clears the flag, the second finds it
// false and does nothing.
void HomeUI::UnLockAllButtonOnNextFrame() {
    if (isUnLockAllButtonOnNextFrame) {
        return;
    }
    isUnLockAllButtonOnNextFrame = true;
    DelayCallFrames(1, {this, [this] {
                            if (isUnLockAllButtonOnNextFrame) {
                                isUnLockAllButtonOnNextFrame = false;
                                UnLockAllButton();
                            }
                        }});
}

// Does nothing until a record exists. `type` matters to the bars alone; the other parts refresh
// the same way for each reason.
void HomeUI::Refresh(ViewUpdateType type) {
    if (!homeUIData) {
        return;
    }
    RefreshFreeCoin();
    RefreshBars(type);
    RefreshDailyEntrances();
    if (starBoxLayerInHome) {
        starBoxLayerInHome->RefreshUI();
    }
    if (activityLayer) {
        activityLayer->UpdatePos();
    }
    RefreshCollectionRedPoint();
    RefreshTankRedPoint();
    if (flyCoinBar) {
        flyCoinBar->RefreshCount(false);
    }
    UpdateAllEventBtns();
}

// Refreshes the entrances in sequence inside one `try`, so an exception also skips those after the
// one that threw until the next attempt.
void HomeUI::UpdateAllEventBtns() {
    try {
        RefreshEventEntrances();
        if (AlbumHomeUIBtnUI* album = albumButton ? albumButton->GetNode().GetComponent<AlbumHomeUIBtnUI>() : nullptr) {
            album->RefreshData();
        }
        if (FishingHomeUIBtnUI* fishing =
                fishingButton ? fishingButton->GetNode().GetComponent<FishingHomeUIBtnUI>() : nullptr) {
            fishing->RefreshData();
        }
        if (HomeEventEntrances* events = EventEntrances()) {
            events->UpdateAllEventBtns();
        }
        // A complete pass ends the run of failures and restores the full number of retries.
        UpdateAllEventBtnsCount = 0;
    } catch (const std::exception& error) {
        Debugger::LogDError(std::string("home entrance refresh: ") + error.what());
        // A refresh that fails is tried again on the next frame, ten times in a row at most.
        if (UpdateAllEventBtnsCount <= kEntranceRefreshRetries - 1) {
            AfterFrames(1, {this, &HomeUI::UpdateAllEventBtns});
        }
        // Traced from 0: the first failure schedules a retry and makes the count 1, the tenth sees
        // 9, schedules the last retry and makes it 10, and the eleventh sees 10 and stops. Until a
        // pass succeeds, later refreshes make a single attempt each.
        ++UpdateAllEventBtnsCount;
    }
}

void HomeUI::RefreshCollectionRedPoint() {
    if (collectionRedPoint) {
        // Without a record or its check, the point is hidden.
        collectionRedPoint->SetActive(homeUIData && homeUIData->CheckRedPointInCollectionBtn &&
                                      homeUIData->CheckRedPointInCollectionBtn());
    }
}

Node* HomeUI::TankButtonTransform() const {
    return tankButton ? &tankButton->GetNode() : nullptr;
}

Node* HomeUI::AlbumButtonTransform() const {
    return albumButton ? &albumButton->GetNode() : nullptr;
}

Node* HomeUI::FishingButtonTransform() const {
    return fishingButton ? &fishingButton->GetNode() : nullptr;
}

void HomeUI::RefreshTankRedPoint() {
    if (tankRedPoint) {
        const GameCtrl* logic = homeUIData ? homeUIData->gameCtrl : nullptr;
        const AquariumController* aquarium = logic ? logic->Aquarium() : nullptr;
        // `CheckSpecialTip` answers with an aquarium id, which `HandleEvent` passes on to the
        // bubble; 0 means that none is waiting.
        tankRedPoint->SetActive(aquarium && aquarium->CheckSpecialTip() != 0);
    }
}

void HomeUI::OnClickCollection() {
    UIUtil::PlayClickSound();
    if (homeUIData && homeUIData->OnCollectionClicked) {
        homeUIData->OnCollectionClicked();
    }
}

void HomeUI::RefreshBars(ViewUpdateType type) {
    GameCtrl* logic = homeUIData ? homeUIData->gameCtrl : nullptr;
    if (flyExpBar) {
        // The controller is set again on each refresh, ahead of `Init` and `RefreshProgress`, so
        // the bar follows a record that was replaced.
        flyExpBar->SetGameCtrl(logic);
        flyExpBar->Init();
        flyExpBar->RefreshProgress(0);
    }
    if (playerLevelRewardBtn) {
        playerLevelRewardBtn->Refresh(type == ViewUpdateType::Init ? PlayerLevelUpdateType::Init
                                                                   : PlayerLevelUpdateType::Others);
    }
}

void HomeUI::RefreshPlayerLevelBtnOnShowRewardUI() {
    if (playerLevelRewardBtn) {
        playerLevelRewardBtn->Refresh(PlayerLevelUpdateType::BeforeClaimReward);
    }
    if (flyExpBar) {
        flyExpBar->SetGameCtrl(homeUIData ? homeUIData->gameCtrl : nullptr);
        flyExpBar->RefreshProgress(0);
    }
}

// The red point is required, the label optional. The coin count is written even while the point is
// hidden, so the label is current when the point shows.
void HomeUI::RefreshFreeCoin() {
    if (!freeCoinPoint || !homeUIData) {
        return;
    }
    const bool can = homeUIData->CanPlayHomeRewardAd && homeUIData->CanPlayHomeRewardAd();
    freeCoinPoint->SetActive(can);
    if (freeCoinNum && homeUIData->GetRVCoinCount) {
        freeCoinNum->SetText(std::to_string(homeUIData->GetRVCoinCount()));
    }
}

void HomeUI::RefreshDailyEntrances() {
    GameCtrl* logic = homeUIData ? homeUIData->gameCtrl : nullptr;
    if (dailyChallengeBtn) {
        dailyChallengeBtn->Refresh(logic ? logic->DailyChallenge() : nullptr);
    }
    if (dailyBonusEntranceUI) {
        // The entrance always shows; its red point tells whether a claim waits.
        dailyBonusEntranceUI->GetNode().SetActive(true);
        dailyBonusEntranceUI->RefreshData();
    }
}

Routine HomeUI::PeriodicRefresh() {
    for (;;) {
        // The wait comes first because `InitExternalData` has already refreshed the screen.
        co_await Seconds(5);
        RefreshFreeCoin();
        RefreshDailyEntrances();
        if (HomeEventEntrances* events = EventEntrances()) {
            events->UpdateAllEventBtns();
        }
        RefreshCollectionRedPoint();
        RefreshTankRedPoint();
    }
}

// These names must match the comparisons in `HandleEvent` letter for letter, unusual spellings
// included.
std::vector<std::string> HomeUI::ListEventInterests() {
    return {"FishSceneSwitchReady", "FishSceneSwitchOver", "ui_home_flush_collection_red_poing",
            std::string(MessageEventName::AQUARIUM_SPECIAL_UNLOCK)};
}

void HomeUI::HandleEvent(EventData& e) {
    if (e.Name() == "FishSceneSwitchReady") {
        blockOneByOneOnReveal = true;
    } else if (e.Name() == "FishSceneSwitchOver") {
        // Lifts the hold without resuming the queue itself; the next reveal does that.
        blockOneByOneOnReveal = false;
    } else if (e.Name() == "ui_home_flush_collection_red_poing") {
        RefreshCollectionRedPoint();
        if (HomeEventEntrances* events = EventEntrances()) {
            events->UpdateAllEventBtns();
        }
    } else if (e.Name() == MessageEventName::AQUARIUM_SPECIAL_UNLOCK) {
        RefreshTankRedPoint();
        // The controller singleton may be absent when the event arrives, so it is tested before
        // use.
        if (const AquariumController* aquarium = GameCtrl::Instance() ? GameCtrl::Instance()->Aquarium() : nullptr) {
            ShowAquariumSpecialTip(true, true, aquarium->CheckSpecialTip());
        }
    }
}

void HomeUI::OnUpdate() {
    UIWindowBase::OnUpdate();
    // A press anywhere dismisses the bubble, whether or not it lands on a button.
    if (Input::PointerWentDownThisFrame()) {
        HideAquariumSpecialTip();
    }
}

// Looks up the icon first, and an empty one ends the call before `show` is considered. `withAni`
// is accepted but has no effect.
void HomeUI::ShowAquariumSpecialTip(bool show, bool /*withAni*/, int aquariumId) {
    AquariumController* aquarium = GameCtrl::Instance() ? GameCtrl::Instance()->Aquarium() : nullptr;
    const std::string icon = aquarium ? aquarium->SpecialTipIcon(aquariumId) : std::string();
    if (!aquariumSpecialTip || icon.empty()) {
        return;
    }
    if (!show) {
        HideAquariumSpecialTip();
        return;
    }
    aquariumSpecialTip->Show(icon, 0);
    // Marks the bubble as seen 0.2 s after it appears. The controller is fetched again at that
    // moment instead of being captured, as it may be gone by then.
    DelayCall(0.2f,
              {this, [] {
                   if (AquariumController* store = GameCtrl::Instance() ? GameCtrl::Instance()->Aquarium() : nullptr) {
                       store->TodaySpecialPoped();
                   }
               }});
}

void HomeUI::HideAquariumSpecialTip() {
    if (aquariumSpecialTip && aquariumSpecialTip->CheckIsShow()) {
        aquariumSpecialTip->Hide(0);
    }
}

// ---- Clicks ----

void HomeUI::OnClickPlay() {
    UIUtil::PlayClickSound();
    // Set before the callback, so code it triggers already sees that a level is being entered.
    // `ResetState` clears it at the next opening.
    isEnteringLevelGame = true;
    if (homeUIData && homeUIData->OnStartMainLevelClick) {
        homeUIData->OnStartMainLevelClick();
    }
}

void HomeUI::OnClickPlayerLevel() {
    UIUtil::PlayClickSound();
    if (homeUIData && homeUIData->onClickPlayerLevelBar) {
        homeUIData->onClickPlayerLevelBar();
    }
    // Redraws the bars after the callback, so changes it made at once are visible.
    RefreshBars(ViewUpdateType::Others);
}

void HomeUI::OnClickSettings() {
    UIUtil::PlayClickSound();
    if (homeUIData && homeUIData->ShowSettingUI) {
        homeUIData->ShowSettingUI();
    }
}

void HomeUI::OnClickTank() {
    UIUtil::PlayClickSound();
    // The tank entry ends the tutorial step that points at it; the selection window shows the next one.
    if (GuideCtrl& guide = GuideCtrl::Instance(); guide.CurrentEventType() == GuideEventType::ChangeTank) {
        // The guide is closed before the buttons start to hide, so it does not go on pointing at
        // an entrance that is leaving the screen.
        GameViewController::Instance().CloseGuide(guide.FinishGuideStep());
    }
    // Tested before `FullScreenClick`, which would otherwise hide the buttons and then call an
    // empty action.
    if (homeUIData && homeUIData->OnTankClicked) {
        FullScreenClick(homeUIData->OnTankClicked);
    }
}

void HomeUI::OnClickAlbum() {
    UIUtil::PlayClickSound();
    if (homeUIData && homeUIData->OnAlbumClicked) {
        FullScreenClick(homeUIData->OnAlbumClicked);
    }
}

void HomeUI::OnClickFishing() {
    UIUtil::PlayClickSound();
    // Ends the tutorial step even when the record has no fishing callback.
    FinishFishingGuideStep(GuideEventType::EnterFishing, NewbieStep::guide_click_fishing_entrance);
    if (homeUIData && homeUIData->OnBallClicked) {
        FullScreenClick(homeUIData->OnBallClicked);
    }
}

void HomeUI::OnClickDailyChallenge() {
    UIUtil::PlayClickSound();
    if (homeUIData && homeUIData->OnDailyChallengeClicked) {
        FullScreenClick(homeUIData->OnDailyChallengeClicked);
    }
}

void HomeUI::OnClickDailyBonus() {
    // Here the sound depends on the callback being set, and the window opens without hiding the
    // home buttons first.
    if (homeUIData && homeUIData->onClickDailyReward) {
        UIUtil::PlayClickSound();
        homeUIData->onClickDailyReward();
    }
}

void HomeUI::OnClickBackdoor() {
    backdoorFlag += 30;
    if (backdoorFlag >= 30 && homeUIData && homeUIData->OnClickBackdoor) {
        homeUIData->OnClickBackdoor();
    }
}

void HomeUI::OnClickCoinBar() {
    UIUtil::PlayClickSound();
    if (homeUIData && homeUIData->OnClickCoinBar) {
        FullScreenClick(homeUIData->OnClickCoinBar);
    }
}

void HomeUI::OnClickStarBox() {
    UIUtil::PlayClickSound();
    if (homeUIData && homeUIData->ShowStarBoxPop && starBoxLayerInHome) {
        // Passes the star box's own node, so the pop-up can be placed relative to it.
        homeUIData->ShowStarBoxPop(&starBoxLayerInHome->GetNode());
    }
}

// Returns before locking when no ad can be played. Once locked, the buttons depend on
// `PlayRewardAd` calling back, whether or not the video was paid.
void HomeUI::OnClickFreeCoin() {
    if (!homeUIData || !homeUIData->PlayRewardAd) {
        return;
    }
    LockAllButton();
    // The callback keeps its own share of the record, so the reward goes through the one the ad
    // started with even if a new opening replaces `homeUIData`.
    const std::shared_ptr<HomeUIData> record = homeUIData;
    homeUIData->PlayRewardAd({this, [this, record](bool paid) {
                                  if (paid && record->GetRVCoinCount) {
                                      // Read once, so the amount credited and the amount shown
                                      // flying are the same even if crediting changes the next
                                      // reward.
                                      const int coins = record->GetRVCoinCount();
                                      if (record->AddItem) {
                                          record->AddItem(ItemHelper::Coin, coins, ItemGotSourceType::rv_home, true);
                                      }
                                      if (record->FlyCoinAction) {
                                          record->FlyCoinAction(flyItemStartPoint.Get(), nullptr, coins, nullptr, 0,
                                                                static_cast<int>(FlyItemType::Fly_Coin), 0);
                                      }
                                  }
                                  // Outside the `paid` branch, so a skipped or failed video also
                                  // gives the buttons back.
                                  UnLockAllButton();
                              }});
}

VELMORA_COMPONENT(HomeUI);

} // namespace Velmora
