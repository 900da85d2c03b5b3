/*
 * Shows one month of daily challenges as a grid of day cells, with the chosen day's deals beside a
 * play button, and hands each outcome to callbacks held in uiData. InitExternalData takes those
 * callbacks and the month, then BeforeOpen locks the window through StartRoutine, which collects
 * the cells. CellsReady fills and selects them, plays a win still to be shown, and ends in
 * AfterCrown, where input is released. Changing month swaps currentMonthData and runs the same
 * path over the same cells. Nearly everything reads currentChooseCell, so a step that draws deals
 * or the play button has to follow the one that sets the chosen cell.
 */
#include "economy/views/DailyChallengeUI.h"
#include "ui/ViewNodes.h"
#include "ui/window/UIUtil.h"

#include <algorithm>

#include <fmt/format.h>

#include "assets/pool/AASceneObjectPool.h"
#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteImage.h"
#include "home/views/GlobalRewardsTip.h"
#include "ui/data/UIConst.h"
#include "ui/window/UIUtil.h"

namespace Velmora {

namespace {

std::string Text(std::string_view key) {
    return TextConfigManager::Instance().GetText(key);
}

// The divisor is a float on purpose: 144 / 255 in integers would give 0, while here it gives about
// 0.565.
constexpr Color kDayTextNormal{144 / 255.0f, 88 / 255.0f, 8 / 255.0f, 1};

} // namespace

// Any count other than 2 or 3 falls back to the one-win crown, 0 included. SetCrownState therefore
// tests for a count above 0 itself before it asks for a name.
std::string DailyChallengeCrownSprite(int finishedLevels) {
    switch (finishedLevels) {
    case 2: return "ui_dailychallenge_level2_icon";
    case 3: return "ui_dailychallenge_level3_icon";
    default: return "ui_dailychallenge_level1_icon";
    }
}

// ---- Day cell ----

void DailyChallengeDayCell::Init(DailyChallengeDayData* day, Action<DailyChallengeDayCell*> click) {
    // The cell keeps a bare pointer and does not own the record, so the record has to outlive the
    // cell's use of it. OnClickPlay also writes through this pointer.
    dayData = day;
    cellClickedAction = std::move(click);
    isVisible = true;
    isOpen = true;
    // Cleared before FillViewData, which reads isSelect for the text size, text colour and
    // selection background. A cell reused for another month would otherwise start out looking
    // chosen.
    isSelect = false;
    // A reused cell may have been a blank slot in the month shown before, with alpha 0 and its
    // button off, so both are restored here.
    SetVisibleState(true);
    FillViewData();
    if (clickBtn) {
        clickBtn->SetListener({this, &DailyChallengeDayCell::OnBtnClicked});
    }
}

CustomDayData DailyChallengeDayCell::GetDay() const {
    return dayData ? CustomDayData(dayData->Year, dayData->Month, dayData->Day) : CustomDayData();
}

// Swaps the pointer only. The number and crown on screen stay as they were until FillViewData or
// SetSelectState draws them again.
void DailyChallengeDayCell::RefreshDayData(DailyChallengeDayData* day) {
    if (day) {
        dayData = day;
    }
}

Node* DailyChallengeDayCell::GetFlyCrownStartTransform() const {
    return crownImg ? &crownImg->GetNode() : nullptr;
}

// Redraws from dayData and isSelect. The ring for today is switched off and not worked out here,
// since the cell does not know the current date; SelectDay puts it on through SetCurrentDayState.
void DailyChallengeDayCell::FillViewData() {
    if (clickBtn) {
        clickBtn->GetNode().SetActive(true);
    }
    Show(selectBg, false);
    Show(currentDayBg, false);
    SetDayText();
    SetCrownState();
}

void DailyChallengeDayCell::SetDayText() {
    const std::string number = dayData ? std::to_string(dayData->Day) : "";
    if (enterDayText) {
        enterDayText->SetText(number);
        enterDayText->fontSize = isSelect ? 36 : 30;
        enterDayText->color = isSelect ? Color::White() : kDayTextNormal;
    }
    if (unenterDayText) {
        unenterDayText->SetText(number);
    }
}

void DailyChallengeDayCell::SetCrownState() {
    Show(selectBg, isSelect);
    // Uses the display count, not FinishedLevelCount, so a win that has not been shown yet does
    // not appear on the calendar before its crown lands.
    const int won = dayData ? dayData->GetDisplayFinishedLevelCount() : 0;
    if (!crownImg) {
        return;
    }
    crownImg->GetNode().SetActive(won > 0);
    if (won > 0) {
        // The sprite may arrive later, so the callback holds its own handle to the image and tests
        // both it and the sprite when it runs.
        const Handle<SpriteImage> target = crownImg;
        AASceneObjectPool::GetObjectByKey<SpriteRef>(DailyChallengeCrownSprite(won),
                                                     {this, [target](SpriteRef sprite, std::string) {
                                                          if (target && sprite) {
                                                              target->sprite = sprite;
                                                          }
                                                      }});
    }
}

void DailyChallengeDayCell::SetOpenState(bool open) {
    isOpen = open;
    Show(enterPoint, open);
    Show(unenterPoint, !open);
}

// Both values open the cell: false means open but not chosen. Days that may not be played yet go
// through SetOpenState(false) instead. The flag is set before the two redraws because both read
// it.
void DailyChallengeDayCell::SetSelectState(bool select) {
    SetOpenState(true);
    isSelect = select;
    SetCrownState();
    SetDayText();
}

// Hides by alpha and leaves the cell's own node active, so a blank slot before the first or after
// the last day remains in the grid as an invisible cell.
void DailyChallengeDayCell::SetVisibleState(bool visible) {
    isVisible = visible;
    if (group) {
        group->alpha = visible ? 1.0f : 0.0f;
    }
    if (clickBtn) {
        clickBtn->GetNode().SetActive(visible);
    }
}

void DailyChallengeDayCell::SetCurrentDayState(bool isToday) {
    Show(currentDayBg, isToday);
}

void DailyChallengeDayCell::LockAllButton() {
    if (clickBtn) {
        clickBtn->interactable = false;
    }
}

void DailyChallengeDayCell::UnlockAllButton() {
    if (clickBtn) {
        // Restores the cell's own state and does not simply switch the button on, so days not yet
        // open stay unclickable after the window unlocks.
        clickBtn->interactable = isOpen;
    }
}

void DailyChallengeDayCell::OnBtnClicked() {
    if (isVisible && isOpen && cellClickedAction) {
        cellClickedAction(this);
    }
}

// ---- Deal button ----

void DailyChallengeLevelBtn::SetSolvedState(bool solved) {
    Show(lockBg, true);
    SetRewardState(solved);
}

// Crown and lock are opposites: showing one hides the other. A deal won earlier jumps to the end
// of "Visible", so its crown stands finished and does not play again on each redraw.
void DailyChallengeLevelBtn::SetRewardState(bool show) {
    Show(reward, show);
    if (show && animator && animator->HasState("Visible")) {
        animator->PlayAtEnd("Visible");
    }
    Show(iconLock, !show);
    Show(lockBg, !show);
}

// Leaves the lock icon on but takes the dark background away, which marks the deal to play.
// SetSolvedState would bring that background back, so it has to run before this, as SelectDay
// followed by SelectLevelButton does.
void DailyChallengeLevelBtn::OnSelected() {
    Show(selectEffect, true);
    Show(iconLock, true);
    Show(lockBg, false);
}

void DailyChallengeLevelBtn::OnUnSelect() {
    Show(selectEffect, false);
}

void DailyChallengeLevelBtn::Init(Action<> click, Action<> solved) {
    SetLockBgAlpha(1);
    Show(reward, true);
    clickAction = std::move(click);
    solvedAction = std::move(solved);
}

void DailyChallengeLevelBtn::SetLockBgAlpha(float alpha) const {
    if (CanvasGroup* fade = lockBg ? lockBg->GetComponent<CanvasGroup>() : nullptr) {
        fade->alpha = alpha;
    }
}

void DailyChallengeLevelBtn::PlayUnLockAni(Sequence& sequence) {
    SetLockBgAlpha(1);
    OnSelected();
    SoundConfigManager::PlayAudio("au_common_unlock");
    if (CanvasGroup* fade = lockBg ? lockBg->GetComponent<CanvasGroup>() : nullptr) {
        sequence.Append(Tweens::Alpha(*fade, 0, UNLOCK_FADE_TIME));
    } else {
        // Without a CanvasGroup there is nothing to fade, but the same 0.1 s is still added so
        // that whatever the caller appends next starts at the same moment.
        sequence.AppendInterval(UNLOCK_FADE_TIME);
    }
}

// A coroutine: `done` is taken by value so that it lives in the coroutine's frame across the
// waits. With two steps of 0.2 s, `done` runs about 0.4 s after the start, once the stars have
// been set off.
Routine DailyChallengeLevelBtn::UpdateAni(Action<> done) {
    Show(iconLock, true);
    Show(lockBg, false);
    SoundConfigManager::PlayAudio("au_DailyChallenge_MedalLight");
    co_await Seconds(SOLVE_STEP_TIME);
    Show(reward, true);
    if (animator && animator->HasState("Appear")) {
        animator->Play("Appear");
    }
    SoundConfigManager::PlayAudio("au_common_check");
    co_await Seconds(SOLVE_STEP_TIME);
    Show(iconLock, false);
    Show(lockBg, false);
    if (starParticle) {
        starParticle->Play();
    }
    done();
}

// ---- Window ----

void DailyChallengeUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    // Dropped before anything is drawn, so RefreshPlayButton at the end of this method finds no
    // chosen day and hides the play button until FillCells picks one.
    currentChooseCell = nullptr;
    // The pointer form of any_cast gives null for another type and does not throw; in that case
    // the uiData already held stays in use.
    if (const auto* record = std::any_cast<DailyChallengeUIData>(&data)) {
        uiData = *record;
    }
    for (const Handle<DailyChallengeLevelBtn>& button : levelBtnList) {
        if (button) {
            button->OnUnSelect();
        }
    }
    currentDay = uiData.currentDay;
    if (uiData.GetMonthData) {
        currentMonthData = uiData.GetMonthData(currentDay.Year, currentDay.Month);
    }
    // Only the day opened first may keep a crown still to show.
    for (DailyChallengeDayData* day : currentMonthData.allDays) {
        if (day && day != currentMonthData.defaultChooseDay && uiData.RefreshAndSaveViewDisplayDayData) {
            uiData.RefreshAndSaveViewDisplayDayData(day);
        }
    }
    if (questionBtn) {
        questionBtn->SetListener({this, [this] {
                                      if (uiData.ShowDailyChallengeQuestionTip) {
                                          uiData.ShowDailyChallengeQuestionTip();
                                      }
                                  }});
    }
    if (preBtn) {
        preBtn->SetListener({this, &DailyChallengeUI::OnClickPre});
    }
    if (nextBtn) {
        nextBtn->SetListener({this, &DailyChallengeUI::OnClickNext});
    }
    if (playBtn) {
        playBtn->SetListener({this, &DailyChallengeUI::OnClickPlay});
        // Visibility and clickability are handled apart: RefreshPlayButton decides whether the
        // button is seen, while this keeps it dead until AfterCrown.
        playBtn->interactable = false;
    }
    if (closeBtn) {
        closeBtn->SetListener({this, &DailyChallengeUI::OnClickClose});
    }
    SetTitle();
    if (gridGroup) {
        gridGroup->alpha = 0;
    }
    RefreshPlayButton();
}

void DailyChallengeUI::BeforeOpen() {
    UIWindowBase::BeforeOpen();
    StartRoutine();
}

void DailyChallengeUI::AfterOpen() {
    UIWindowBase::AfterOpen();
    UIUtil::Broadcast("aquarium_scene_state_changed", true);
}

void DailyChallengeUI::StartRoutine() {
    // Set before any cell is requested. While it is true, UnLockAllButton does nothing and cell
    // clicks are ignored, so an unlock asked for elsewhere cannot free the window halfway through.
    opening = true;
    LockAllButton();
    if (uiData.LockNavigationBtn) {
        uiData.LockNavigationBtn();
    }
    // Cells are fetched once and then reused, so a change of month goes straight on. Without a
    // parent there is nowhere to put cells, and the rest still runs with an empty list so that the
    // window gets unlocked.
    if (!allCellItems.empty() || !cellParent) {
        CellsReady();
        return;
    }
    AASceneObjectPool::RecycleAllChildren(cellParent.Get());
    // A fixed 42 covers the widest month: 31 days starting in the last column need 6 + 31 = 37
    // slots, more than the 35 of five weeks.
    cellsRequested = MAX_MONTH_DAY_COUNT;
    for (int i = 0; i < MAX_MONTH_DAY_COUNT; ++i) {
        AASceneObjectPool::GetSceneObjectByKey("DailyChallengeDayCell",
                                               {this, [this](Node* made) {
                                                    if (!made || !cellParent) {
                                                        return;
                                                    }
                                                    made->SetParent(cellParent.Get());
                                                    made->SetLocalPosition({0, 0});
                                                    made->SetRotation(0);
                                                    made->SetScale(1);
                                                    auto* cell = made->GetComponent<DailyChallengeDayCell>();
                                                    if (cell) {
                                                        // LockAllButton ran while the list was still empty,
                                                        // so each cell is locked as it arrives.
                                                        cell->LockAllButton();
                                                        // Order of arrival becomes the index that FillCells
                                                        // reads as the calendar slot.
                                                        allCellItems.push_back(cell);
                                                    }
                                                    // Cells may come in one by one, and the list only
                                                    // grows here, so the equality holds once, on the
                                                    // arrival of the last cell.
                                                    if (static_cast<int>(allCellItems.size()) == MAX_MONTH_DAY_COUNT) {
                                                        CellsReady();
                                                    }
                                                }});
    }
}

// Lays the month over the slots and finds the day to start on. With firstDayOfWeek 3 and 30 days,
// slots 3 to 32 take days 1 to 30, while slots 0 to 2 and 33 to 41 are hidden. A month without a
// default day leaves currentChooseCell null, and later steps allow for that.
void DailyChallengeUI::FillCells() {
    currentChooseCell = nullptr;
    const int first = currentMonthData.firstDayOfWeek;
    for (int i = 0; i < static_cast<int>(allCellItems.size()); ++i) {
        DailyChallengeDayCell* cell = allCellItems[i];
        const int dayIndex = i - first;
        if (dayIndex >= 0 && dayIndex < currentMonthData.totalDayInMonth &&
            dayIndex < static_cast<int>(currentMonthData.allDays.size())) {
            DailyChallengeDayData* day = currentMonthData.allDays[dayIndex];
            cell->Init(day, {this, &DailyChallengeUI::OnCellClicked});
            if (currentMonthData.defaultChooseDay && day && day->Day == currentMonthData.defaultChooseDay->Day) {
                currentChooseCell = cell;
            }
        } else {
            // Only the look changes: the cell keeps the record of the month shown before, which is
            // why SelectDay tests visibility first.
            cell->SetVisibleState(false);
        }
    }
    RefreshPlayButton();
}

void DailyChallengeUI::CellsReady() {
    FillCells();
    // SelectDay resets each deal to won or locked, and SelectLevelButton then lifts the background
    // of the active one; the other way round the highlight would be covered again.
    SelectDay(currentChooseCell);
    if (gridGroup) {
        gridGroup->alpha = 1;
    }
    SelectLevelButton();
    // Fewer wins shown than won means a crown is waiting. Both branches end in AfterCrown after a
    // further 0.5 s, and the window stays locked until then.
    if (currentMonthData.displayTotalPassLevel < currentMonthData.totalPassLevel) {
        UpgradeProgressItem({this, [this] { DelayCall(0.5f, {this, &DailyChallengeUI::AfterCrown}); }});
    } else {
        DelayCall(0.5f, {this, &DailyChallengeUI::AfterCrown});
    }
}

void DailyChallengeUI::AfterCrown() {
    // Must come before UnLockAllButton, which returns at once while this is true.
    opening = false;
    DailyChallengeDayData* day = currentChooseCell ? currentChooseCell->DayData() : nullptr;
    // IsTodayFirstEnter is asked last, so it is not called at all for a day that is already
    // complete.
    if (day && !day->IsAllLevelFinish() && uiData.IsTodayFirstEnter && uiData.IsTodayFirstEnter()) {
        ShowDrawThreeTip();
    }
    UnLockAllButton();
    if (playBtn) {
        playBtn->interactable = true;
    }
    if (uiData.UnlockNavigationBtn) {
        uiData.UnlockNavigationBtn();
    }
    if (uiData.EnterDailyChallenge) {
        uiData.EnterDailyChallenge();
    }
}

void DailyChallengeUI::SelectDay(DailyChallengeDayCell* chosen) {
    for (DailyChallengeDayCell* cell : allCellItems) {
        DailyChallengeDayData* day = cell->DayData();
        // A hidden cell may still hold a day of another month with the same number, and the match
        // below goes by number alone, so it has to be skipped here.
        if (!cell->IsVisible() || !day) {
            continue;
        }
        cell->SetCurrentDayState(day->Year == currentDay.Year && day->Month == currentDay.Month &&
                                 day->Day == currentDay.Day);
        if (chosen && chosen->DayData() && day->Day == chosen->DayData()->Day) {
            cell->SetSelectState(true);
            currentChooseCell = cell;
        } else if (day->Day < currentMonthData.unopendDay) {
            cell->SetSelectState(false);
        } else {
            cell->SetOpenState(false);
        }
    }
    if (dayTitle && currentChooseCell && currentChooseCell->DayData()) {
        const DailyChallengeDayData& day = *currentChooseCell->DayData();
        dayTitle->SetText(Text(fmt::format("DailyChallenge_MonthS_{}", day.Month)) + " " + std::to_string(day.Day));
    }
    SetLevelSolvedStates();
}

// A win still to be shown is drawn as not won, so that its animation can reveal it. With 2 wins
// and a pending value of 2, only deal 1 shows its crown; with 2 wins and another pending value,
// deals 1 and 2 do.
void DailyChallengeUI::SetLevelSolvedStates() {
    const DailyChallengeDayData* day = currentChooseCell ? currentChooseCell->DayData() : nullptr;
    const int won = day ? day->FinishedLevelCount() : 0;
    const int pending = day ? static_cast<int>(day->needRefreshLevelReward) : 0;
    for (int k = 1; k <= DailyPuzzlePlayConst::SUB_LEVEL_COUNT_PER_DAY; ++k) {
        if (DailyChallengeLevelBtn* button = LevelButton(k)) {
            button->SetSolvedState(k < won || (k == won && pending != won));
        }
    }
}

void DailyChallengeUI::SelectLevelButton() {
    for (const Handle<DailyChallengeLevelBtn>& button : levelBtnList) {
        if (button) {
            button->OnUnSelect();
        }
    }
    const DailyChallengeDayData* day = currentChooseCell ? currentChooseCell->DayData() : nullptr;
    if (!day) {
        return;
    }
    const int won = day->FinishedLevelCount();
    DailyChallengeLevelBtn* button = nullptr;
    // While a win waits to be shown, the highlight stays on the deal just won, because its
    // animation starts there. Otherwise it goes to the next one: after 1 win, deal 2. After 3 wins
    // none is highlighted.
    if (day->needRefreshLevelReward != NeedRefreshLevelReward::NoNeedRefresh) {
        button = LevelButton(won);
    } else if (won < 3) {
        button = LevelButton(won + 1);
    }
    if (button) {
        button->OnSelected();
    }
}

void DailyChallengeUI::RefreshPlayButton() {
    const DailyChallengeDayData* day = currentChooseCell ? currentChooseCell->DayData() : nullptr;
    if (playBtn) {
        playBtn->GetNode().SetActive(day && !day->IsAllLevelFinish());
    }
}

void DailyChallengeUI::SetTitle() {
    if (monthTitle) {
        monthTitle->SetText(Text(fmt::format("DailyChallenge_Month_{}", currentMonthData.Month)) + " " +
                            std::to_string(currentMonthData.Year));
    }
}

void DailyChallengeUI::OnCellClicked(DailyChallengeDayCell* cell) {
    if (cell == currentChooseCell || opening) {
        return;
    }
    if (GlobalRewardsTip* tip = GlobalRewardsTip::Instance()) {
        tip->ShowTip(false, false);
    }
    // Comes first because the two calls below read the currentChooseCell that it sets.
    SelectDay(cell);
    RefreshPlayButton();
    SelectLevelButton();
}

// Asks by the year and month on display, not by currentDay, which may lie in a different month.
void DailyChallengeUI::ReloadMonth() {
    if (uiData.GetMonthData) {
        currentMonthData = uiData.GetMonthData(currentMonthData.Year, currentMonthData.Month);
    }
}

// `done` runs in either case, so a caller may wait on it even when there is no crown to show.
void DailyChallengeUI::PlayCrownAnim(const Action<>& done) {
    DailyChallengeDayData* day = currentChooseCell ? currentChooseCell->DayData() : nullptr;
    if (currentMonthData.needRefreshRewardDay != nullptr && day) {
        if (uiData.RefreshAndSaveViewDisplayDayData) {
            uiData.RefreshAndSaveViewDisplayDayData(day);
        }
        currentChooseCell->FillViewData();
    }
    done();
}

// Levels count from 1 while the list counts from 0. Anything outside the list gives null, which
// callers rely on: a count of 0 simply finds no button.
DailyChallengeLevelBtn* DailyChallengeUI::LevelButton(int level) const {
    return level >= 1 && level <= static_cast<int>(levelBtnList.size()) ? levelBtnList[level - 1].Get() : nullptr;
}

// Each stage starts from the callback of the one before. With a next deal to open, the fixed times
// are 0.2 s of delay, 0.4 s of solve look, the flight, 0.1 s of fade and 0.2 s of delay before
// `done`.
void DailyChallengeUI::UpgradeProgressItem(Action<> done) {
    DelayCall(PROGRESS_UPGRADE_ANIM_DEALY_TIME,
              {this, [this, done] {
                   DailyChallengeDayData* day = currentChooseCell ? currentChooseCell->DayData() : nullptr;
                   const int pending = day ? static_cast<int>(day->needRefreshLevelReward) : 0;
                   DailyChallengeLevelBtn* start = LevelButton(pending);
                   // Winning deal 1 opens deal 2 and winning deal 2 opens deal 3; after the third
                   // there is nothing left to open.
                   DailyChallengeLevelBtn* unlock = pending == 1 || pending == 2 ? LevelButton(pending + 1) : nullptr;
                   if (!day || !start || !uiData.flyCrownAnim) {
                       // Still reports completion, because the window only unlocks through `done`.
                       done();
                       return;
                   }
                   if (unlock) {
                       unlock->SetSolvedState(false);
                   }
                   DailyChallengeDayCell* target = currentChooseCell;
                   start->PlaySolveAnimation(
                       {this, [this, day, start, unlock, target, done] {
                            // The crown takes off from the lock icon, or from the button itself
                            // where no icon is set.
                            Node* from = start->iconLock ? start->iconLock.Get() : &start->GetNode();
                            uiData.flyCrownAnim(
                                from, &target->GetNode(), DailyChallengeCrownSprite(day->FinishedLevelCount()),
                                {this, [this, day, start, unlock, target, done] {
                                     SoundConfigManager::PlayAudio("au_DailyChallenge_MedalGot");
                                     if (uiData.RefreshAndSaveViewDisplayDayData) {
                                         // Saved before the redraw, since the crown in the cell is
                                         // drawn from the display count. Until the crown lands,
                                         // the cell keeps its former picture.
                                         uiData.RefreshAndSaveViewDisplayDayData(day);
                                     }
                                     target->FillViewData();
                                     target->SetSelectState(true);
                                     start->OnUnSelect();
                                     const Action<> landed{this, [this, done] {
                                                               DelayCall(PROGRESS_UPGRADE_ANIM_DEALY_TIME,
                                                                         {this, [this, done] {
                                                                              // The month is fetched again only at this point,
                                                                              // after the last use of the day record that the
                                                                              // callbacks captured.
                                                                              ReloadMonth();
                                                                              done();
                                                                          }});
                                                           }};
                                     if (!unlock) {
                                         landed();
                                         return;
                                     }
                                     // The previous sequence is ended before the member is
                                     // overwritten, so one unlock runs at a time.
                                     uiUnlockSequence.Kill();
                                     uiUnlockSequence = Tweens::NewSequence(*this);
                                     unlock->PlayUnLockAni(uiUnlockSequence);
                                     uiUnlockSequence.AppendCallback(landed);
                                 }});
                        }});
               }});
}

void DailyChallengeUI::OnClickPlay() {
    if (GetCurrentButtonLockState() || !currentChooseCell || !currentChooseCell->DayData()) {
        return;
    }
    DailyChallengeDayData& day = *currentChooseCell->DayData();
    if (day.IsAllLevelFinish()) {
        return;
    }
    // The furthest finished deal is tested first: with the first two won, the second flag decides
    // and deal three is entered. The choice is stored in the record before either path below is
    // handed that record.
    day.enterLevel = day.isFinishSecondLevel  ? DailyChallengeEnterLevel::LevelThree
                     : day.isFinishFirstLevel ? DailyChallengeEnterLevel::LevelTwo
                                              : DailyChallengeEnterLevel::LevelOne;
    SoundConfigManager::PlayAudio("au_common_click");
    if (uiData.IsRapidPass && uiData.IsRapidPass()) {
        UIUtil::Broadcast("bd_dailychallenge_datachanged");
        if (uiData.OnLevelPass_BD) {
            uiData.OnLevelPass_BD(&day);
        }
    } else if (uiData.PlayDailyChallengeLevel) {
        uiData.PlayDailyChallengeLevel(day);
    }
    CloseView();
}

void DailyChallengeUI::OnClickPre() {
    if (GetCurrentButtonLockState()) {
        return;
    }
    if (!currentMonthData.hasPreviousMonth || !uiData.GetPerMonthData) {
        ShowTip("DailyChallenge_Tips_PreBtn", preBtn ? &preBtn->GetNode() : nullptr);
        return;
    }
    currentMonthData = uiData.GetPerMonthData(currentMonthData);
    // A month other than the current one has each of its days marked as shown before the cells are
    // drawn, so old wins appear as plain crowns. The current month is left alone, so its waiting
    // crown can still fly.
    if (currentMonthData.Month != currentDay.Month || currentMonthData.Year != currentDay.Year) {
        for (DailyChallengeDayData* day : currentMonthData.allDays) {
            if (day && uiData.RefreshAndSaveViewDisplayDayData) {
                uiData.RefreshAndSaveViewDisplayDayData(day);
            }
        }
    }
    SetTitle();
    StartRoutine();
}

void DailyChallengeUI::OnClickNext() {
    if (GetCurrentButtonLockState()) {
        return;
    }
    if (!currentMonthData.hasNextMonth || !uiData.GetNextMonthData) {
        ShowTip("DailyChallenge_Tips_NextBtn", nextBtn ? &nextBtn->GetNode() : nullptr);
        return;
    }
    currentMonthData = uiData.GetNextMonthData(currentMonthData);
    SetTitle();
    StartRoutine();
}

void DailyChallengeUI::OnClickClose() {
    if (GetCurrentButtonLockState()) {
        return;
    }
    SoundConfigManager::PlayAudio("au_common_click");
    CloseView();
}

void DailyChallengeUI::ShowTip(const std::string& key, Node* at) {
    GlobalRewardsTip* tip = GlobalRewardsTip::Instance();
    if (!tip) {
        return;
    }
    tip->ShowTip(false, false);
    // Without a button to point at, the bubble is placed at the window's own position.
    tip->ShowTextContent(at ? at->WorldPosition() : GetNode().WorldPosition(), Text(key), {}, 0, 2);
}

void DailyChallengeUI::ShowDrawThreeTip() {
    DailyChallengeLevelBtn* third = LevelButton(3);
    GlobalRewardsTip* tip = GlobalRewardsTip::Instance();
    if (!third || !third->iconLock || !tip) {
        return;
    }
    // The bubble stands above the point it names, so it points at the third deal from the date heading's height:
    // its foot rests on the heading's top and its arrow comes down beside the date, which stays readable.
    Vec2 at = third->iconLock->WorldPosition();
    if (dayTitle) {
        // Takes the higher of the two points: with the lock at y 1 and the heading at y 3, the
        // bubble points at 3, while x stays that of the lock.
        at.y = std::max(at.y, dayTitle->GetNode().WorldPosition().y);
    }
    tip->ShowTip(false, false);
    tip->ShowTextContent(at, Text("DailyChallenge_Tips_Draw3"), {}, 0, 2);
}

void DailyChallengeUI::LockAllButton() {
    UIWindowBase::LockAllButton();
    // The play and close buttons are not in this list; their handlers test
    // GetCurrentButtonLockState and return while the window is locked.
    for (Button* button : {questionBtn.Get(), preBtn.Get(), nextBtn.Get()}) {
        if (button) {
            button->interactable = false;
        }
    }
    for (DailyChallengeDayCell* cell : allCellItems) {
        cell->LockAllButton();
    }
}

void DailyChallengeUI::UnLockAllButton() {
    if (opening) {
        return;
    }
    UIWindowBase::UnLockAllButton();
    // A locked spell may have changed the chosen day or its wins, so the play button's visibility
    // is worked out again before input returns.
    if (currentChooseCell) {
        RefreshPlayButton();
    }
    for (Button* button : {questionBtn.Get(), preBtn.Get(), nextBtn.Get()}) {
        if (button) {
            button->interactable = true;
        }
    }
    for (DailyChallengeDayCell* cell : allCellItems) {
        cell->UnlockAllButton();
    }
}

VELMORA_COMPONENT(DailyChallengeDayCell);
VELMORA_COMPONENT(DailyChallengeLevelBtn);
VELMORA_COMPONENT(DailyChallengeUI);

} // namespace Velmora
