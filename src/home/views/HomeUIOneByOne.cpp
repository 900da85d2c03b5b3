// The home screen's pop-up queue: the reward flights and the queue's start, continuation and end.
#include "aquarium/logic/AquariumController.h"
#include "aquarium/views/FishingHomeUIBtnUI.h"
#include "data/config/CommonConst.h"
#include "data/config/SolitaireArtConfigMgr.h"
#include "economy/views/DailyEntrances.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "home/logic/StarBoxCtrl.h"
#include "home/views/FlyCoinBar.h"
#include "home/views/FlyExpBar.h"
#include "home/views/FlyItemType.h"
#include "home/views/FlyStarBar.h"
#include "home/views/HomeEntrances.h"
#include "home/views/HomeEventEntrances.h"
#include "home/views/HomeUI.h"
#include "home/views/StarBoxWidget.h"
#include "play/GameCtrl.h"
#include "ui/data/HomeUIData.h"
#include "ui/window/UIUtil.h"

namespace Velmora {

namespace {

/// The experience flight's own time, then the bar's roll-up and a breath.
constexpr float kExpFlightWait = 1.0f + 0.5f + 0.2f;

} // namespace

// Starts the queue after a short wait: 0.3 seconds when the player comes back with a level's
// rewards, which also locks the navigation button, and 0.2 seconds otherwise.
Routine HomeUI::OneByOneStart() {
    if (homeUIData && !homeUIData->IsFromLaunch && homeUIData->RewardFromGame) {
        co_await Seconds(0.3f);
        if (homeUIData->LockNavigationButton) {
            homeUIData->LockNavigationButton();
        }
    } else {
        co_await Seconds(0.2f);
    }
    // The record is tested afresh after the wait, and the callback runs before the first step of
    // the queue is tried.
    if (homeUIData && homeUIData->JustPassLevelViewRefresed) {
        homeUIData->JustPassLevelViewRefresed();
    }
    // When no step takes the turn, nothing will come along later to release the buttons, so they
    // are released here.
    if (!TryOneByOne()) {
        UnLockAllButton();
    }
}

// The order of the steps lives in the record's callback, not in this class. A missing record or
// callback reads as nothing to do.
bool HomeUI::TryOneByOne() {
    return homeUIData && homeUIData->TryOneByOne && homeUIData->TryOneByOne();
}

// The queue may go on only while home is visible, is the top window and no level is about to be
// entered; otherwise a step could play over or behind something else.
bool HomeUI::CanContinueWithOneByOne() const {
    return GetNode().IsActiveInHierarchy() && IsTop() && !willEnterLevel;
}

// Every step that finishes on its own comes back through here. The next one starts a frame later,
// so a step may call this before it returns its own result, as TryProcessSpecilAquarium does.
void HomeUI::ContinueWithOneByOne() {
    if (!CanContinueWithOneByOne()) {
        UnLockAllButton();
        return;
    }
    // A driver that finds nothing to do ends the queue itself, which unlocks.
    DelayCallFrames(1, {this, [this] {
                            // Checked a second time because another window may have opened, or a
                            // level may have been chosen, during the frame in between.
                            if (CanContinueWithOneByOne()) {
                                TryOneByOne();
                            } else {
                                UnLockAllButton();
                            }
                        }});
}

// Ends the queue: either runs it once more on request or shows the hints meant for an idle home
// screen and unlocks the buttons.
void HomeUI::AfterAllOneByOne() {
    isOneByOneProcessed = true;
    if (restartOneByOne) {
        // Cleared before the queue goes on, so one request gives one more run. The bubble and the
        // tip wait until that run has ended.
        restartOneByOne = false;
        ContinueWithOneByOne();
        return;
    }
    if (dailyBonusEntranceUI) {
        dailyBonusEntranceUI->ShowBubble();
    }
    FishingBtnRefresh();
    if (newDealTip) {
        newDealTip->SetActive(true);
        if (Animator* tip = newDealTip->GetComponent<Animator>()) {
            tip->Play("Open");
            // A step of zero time puts the tip into its opening pose right away, instead of
            // leaving its earlier pose up until the next animation update.
            tip->Update(0);
        }
    }
    if (FishingHomeUIBtnUI* fishing =
            fishingButton ? fishingButton->GetNode().GetComponent<FishingHomeUIBtnUI>() : nullptr) {
        fishing->RefreshData();
    }
    UnLockAllButton();
}

// Like the puzzle and bingo steps below, this one is handed on to the event entrances; when they
// are missing it answers false and the queue passes it by.
bool HomeUI::TryProcessMiniGameRace() {
    HomeEventEntrances* events = EventEntrances();
    return events && events->TryProcessMiniGameRace();
}

bool HomeUI::TryProcessMiniGamePuzzle() {
    HomeEventEntrances* events = EventEntrances();
    return events && events->TryProcessMiniGamePuzzle();
}

bool HomeUI::TryProcessMiniGameBingo() {
    HomeEventEntrances* events = EventEntrances();
    return events && events->TryProcessMiniGameBingo();
}

bool HomeUI::TryProcessSpecilAquarium() {
    AquariumController* aquarium = GameCtrl::Instance() ? GameCtrl::Instance()->Aquarium() : nullptr;
    const bool unlocked = aquarium && aquarium->UnlockSpecil();
    // The message goes out whether or not something was unlocked, and after UnlockSpecil, so
    // listeners see the state it left.
    UIUtil::Broadcast(std::string(MessageEventName::AQUARIUM_SPECIAL_UNLOCK));
    if (unlocked) {
        // There is no flight or window to wait for, so the step resumes the queue itself.
        ContinueWithOneByOne();
    }
    return unlocked;
}

// Flies the level's gold to the coin bar. It waits for a fixed time instead of a landing callback:
// null is passed for that, and the delayed call below resumes the queue.
bool HomeUI::TryFlyCoinInOneByOne() {
    LevelRewardFromGame* reward = homeUIData ? homeUIData->RewardFromGame.get() : nullptr;
    if (!reward || reward->gold <= 0 || !homeUIData->FlyCoinAction) {
        return false;
    }
    const int gold = reward->gold;
    const int mul = reward->goldMulTimes;
    // Taken out of the reward first, so that the next pass through the queue skips this step.
    reward->gold = 0;
    Node* end = flyCoinBar ? &flyCoinBar->GetNode() : nullptr;
    homeUIData->FlyCoinAction(flyItemStartPoint.Get(), end, gold, nullptr, 0, static_cast<int>(FlyItemType::Fly_Coin),
                              mul);
    float wait = SolitaireArtConfigMgr::GetValueByKey<float>(SolitaireArtConfigEnum::Ani_DelayAfterCoinAppear);
    // A multiplier below 2 means a plain payout, which gets half the wait: a configured 1.2
    // seconds would become 0.6.
    if (mul < 2) {
        wait *= 0.5f;
    }
    DelayCall(wait, {this, &HomeUI::ContinueWithOneByOne});
    return true;
}

bool HomeUI::TryFlyDiamondInOneByOne() {
    LevelRewardFromGame* reward = homeUIData ? homeUIData->RewardFromGame.get() : nullptr;
    if (!reward || reward->diamond <= 0 || !homeUIData->FlyDiamondAction) {
        return false;
    }
    const int diamond = reward->diamond;
    reward->diamond = 0;
    // No target node is given for diamonds, unlike the coin flight above, which passes its bar
    // when there is one.
    homeUIData->FlyDiamondAction(flyItemStartPoint.Get(), nullptr, diamond, nullptr, 0);
    DelayCall(SolitaireArtConfigMgr::GetValueByKey<float>(SolitaireArtConfigEnum::Ani_DelayAfterDiamondAppear),
              {this, &HomeUI::ContinueWithOneByOne});
    return true;
}

bool HomeUI::TryFlyExpInOneByOne() {
    LevelRewardFromGame* reward = homeUIData ? homeUIData->RewardFromGame.get() : nullptr;
    if (!reward || reward->exp <= 0 || !homeUIData->FlyExpAction) {
        return false;
    }
    // The buttons stay locked until the delayed call below, which is scheduled on every path from
    // here on.
    LockAllButton();
    const int exp = reward->exp;
    reward->exp = 0;
    Node* target = nullptr;
    if (flyExpBar) {
        // The bar gets its game controller before it is asked for the point the flight aims at.
        flyExpBar->SetGameCtrl(homeUIData->gameCtrl);
        target = flyExpBar->TargetIconPoint();
    }
    homeUIData->FlyExpAction(flyItemStartPoint.Get(), target, nullptr, exp);
    // The wait adds up to 1.0 + 0.5 + 0.2 = 1.7 seconds. Unlocking comes before the continuation,
    // so a next step that locks the buttons is not undone by this one.
    DelayCall(kExpFlightWait, {this, [this] {
                                   UnLockAllButton();
                                   ContinueWithOneByOne();
                               }});
    return true;
}

// Flies the level's stars into the star box, or opens a box that needs no flight. With no box or a
// disabled one it returns false and leaves the stars in the reward.
bool HomeUI::TryProcessCollectMission() {
    GameCtrl* logic = homeUIData ? homeUIData->gameCtrl : nullptr;
    StarBoxCtrl* box = logic ? logic->StarBox() : nullptr;
    if (!box || !box->CheckEnabled()) {
        return false;
    }
    StarBoxWidget* widget = starBoxLayerInHome ? starBoxLayerInHome->starBoxWidget.Get() : nullptr;
    // A box was found through homeUIData, so the record is known to be set from here on.
    LevelRewardFromGame* reward = homeUIData->RewardFromGame.get();
    if (!reward || reward->star <= 0 || !homeUIData->FlyStarAction) {
        // Nothing to fly: a box that is already full still opens.
        return widget && widget->TryGetReward();
    }
    LockAllButton();
    const int star = reward->star;
    reward->star = 0;
    Node* target = nullptr;
    if (flyStarBar) {
        flyStarBar->SetGameCtrl(logic);
        target = flyStarBar->TargetIconPoint();
    }
    // The landing holds a handle and not the bare pointer, so it can tell if the widget has gone
    // during the flight.
    const Handle<StarBoxWidget> landing = widget;
    homeUIData->FlyStarAction(flyItemStartPoint.Get(), target,
                              {this,
                               [this, landing, star] {
                                   // The widget fills its bar, then opens a full box or resumes the queue.
                                   if (StarBoxWidget* hit = landing.Get();
                                       hit && hit->GetNode().IsActiveInHierarchy()) {
                                       hit->OnHit(star);
                                       return;
                                   }
                                   // With no visible widget to take the stars, the box's cache is
                                   // refreshed directly, and this path has to unlock the buttons
                                   // and resume the queue itself.
                                   if (GameCtrl* game = homeUIData ? homeUIData->gameCtrl : nullptr) {
                                       if (StarBoxCtrl* stars = game->StarBox()) {
                                           stars->RefreshCache();
                                       }
                                   }
                                   UnLockAllButtonOnNextFrame();
                                   ContinueWithOneByOne();
                               }},
                              star);
    return true;
}

} // namespace Velmora
