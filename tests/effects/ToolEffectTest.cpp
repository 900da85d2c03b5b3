/*
 * Runs fade, blink and scale routines on an image and checks the values they leave behind. A test
 * first calls Make, which builds the node and sets host. The routine then starts on host, and
 * RunSeconds moves the clock to just before or after its end.
 */
#include "effects/ToolEffect.h"

#include "engine/ui/SpriteImage.h"
#include "engine/ui/UiFixture.h"

namespace Velmora {
namespace {

using testing::FloatNear;

class ToolEffectTest : public UiTest {
protected:
    template <class T>
    T* Make(const char* name) {
        host = Node::Create(name, canvas)->AddComponent<SpriteImage>();
        return host->GetNode().AddComponent<T>();
    }
    Handle<SpriteImage> host;
};

TEST_F(ToolEffectTest, AFadeWithNoTimeEndsWithinTheCallAndSwitchesTheGroupOffEitherWay) {
    auto* group = Make<CanvasGroup>("Panel");
    int called = 0;
    host->StartRoutine(ToolEffect::fadeCanvasGroupWithDelay(group, false, 0, 0, 0.8f, true, [&called] { ++called; }));
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->GetNode().IsActiveSelf());
    EXPECT_EQ(called, 1);

    // The first fade switched off the node that host sits on too, so it goes back on before the
    // next routine.
    group->GetNode().SetActive(true);
    host->StartRoutine(ToolEffect::fadeCanvasGroupWithDelay(group, false, 0, 0.5f, 0.2f, 0.8f, false, nullptr));
    EXPECT_FLOAT_EQ(group->alpha, 0.8f) << "a fade out with a begin goes from the final value down to it";
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(group->alpha, 0.2f);
}

TEST_F(ToolEffectTest, AnEndlessBlinkWithoutTimeEndsAndACountedOneEndsLit) {
    Make<CanvasGroup>("Star");
    const RoutineHandle endless = host->StartRoutine(ToolEffect::blinkSprite(host.Get(), -1, 0));
    EXPECT_FALSE(endless.IsRunning());
    const RoutineHandle twice = host->StartRoutine(ToolEffect::blinkSprite(host.Get(), 2, 0.5f));
    // Two blinks at 0.5 last 2 seconds, one second each, so 1.9 falls just short and 2.1 just
    // past.
    RunSeconds(1.9f);
    EXPECT_TRUE(twice.IsRunning());
    RunSeconds(0.2f);
    EXPECT_FALSE(twice.IsRunning());
    EXPECT_GT(host->color.a, 0.9f);
}

TEST_F(ToolEffectTest, AScaleAlongACurveOvershootsMidwayAndEndsOnItsMark) {
    Make<CanvasGroup>("Pop");
    Node& node = host->GetNode();
    host->StartRoutine(
        ToolEffect::ScaleAnim(&node, Vec2(1), Vec2(2), 0, 1, Curve::Smooth({{0, 0}, {0.5f, 1.2f}, {1, 1}})));
    // The curve gives 1.2 at half time: 1 + (2 - 1) * 1.2 = 2.2, beyond the target of 2.
    RunSeconds(0.5f);
    EXPECT_THAT(node.Scale().x, FloatNear(2.2f, 0.05f));
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(node.Scale().x, 2);
}

} // namespace
} // namespace Velmora
