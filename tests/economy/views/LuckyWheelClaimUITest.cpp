#include <gtest/gtest.h>

#include "economy/views/LuckyWheelClaimUI.h"

namespace Velmora {
namespace {

LuckyWheelConfig Prize(int item, int count, int times) {
    LuckyWheelConfig prize;
    prize.Reward_ItemID = item;
    prize.Reward_ItemNum = count;
    prize.Reward_Times = times;
    return prize;
}

// The video adds the prize times (times - 1), nothing for times 1; the flight carries the whole of it once watched.
TEST(LuckyWheelClaimUI, AVideoMultipliesThePrizeByItsTimes) {
    EXPECT_EQ(LuckyWheelClaimUI::VideoExtra(Prize(20001, 20, 1)), 0);
    EXPECT_EQ(LuckyWheelClaimUI::VideoExtra(Prize(20001, 20, 3)), 40);
    EXPECT_EQ(LuckyWheelClaimUI::FlyAmount(Prize(20004, 20, 3), false), 20);
    EXPECT_EQ(LuckyWheelClaimUI::FlyAmount(Prize(20004, 20, 3), true), 60);
}

} // namespace
} // namespace Velmora
