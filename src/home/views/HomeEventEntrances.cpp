/*
 * Connects the puzzle, bingo and race entrances of the home screen to their controllers and runs
 * their steps in the queue that the home screen works through as it opens. Init has to come first,
 * as it stores the game that the other methods get their controllers from. The refresh methods
 * decide whether an entrance shows and fill in its countdown, while the TryProcess methods return
 * true to hold the queue and false to let it go on. The adding animations started there later open
 * the event's window or tell the home screen to continue.
 */
#include "home/views/HomeEventEntrances.h"

#include "economy/logic/ItemHelper.h"
#include "engine/host/Input.h"
#include "engine/scene/Node.h"
#include "events/logic/MiniGameBingoCtrl.h"
#include "events/logic/MiniGamePuzzleCtrl.h"
#include "events/logic/MiniGameRaceCtrl.h"
#include "events/views/MiniGameBingoUI.h"
#include "events/views/MiniGamePuzzleEntranceUI.h"
#include "events/views/MiniGameRaceUI.h"
#include "home/views/FlyItemMgr.h"
#include "home/views/HomeUI.h"
#include "play/GameCtrl.h"
#include "tools/logic/GuideCtrl.h"
#include "ui/controller/GameViewController.h"
#include "utils/Debugger.h"
#include "utils/scene/EngineExtensions.h"

namespace Velmora {

namespace {

GameViewController& View() {
    return GameViewController::Instance();
}

} // namespace

// Without a game the entrances are given null controllers, and the update at the end hides them,
// since each refresh takes a missing controller as not shown.
void HomeEventEntrances::Init(HomeUI* homeUI, GameCtrl* gameCtrl) {
    home = homeUI;
    logic = gameCtrl;
    if (miniGamePuzzleEntranceUI) {
        miniGamePuzzleEntranceUI->Init(logic ? logic->MiniGamePuzzle() : nullptr,
                                       {this, [] { GameViewController::Instance().ShowMiniGamePuzzleUI(); }});
    }
    if (miniGameBingoEntranceUI) {
        miniGameBingoEntranceUI->Init(logic ? logic->MiniGameBingo() : nullptr,
                                      {this, [] {
                                           // The entry ends the tutorial step that points at it; the window shows the
                                           // next.
                                           GuideCtrl& guide = GuideCtrl::Instance();
                                           if (guide.CurrentEventType() == GuideEventType::EnterMiniGameBingoUI) {
                                               View().CloseGuide(guide.FinishGuideStep());
                                           }
                                           MiniGameBingoUI::Show();
                                       }});
    }
    if (miniGameRaceEntrance) {
        miniGameRaceEntrance->Init(logic ? logic->GetRaceCtrl() : nullptr,
                                   {this, [] { GameViewController::Instance().ShowMiniGameRaceMainUI(); }});
    }
    UpdateAllEventBtns();
}

// Lets the puzzle and bingo adding animations play again, once each, in the coming opening. The
// race has no such animation and so no flag.
void HomeEventEntrances::ResetForOpening() {
    miniGamePuzzleAddAniHasPlayed = false;
    miniGameBingoAddAniHasPlayed = false;
}

void HomeEventEntrances::UpdateAllEventBtns() {
    RefreshMiniGamePuzzleActivityState();
    RefreshMiniGameBingoActivityState();
    RefreshMiniGameRaceActivityState();
}

void HomeEventEntrances::RefreshMiniGameRaceActivityState() {
    MiniGameRaceCtrl* race = logic ? logic->GetRaceCtrl() : nullptr;
    // A missing controller makes this false, so the countdown below can use the pointer without
    // another check.
    const bool shown = race && race->CheckInActivity(false);
    EngineExtensions::SetActive(miniGameRaceEntrance.Get(), shown);
    if (shown && miniGameRaceEntrance) {
        miniGameRaceEntrance->StartCountDown(DateTime::FromUnixSeconds(race->GetActivityEndTimeAsSecond()));
        miniGameRaceEntrance->UpdateRank();
    }
}

void HomeEventEntrances::RefreshMiniGamePuzzleActivityState() {
    MiniGamePuzzleCtrl* puzzle = logic ? logic->MiniGamePuzzle() : nullptr;
    if (puzzle) {
        // Comes before the state is read, so that the visibility and the end notice below already
        // take account of a puzzle finished by this call.
        puzzle->TryFinishedCurPuzzle();
    }
    const bool shown = puzzle && puzzle->CheckInActivity(false);
    // A picture that ends while the home screen stays open shows its end notice here, once the opening's queue is
    // through; before that the queue's own step shows it.
    if (puzzle && !shown && home && home->IsTop() && home->IsOneByOneProcessed() && puzzle->NeedShowEndUI()) {
        View().ShowMiniGamePuzzleEndUI();
    }
    EngineExtensions::SetActive(miniGamePuzzleEntranceUI.Get(), shown);
    if (shown && miniGamePuzzleEntranceUI) {
        miniGamePuzzleEntranceUI->StartCountDown(DateTime::FromUnixSeconds(puzzle->GetRecord().endTime));
        miniGamePuzzleEntranceUI->RefreshData();
    }
}

// Works like the puzzle's refresh but opens no end notice: for bingo that happens only in
// TryProcessMiniGameBingo.
void HomeEventEntrances::RefreshMiniGameBingoActivityState() {
    MiniGameBingoCtrl* bingo = logic ? logic->MiniGameBingo() : nullptr;
    if (bingo) {
        bingo->TryFinishedCurBingo();
    }
    const bool shown = bingo && bingo->ShowBingoBtn();
    EngineExtensions::SetActive(miniGameBingoEntranceUI.Get(), shown);
    if (shown && miniGameBingoEntranceUI) {
        miniGameBingoEntranceUI->StartCountDown(DateTime::FromUnixSeconds(bingo->GetRecord().endTime));
        miniGameBingoEntranceUI->RefreshData();
    }
}

void HomeEventEntrances::SetButtonsEnabled(bool enabled) {
    if (miniGamePuzzleEntranceUI) {
        miniGamePuzzleEntranceUI->SetButtonState(enabled);
    }
    if (miniGameBingoEntranceUI) {
        miniGameBingoEntranceUI->SetButtonState(enabled);
    }
    if (miniGameRaceEntrance) {
        miniGameRaceEntrance->SetButtonState(enabled);
    }
}

bool HomeEventEntrances::TryProcessMiniGameRace() {
    MiniGameRaceCtrl* race = logic ? logic->GetRaceCtrl() : nullptr;
    if (!race) {
        return false;
    }
    race->TryFinishActivity();
    GameViewController& view = View();
    if (race->CheckWillEnterActivity()) {
        if (race->StartNewMiniGameCycle()) {
            view.ShowMiniGameRaceEnableUI();
        } else {
            Debugger::LogDError("error in TryProcessMiniGameSaveFish");
        }
        // A new cycle uses up the login as well, so a later pass does not open the main window for
        // that reason alone.
        view.IsFromLogin = false;
        RefreshMiniGameRaceActivityState();
        return true;
    }
    if (race->CheckInActivity(false)) {
        // The main window opens for an end still to be shown, for the first pass after a login or
        // for a changed rank. The login flag is read here before the next line clears it; the
        // other way round, a login would never open the window.
        const bool due = race->NeedShowAfterEnd() || view.IsFromLogin || race->IsRankChanged();
        view.IsFromLogin = false;
        if (due) {
            view.ShowMiniGameRaceMainUI();
            race->PopMainUIEnd();
            return true;
        }
        return false;
    }
    EngineExtensions::SetActive(miniGameRaceEntrance.Get(), false);
    return false;
}

// The steps go by rank: the end notice of the old puzzle, then a new cycle, then the adding
// animation. Each returns as soon as it has started something, so one call never opens two things
// on top of each other.
bool HomeEventEntrances::TryProcessMiniGamePuzzle() {
    MiniGamePuzzleCtrl* puzzle = logic ? logic->MiniGamePuzzle() : nullptr;
    if (!puzzle) {
        return false;
    }
    puzzle->TryFinishedCurPuzzle();
    if (puzzle->NeedShowEndUI()) {
        View().ShowMiniGamePuzzleEndUI();
        return true;
    }
    const MiniGamePuzzleDataInHome data = puzzle->GetPuzzleDataInHome();
    if (data.willStartNewPuzzle) {
        if (puzzle->StartNewMiniGameCycle()) {
            View().ShowMiniGamePuzzleEnableUI();
            RefreshMiniGamePuzzleActivityState();
            return true;
        }
        // Nothing opened, so no reveal would resume the queue: it goes on with its next step.
        Debugger::LogDError("error in TryProcessMiniGamePuzzleInHome");
        RefreshMiniGamePuzzleActivityState();
        return false;
    }
    if (data.willPlayAddAni && !miniGamePuzzleAddAniHasPlayed) {
        // Set before the routine starts, so another pass through the queue in the same opening
        // does not play the animation twice. The fragment count and the auto-enter choice are
        // passed along as they are now and not read again later.
        miniGamePuzzleAddAniHasPlayed = true;
        StartRoutine(PuzzleAddAnim(puzzle->GetFragmentCountOnlyCache(), data.willAutoEnterPuzzleUI));
        return true;
    }
    if (!puzzle->CheckInActivity(false)) {
        EngineExtensions::SetActive(miniGamePuzzleEntranceUI.Get(), false);
    }
    return false;
}

bool HomeEventEntrances::TryProcessMiniGameBingo() {
    MiniGameBingoCtrl* bingo = logic ? logic->MiniGameBingo() : nullptr;
    if (!bingo) {
        return false;
    }
    bingo->TryFinishedCurBingo();
    if (bingo->NeedShowEndUI()) {
        MiniGameBingoEndUI::Show();
        bingo->AfterShowEndUI();
        return true;
    }
    if (bingo->CheckWillEnterNewCycle()) {
        // Unlike a new puzzle, a new bingo cycle opens no window here and does not return: the
        // code goes on to the waiting balls. Only a cycle with startCount 1 also asks the home
        // screen to restart its queue.
        bingo->StartNewMiniGameCycle();
        RefreshMiniGameBingoActivityState();
        if (bingo->GetRecord().startCount == 1 && home) {
            home->SetRestartOneByOne();
        }
    }
    if (bingo->ShowBingoBtn() && !miniGameBingoAddAniHasPlayed) {
        // The flag is set even when no balls are waiting, so balls that come in later during the
        // same opening do not start the animation.
        miniGameBingoAddAniHasPlayed = true;
        const int waiting = bingo->GetRecord().tempBallCount;
        if (waiting > 0) {
            StartRoutine(MiniGameBingoPlayAddAni(waiting));
            return true;
        }
    }
    if (!bingo->ShowBingoBtn()) {
        EngineExtensions::SetActive(miniGameBingoEntranceUI.Get(), false);
    }
    return false;
}

// Input stays locked until the routine ends, so no tap can get between the animation and what
// follows it. It ends by opening the puzzle or by resuming the queue, which would otherwise stay
// held.
Routine HomeEventEntrances::PuzzleAddAnim(int count, bool autoEnter) {
    const Input::Lock lock;
    RefreshMiniGamePuzzleActivityState();
    // The new fragments pop up over the entrance, one after another.
    if (miniGamePuzzleEntranceUI && count > 0) {
        const Vec2 at = miniGamePuzzleEntranceUI->GetNode().WorldPosition();
        // The number on each flying item counts up: three fragments show 1, 2 and 3, a tenth of a
        // second apart. With the wait after the loop that takes about 1.7 seconds.
        for (int i = 0; i < count; ++i) {
            FlyItemMgr::Instance()->FlyAddItem(at, CommonRewardItemData(ItemConst::MiniGamePuzzleFragment, i + 1),
                                               nullptr, 0, 0.8f);
            co_await Seconds(0.1f);
        }
    }
    co_await Seconds(1.4f);
    if (autoEnter) {
        View().ShowMiniGamePuzzleUI();
    } else if (home) {
        home->ContinueWithOneByOne();
    }
}

Routine HomeEventEntrances::MiniGameBingoPlayAddAni(int count) {
    const Input::Lock lock;
    MiniGameBingoCtrl* bingo = logic ? logic->MiniGameBingo() : nullptr;
    if (!bingo) {
        co_return;
    }
    bingo->TryFinishedCurBingo();
    // Read once before the loop, so the red point climbs from a fixed base: with 4 balls held and
    // 3 waiting it shows 5, 6 and 7.
    const int held = bingo->GetRecord().bingoBallCount;
    if (miniGameBingoEntranceUI) {
        const Vec2 at = miniGameBingoEntranceUI->GetNode().WorldPosition();
        for (int i = 0; i < count; ++i) {
            FlyItemMgr::Instance()->FlyAddItem(at, CommonRewardItemData(ItemConst::MiniGameBingoBall, i + 1), nullptr,
                                               0, 0.8f);
            miniGameBingoEntranceUI->ShowRedPoint(true, std::to_string(held + i + 1));
            co_await Seconds(0.1f);
        }
    }
    // The pause grows with the number of balls: three of them take 0.3 seconds in the loop and
    // 1.13 seconds here. CleanTemp comes after it, and RefreshData then replaces the counted-up
    // number with the controller's own state.
    co_await Seconds(count * 0.1f + 0.83f);
    bingo->CleanTemp();
    if (miniGameBingoEntranceUI) {
        miniGameBingoEntranceUI->RefreshData();
    }
    co_await Seconds(0.2f);
    // The count is read again after CleanTemp rather than taken from the one held earlier. Eleven
    // balls or more open the bingo window; with ten or fewer the queue goes on.
    if (bingo->GetRecord().bingoBallCount > 10) {
        MiniGameBingoUI::Show();
    } else if (home) {
        home->ContinueWithOneByOne();
    }
}

VELMORA_COMPONENT(HomeEventEntrances);

} // namespace Velmora
