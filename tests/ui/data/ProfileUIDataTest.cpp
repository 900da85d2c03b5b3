#include "ui/data/ProfileUIData.h"

#include <gmock/gmock.h>

#include "engine/core/DateTime.h"

namespace Velmora {
namespace {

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

} // namespace
} // namespace Velmora
