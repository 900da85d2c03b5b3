#include "events/logic/WheelController.h"

#include <cmath>

#include <gmock/gmock.h>

#include "support/engine/EngineTest.h"

namespace Velmora {
namespace {

float Rest(float z) {
    z = std::fmod(z, 360.0f);
    return z < 0 ? z + 360 : z;
}

class WheelSpinTest : public EngineTest {
protected:
    /// The daily wheel's settings.
    void Configure(int wedges, int target, bool bounce) {
        wheel.SetData(wedges, node.get());
        wheel.accTime = 1.1f;
        wheel.SetAccelate(-20, 2000);
        wheel.SetDeceTurnNum(2);
        wheel.uniformTime = 1;
        wheel.isBackBounce = bounce;
        wheel.targetIndex = target;
        wheel.endSpinHandler = [this] { ++stops; };
    }

    void SpinToEnd() {
        wheel.StartSpin(false);
        for (int frame = 0; frame < 60 * 30 && wheel.State() != WheelState::STOPED; ++frame) {
            wheel.Step(1.0f / 60);
        }
    }

    std::unique_ptr<Node> node = std::make_unique<Node>("wheel");
    WheelController wheel;
    int stops = 0;
};

TEST_F(WheelSpinTest, TheWheelRestsExactlyOnItsTargetWithOrWithoutTheBounce) {
    for (const bool bounce : {false, true}) {
        for (const auto& [wedges, target] : {std::pair{8, 3}, {8, 0}, {6, 5}}) {
            node->SetRotation(17);
            stops = 0;
            Configure(wedges, target, bounce);
            SpinToEnd();
            EXPECT_EQ(wheel.State(), WheelState::STOPED);
            EXPECT_EQ(stops, 1);
            EXPECT_NEAR(Rest(wheel.GetMovingAngle()), Rest(360.0f / wedges * target), 0.01)
                << wedges << " wedges, target " << target << (bounce ? " with" : " without") << " the bounce";
        }
    }
}

// The daily wheel's first spin, from wedge 5 to wedge 7 of 8: about four seconds from the start to the stop, turning
// one way all along (clockwise, the rotation only falling), without a slow swing back to the same rest at the end.
TEST_F(WheelSpinTest, TheDailySpinTakesAboutFourSecondsAndNeverTurnsBack) {
    node->SetRotation(5 * 45);
    Configure(8, 7, false);
    wheel.StartSpin(false);
    float seconds = 0;
    float last = wheel.GetMovingAngle();
    float rise = 0;
    while (wheel.State() != WheelState::STOPED && seconds < 30) {
        wheel.Step(1.0f / 60);
        seconds += 1.0f / 60;
        // The rotation may be renumbered by whole turns between phases; only the turn on screen counts.
        float step = std::fmod(wheel.GetMovingAngle() - last, 360.0f);
        step = step > 180 ? step - 360 : (step < -180 ? step + 360 : step);
        rise = std::max(rise, step);
        last = wheel.GetMovingAngle();
    }
    EXPECT_NEAR(seconds, 4.2, 0.5);
    EXPECT_LT(rise, 1.0f) << "the wheel turned back";
    EXPECT_NEAR(Rest(wheel.GetMovingAngle()), 315, 0.01);
}

TEST_F(WheelSpinTest, WithoutATargetTheWheelKeepsTurning) {
    Configure(8, -1, false);
    wheel.StartSpin(false);
    for (int frame = 0; frame < 60 * 20; ++frame) {
        wheel.Step(1.0f / 60);
    }
    EXPECT_EQ(wheel.State(), WheelState::UNIFORM);
}

} // namespace
} // namespace Velmora
