// The home screen's timed events: their entrances and their steps in the pop-up queue.
#include "aquarium/logic/AquariumController.h"
#include "data/config/TextConfigManager.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "events/logic/MiniGamePigCtrl.h"
#include "events/logic/PassController.h"
#include "events/views/DailyWheelUI.h"
#include "events/views/MiniGamePigUI.h"
#include "events/views/PassUI.h"
#include "home/views/BaseButtonColtroller.h"
#include "home/views/FlyItemMgr.h"
#include "home/views/GlobalRewardsTip.h"
#include "home/views/HomeUI.h"
#include "home/views/HomeUIStarRankBtn.h"
#include "play/GameCtrl.h"
#include "services/views/RemoveAdsEntranceUI.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/HomeUIData.h"
#include "ui/data/MiniGamePigUIData.h"
#include "ui/window/UIUtil.h"
#include "utils/Debugger.h"

namespace Velmora {

namespace {

// Any link in the chain may be missing: no record or no game controller gives null, so a caller
// that uses the result directly tests it first.
MiniGamePigCtrl* PigOf(const std::shared_ptr<HomeUIData>& record) {
    return record && record->gameCtrl ? record->gameCtrl->GetPigCtrl() : nullptr;
}

} // namespace

// Each entrance is optional and is skipped when it is absent. Those whose callbacks are copied
// straight out of homeUIData also need the record to be set, because the copy happens here and not
// at the click.
void HomeUI::BindEventEntrances() {
    BindPassButton();
    if (RemoveAdsEntrance) {
        RemoveAdsEntrance->Init({this, &HomeUI::OnClickCoinBar});
    }
    if (onSaleBtn && homeUIData) {
        onSaleBtn->Init(homeUIData->OnClickSaleBtn);
    }
    if (luckyWheelBtn && homeUIData) {
        luckyWheelBtn->Init(homeUIData->OpenWheel);
    }
    if (rankListBtn && homeUIData) {
        // The empty first argument means this entrance gets no click action here. The callbacks
        // after it must keep Init's order: state, time left, rank, old ranks, start, end.
        rankListBtn->Init(Action<>{}, homeUIData->getStarRankState, homeUIData->getStarRankLeftTime,
                          homeUIData->getStarRankRank, homeUIData->getStarRankOldRanks, homeUIData->checkRankStart,
                          homeUIData->checkRankEnd);
    }
    if (miniGamePigBtn) {
        miniGamePigBtn->Init(PigOf(homeUIData), {this, [this] {
                                                     UIUtil::PlayClickSound();
                                                     GameViewController& view = GameViewController::Instance();
                                                     MiniGamePigUIData record = view.GetMiniGamePigUIData();
                                                     // A click marks the window as opened by hand;
                                                     // TryProcessMiniGamePig sets the same flag to true
                                                     // when the queue opens it.
                                                     record.isAuto = false;
                                                     view.ShowMiniGamePigUI(record);
                                                 }});
    }
    if (wheelBtn) {
        // The wheel window's closing asks the entrance for its tip at the next refresh.
        wheelBtn->Init({this, [this] {
                            UIUtil::PlayClickSound();
                            FullScreenClick({this, [this] {
                                                 // The record is read when this callback runs, not
                                                 // when it was bound, so one that was replaced or
                                                 // cleared in between is seen as it is now.
                                                 if (!homeUIData || !homeUIData->OnWheelClicked) {
                                                     return;
                                                 }
                                                 homeUIData->OnWheelClicked({this, [this] {
                                                                                 // The entrance is tested again because this runs at
                                                                                 // a later time than the binding, when the button may
                                                                                 // be gone.
                                                                                 if (wheelBtn) {
                                                                                     wheelBtn->SetShowTips();
                                                                                 }
                                                                             }});
                                             }});
                        }});
    }
}

// Calls back exactly once the rank entrance has finished its animation, or at once when there is
// no entrance, so that whoever waits for the callback still goes on.
void HomeUI::PlayStarRankUpRankAnim(Action<> callback) {
    if (!rankListBtn) {
        callback();
        return;
    }
    // The shared pointer is copied into the callback, which keeps this record alive through the
    // animation even if homeUIData changes meanwhile.
    const std::shared_ptr<HomeUIData> record = homeUIData;
    StartRoutine(rankListBtn->PlayAnim({this, [record, callback = std::move(callback)] {
                                            // PlayAnim runs this before it rewrites the rank
                                            // label, so a change made by onEntryPointAnimOver
                                            // already shows in the number written afterwards.
                                            if (record && record->onEntryPointAnimOver) {
                                                record->onEntryPointAnimOver();
                                            }
                                            callback();
                                        }}));
}

void HomeUI::BindPassButton() {
    if (!passButton) {
        return;
    }
    passButton->Init({this, [this] {
                          UIUtil::PlayClickSound();
                          // The pass is looked up at every click, so one that has been unlocked
                          // since the binding opens without binding the button again.
                          PassController* pass =
                              homeUIData && homeUIData->gameCtrl ? homeUIData->gameCtrl->Pass() : nullptr;
                          if (pass && !pass->IsLocked()) {
                              FullScreenClick({this, [this] {
                                                   if (homeUIData && homeUIData->OnTrophyClicked) {
                                                       homeUIData->OnTrophyClicked();
                                                   }
                                               }});
                              return;
                          }
                          // Reached when the pass is locked and also when there is no pass
                          // controller; in the second case the notice is filled with level 0.
                          const std::string text = TextConfigManager::Instance().GetText(
                              "aquarium_unlock_level_notice_01", {std::to_string(pass ? pass->EnableLevel() : 0)});
                          GameViewController::Instance().ShowCommonTip(text);
                      }});
}

// Brings the entrances in line with the current game state. Besides the timed refresh,
// TryProcessMiniGamePig calls it after it has tried to start a new cycle, so the entrances follow
// at once.
void HomeUI::RefreshEventEntrances() {
    if (rankListBtn && homeUIData && homeUIData->getStarRankState) {
        const StarRankState state = homeUIData->getStarRankState();
        if (rankListPoint) {
            // The point shows for a running or a normally ended round; locked, temporarily
            // disabled and eNone all hide it.
            rankListPoint->SetActive(state == StarRankState::eOpen || state == StarRankState::eEndNormal);
        }
        rankListBtn->Refresh();
    }
    if (passButton) {
        passButton->RefreshData();
    }
    RefreshMiniGamePigActivityState();
    if (wheelBtn) {
        wheelBtn->RefreshData();
    }
    if (RemoveAdsEntrance) {
        RemoveAdsEntrance->RefreshData();
    }
    FishingBtnRefresh();
}

// The entrance's visibility follows the activity check alone; a missing controller counts as no
// activity and hides the button.
void HomeUI::RefreshMiniGamePigActivityState() {
    if (!miniGamePigBtn) {
        return;
    }
    MiniGamePigCtrl* pig = PigOf(homeUIData);
    const bool on = pig && pig->CheckInActivity(false);
    miniGamePigBtn->GetNode().SetActive(on);
    if (on) {
        // Init runs again on each refresh during the activity, so a controller that was still null
        // at binding time reaches the button now.
        miniGamePigBtn->Init(pig, nullptr);
    }
}

// Picks "Run" only when the aquarium can roll a ball; a missing record, game controller or
// aquarium falls back to "Normal". The end of the queue calls this too, in AfterAllOneByOne.
void HomeUI::FishingBtnRefresh() {
    if (!fishingAnimator) {
        return;
    }
    const GameCtrl* logic = homeUIData ? homeUIData->gameCtrl : nullptr;
    const AquariumController* aquarium = logic ? logic->Aquarium() : nullptr;
    const char* state = aquarium && aquarium->CanRollBall() ? "Run" : "Normal";
    // The refresh comes every few seconds; a state that runs already goes on without a restart.
    if (!fishingAnimator->IsInState(state)) {
        fishingAnimator->Play(state);
    }
}

// Switches the listed entrances on or off together. The rank entrance is not among them and keeps
// its own state.
void HomeUI::SetEventEntrancesEnabled(bool enabled) {
    for (const Handle<EventButtonController>& button : {onSaleBtn, luckyWheelBtn}) {
        if (button) {
            button->SetButtonState(enabled);
        }
    }
    if (miniGamePigBtn) {
        miniGamePigBtn->SetButtonState(enabled);
    }
    if (wheelBtn) {
        wheelBtn->SetButtonState(enabled);
    }
    if (RemoveAdsEntrance) {
        RemoveAdsEntrance->SetButtonState(enabled);
    }
    if (passButton) {
        passButton->SetButtonState(enabled);
    }
}

// The queue's pig step. True means that it has taken the turn, by opening a window or by
// scheduling the continuation itself; false means that it shows nothing and leaves the turn to
// another step.
bool HomeUI::TryProcessMiniGamePig() {
    MiniGamePigCtrl* pig = PigOf(homeUIData);
    if (!pig) {
        return false;
    }
    // This runs before the entry check, so that CheckWillEnterActivity judges the state left after
    // a finished activity has been dealt with.
    pig->TryFinishActivity();
    if (pig->CheckWillEnterActivity()) {
        // A failed start is only logged; the entrances are refreshed and the step goes on in
        // either case.
        if (!pig->StartNewMiniGameCycle()) {
            Debugger::LogDError("error in TryProcessMiniGameSaveFish");
        }
        RefreshEventEntrances();
    }
    const int cache = pig->GetCoinCountOnlyInCache();
    // With no cached coins, or once the flag is set, there is nothing to present. The flag is set
    // on each path below that presents something, so a later pass through the queue ends here even
    // if coins are still cached.
    if (cache < 1 || miniGamePigAniHasPlayed) {
        if (!pig->CheckInActivity(false) && miniGamePigBtn) {
            miniGamePigBtn->GetNode().SetActive(false);
        }
        return false;
    }
    const bool full = pig->isFull();
    GameViewController& view = GameViewController::Instance();
    // The bank's first addition opens the window by itself, and so does every fourth one since the bank (or the
    // program) started: after a restart the next opening waits for the fourth saving deal.
    if (!full && (!pig->HasFistPop() || pig->GetPassLevel() % 4 == 0)) {
        // Neither window path clears the coin cache in this function; only the button animation
        // further down does.
        miniGamePigAniHasPlayed = true;
        MiniGamePigUIData record = view.GetMiniGamePigUIData();
        record.isAuto = true;
        record.isMax = false;
        view.ShowMiniGamePigUI(record);
        pig->FirstPoped();
        return true;
    }
    // A full bank has its own first-opening mark and its own counter. With the mark set and a
    // count of 3, 3 % 4 is 3 and no window opens; at 8, 8 % 4 is 0 and it opens with isMax set.
    if (full && (!pig->HasFillFistPop() || pig->GetFullPassLevel() % 4 == 0)) {
        MiniGamePigUIData record = view.GetMiniGamePigUIData();
        record.isAuto = true;
        record.isMax = true;
        view.ShowMiniGamePigUI(record);
        pig->FullFirstPoped();
        miniGamePigAniHasPlayed = true;
        return true;
    }
    // No window is due this time, so the entrance alone shows the saving, and that only while the
    // activity is running.
    if (!pig->CheckInActivity(false)) {
        if (miniGamePigBtn) {
            miniGamePigBtn->GetNode().SetActive(false);
        }
        return false;
    }
    miniGamePigAniHasPlayed = true;
    if (miniGamePigBtn) {
        miniGamePigBtn->GetNode().SetActive(true);
        miniGamePigBtn->SetState(full ? "savefull" : "save");
    }
    // The cached coins count as presented once the button animation has begun. The queue goes on
    // 1.5 seconds later, which is why this path returns true.
    pig->CleanCoinCache();
    DelayCall(1.5f, {this, &HomeUI::ContinueWithOneByOne});
    return true;
}

// The queue's key step. Once it has keys to present it returns true on every path, and the landing
// callback decides how things continue.
bool HomeUI::TryFlyKeysInOneByOne() {
    LevelRewardFromGame* reward = homeUIData ? homeUIData->RewardFromGame.get() : nullptr;
    if (!reward || reward->keys <= 0) {
        return false;
    }
    LockAllButton();
    const int status = reward->passStatus;
    // The reward is emptied before the flight starts. Otherwise the next pass through the queue
    // would find the same keys and fly them again.
    reward->keys = 0;
    reward->passStatus = 0;
    // A key flies to the pass button, which commits the pass's experience with a burst as it lands.
    const Action<> landed{this, [this, status] {
                              if (passButton) {
                                  passButton->OnHit();
                              }
                              // Status 0 or 1 releases the buttons and resumes the queue. Status 2
                              // opens the pass window with true and status 3 with false, half a
                              // second later; those cases neither unlock nor continue from here.
                              if (status < 2) {
                                  UnLockAllButton();
                                  ContinueWithOneByOne();
                                  return;
                              }
                              DelayCall(0.5f, {this, [status] {
                                                   GameViewController::Instance().ShowView(
                                                       GameViewConfigEnum::PassDialog, status != 3);
                                               }});
                          }};
    FlyItemMgr* flights = FlyItemMgr::Instance();
    Node* target = passButton && passButton->btn ? &passButton->btn->GetNode() : nullptr;
    if (!flights || !flyItemStartPoint || !target) {
        // Without a flight manager, a start point or a target no key can fly, so the landing runs
        // at once; otherwise the buttons locked above would stay locked.
        landed();
        return true;
    }
    flights->FlyKeys(flyItemStartPoint.Get(), target,
                     {this,
                      [landed](int arrived, int total) {
                          // The callback reports arrivals against a total, and only the last one
                          // may run the landing: with 3 keys, the reports 1 of 3 and 2 of 3 do
                          // nothing.
                          if (arrived == total) {
                              landed();
                          }
                      }},
                     -1, 1);
    return true;
}

} // namespace Velmora
