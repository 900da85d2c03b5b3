#include <gtest/gtest.h>

#include "data/config/ConfigRecords.h"
#include "home/logic/PlayerInfoCtrl.h"
#include "home/views/LevelUpDialog.h"

namespace Velmora {
namespace {

// The block of five levels the markers show: a level-up shows the block it completes, the level bar the next one.
TEST(LevelUpDialog, ShowsTheBlockALevelUpCompletesAndTheNextFromTheBar) {
    struct Case {
        int level;
        bool isLevelUp;
        int blockStart;
    };
    for (const Case c : {Case{2, true, 0}, Case{5, true, 0}, Case{6, true, 4}, Case{5, false, 4}, Case{6, false, 4},
                         Case{4, false, 0}, Case{9, true, 4}, Case{10, true, 8}}) {
        EXPECT_EQ(LevelUpDialog::BlockStart(c.level, c.isLevelUp), c.blockStart) << c.level << " " << c.isLevelUp;
    }
    EXPECT_FLOAT_EQ(LevelUpDialog::BarShare(2, 0, 0.4f), 0.35f);
    EXPECT_FLOAT_EQ(LevelUpDialog::BarShare(6, 4, 0.0f), 0.25f);
    EXPECT_FLOAT_EQ(LevelUpDialog::BarShare(5, 0, 1.0f), 1.0f);
}

// At level 3 with 50 of 100 toward level 4 and 120 for level 5, at 10 a deal, level 5 is 17 deals away.
TEST(LevelUpDialog, CountsTheDealsToALevelFromTheExperienceStillMissing) {
    PlayerInfoCtrl info;
    info.SetLevelTable({{1, 0, 20001, 10, ""},
                        {2, 20, 20001, 10, ""},
                        {3, 40, 60003, 1, ""},
                        {4, 100, 20001, 10, ""},
                        {5, 120, 42111, 1, ""}});
    EXPECT_EQ(LevelUpDialog::NeedDeals(info, 3, 50, 5, 10), 17);
    EXPECT_EQ(LevelUpDialog::NeedDeals(info, 3, 95, 4, 10), 1);
    EXPECT_EQ(LevelUpDialog::NeedDeals(info, 3, 0, 4, 0), 0);
}

} // namespace
} // namespace Velmora
