#pragma once

#include <array>
#include <string>
#include <vector>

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
    VELMORA_FIELDS(iconLock, lockBg, reward, animator, selectEffect)

    void SetSolvedState(bool solved);
    void SetRewardState(bool show);
    void OnSelected();
    void OnUnSelect();
    /// The solve look: the crown appears, then `done` a moment later.
    void PlaySolve(Action<> done);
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
    void LockAllButton() override;
    void UnLockAllButton() override;

    DailyChallengeDayCell* ChosenCell() const { return currentChooseCell; }
    const std::vector<DailyChallengeDayCell*>& Cells() const { return allCellItems; }
    const DailyChallengeMonthData& Month() const { return currentMonthData; }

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
    void UpgradeProgress(Action<> done);
    void OnClickPlay();
    void OnClickPre();
    void OnClickNext();
    void OnClickClose();
    void ShowTip(const std::string& key, Node* at);
    DailyChallengeLevelBtn* LevelButton(int level) const;

    DailyChallengeUIData uiData;
    DailyChallengeMonthData currentMonthData;
    CustomDayData currentDay;
    std::vector<DailyChallengeDayCell*> allCellItems;
    DailyChallengeDayCell* currentChooseCell = nullptr;
    int cellsRequested = 0;
    bool opening = false;
};

} // namespace Velmora
