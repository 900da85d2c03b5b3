/*
 * Checks the motion of a single fish: the random choice of its path, a crossing from edge to edge,
 * a climb while swimming left, and the scale that fits its drawing into a box. The path and scale
 * checks call static functions, while the swimming tests put one fish on a canvas and start it
 * with NormalSwim. There is no aquarium to move the fish, so the fixture's Swim updates it before
 * each frame.
 */
#include "aquarium/views/FishBehaviour.h"
#include "aquarium/views/TrigonometricLineCurves.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Canvas.h"
#include "support/engine/EngineTest.h"

namespace Velmora {
namespace {

using testing::FloatNear;

struct SlopeCase {
    int swimType;
    float lowest;
    float highest;
};

TEST(TrigonometricLineCurvesTest, ARandomPathKeepsBetweenItsLimitsBySwimType) {
    TrigonometricLineCurves min{.A = 0.1f, .F = 0.5f, .w = 0, .tan = 0.05f, .xRange = 7.5f};
    TrigonometricLineCurves max{.A = 0.3f, .F = 1.2f, .w = 0, .tan = 0.1f, .xRange = 99};
    // Type 1 may slope either way up to max.tan, here -0.1 to 0.1. Type 2 runs from min.tan to
    // twice max.tan, 0.05 to 0.2. Type 3 is steeper than both limits passed in.
    for (const SlopeCase& slopes : {SlopeCase{1, -0.1f, 0.1f}, SlopeCase{2, 0.05f, 0.2f}, SlopeCase{3, 0.5f, 0.9f}}) {
        bool below = false;
        bool above = false;
        for (int draw = 0; draw < 200; ++draw) {
            const TrigonometricLineCurves path = TrigonometricLineCurves::GetRandomBetween(min, max, slopes.swimType);
            EXPECT_GE(path.tan, slopes.lowest) << slopes.swimType;
            EXPECT_LE(path.tan, slopes.highest) << slopes.swimType;
            EXPECT_GE(path.A, min.A);
            // Type 3 may swing up to twice the upper limit, 0.6 here; the other types stay within
            // 0.3.
            EXPECT_LE(path.A, (slopes.swimType == 3 ? 2 : 1) * max.A);
            // The range is taken from min as it stands; the 99 in max is there to show that it is
            // not used.
            EXPECT_EQ(path.xRange, 7.5f);
            below |= path.tan < (slopes.lowest + slopes.highest) / 2;
            above |= path.tan > (slopes.lowest + slopes.highest) / 2;
        }
        // Over 200 draws the slope must fall on both sides of the middle, so a constant or
        // one-sided result fails even when it is within the limits.
        EXPECT_TRUE(below && above) << slopes.swimType;
    }
}

/// One fish of the shipped pack on a canvas of the design's size.
class FishBehaviourTest : public EngineTest {
protected:
    FishBehaviourTest() {
        EXPECT_TRUE(Assets::Mount(Assets::DefaultPack()));
        Node* canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
        fish = Assets::Instantiate("aquarium/fish/40101", canvas)->GetComponent<FishBehaviour>();
        fish->SetData(FishBehaviour::TemplateRecord(40101), 0, 0);
    }

    /// The aquarium moves its fish once a frame.
    bool Swim(
        float seconds, const std::function<bool()>& until = [] { return false; }) {
        // The condition is tested after each frame, so the fish stops at the first frame that
        // meets it. False means that the time ran out.
        for (float time = 0; time < seconds; time += kFrame) {
            fish->UpdateState(kFrame);
            RunFrames(1);
            if (until()) {
                return true;
            }
        }
        return false;
    }

    FishBehaviour* fish = nullptr;
};

TEST_F(FishBehaviourTest, ACrossingStartsWithTheHeadAtTheEdgeAndEndsWhenTheTailLeavesTheOther) {
    TrigonometricLineCurves straight{.A = 0, .F = 1, .w = 0, .tan = 0, .xRange = 7.5f};
    int completed = 0;
    fish->NormalSwim(true, {-375, 0}, straight, 5, {fish, [&completed](FishBehaviour*) { ++completed; }}, {});
    EXPECT_THAT(fish->headPoint->WorldPosition().x, FloatNear(-375, 0.5f));
    Swim(4.9f);
    EXPECT_EQ(completed, 0);
    EXPECT_LT(fish->tailPoint->WorldPosition().x, 375);
    // The speed is the screen's width over the time; the head and tail add their own length.
    EXPECT_TRUE(Swim(3, [&] { return completed == 1; }));
    // At 750 units in 5 seconds the fish covers 2.5 units a frame at 60 frames a second, so 8
    // allows about three frames past the edge.
    EXPECT_THAT(fish->tailPoint->WorldPosition().x, FloatNear(375, 8));
}

TEST_F(FishBehaviourTest, SwimmingLeftOnARisingPathStillClimbs) {
    TrigonometricLineCurves rising{.A = 0, .F = 1, .w = 0, .tan = 0.2f, .xRange = 7.5f};
    fish->NormalSwim(false, {375, 0}, rising, 5, {}, {});
    const Vec2 start = fish->GetNode().WorldPosition();
    Swim(2);
    const Vec2 now = fish->GetNode().WorldPosition();
    EXPECT_LT(now.x, start.x);
    // The slope is positive, so y has to grow with the distance swum; if it followed x alone, the
    // fish would sink when going left.
    EXPECT_GT(now.y, start.y);
    EXPECT_LT(fish->GetNode().Scale().x, 0);
}

// A window's fish keeps its scale unless its drawing would reach past the box it is shown in.
TEST_F(FishBehaviourTest, AFishIsShrunkOnlyWhereItsDrawingWouldLeaveItsBox) {
    struct Case {
        Vec2 drawing;
        Vec2 box;
        float scale;
    };
    // Worked by hand: 200 by 100 at 0.5 is 100 by 50 and fits, so the scale stays. 480 wide needs
    // 120/480 = 0.25, and 300 high needs 90/300 = 0.3; the tighter side decides. A box of zero
    // size sets no limit.
    for (const auto& [drawing, box, scale] : {Case{{200, 100}, {120, 90}, 0.5f}, Case{{480, 200}, {120, 90}, 0.25f},
                                              Case{{200, 300}, {120, 90}, 0.3f}, Case{{480, 200}, {0, 0}, 0.5f}}) {
        Node* shown = Node::Create("Fish", nullptr);
        Node* room = Node::Create("Box", nullptr);
        shown->SetSize(drawing);
        room->SetSize(box);
        EXPECT_FLOAT_EQ(FishBehaviour::ScaleWithin(*shown, *room, 0.5f), scale) << drawing.x << " in " << box.x;
        shown->Destroy();
        room->Destroy();
    }
}

} // namespace
} // namespace Velmora
