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

/// The profile editor.
struct EditProfileUIData {
    Callback<std::string()> getNickName;
    Callback<int()> getCurrentHeadID;
    Action<std::string, int> onConfirm;
};

} // namespace Velmora
