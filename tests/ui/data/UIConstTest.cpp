/*
 * Checks the animation names picked by reward state and reward count, and the opacity of the
 * background tint.
 */
#include "ui/data/UIConst.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

TEST(UIConst, ChestAndRewardStateNames) {
    // A state of None looks the same as a locked chest.
    EXPECT_EQ(CommonAnimalName::GetRewardChestAniName(RewardClaimState::None), "Locked");
    EXPECT_EQ(CommonAnimalName::GetRewardChestAniName(RewardClaimState::Lock), "Locked");
    EXPECT_EQ(CommonAnimalName::GetRewardChestAniName(RewardClaimState::Claimed), "Opened");
    EXPECT_EQ(CommonAnimalName::GetRewardAppearAniNameByCount(4), "Appear_4");
    // Counts without an animation, here 0 and 5, give an empty name.
    EXPECT_EQ(CommonAnimalName::GetRewardAppearAniNameByCount(0), "");
    EXPECT_EQ(CommonAnimalName::GetRewardAppearAniNameByCount(5), "");
    EXPECT_FLOAT_EQ(CommonUIConst::TINT_BACKGROUND_COLOR.a, 180.0f / 255);
}

} // namespace
} // namespace Velmora
