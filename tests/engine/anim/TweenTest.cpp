/*
 * Runs tweens on a real node through simulated frames and checks the values they write and the
 * callbacks they make. Most tests start a tween through Tweens, let RunSeconds advance the engine
 * and then read the node. Tweens take their time from the engine's frames, except those on the
 * manual clock, which move only when it is stepped. Later tests put tweens into sequences and
 * await one from a routine.
 */
#include "engine/anim/Tween.h"

#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "support/engine/EngineTest.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
protected:
    // The base class is constructed before this member, so EngineTest has done its setup by the
    // time the node is created.
    Node* node = Node::Create("Box");
};

TEST_F(TweenTest, MovesToTheEndAndCompletesOnce) {
    int completed = 0;
    Tweens::Move(*node, {100, -50}, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    RunSeconds(0.25f);
    // Half of the 0.5 seconds has passed and the ease is linear, so the node is half way.
    EXPECT_NEAR(node->LocalPosition().x, 50, 0.01f);
    EXPECT_NEAR(node->LocalPosition().y, -25, 0.01f);
    RunSeconds(0.5f);
    // The run goes 0.25 seconds past the end, yet the position must equal the target exactly and
    // not overshoot it.
    EXPECT_EQ(node->LocalPosition(), Vec2(100, -50));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// What a test driver reads to tell a screen that is on its way from one that is stuck: only tweens that will end.
TEST_F(TweenTest, OnlyPlayingTweensThatEndByThemselvesCountAsEnding) {
    Tweens::RotateBy(*node, 360, 2).SetLoops(-1);
    Tweens::Scale(*node, 2, 1).Pause();
    Tweens::MoveX(*node, 100, 0.5f).SetLoops(2, LoopType::Yoyo);
    EXPECT_EQ(Tweens::ActiveCount(), 3);
    // Only the yoyo counts: the rotation loops for ever and the scale is paused. Two loops of 0.5
    // seconds end after 1 second, so the run of 1.1 leaves the other two active.
    EXPECT_EQ(Tweens::EndingCount(), 1);
    RunSeconds(1.1f);
    EXPECT_EQ(Tweens::EndingCount(), 0);
    EXPECT_EQ(Tweens::ActiveCount(), 2);
}

TEST_F(TweenTest, AnUnsetEaseTweensWithTheDefault) {
    Tween first = Tweens::MoveX(*node, 100, 1);
    RunSeconds(0.5f);
    EXPECT_NEAR(node->LocalPosition().x, 75, 0.5f); // OutQuad
    first.Kill();
    Tweens::SetDefaultEase(Ease::Linear);
    Tweens::MoveX(*node, 0, 1);
    RunSeconds(0.5f);
    // The killed tween leaves x at about 75. The new one starts from there, and linear half way to
    // 0 is 37.5.
    EXPECT_NEAR(node->LocalPosition().x, 37.5f, 0.5f);
}

TEST_F(TweenTest, DelayLoopsFromAndRelative) {
    std::vector<float> seen;
    Tweens::Value(*node, 0.0f, 10, 1, [&](float value) { seen.push_back(value); })
        .SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .SetLoops(2, LoopType::Yoyo);
    RunSeconds(0.4f);
    EXPECT_TRUE(seen.empty()) << "nothing is written during the delay";
    RunSeconds(0.6f);
    // One second has passed, 0.5 of it delay, so the first loop is half way.
    EXPECT_NEAR(seen.back(), 5, 0.01f);
    RunSeconds(1);
    // 1.5 seconds of play is half way through the second loop, which runs backwards from 10 to 0.
    EXPECT_NEAR(seen.back(), 5, 0.01f) << "on its way back";
    RunSeconds(1);
    EXPECT_EQ(seen.back(), 0);

    node->SetScale(2);
    Tweens::Scale(*node, 1, 0.1f).SetRelative();
    Tweens::MoveY(*node, 30, 0.1f).From(10.0f).SetRelative();
    RunSeconds(0.2f);
    // Relative adds the given value to the start: 2 + 1 for the scale, and 10 + 30 for y, whose
    // start is set by From.
    EXPECT_EQ(node->Scale(), Vec2(3));
    EXPECT_EQ(node->LocalPosition().y, 40);
}

TEST_F(TweenTest, ACurveEaseMayComeBackToTheStart) {
    std::vector<float> seen;
    Tweens::Value<float>(*node, 1, 2, 1, [&](float value) {
        seen.push_back(value);
    }).SetEase(Curve::Smooth({{0, 0}, {0.5f, 1}, {1, 0}}));
    RunSeconds(1.1f);
    EXPECT_NEAR(*std::ranges::max_element(seen), 2, 0.01f);
    // The ease ends at 0, so the last value is the start, 1. A tween that wrote its target on
    // completing would jump to 2 here.
    EXPECT_EQ(seen.back(), 1);
}

TEST_F(TweenTest, ZeroDurationStillCallsBack) {
    int completed = 0;
    Tweens::Scale(*node, 3, 0).OnComplete([&] { ++completed; });
    // Even a tween without length gets its value and its callback from the update, so one frame is
    // run before checking.
    RunFrames();
    EXPECT_EQ(node->Scale(), Vec2(3));
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, KillByTargetWithOrWithoutCompletion) {
    Node* other = Node::Create("Other");
    std::vector<std::string> story;
    Tweens::Move(*node, {100, 0}, 1).OnComplete([&] { story.push_back("moved"); });
    Tweens::Rotate(*node, 90, 1).OnComplete([&] {
        story.push_back("turned");
        // Completion runs at once, and may re-parent and start more tweens of the same target.
        node->SetParent(other);
        Tweens::Scale(*node, 2, 0.5f).OnComplete([&] { story.push_back("grown"); });
        Tweens::Kill(*node, true);
    });
    Tweens::Move(*other, {5, 5}, 1).OnComplete([&] { story.push_back("other"); });
    // One frame lets the tweens begin before they are killed.
    RunFrames();
    // Only the move and the rotation count. The scale is started and finished by the nested Kill
    // inside the rotation's callback, and the story shows that this inner call does not complete
    // the other two a second time.
    EXPECT_EQ(Tweens::Kill(*node, true), 2);
    EXPECT_THAT(story, ElementsAre("moved", "turned", "grown"));
    EXPECT_EQ(node->LocalPosition(), Vec2(100, 0));
    EXPECT_EQ(node->Rotation(), 90);
    EXPECT_EQ(node->Scale(), Vec2(2));
    EXPECT_EQ(node->Parent(), other);

    EXPECT_EQ(Tweens::Kill(*other), 1);
    RunSeconds(2);
    EXPECT_EQ(story.size(), 3u) << "killing without completion calls nothing";
    EXPECT_NE(other->LocalPosition(), Vec2(5, 5));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, TheTweenEndsQuietlyWithItsTarget) {
    auto* group = node->AddComponent<CanvasGroup>();
    bool called = false;
    const Tween fade = Tweens::Alpha(*group, 0, 1).OnComplete([&] { called = true; }).OnStep([&] {
        if (group->alpha < 0.5f) {
            // This destroys the target from inside its own tween's update, so the tween has to
            // notice the loss after its step callback and before it would complete.
            node->DestroyImmediately();
        }
    });
    Tween turn = Tweens::RotateBy(*node, 90, 1);
    RunSeconds(2);
    EXPECT_FALSE(called);
    EXPECT_FALSE(fade.IsActive());
    // A handle may outlive its tween. Calls on it then do nothing, and Restart does not bring the
    // tween back.
    turn.Complete();
    turn.SetEase(Ease::InBack).Restart();
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, PauseResumeAndClocks) {
    Tween scaled = Tweens::MoveX(*node, 100, 1).SetEase(Ease::Linear);
    Node* real = Node::Create("Real");
    Tweens::MoveX(*real, 100, 1).SetEase(Ease::Linear).SetUnscaled();
    Node* manual = Node::Create("Manual");
    Tweens::MoveX(*manual, 100, 1).SetEase(Ease::Linear).SetClock(TweenClock::Manual);

    RunSeconds(0.25f);
    scaled.Pause();
    Time::SetScale(0.5f);
    RunSeconds(0.25f);
    EXPECT_NEAR(node->LocalPosition().x, 25, 0.01f);
    // Unscaled time ignores both the time scale and the other tween's pause, so two runs of 0.25
    // seconds give 50.
    EXPECT_NEAR(real->LocalPosition().x, 50, 0.01f);
    EXPECT_EQ(manual->LocalPosition().x, 0);
    scaled.Resume();
    RunSeconds(0.5f);
    // At half speed 0.5 seconds count as 0.25, which takes x from 25 to 50.
    EXPECT_NEAR(node->LocalPosition().x, 50, 0.01f);

    Tweens::StepManualClock(1); // a stall moves it a short step only
    EXPECT_NEAR(manual->LocalPosition().x, 100 * Tweens::kManualClockLongestStep, 0.01f);
    // A negative step is ignored; the manual clock never runs backwards.
    Tweens::StepManualClock(-1);
    EXPECT_NEAR(manual->LocalPosition().x, 100 * Tweens::kManualClockLongestStep, 0.01f);
}

TEST_F(TweenTest, RotateByAddsToOtherTurnsCountUpCountsWholeNumbersAndPathsAreFollowedEvenly) {
    Tweens::RotateBy(*node, 90, 1).SetEase(Ease::Linear);
    Tweens::RotateBy(*node, -30, 0.5f).SetEase(Ease::InOutSine);
    std::vector<int> counts;
    Tweens::CountUp(*node, 0, 5, 1, [&](int value) { counts.push_back(value); }).SetEase(Ease::Linear);
    RunSeconds(1.1f);
    // Each RotateBy adds only its own change per step, so overlapping turns sum to 90 - 30 = 60.
    // Writing absolute angles would let one overwrite the other.
    EXPECT_NEAR(node->Rotation(), 60, 0.01f);
    // The callback runs only when the whole number changes, so each count appears once however
    // many frames there are.
    EXPECT_THAT(counts, ElementsAre(0, 1, 2, 3, 4, 5));

    Node* fish = Node::Create("Fish");
    Tweens::MovePath(*fish, Path::Through({{0, 0}, {100, 0}}), 1);
    RunSeconds(0.5f);
    // No ease is set, and half the time is still half the path. The OutQuad seen in the test of
    // the default ease would give 75.
    EXPECT_NEAR(fish->LocalPosition().x, 50, 0.5f);
}

TEST_F(TweenTest, SequencesLayOutLoopAndRewind) {
    std::vector<std::string> story;
    float flag = -1;
    Sequence sequence = Tweens::NewSequence(*node);
    // The parts fall as follows: the move in x and the scale start at 0, the rotation runs from
    // 0.25 to 0.5, the callback comes at 1, the gap lasts until 1.5, the move in y ends at 2, and
    // the instant value sits at 1.9. One loop is thus 2 seconds long.
    sequence.Append(Tweens::MoveX(*node, 100, 1).SetEase(Ease::Linear))
        .Join(Tweens::Scale(*node, 2, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { story.push_back("moved"); })
        .AppendInterval(0.5f)
        .Append(Tweens::MoveY(*node, 50, 0.5f).SetEase(Ease::Linear).OnComplete([&] { story.push_back("up"); }))
        .Insert(0.25f, Tweens::Rotate(*node, 45, 0.25f).SetEase(Ease::Linear))
        .Insert(1.9f, Tweens::Value<float>(*node, 0, 1, 0, [&](float value) { flag = value; }));
    sequence.SetLoops(2).Keep().OnComplete([&] { story.push_back("done"); });
    EXPECT_FLOAT_EQ(sequence.Duration(), 2);
    EXPECT_EQ(Tweens::ActiveCount(), 1) << "the parts no longer run by themselves";

    RunSeconds(0.5f);
    EXPECT_NEAR(node->LocalPosition().x, 50, 0.01f);
    EXPECT_NEAR(node->Scale().x, 2, 0.01f);
    EXPECT_NEAR(node->Rotation(), 45, 0.01f);
    RunSeconds(1.25f);
    EXPECT_THAT(story, ElementsAre("moved"));
    // At 1.75 seconds the move in y, which began at 1.5, is half way. The step at 1.9 is still
    // ahead.
    EXPECT_NEAR(node->LocalPosition().y, 25, 0.01f);
    EXPECT_EQ(flag, -1) << "not reached yet";

    // The second loop starts from the values the first began with.
    RunSeconds(0.5f);
    EXPECT_THAT(story, ElementsAre("moved", "up"));
    // At 2.25 seconds the second loop is 0.25 in, so x is 25 again and y is back at its start.
    EXPECT_NEAR(node->LocalPosition().x, 25, 0.01f);
    EXPECT_EQ(node->LocalPosition().y, 0);
    EXPECT_EQ(flag, 0) << "an instant step goes back too";
    RunSeconds(2);
    EXPECT_EQ(flag, 1);
    // The sequence's own completion comes once, after both loops, while the parts' callbacks come
    // in each loop.
    EXPECT_THAT(story, ElementsAre("moved", "up", "moved", "up", "done"));
    EXPECT_EQ(node->LocalPosition(), Vec2(100, 50));
    EXPECT_TRUE(sequence.IsActive()) << "kept after completing";

    sequence.Rewind();
    EXPECT_EQ(node->LocalPosition(), Vec2(0, 0));
    EXPECT_EQ(node->Scale(), Vec2(1));
    EXPECT_EQ(node->Rotation(), 0);
    sequence.Restart();
    RunSeconds(1.1f);
    // Rewinding and restarting call nothing by themselves; the one new entry is the callback at 1
    // second.
    EXPECT_THAT(story, ElementsAre("moved", "up", "moved", "up", "done", "moved"));
}

TEST_F(TweenTest, EndlessSequenceSkipsNothingOnALongFrame) {
    int ticks = 0;
    Sequence pulse = Tweens::NewSequence(*node);
    pulse.AppendInterval(0.1f).AppendCallback([&] { ++ticks; }).SetLoops(-1);
    engine->Step(0.3f);
    // A frame of 0.3 seconds covers three loops of 0.1, and the callback of each must run.
    EXPECT_EQ(ticks, 3);
    // Killing with completion has to return even though the loops have no end.
    pulse.Kill(true);
    EXPECT_FALSE(pulse.IsActive());
}

// The coroutine keeps references, not copies, so the node and the story must outlive it. It waits
// at co_await until the tween has ended.
Routine WaitForTween(Node& node, std::vector<std::string>& story) {
    story.push_back("start");
    co_await Tweens::MoveX(node, 10, 0.5f);
    story.push_back("moved");
}

TEST_F(TweenTest, ARoutineAwaitsATween) {
    std::vector<std::string> story;
    Routines::Start(*node, WaitForTween(*node, story));
    RunSeconds(0.4f);
    EXPECT_THAT(story, ElementsAre("start"));
    RunSeconds(0.2f);
    EXPECT_THAT(story, ElementsAre("start", "moved"));
}

} // namespace
} // namespace Velmora
