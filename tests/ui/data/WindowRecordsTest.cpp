#include <gtest/gtest.h>

#include "ui/data/BoxRewardDialogUIData.h"
#include "ui/data/ChapterUIData.h"
#include "ui/data/ClaimUIData.h"
#include "ui/data/DailyUIData.h"
#include "ui/data/EconomyUIData.h"
#include "ui/data/HomeUIData.h"
#include "ui/data/MessageDialogUIData.h"
#include "ui/data/MiniGamePuzzleUIData.h"
#include "ui/data/MiniGameRaceUIData.h"
#include "ui/data/RvLoadingUIData.h"
#include "ui/data/SettingUIData.h"
#include "ui/data/SystemUIData.h"
#include "ui/data/TurnTableUIData.h"
#include "ui/data/WaitDialogUIData.h"

namespace Velmora {
namespace {

// The windows read these starting values whenever an opener leaves a field alone: the close button and back key of
// a message, the ad wait's limits, the claim's title, the chapter list's floor, the box's missing extra reward.
TEST(WindowRecords, StartWithTheValuesTheirWindowsAssume) {
    const MessageDialogUIData message;
    EXPECT_TRUE(message.OwnCloseButton);
    EXPECT_TRUE(message.ButtonInfo.empty());
    EXPECT_TRUE(WaitDialogUIData().IsHasCloseBtn);
    const RvLoadingUIData wait;
    EXPECT_TRUE(wait.HasCloseBtn && wait.HasContent && wait.CanPlayAd);
    EXPECT_EQ(wait.MAX_WAIT_TIME, 5);
    EXPECT_EQ(wait.WAIT_CHECK_TIME, 1);
    EXPECT_EQ(ClaimUIData().ClaimSourceType, ItemGotSourceType::main_level_pass_reward);
    EXPECT_EQ(static_cast<int>(ItemGotSourceType::main_level_pass_reward), 8);
    const ChapterUIData chapters;
    EXPECT_EQ(chapters.CurrentMaxLevel, 1);
    EXPECT_EQ(chapters.MaxFinishedLevel, 1);
    EXPECT_EQ(BoxRewardDialogUIData().OtherID, -1);
    EXPECT_EQ(SettingUIData().NotificationsState, SettingToggleState::Open);
    EXPECT_TRUE(MiniGameRaceEnableUIData().isShowCloseBtn && MiniGameRaceEnableUIData().isFirstEnable);
    EXPECT_TRUE(MiniGamePuzzleEnableUIData().isShowCloseBtn);
    EXPECT_FALSE(MiniGamePuzzleEnableUIData().isFirstEnable);
    EXPECT_TRUE(HomeUIData().CanShowFreeCoin);
    EXPECT_EQ(RecoverServiceUIData().state, RecoverState::SUCCESS);
    EXPECT_EQ(NotEnoughCoinsUIData().RewardNumber, 0);
    EXPECT_FALSE(TurnTableUIData().StartRoll);
}

// A mission row is a value: a copy keeps its own numbers and its callbacks.
TEST(WindowRecords, AMissionRowIsCopiedWithItsCallbacks) {
    int went = 0;
    MissionUIData row(
        3, "Win 2 deals", 50, [&went](int id) { went = id; }, [](int id) { return id == 3; }, 1, 2);
    MissionUIData copy = row;
    copy.curVal = 2;
    EXPECT_EQ(row.curVal, 1);
    copy.onGo(copy.id);
    EXPECT_EQ(went, 3);
    EXPECT_TRUE(copy.claimed(3));
    EXPECT_EQ(copy.des, "Win 2 deals");
    const DailyBoxUIData box(nullptr, nullptr, nullptr, [](int day) { return day == 4; });
    EXPECT_TRUE(box.isToday(4));
    EXPECT_FALSE(box.getState);
}

} // namespace
} // namespace Velmora
