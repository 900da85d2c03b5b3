/*
 * Plays animations of a tiny parsed rig through SkeletonAnimController and checks when its
 * callbacks fire. The fixture puts the controller on the same node as a SkeletonGraphic that
 * already has its data, and runs one frame before a test starts playing. The tests then count
 * callbacks or read the graphic's track time after set durations, where one animation lasts 0.5 s.
 */
#include "effects/SkeletonAnimController.h"
#include "engine/ui/Canvas.h"
#include "support/engine/EngineTest.h"

namespace Velmora::Effect {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

// A one-bone rig with a half-second wag that raises one named and one unnamed event, and a second animation.
constexpr std::string_view kRig = R"({
  "bones": [{"name": "root"}],
  "slots": [],
  "animations": {
    "wag": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 10}]}},
            "events": [{"time": 0.1, "name": "flap"}, {"time": 0.2, "name": ""}]},
    "rest": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 0}]}}}
  }
})";

class SkeletonAnimControllerTest : public EngineTest {
protected:
    SkeletonAnimControllerTest() {
        Node* canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
        Node* node = Node::Create("Fish", canvas);
        graphic = node->AddComponent<SkeletonGraphic>();
        // The data goes in before the controller is added, so the graphic has its animations when
        // the controller starts.
        graphic->SetData(SkeletonData::Parse(kRig, "rig.json"));
        controller = node->AddComponent<SkeletonAnimController>();
        RunFrames(1);
    }

    SkeletonGraphic* graphic = nullptr;
    SkeletonAnimController* controller = nullptr;
};

TEST_F(SkeletonAnimControllerTest, ACountedPlayRunsOnceMoreThanItsCountAndFinishesOnce) {
    int finished = 0;
    std::vector<std::string> events;
    controller->PlayAnim(
        "wag", 2, [&] { ++finished; }, [&](const std::string& name) { events.push_back(name); });
    // A count of 2 means three runs of 0.5 s, ending at 1.5 s: 1.4 s is just short of it and 1.6 s
    // just past.
    RunSeconds(1.4f);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(graphic->CurrentAnimation(), "wag");
    RunSeconds(0.2f);
    EXPECT_EQ(finished, 1);
    // The unnamed event reaches nobody.
    EXPECT_THAT(events, ElementsAre("flap", "flap", "flap"));
    RunSeconds(2);
    EXPECT_EQ(finished, 1);
}

TEST_F(SkeletonAnimControllerTest, AnEndlessPlayNeverFinishesAndANewPlayDropsTheOldCallback) {
    int finished = 0;
    controller->PlayAnim(AnimBaseInfoClass("wag", -1), [&] { ++finished; });
    // Ten full runs of the half-second wag, with no finish among them.
    RunSeconds(5);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(graphic->CurrentAnimation(), "wag");

    int first = 0;
    int second = 0;
    controller->PlayAnim("wag", 0, [&] { ++first; });
    // Replaces the play above within the same frame, so the first callback is dropped, neither
    // called at once nor later.
    controller->PlayAnim("rest", 0, [&] { ++second; });
    RunSeconds(1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(SkeletonAnimControllerTest, PauseHoldsThePoseAndResumeRunsAtDoubleSpeed) {
    controller->PlayAnim("wag", -1);
    RunSeconds(0.1f);
    controller->PauseAnimation();
    const float held = graphic->TrackTime();
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(graphic->TrackTime(), held);
    controller->ResumeAniamtion();
    RunSeconds(0.1f);
    // 0.1 s on the clock moves the track by 0.2 s.
    EXPECT_THAT(graphic->TrackTime(), FloatNear(held + 0.2f, 0.02f));
    controller->SetFreeze(true);
    EXPECT_TRUE(graphic->freeze);
}

TEST(SkeletonHelperTest, FramesAreSixtiethsOfASecond) {
    EXPECT_FLOAT_EQ(SkeletonHelper::Frame2Time(18), 0.3f);
    EXPECT_FLOAT_EQ(SkeletonHelper::Frame2Time(60), 1.0f);
}

} // namespace
} // namespace Velmora::Effect
