#include <cmath>
#include <string>
#include <vector>

#include "data/config/ConfigManager.h"
#include "data/save/SaveLoadMgr.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "engine/core/Clock.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "events/logic/TurnTableCtrl.h"
#include "events/views/DailyWheelUI.h"
#include "play/GameCtrl.h"
#include "startup/MainSceneTest.h"
#include "ui/controller/GameViewController.h"

namespace Velmora {
namespace {

float Rest(float z) {
    z = std::fmod(z, 360.0f);
    return z < 0 ? z + 360 : z;
}

/// The wheel windows in the main scene over the shipped wheel: 8 wedges, 3 free spins and 2 video spins a day.
class DailyWheelWindowsTest : public MainSceneTest {
protected:
    static DailyWheelDialogUI* WheelWindow() { return dynamic_cast<DailyWheelDialogUI*>(Window(Id::DailyWheelDialog)); }

    void OpenWheel() {
        // Home's queue may have put the rate prompt up after the last window closed.
        if (UIWindowBase* rate = Window(Id::RateUsUI)) {
            rate->CloseView();
            ASSERT_TRUE(RunUntil([] { return Gone(Id::RateUsUI); }, 5));
        }
        GameViewController::Instance().ShowView(Id::DailyWheelDialog, Action<>([this] { ++closed; }));
        ASSERT_TRUE(RunUntil([] { return TakesInput(Id::DailyWheelDialog); }, 5));
        RunSeconds(2);
    }

    static bool Shown(const Handle<Button>& button) { return button && button->GetNode().IsActiveInHierarchy(); }

    /// Spins by the spin button; answers the seconds until the wheel stood still.
    float Spin() {
        Press(Id::DailyWheelDialog, "Window/SpinArea/Spin");
        float seconds = 0;
        while (WheelWindow()->Spinning() && seconds < 30) {
            RunSeconds(0.05f);
            seconds += 0.05f;
        }
        return seconds;
    }

    void CollectReward() {
        ASSERT_TRUE(RunUntil([] { return TakesInput(Id::DailyWheelRewardDialog); }, 10));
        Press(Id::DailyWheelRewardDialog, "Window/Panel/Content/Collect");
        ASSERT_TRUE(RunUntil([] { return Gone(Id::DailyWheelRewardDialog) && Gone(Id::DailyWheelDialog); }, 10));
    }

    static std::vector<int> Rungs() {
        std::vector<int> rungs;
        for (const LuckyWheelConfig& row : GameCtrl::Instance()->LuckWheelCtrl()->GetDailyWheelDialogUIData().rewards) {
            rungs.push_back(row.Reward_ID);
        }
        return rungs;
    }

    int closed = 0;
};

// With free spins left only the spin shows; the first spin of a life comes to rest on the last wedge (z = 315) in
// about four seconds and pays its 300 coins once; the next opening promotes wedge 0, and after that spin the ladder
// is [2,2,3,...,8] with wedge 1 next. A new day puts the base ladder back and keeps the spin count.
TEST_F(DailyWheelWindowsTest, TheFirstSpinLandsOnTheLastWedgeAndTheNextOpeningPromotesTheWeakest) {
    StartToMainScene();
    TurnTableCtrl& wheel = *GameCtrl::Instance()->LuckWheelCtrl();
    PlayerPropertyCtrl& property = *GameCtrl::Instance()->PlayerProperty();
    OpenWheel();
    EXPECT_FALSE(Shown(WheelWindow()->closeBtn));
    EXPECT_FALSE(Shown(WheelWindow()->videoBtn));
    EXPECT_TRUE(Shown(WheelWindow()->spinBtn));
    EXPECT_NEAR(Rest(WheelWindow()->WheelRotation()), 5 * 45, 0.01) << "it opens resting on wedge 5";

    const int coins = property.GetItemCount(ItemHelper::Coin, true);
    const float seconds = Spin();
    EXPECT_EQ(WheelWindow()->PickedWedge(), 7);
    EXPECT_NEAR(Rest(WheelWindow()->WheelRotation()), 315, 0.01);
    EXPECT_NEAR(seconds, 4, 1.5);
    CollectReward();
    RunSeconds(2);
    EXPECT_EQ(property.GetItemCount(ItemHelper::Coin, true), coins + 300);
    EXPECT_EQ(closed, 1);

    OpenWheel();
    EXPECT_EQ(WheelWindow()->Snapshot().rewards[0].Reward_ID, 2) << "wedge 0 promoted at the opening";
    Spin();
    CollectReward();
    EXPECT_EQ(Rungs(), (std::vector<int>{2, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(wheel.GetRecord().nextChangeIndex, 1);
    EXPECT_EQ(wheel.GetRecord().spinCount, 2);

    wheel.EnterNewDay();
    EXPECT_EQ(Rungs(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(wheel.GetRecord().spinCount, 2);
    EXPECT_EQ(wheel.GetDailyWheelDialogUIData().feelSpinCount, 3);
}

// Without a free spin left the close button and the video spin show; a video that does not finish spins nothing.
TEST_F(DailyWheelWindowsTest, WithNoFreeSpinLeftTheWindowCanBeClosed) {
    StartToMainScene();
    TurnTableCtrl& wheel = *GameCtrl::Instance()->LuckWheelCtrl();
    for (int i = 0; i < 3; ++i) {
        wheel.FreeSpin(wheel.GetDailyWheelDialogUIData());
    }
    OpenWheel();
    EXPECT_TRUE(Shown(WheelWindow()->closeBtn));
    EXPECT_TRUE(Shown(WheelWindow()->videoBtn));
    EXPECT_FALSE(Shown(WheelWindow()->spinBtn));
    Press(Id::DailyWheelDialog, "Window/CloseButton");
    EXPECT_TRUE(RunUntil([] { return Gone(Id::DailyWheelDialog); }, 5));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(wheel.GetRecord().spinCount, 3);

    // The closing fade belongs to that closing: the next opening shows the wheel whole.
    OpenWheel();
    const Node& window = WheelWindow()->dialogAni->GetNode();
    EXPECT_FLOAT_EQ(window.Scale().x, 1);
    EXPECT_FLOAT_EQ(window.GetComponent<CanvasGroup>()->alpha, 1);
}

// A wheel that cannot spin (its weights do not cover its wedges) keeps its spin button for the free spin it owes,
// as its close stays hidden until then: the window is never left without a control.
TEST_F(DailyWheelWindowsTest, AFreeSpinThatCannotStartLeavesTheSpinButton) {
    StartToMainScene();
    TurnTableCtrl& wheel = *GameCtrl::Instance()->LuckWheelCtrl();
    WheelTuning tuning;
    tuning.maxFeelSpinCount = 3;
    tuning.maxRVSpinCount = 2;
    tuning.rows = ConfigManager::GetWheelData();
    tuning.wheelWeights = {1, 1};
    wheel.InitWithConfig(GameCtrl::Instance(), tuning);
    OpenWheel();
    ASSERT_TRUE(Shown(WheelWindow()->spinBtn));
    EXPECT_FALSE(Shown(WheelWindow()->closeBtn));
    Press(Id::DailyWheelDialog, "Window/SpinArea/Spin");
    RunSeconds(1);
    EXPECT_FALSE(WheelWindow()->Spinning());
    EXPECT_TRUE(Shown(WheelWindow()->spinBtn)) << "the free spin is still owed and can be tried again";
    EXPECT_EQ(wheel.GetRecord().spinCount, 0);
}

// A copy of the wheel taken in after start-up, as a server copy adopted at login is, that holds no ladder or one of
// another length: the day starts again on the base ladder, so a free spin owed still turns the wheel to its reward.
TEST_F(DailyWheelWindowsTest, ARecordTakenInAfterStartUpWithoutAFittingLadderStillSpins) {
    StartToMainScene();
    TurnTableCtrl& wheel = *GameCtrl::Instance()->LuckWheelCtrl();
    for (const char* copy : {R"({"spinCount": 4})", R"({"rewards": [1, 2, 3], "spinCount": 4, "feelSpinCount": 1})"}) {
        SaveLoadMgr::Instance().UseRemoteData({{"Wheel", copy}});
        EXPECT_EQ(Rungs(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8})) << copy;
        OpenWheel();
        ASSERT_TRUE(Shown(WheelWindow()->spinBtn)) << copy;
        Spin();
        EXPECT_GE(WheelWindow()->PickedWedge(), 0) << copy;
        CollectReward();
        EXPECT_EQ(wheel.GetRecord().spinCount, 5) << copy;
    }
}

} // namespace
} // namespace Velmora
