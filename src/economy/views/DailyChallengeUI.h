#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Callback.h"
#include "home/views/CommonTipMgr.h"
#include "ui/data/DailyChallengeUIData.h"
#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Animator;
class Button;
class CanvasGroup;
class Label;
class Node;
class ParticleSystem;
class SpriteImage;

/// The crown sprite for a number of won deals.
std::string DailyChallengeCrownSprite(int finishedLevels);

/// One day of the calendar: its number (open or not yet), today's ring, the selection and the crown of its wins.
class DailyChallengeDayCell : public Component {
public:
    Handle<CanvasGroup> group;
    Handle<Node> selectBg;
    Handle<Node> currentDayBg;
    Handle<Node> enterPoint;
    Handle<Label> enterDayText;
    Handle<Node> unenterPoint;
    Handle<Label> unenterDayText;
    Handle<Button> clickBtn;
    Handle<SpriteImage> crownImg;
    VELMORA_FIELDS(group, selectBg, currentDayBg, enterPoint, enterDayText, unenterPoint, unenterDayText, clickBtn,
                   crownImg)

    void Init(DailyChallengeDayData* day, Action<DailyChallengeDayCell*> click);
    void FillViewData();
    void SetOpenState(bool open);
    void SetSelectState(bool select);
    void SetVisibleState(bool visible);
    void SetCurrentDayState(bool isToday);
    void LockAllButton();
    void UnlockAllButton();
    DailyChallengeDayData* DayData() const { return dayData; }
    bool IsVisible() const { return isVisible; }
    bool IsOpen() const { return isOpen; }
    /// The cell's date; empty without a day.
    CustomDayData GetDay() const;
    /// Shows another day's record in the same cell; none keeps the one it has.
    void RefreshDayData(DailyChallengeDayData* day);
    /// Where a crown flown out of this cell starts: its crown picture.
    Node* GetFlyCrownStartTransform() const;
    void PlayShowCrownAnim(const Action<>& done) const { done(); }

private:
    void SetDayText();
    void SetCrownState();
    void OnBtnClicked();

    DailyChallengeDayData* dayData = nullptr;
    Action<DailyChallengeDayCell*> cellClickedAction;
    bool isVisible = true, isOpen = true, isSelect = false;
};

/// One of a day's three deals: locked until it is the one to play, a crown once won ("Visible"; "Appear" as it is
/// won).
class DailyChallengeLevelBtn : public Component {
public:
    Handle<Node> iconLock;
    Handle<Node> lockBg;
    Handle<Node> reward;
    Handle<Animator> animator;
    Handle<Node> selectEffect;
    Handle<ParticleSystem> starParticle;
    VELMORA_FIELDS(iconLock, lockBg, reward, animator, selectEffect, starParticle)

    /// Each step of the solve look lasts this long.
    static constexpr float SOLVE_STEP_TIME = 0.2f;
    static constexpr float UNLOCK_FADE_TIME = 0.1f;

    /// Lock background opaque, the crown shown, and what a play and a solve tap run.
    void Init(Action<> click, Action<> solved);
    void SetSolvedState(bool solved);
    void SetRewardState(bool show);
    void OnSelected();
    void OnUnSelect();
    /// The next deal opening: selected at once, and the lock background fading out on the sequence.
    void PlayUnLockAni(Sequence& sequence);
    /// The solve look: the lock lights, the crown appears, then the lock goes and the stars burst; then `done`.
    Routine UpdateAni(Action<> done);
    void PlaySolveAnimation(Action<> done) { StartRoutine(UpdateAni(std::move(done))); }
    Node* GetIconTransform() const { return iconLock.Get(); }
    void OnPlayBtnClicked() const { clickAction(); }
    void OnSolvedBtnClicked() const { solvedAction(); }

private:
    void SetLockBgAlpha(float alpha) const;

    Action<> clickAction;
    Action<> solvedAction;
};

/// The daily challenge calendar (34): one month of 42 day cells (six weeks, Sunday first) from the pool, each with
/// the crown of its wins, the chosen day's three deals and the play button. The window locks itself until every
/// cell has come; a win waiting to be shown flies its crown from the deal to the day.
class DailyChallengeUI : public UIWindowBase {
public:
    static constexpr int MAX_MONTH_DAY_COUNT = 42;
    static constexpr float PROGRESS_UPGRADE_ANIM_DEALY_TIME = 0.2f;

    Handle<Button> questionBtn;
    Handle<Button> preBtn;
    Handle<Button> nextBtn;
    Handle<Label> monthTitle;
    Handle<Node> cellParent;
    Handle<Label> dayTitle;
    std::vector<Handle<DailyChallengeLevelBtn>> levelBtnList;
    Handle<CanvasGroup> gridGroup;
    Handle<Button> playBtn;
    Handle<Button> closeBtn;
    VELMORA_FIELDS(questionBtn, preBtn, nextBtn, monthTitle, cellParent, dayTitle, levelBtnList, gridGroup, playBtn,
                   closeBtn)

    void InitExternalData(const std::any& data) override;
    void BeforeOpen() override;
    /// The calendar covers the live aquarium, which rests until home shows again.
    void AfterOpen() override;
    void LockAllButton() override;
    void UnLockAllButton() override;

    DailyChallengeDayCell* ChosenCell() const { return currentChooseCell; }
    const std::vector<DailyChallengeDayCell*>& Cells() const { return allCellItems; }
    const DailyChallengeMonthData& Month() const { return currentMonthData; }
    /// Shows a pending crown of the chosen day at once, without the flight, then runs `done`.
    void PlayCrownAnim(const Action<>& done);
    DailyChallengeDayCell* GetNeedFlyDayCell() const { return currentChooseCell; }
    void OnRewardBoxShowTip() {}
    void OnCoinBarRefresh() {}

private:
    void StartRoutine();
    void CellsReady();
    void FillCells();
    void AfterCrown();
    void SelectDay(DailyChallengeDayCell* chosen);
    void SetLevelSolvedStates();
    void SelectLevelButton();
    void RefreshPlayButton();
    void SetTitle();
    void OnCellClicked(DailyChallengeDayCell* cell);
    /// The crown of a new win: the deal lights, its crown flies to the day, and the next deal opens.
    void UpgradeProgressItem(Action<> done);
    void ReloadMonth();
    void OnClickPlay();
    void OnClickPre();
    void OnClickNext();
    void OnClickClose();
    void ShowTip(const std::string& key, Node* at);
    /// The first visit of a day points out that the third deal draws three, clear of the date heading.
    void ShowDrawThreeTip();
    DailyChallengeLevelBtn* LevelButton(int level) const;

    DailyChallengeUIData uiData;
    DailyChallengeMonthData currentMonthData;
    CustomDayData currentDay;
    std::vector<DailyChallengeDayCell*> allCellItems;
    DailyChallengeDayCell* currentChooseCell = nullptr;
    Sequence uiUnlockSequence;
    int cellsRequested = 0;
    bool opening = false;
};

} // namespace Velmora
