#pragma once

#include <functional>
#include <string>

#include "engine/core/Callback.h"

namespace Velmora {

enum class NavigationBtnType : int;
enum class OneOffEventType : int;
struct AquariumsConfig;
struct DailyChallengeDayData;
struct DecoConfig;
struct FishConfig;

/// The record of the navigation bar: what each tab runs, and the questions it asks for its red points, its calendar
/// tab, its tips and the icons of its bubbles. A callback left empty is not asked.
struct NavigationUIData {
    Action<> OnAquariumClicked;
    Action<> OnFishShopClicked;
    Action<> OnHomeClicked;
    Action<> OnChallengeClicked;
    Action<> OnStartMainLevelClick;
    Action<> OnDrawClicked;
    Callback<bool()> CanDrawCard;
    Callback<bool()> IsDrawCardRedPointUnlocked;
    Callback<bool()> IsDailyChallengeRedPointUnlocked;
    Callback<bool()> IsDailyChallengeCurDayHaveUnsolvedLevel;
    Callback<int()> getCurMainLevelId;
    Callback<bool()> IsNeedStressFish;
    Callback<bool(OneOffEventType)> CheckOneOffEventTrigger;
    Callback<bool()> IsDailyChallengeUnlocked;
    /// Year, month, day: that day's daily-challenge record, or none.
    Callback<const DailyChallengeDayData*(int, int, int)> GetCurrentDayData;
    /// Text, then what runs when the tip has gone.
    Action<std::string, Action<>> ShowCommonTip;
    Callback<bool()> checkTriggeredOneOffShowBackpackHelp;
    Action<> setTriggedOneOffShowBackpackHelp;
    Callback<bool()> checkTriggeredOneOffShowBackpackArrowTip;
    Action<> setTriggedOneOffShowBackpackArrowTip;
    Callback<int(int)> GetUnockedFishCount;
    Callback<int()> GetOwnTotalFishCount;
    Callback<const FishConfig*(int)> GetFishConfig;
    Callback<const AquariumsConfig*(int)> GetAquarConfig;
    Callback<const DecoConfig*(int)> GetDecoConfig;
    Action<NavigationBtnType> onSwitchTab;
    Callback<bool()> isAquaTabNeedRedPoint;
    Callback<bool()> isFishShopTabNeedRedPoint;
};

} // namespace Velmora
