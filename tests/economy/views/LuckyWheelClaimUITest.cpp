#include <gtest/gtest.h>

#include "economy/views/LuckyWheelClaimUI.h"

#include "engine/ui/UiFixture.h"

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

class LuckyWheelClaimUITest : public UiTest {};

// A video that reports success twice grants its extra once, and each report collects with the bonus; a failed one
// does neither.
TEST_F(LuckyWheelClaimUITest, GrantsTheVideoBonusOnceHoweverOftenTheVideoSucceeds) {
    auto* window = Node::Create("Wheel", canvas)->AddComponent<LuckyWheelClaimUI>();
    int grants = 0;
    std::vector<bool> claims;
    RVLuckyWheelClaimUIData record;
    record.wheelConfig = Prize(20001, 20, 3);
    record.hasRv = true;
    record.onRewardVideoSucess = [&grants] { ++grants; };
    record.ClaimClickCallBack = [&claims](bool watched) { claims.push_back(watched); };
    window->InitExternalData(record);
    window->OnRvStatus(RewardVideoStatus::Failed);
    EXPECT_EQ(grants, 0);
    EXPECT_TRUE(claims.empty());
    window->OnRvStatus(RewardVideoStatus::Successful);
    window->OnRvStatus(RewardVideoStatus::Successful);
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(claims, (std::vector<bool>{true, true}));
    EXPECT_TRUE(window->ShownRV());
}

} // namespace
} // namespace Velmora
