/*
 * Checks how the profile window's rows and texts are made from raw numbers. The score rows are
 * sorted and ranked, the small formatters turn counts and seconds into text, and PersonalLines
 * asks the callbacks of its data record for each draw mode and passes the answers through such
 * formatting.
 */
#include "ui/data/ProfileUIData.h"

#include <gmock/gmock.h>

#include "engine/core/DateTime.h"

namespace Velmora {
namespace {

// Equal scores do not share a rank: the two 4200 rows come second and third, in the order they
// were given.
TEST(HighScoreRows, PlacesTheBestFirstAndKeepsTheOrderOfEqualScores) {
    const std::int64_t may = DateTime::FromParts(2027, 5, 3, 9, 5, 7)->Ticks();
    const std::int64_t june = DateTime::FromParts(2027, 6, 1, 21, 0, 0)->Ticks();
    const std::vector<HighScoreItemData> rows = HighScoreRows({{may, 4200}, {june, 9100}, {may + 1, 4200}});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].des, 1);
    EXPECT_EQ(rows[0].score, "9100");
    EXPECT_EQ(rows[0].ymdTime, "2027/6/1");
    EXPECT_EQ(rows[1].hmsTime, "09:05:07");
    EXPECT_EQ(rows[2].des, 3);
}

TEST(PersonalStatistics, FormatsRatesTimesAndMoves) {
    EXPECT_EQ(WinRateText(3, 7), "43%");
    EXPECT_EQ(WinRateText(2, 3), "67%");
    EXPECT_EQ(WinRateText(1, 8), "12%"); // a half goes to the even digit
    // With no games played there is nothing to divide by, and 9 wins in 4 games is held at 100%.
    EXPECT_EQ(WinRateText(0, 0), "0%");
    EXPECT_EQ(WinRateText(9, 4), "100%");
    EXPECT_EQ(BestTimeText(3725), "01:02:05");
    // 90061 s is a day and 01:01:01; the day is dropped.
    EXPECT_EQ(BestTimeText(90061), "01:01:01");
    EXPECT_EQ(BestTimeText(kNoStatisticResult), "0");
    EXPECT_EQ(BestTimeText(0), "0");
    EXPECT_EQ(FewestMovesText(kNoStatisticResult), "0");
    EXPECT_EQ(FewestMovesText(87), "87");
}

TEST(PersonalStatistics, TheOverviewSumsDealsAndTakesTheBestOfBothDraws) {
    PersonalUIData data;
    data.getGamePlayedTimes = [](bool draw1) { return draw1 ? 5 : 3; };
    data.getGameWinTimes = [](bool draw1) { return draw1 ? 2 : 1; };
    data.getGameFailTimes = [](bool draw1) { return draw1 ? 3 : 2; };
    data.getHighScore = [](bool draw1) { return draw1 ? 900 : 1200; };
    data.getBestTime = [](bool draw1) { return draw1 ? 3725 : kNoStatisticResult; };
    data.getFewestSteps = [](bool draw1) { return draw1 ? 120 : 95; };
    data.getLongestWinSteak = [] { return 4; };

    const std::vector<PersonalItemData> overview = PersonalLines(data, STATISTICS_TYPE::OVERVIEW);
    ASSERT_EQ(overview.size(), 8u);
    std::vector<std::string> values;
    for (const PersonalItemData& line : overview) {
        values.push_back(line.value);
    }
    // Counts add up (5 + 3 = 8 games), and the rate comes from the sums: 3 of 8 is 37.5%, whose
    // half goes to the even 38. The best time skips the draw mode without a result.
    EXPECT_THAT(values, testing::ElementsAre("8", "3", "5", "38%", "1200", "01:02:05", "95", "4"));
    EXPECT_EQ(overview.front().des, "MyProfile_Stats_GamesPlayed");
    EXPECT_EQ(overview.back().index, 8);

    const std::vector<PersonalItemData> draw3 = PersonalLines(data, STATISTICS_TYPE::DRAW3);
    EXPECT_EQ(draw3[3].value, "33%");
    EXPECT_EQ(draw3[5].value, "0");
    // The streak callback takes no draw mode, so this line matches the overview's.
    EXPECT_EQ(draw3[7].value, "4");

    // None of the callbacks is set here, and the lines still come out as zeros.
    const std::vector<PersonalItemData> empty = PersonalLines(PersonalUIData{}, STATISTICS_TYPE::DRAW1);
    EXPECT_EQ(empty[3].value, "0%");
    EXPECT_EQ(empty[5].value, "0");
}

} // namespace
} // namespace Velmora
