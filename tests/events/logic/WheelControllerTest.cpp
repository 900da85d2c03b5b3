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
