#include <algorithm>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "events/views/TurnTableUI.h"
#include "services/views/MultiTimesRewardRvInLevelUI.h"
#include "startup/MainSceneTest.h"
#include "ui/controller/GameViewController.h"

namespace Velmora {
namespace {

// The sector edges: 45 and 80 begin the next sector, 100 and 135 still belong to the one below them.
TEST(RouletteSwingTest, AnAngleFallsInItsSector) {
    const std::vector<std::pair<float, int>> cases = {{0, 4},   {44.9f, 4},  {45, 3},  {79.9f, 3},  {80, 2}, {90, 2},
                                                      {100, 2}, {100.1f, 1}, {135, 1}, {135.1f, 0}, {180, 0}};
    for (const auto& [angle, sector] : cases) {
        EXPECT_EQ(RouletteSwing::SectorOf(angle), sector) << angle;
    }
}

// From the middle the arrow swings to both ends and back, braking into each end near `miniAngle` from it and never
// leaving the dial.
TEST(RouletteSwingTest, TheArrowSwingsBetweenItsEnds) {
    RouletteSwing swing;
    swing.Reset(200, 12, 42);
    float angle = 90, lowest = 90, highest = 90;
    int turns = 0;
    float lastSign = -1;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        angle = swing.Step(angle, 1.0f / 60);
        lowest = std::min(lowest, angle);
        highest = std::max(highest, angle);
        if (swing.speed != 0 && (swing.speed > 0) != (lastSign > 0)) {
            ++turns;
            lastSign = swing.speed;
        }
        ASSERT_LE(std::abs(swing.speed), 200.0f);
    }
    EXPECT_NEAR(lowest, 12, 4);
    EXPECT_NEAR(highest, 168, 4);
    EXPECT_GE(turns, 6) << "it keeps swinging";
}

/// The roulette over the main scene, with a video stand-in that keeps the window's answer callback.
class MultiTimesRouletteTest : public MainSceneTest {
protected:
    static MultiTimesRewardRvInLevelUI* Roulette() {
        return dynamic_cast<MultiTimesRewardRvInLevelUI*>(Window(Id::MultiTimesRewardRvInLevelUI));
    }

    void Open() {
        MultiTimesRewardRvInLevelUIData record;
        record.rewardList = {2, 3, 5, 3, 2};
        record.speed = 180;
        record.onFinishRv = [this](RewardVideoStatus status, int sector) { finished.push_back({status, sector}); };
        record.showRewardVideoAd = [this](RVAdsSourceType, Action<RewardVideoStatus> answer, Action<bool>) {
            ++asked;
            video = std::move(answer);
        };
        record.onClose = [this] { ++closed; };
        GameViewController::Instance().ShowView(Id::MultiTimesRewardRvInLevelUI, record);
        ASSERT_TRUE(RunUntil([] { return TakesInput(Id::MultiTimesRewardRvInLevelUI); }, 5));
        RunSeconds(0.7f);
    }

    static bool Shown(const Handle<Button>& button) { return button && button->GetNode().IsActiveInHierarchy(); }

    std::vector<std::pair<RewardVideoStatus, int>> finished;
    Action<RewardVideoStatus> video;
    int asked = 0;
    int closed = 0;
};

// The start button stops the arrow on the sector under it and asks for the video a moment later; a finished video
// pays that sector once and leaves the claim button, which closes the window.
TEST_F(MultiTimesRouletteTest, TheStartStopsTheArrowAndAFinishedVideoPaysItsSector) {
    StartToMainScene();
    Open();
    MultiTimesRewardRvInLevelUI* roulette = Roulette();
    ASSERT_NE(roulette, nullptr);
    Node& arrow = *roulette->arrow;
    const float before = arrow.Rotation();
    RunSeconds(0.1f);
    EXPECT_NE(arrow.Rotation(), before) << "it swings while open";

    Press(Id::MultiTimesRewardRvInLevelUI, "Window/Panel/Content/Start");
    EXPECT_EQ(roulette->State(), RollState::stopped);
    const float stoppedAt = arrow.Rotation();
    EXPECT_EQ(roulette->ChosenSector(), RouletteSwing::SectorOf(stoppedAt));
    EXPECT_EQ(asked, 0);
    RunSeconds(0.5f);
    EXPECT_EQ(arrow.Rotation(), stoppedAt);
    ASSERT_EQ(asked, 1);
    EXPECT_TRUE(roulette->GetCurrentButtonLockState()) << "nothing closes it while the video plays";

    video(RewardVideoStatus::Successful);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], std::pair(RewardVideoStatus::Successful, roulette->ChosenSector()));
    EXPECT_TRUE(Shown(roulette->claimBtn));
    EXPECT_FALSE(Shown(roulette->startBtn));
    // The video's close comes after its reward and leaves the paid window open.
    video(RewardVideoStatus::Close);
    RunSeconds(0.2f);
    ASSERT_NE(Roulette(), nullptr);
    Press(Id::MultiTimesRewardRvInLevelUI, "Window/Panel/Content/Claim");
    EXPECT_TRUE(RunUntil([] { return Gone(Id::MultiTimesRewardRvInLevelUI); }, 5));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(finished.size(), 1u);
}

// A video that is not ready, or closed before its end, closes the window and pays nothing; auto-complete closes it.
TEST_F(MultiTimesRouletteTest, AVideoWithoutItsEndClosesTheWindowUnpaid) {
    StartToMainScene();
    for (const RewardVideoStatus status : {RewardVideoStatus::NotReady, RewardVideoStatus::Close}) {
        Open();
        Press(Id::MultiTimesRewardRvInLevelUI, "Window/Panel/Content/Start");
        RunSeconds(0.4f);
        ASSERT_TRUE(video) << EnumName(status);
        video(status);
        EXPECT_TRUE(RunUntil([] { return Gone(Id::MultiTimesRewardRvInLevelUI); }, 5)) << EnumName(status);
        video = nullptr;
    }
    Open();
    Broadcast("gameplay_enter_state_autocomplete");
    EXPECT_TRUE(RunUntil([] { return Gone(Id::MultiTimesRewardRvInLevelUI); }, 5));
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(closed, 3);
}

/// The older wheel over the main scene, with a record whose spin turns 30 degrees a second and stops at 90.
class TurnTableWindowTest : public MainSceneTest {
protected:
    static TurnTableUI* Wheel() { return dynamic_cast<TurnTableUI*>(Window(Id::TurnTableUI)); }

    void Open() {
        TurnTableUIData record;
        record.GetState = [this] { return state; };
        record.GetRotation = [this] { return rotation; };
        record.Update = [this](float dt) {
            rotation = std::min(rotation + 30 * dt, 90.0f);
            state = rotation >= 90 ? TURN_TABLE_STATE::ROTATION_STOP : TURN_TABLE_STATE::ROTATION_HIGH;
        };
        record.StartRoll = [this] {
            state = TURN_TABLE_STATE::ROTATION_BEGIN;
            --retain;
            return 2;
        };
        record.GetRetainTimes = [this] { return retain; };
        record.WheelReward = [this](int wedge) { rewards.push_back(wedge); };
        GameViewController::Instance().ShowView(Id::TurnTableUI, record);
        ASSERT_TRUE(RunUntil([] { return TakesInput(Id::TurnTableUI); }, 5));
    }

    TURN_TABLE_STATE state = TURN_TABLE_STATE::NONE;
    float rotation = 0;
    int retain = 1;
    std::vector<int> rewards;
};

// The spin turns the wheel as the record answers, takes no close while it turns, and pays the wedge it started for
// once, at the stop; with no spin left the button starts nothing.
TEST_F(TurnTableWindowTest, ASpinTurnsTheWheelAndPaysItsWedgeOnceAtTheStop) {
    StartToMainScene();
    Open();
    TurnTableUI* wheel = Wheel();
    ASSERT_NE(wheel, nullptr);
    Press(Id::TurnTableUI, "Window/SpinArea/Spin");
    EXPECT_EQ(wheel->Result(), 2);
    RunSeconds(1);
    EXPECT_NEAR(wheel->wheel->Rotation(), 30, 3);
    Press(Id::TurnTableUI, "Window/CloseButton");
    RunSeconds(0.5f);
    ASSERT_NE(Wheel(), nullptr) << "the close button waits for the stop";
    RunSeconds(3);
    EXPECT_EQ(wheel->wheel->Rotation(), 90);
    EXPECT_EQ(rewards, std::vector<int>{2});
    RunSeconds(1);
    EXPECT_EQ(rewards, std::vector<int>{2});

    GameViewController::Instance().CloseView(Id::TurnTableUI);
    ASSERT_TRUE(RunUntil([] { return Gone(Id::TurnTableUI); }, 5));
    state = TURN_TABLE_STATE::NONE;
    Open();
    Press(Id::TurnTableUI, "Window/SpinArea/Spin");
    EXPECT_EQ(state, TURN_TABLE_STATE::NONE) << "no spin left";
    Press(Id::TurnTableUI, "Window/CloseButton");
    EXPECT_TRUE(RunUntil([] { return Gone(Id::TurnTableUI); }, 5));
}

} // namespace
} // namespace Velmora
