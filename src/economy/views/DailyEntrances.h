#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace Velmora {

class BaseProgressBarUIController;
class Button;
class DailyBonusCtrl;
class DailyChallengeCtrl;
class Label;
class Node;

/// The home screen's daily challenge entrance: today's day of the month on a calendar page, today's won deals out
/// of three on a bar, and a red point while a deal is left. Hidden until the challenge unlocks. The home screen
/// binds its tap and refreshes it with its other buttons.
class DailyChallengeButton : public Component {
public:
    Handle<Label> dateTxt;
    Handle<BaseProgressBarUIController> progressBar;
    Handle<Button> btn;
    Handle<Node> redPoint;
    VELMORA_FIELDS(dateTxt, progressBar, btn, redPoint)

    void Init(Action<> click);
    void Refresh(DailyChallengeCtrl* calendar);
    void LockButton();
    void UnLockButton();
};

/// The home screen's seven-day bonus entrance: a gift with a red point while today's bonus waits, and a bubble that
/// pops up to say so. A tap hides the bubble and runs the home screen's action.
class DailyBonusEntranceUI : public Component {
public:
    Handle<Node> Tips;
    Handle<Button> iconBtn;
    Handle<Node> RedPoint;
    /// A countdown line under the gift; the bonus has no deadline to show, so it stays hidden.
    Handle<Label> timeText;
    VELMORA_FIELDS(Tips, iconBtn, RedPoint, timeText)

    void Init(Action<> click, DailyBonusCtrl* bonus);
    void RefreshData();
    /// Pops the bubble in over half a second while a claim is open and it is hidden. From the first time on, any
    /// touch anywhere hides it again.
    void ShowBubble();
    void HideBubble();
    void SetButtonState(bool on);

private:
    void Clicked();

    Action<> clickAction;
    DailyBonusCtrl* bonus = nullptr;
    bool hasRegisterTouchEvent = false;
};

} // namespace Velmora
