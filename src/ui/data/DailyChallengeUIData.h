#pragma once

#include <string>

#include "economy/logic/DailyChallengeCtrl.h"
#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "ui/data/CommonTipKinds.h"

namespace Velmora {

class Node;

/// The calendar's record: today, the month records of the daily challenge and the window controller's play and
/// crown flight. The opener binds every callback to the calendar controller.
struct DailyChallengeUIData {
    /// The player's first day, the calendar's lower bound.
    CustomDayData registerDay;
    CustomDayData currentDay;
    Callback<DailyChallengeDayData*(int, int, int)> GetDayData;
    Action<> ShowDailyChallengeMonthTip;
    /// Debug: marks a day's deal won.
    Action<DailyChallengeDayData*> OnLevelPass_BD;
    Action<Node*, int, Action<>> flyCoinAnim;
    Action<> showShopUI;
    Action<> showSettingUI;
    Callback<bool()> checkTriggeredOneOffShowDCHelp;
    Action<> setTriggedOneOffShowDCHelp;
    /// Type, text, position, duration, opened, closed.
    Action<CommonTipType, std::string, Vec2, float, Action<>, Action<>> ShowCommonTipByType;
    Action<> HideCommonTip;
    Callback<DailyChallengeMonthData(int, int)> GetMonthData;
    Callback<DailyChallengeMonthData(const DailyChallengeMonthData&)> GetPerMonthData;
    Callback<DailyChallengeMonthData(const DailyChallengeMonthData&)> GetNextMonthData;
    /// Clears a day's pending crown once the calendar has shown it.
    Action<DailyChallengeDayData*> RefreshAndSaveViewDisplayDayData;
    /// Starts the deal in the day's `enterLevel`.
    Action<const DailyChallengeDayData&> PlayDailyChallengeLevel;
    /// The debug switch under which the play button marks the day's next deal won without playing it.
    Callback<bool()> IsRapidPass;
    /// start, end, crown sprite, landing.
    Action<Node*, Node*, std::string, Action<>> flyCrownAnim;
    Action<> ShowDailyChallengeQuestionTip;
    Action<> LockNavigationBtn;
    Action<> UnlockNavigationBtn;
    Callback<bool()> IsTodayFirstEnter;
    Action<> EnterDailyChallenge;
};

} // namespace Velmora
