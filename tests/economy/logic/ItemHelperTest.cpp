/*
 * Pins how reward texts such as "20001-100|20004-5" become records of id and count, how an item's
 * class follows from its id, and how counts are labelled. Bad input gives a skipped part or a
 * blank row, not an error.
 */
#include "economy/logic/ItemHelper.h"

#include <gmock/gmock.h>

namespace Velmora {
namespace {

using Reward = CommonRewardItemData;
using testing::ElementsAre;

TEST(ItemHelper, RewardTextsKeepOrderAndSkipMalformedParts) {
    EXPECT_THAT(ItemHelper::ParseStringToRewardData("20001-100|20004-5"),
                ElementsAre(Reward{20001, 100}, Reward{20004, 5}));
    // The empty part, the wordy id, the missing count and the wordy count are each dropped, while
    // the valid first part survives.
    EXPECT_THAT(ItemHelper::ParseStringToRewardData("20001-100||abc-1|20003|20004-x"), ElementsAre(Reward{20001, 100}));
    EXPECT_THAT(ItemHelper::ParseStringToRewardData("20001-100-7"), ElementsAre(Reward{20001, 100}));
    EXPECT_THAT(ItemHelper::ParseStringToRewardData(" +20001 -5|20001-7"),
                ElementsAre(Reward{20001, 5}, Reward{20001, 7}));
    EXPECT_TRUE(ItemHelper::ParseStringToRewardData("").empty());
    // The results fit a division by 1000: 20001 gives 20, 999 gives 0.
    EXPECT_EQ(ItemHelper::GetItemClass(20001), 20);
    EXPECT_EQ(ItemHelper::GetItemClass(999), 0);
    EXPECT_EQ(ItemHelper::GetItemClass(60003), 60);
}

TEST(ItemHelper, RecordsOfMissingItemsCarryABlankRowAndLabelsShowTheCount) {
    const Reward missing(99999, 3);
    EXPECT_EQ(missing.config.ID, 0);
    EXPECT_TRUE(missing.config.IconName.empty());
    EXPECT_TRUE(Reward(0, 5).IsNull());
    EXPECT_FALSE(Reward(1, 5).IsNull());
    const CommonRewardItemDataWithTimes doubled(20001, 2);
    EXPECT_EQ(doubled.Count, 0);
    EXPECT_EQ(doubled.Times, 2);
    EXPECT_EQ(ItemHelper::GetItemCountWithX(3), "x3");
    EXPECT_EQ(ItemHelper::GetItemCountWithPlus(0), "+0");
    EXPECT_EQ(ItemHelper::GetItemCountWithPlus(120), "+120");
}

} // namespace
} // namespace Velmora
