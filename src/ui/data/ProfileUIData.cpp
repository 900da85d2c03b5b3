/*
 * Turns the profile's raw statistics into the rows of text that the high-score board and the
 * personal centre show. PersonalLines gathers six numbers through the record's getters, for one
 * draw mode or for both merged, and passes them to the text functions, which turn a missing result
 * into a zero text. No state is kept between calls, so a page is as fresh as what the getters
 * return.
 */
#include "ui/data/ProfileUIData.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/DateTime.h"

namespace Velmora {

std::vector<HighScoreItemData> HighScoreRows(std::vector<HighScoreRankData> ranks) {
    // The place comes from the position after this sort, so equal scores still get different
    // places: 900, 700, 700 become 1, 2 and 3.
    std::stable_sort(ranks.begin(), ranks.end(),
                     [](const HighScoreRankData& a, const HighScoreRankData& b) { return a.Score > b.Score; });
    std::vector<HighScoreItemData> rows;
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        const DateTime at = DateTime::FromTicks(ranks[i].TimeStmap);
        rows.push_back(
            {static_cast<int>(i) + 1, at.Format("yyyy/M/d"), at.Format("HH:mm:ss"), std::to_string(ranks[i].Score)});
    }
    return rows;
}

std::string WinRateText(int wins, int played) {
    if (played <= 0) {
        return "0%";
    }
    // nearbyint follows the thread's rounding mode, so the mode is set for this one step and put
    // back for the caller.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    // 1 win of 8 is 12.5 and gives 12, while 3 of 8 is 37.5 and gives 38.
    const double percent = std::nearbyint(static_cast<double>(wins) / played * 100.0);
    std::fesetround(saved);
    return fmt::format("{}%", static_cast<int>(std::clamp(percent, 0.0, 100.0)));
}

std::string BestTimeText(int seconds) {
    if (seconds == kNoStatisticResult || seconds <= 0) {
        return "0";
    }
    // 3725 seconds give "01:02:05". The hours wrap at 24, so 90000 seconds (25 hours) give
    // "01:00:00".
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

std::string FewestMovesText(int steps) {
    return steps == kNoStatisticResult ? "0" : std::to_string(steps);
}

namespace {

// A getter that was not bound counts as 0, so a partly filled record still yields all its lines.
int Ask(const Callback<int(bool)>& getter, bool draw1) {
    return getter ? getter(draw1) : 0;
}

/// The lower of two results, a missing one never winning.
int Lower(int a, int b) {
    // Both 0 and kNoStatisticResult count as missing here: 0 against 240 gives 240. With both
    // missing, b comes back unchanged.
    if (a <= 0 || a == kNoStatisticResult) {
        return b;
    }
    if (b <= 0 || b == kNoStatisticResult) {
        return a;
    }
    return std::min(a, b);
}

} // namespace

std::vector<PersonalItemData> PersonalLines(const PersonalUIData& data, STATISTICS_TYPE page) {
    int played = 0, won = 0, lost = 0, score = 0, time = 0, moves = 0;
    if (page == STATISTICS_TYPE::OVERVIEW) {
        // The sums also feed the win rate, so it is weighted by deals: 1 of 2 and 3 of 8 give 4 of
        // 10, "40%", not the mean of the two rates.
        played = Ask(data.getGamePlayedTimes, true) + Ask(data.getGamePlayedTimes, false);
        won = Ask(data.getGameWinTimes, true) + Ask(data.getGameWinTimes, false);
        lost = Ask(data.getGameFailTimes, true) + Ask(data.getGameFailTimes, false);
        score = std::max(Ask(data.getHighScore, true), Ask(data.getHighScore, false));
        time = Lower(Ask(data.getBestTime, true), Ask(data.getBestTime, false));
        moves = Lower(Ask(data.getFewestSteps, true), Ask(data.getFewestSteps, false));
    } else {
        const bool draw1 = page == STATISTICS_TYPE::DRAW1;
        played = Ask(data.getGamePlayedTimes, draw1);
        won = Ask(data.getGameWinTimes, draw1);
        lost = Ask(data.getGameFailTimes, draw1);
        score = Ask(data.getHighScore, draw1);
        time = Ask(data.getBestTime, draw1);
        moves = Ask(data.getFewestSteps, draw1);
    }
    const int streak = data.getLongestWinSteak ? data.getLongestWinSteak() : 0;
    const std::pair<const char*, std::string> rows[] = {
        {"MyProfile_Stats_GamesPlayed", std::to_string(played)},
        {"MyProfile_Stats_GamesWin", std::to_string(won)},
        {"MyProfile_Stats_GamesLost", std::to_string(lost)},
        {"MyProfile_Stats_WinRate", WinRateText(won, played)},
        {"MyProfile_Stats_HighScore", std::to_string(score)},
        {"MyProfile_Stats_BestTime", BestTimeText(time)},
        {"MyProfile_Stats_FewestMoves", FewestMovesText(moves)},
        {"MyProfile_Stats_LongestStreak", std::to_string(streak)},
    };
    std::vector<PersonalItemData> lines;
    for (const auto& [key, value] : rows) {
        // The size is read before the row is added, so the index runs from 1 to 8.
        lines.push_back({key, value, false, static_cast<int>(lines.size()) + 1});
    }
    return lines;
}

} // namespace Velmora
