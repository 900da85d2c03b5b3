#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"
#include "home/logic/PlayerInfoCtrl.h"

namespace Velmora {

VELMORA_ENUM(STATISTICS_TYPE, OVERVIEW = 0, DRAW1 = 1, DRAW3 = 2);

/// The high-score board: the profile's ten best results of a draw mode (true: draw one).
struct HighScoreUIData {
    Callback<std::vector<HighScoreRankData>(bool draw1)> GetHighScoreRank;
};

/// One row of the board as shown.
struct HighScoreItemData {
    int des = 0;
    std::string ymdTime;
    std::string hmsTime;
    std::string score;
};

/// The board's rows for one draw mode: best score first (equal scores keep the profile's order), the place from 1,
/// the date and time of the win, the score.
std::vector<HighScoreItemData> HighScoreRows(std::vector<HighScoreRankData> ranks);

/// The personal centre: the statistics of each draw mode and the profile.
struct PersonalUIData {
    Callback<int(bool draw1)> getGamePlayedTimes;
    Callback<int(bool draw1)> getGameFailTimes;
    Callback<int(bool draw1)> getGameWinTimes;
    Callback<int(bool draw1)> getHighScore;
    Callback<int(bool draw1)> getBestTime;
    Callback<int(bool draw1)> getFewestSteps;
    Callback<int()> getLongestWinSteak;
    Callback<int()> getUserLevel;
    Callback<std::string()> getNickName;
    Callback<int()> getHeadID;
    Action<> onClickHeadIcon;
};

/// One statistics line of the personal centre: `des` holds the title's text key until the view reads it.
struct PersonalItemData {
    std::string des;
    std::string value;
    bool isTitle = false;
    int index = 0;
};

/// What the profile keeps for a time or a move count that no win has set yet.
inline constexpr int kNoStatisticResult = 1000000000;

/// "0%" without deals; otherwise wins / played to two places (a half to the even digit), clamped to 0..1, as "43%".
std::string WinRateText(int wins, int played);
/// "0" without a result; otherwise "hh:mm:ss" within a day.
std::string BestTimeText(int seconds);
/// "0" without a result; otherwise the count.
std::string FewestMovesText(int steps);
/// The eight lines of a page: both draws summed for the overview (best score the higher, time and moves the lower
/// of those with a result), the longest streak on every page.
std::vector<PersonalItemData> PersonalLines(const PersonalUIData& data, STATISTICS_TYPE page);

/// The profile editor.
struct EditProfileUIData {
    Callback<std::string()> getNickName;
    Callback<int()> getCurrentHeadID;
    Action<std::string, int> onConfirm;
};

} // namespace Velmora
