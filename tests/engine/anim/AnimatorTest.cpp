/*
 * Plays the clips of a small JSON controller on a Window node with a Panel and a Badge below it,
 * and checks the pose, the current state and the events heard. The fixture registers the
 * controller by name, and MakeAnimator then reads it back by that name, so several animators share
 * one set of clips. Direct calls to Update give exact times for exact checks, while RunSeconds and
 * RunFrames go through the engine's own frames. Events end up in ClipListener::heard in the order
 * they were raised.
 */
#include "engine/anim/Animator.h"

#include "engine/ui/Canvas.h"
#include "support/engine/EngineTest.h"

namespace Velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Hears clip events, and has fields for clips to drive.
class ClipListener : public Component {
public:
    std::vector<std::string> heard;
    float level = 0;
    bool lit = false;
    // Black keeps red at 0, which shows that a curve on "tint.g" writes green alone.
    Color tint = Color::Black();
    int count = 0;
    VELMORA_FIELDS(level, lit, tint, count)

private:
    // Receives the "argument" text of the event. PlayPop takes none, so it records a fixed word.
    void SendFrameMessage(std::string name) { heard.push_back(name); }
    void PlayPop() { heard.push_back("pop"); }
    VELMORA_ACTIONS(SendFrameMessage, PlayPop)
};
VELMORA_COMPONENT(ClipListener);

// A key is time, value and the slopes on either side, or "step" to hold the value until the next
// key. Equal slopes that match the rise make a straight line: count climbs by 10 a second. Close
// and Shut play the same clip, but Close has no next state and stays at its end, while Shut blends
// into Idle over 0.2 seconds.
constexpr std::string_view kController = R"({
  "clips": [
    {"name": "open", "length": 1,
     "curves": [
       {"path": "Panel", "field": "scale", "curve": [[0, 0, 0, 0], [1, 1, 0, 0]]},
       {"component": "CanvasGroup", "field": "alpha", "curve": [[0, 0, 2, 2], [0.5, 1, 0, 0]]},
       {"path": "Panel/Badge", "field": "active", "curve": [[0, 0, 0, "step"], [0.5, 1]]},
       {"component": "ClipListener", "field": "tint.g", "curve": [[0, 0, 1, 1], [1, 1, 1, 1]]},
       {"component": "ClipListener", "field": "count", "curve": [[0, 0, 10, 10], [1, 10, 10, 10]]}],
     "events": [{"time": 0, "function": "SendFrameMessage", "argument": "open_start"},
                {"time": 1, "function": "SendFrameMessage", "argument": "open_end"}]},
    {"name": "close", "length": 0.5,
     "curves": [{"path": "Panel", "field": "scale.x", "curve": [[0, 1, -2, -2], [0.5, 0, -2, -2]]}],
     "events": [{"time": 0.25, "function": "PlayPop"},
                {"time": 0.5, "function": "SendFrameMessage", "argument": "close_end"}]},
    {"name": "idle", "length": 0.5,
     "curves": [{"path": "Panel", "field": "rotation", "curve": [[0, 0, 20, 20], [0.5, 10, 20, 20]]}],
     "events": [{"time": 0.5, "function": "SendFrameMessage", "argument": "tick"}]}
  ],
  "states": [{"name": "Open", "clip": "open", "next": "Idle"},
             {"name": "Close", "clip": "close"},
             {"name": "Idle", "clip": "idle", "loop": true},
             {"name": "Shut", "clip": "close", "next": "Idle", "transition": 0.2}]
})";

class AnimatorTest : public EngineTest {
protected:
    // Registration comes first because MakeAnimator looks the controller up by name. The window
    // and panel already exist here, made by the member initialisers below.
    AnimatorTest() {
        AnimatorController::Register(
            "Window", std::make_shared<AnimatorController>(FromJsonText<AnimatorController>(kController)));
        group = window->AddComponent<CanvasGroup>();
        listener = window->AddComponent<ClipListener>();
        Node::Create("Badge", panel);
        animator = MakeAnimator(*window);
    }

    static Animator* MakeAnimator(Node& node) {
        auto* made = node.AddComponent<Animator>();
        made->Fields().Read(JsonDocument::Parse(R"({"controller": "Window"})").Reader());
        return made;
    }

    // Has to stay above panel, whose initialiser uses it as the parent.
    Node* window = Node::Create("Window");
    Node* panel = Node::Create("Panel", window);
    CanvasGroup* group = nullptr;
    ClipListener* listener = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ClipsDriveNodesFieldsAndGroupsThenGoOnToTheNextState) {
    ASSERT_TRUE(animator->HasState("Open"));
    EXPECT_TRUE(animator->HasState("Base Layer.Idle"));
    EXPECT_FALSE(animator->HasState("Dance"));

    animator->Play("Open");
    // A step of zero is enough to have the pose of time 0 in place and the event at time 0 heard.
    animator->Update(0);
    EXPECT_EQ(panel->Scale(), Vec2(0));
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(panel->Find("Badge")->IsActiveSelf());
    EXPECT_THAT(listener->heard, ElementsAre("open_start"));

    // Halfway through Open the flat-ended scale curve is at 0.5, alpha has reached its last key
    // and stays at 1, the step curve switches the badge on at its second key, and count is 10 *
    // 0.5 = 5.
    animator->Update(0.5f);
    EXPECT_FLOAT_EQ(panel->Scale().y, 0.5f);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_TRUE(panel->Find("Badge")->IsActiveSelf());
    EXPECT_FLOAT_EQ(listener->tint.g, 0.5f);
    EXPECT_EQ(listener->tint.r, 0) << "the other channels are left alone";
    EXPECT_EQ(listener->count, 5);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.5f);
    EXPECT_FLOAT_EQ(animator->StateLength(), 1);

    // 0.5 + 0.6 = 1.1 seconds passes the end of Open at 1. Idle is then only about 0.1 in, short
    // of its event at 0.5, so no "tick" is heard yet.
    RunSeconds(0.6f);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(animator->CurrentStateFullName(), "Base Layer.Idle");
    EXPECT_TRUE(animator->IsInState("Base Layer.Idle"));
    EXPECT_EQ(panel->Scale(), Vec2(1)) << "the last pose of Open stays";
    EXPECT_THAT(listener->heard, ElementsAre("open_start", "open_end"));
    EXPECT_THAT(log.warnings, IsEmpty());
}

TEST_F(AnimatorTest, AnEndEventFiresOnceEvenOnALongFrameAndAgainOnReplay) {
    animator->Play("Close");
    // One step of 5 seconds jumps over the whole half-second clip, yet both events come once and
    // in time order. The time stops at the end, so the later updates raise nothing.
    animator->Update(5);
    animator->Update(1);
    RunFrames(3);
    EXPECT_THAT(listener->heard, ElementsAre("pop", "close_end"));
    EXPECT_EQ(animator->NormalizedTime(), 1);
    EXPECT_TRUE(animator->IsStateFinished());

    animator->Play("Close"); // the current state, from the start again
    RunSeconds(1);
    EXPECT_THAT(listener->heard, ElementsAre("pop", "close_end", "pop", "close_end"));

    // Cut short, a clip raises nothing more.
    listener->heard.clear();
    animator->Play("Close");
    // Stops before the first event of the clip at 0.25, and the 0.2 spent in Idle stays below its
    // event at 0.5.
    animator->Update(0.1f);
    animator->Play("Idle");
    animator->Update(0.2f);
    EXPECT_THAT(listener->heard, IsEmpty());

    // A looping state raises its event once a round, however long the frame.
    animator->Update(1.4f);
    // Idle has played 0.2 + 1.4 = 1.6 seconds, passing its end at 0.5, 1.0 and 1.5. The normalized
    // time keeps counting whole rounds: 1.6 / 0.5 = 3.2.
    EXPECT_THAT(listener->heard, ElementsAre("tick", "tick", "tick"));
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 3.2f);
    animator->Update(0);
    EXPECT_EQ(listener->heard.size(), 3u);
}

TEST_F(AnimatorTest, ADisabledAnimatorWritesNothingAndAFinishedOneHoldsItsPose) {
    animator->Play("Close");
    RunSeconds(0.25f);
    const float halfway = panel->Scale().x;
    // Close takes the x scale down by 2 a second, so it is 1 - 2 * 0.25 = 0.5 here. The tolerance
    // is for whole frames that may not land exactly on 0.25.
    EXPECT_NEAR(halfway, 0.5f, 0.05f);
    animator->SetEnabled(false);
    panel->SetScale(7);
    RunSeconds(1);
    // Even a direct call must not write the pose while the animator is disabled, or the 7 would be
    // lost.
    animator->Update(0);
    EXPECT_EQ(panel->Scale(), Vec2(7));
    EXPECT_THAT(listener->heard, ElementsAre("pop"));

    animator->SetEnabled(true);
    // Playback goes on from where it stopped instead of starting over, so "pop" is not heard a
    // second time.
    RunSeconds(1);
    EXPECT_EQ(panel->Scale().x, 0);
    EXPECT_THAT(listener->heard, ElementsAre("pop", "close_end"));
    panel->SetScale(3);
    RunFrames(2);
    EXPECT_EQ(panel->Scale(), Vec2(3)) << "a finished state leaves the values alone";

    // Backwards from the end.
    animator->speed = -1;
    animator->PlayAtEnd("Close");
    // From 0.5 back to 0.375 seconds: the x scale is 1 - 2 * 0.375 = 0.25 and the normalized time
    // 0.375 / 0.5 = 0.75.
    animator->Update(0.125f);
    EXPECT_FLOAT_EQ(panel->Scale().x, 0.25f);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.75f);
}

TEST_F(AnimatorTest, AnAutomaticTransitionBlendsFromThePoseItLeft) {
    // The clip of Shut has no rotation curve, so this 40 is still there when Idle starts to blend
    // over it.
    panel->SetRotation(40);
    animator->PlayAtEnd("Shut");
    // Shut is already at its end, so a zero step raises its end event and enters Idle, with the
    // blend still at weight 0.
    animator->Update(0);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_EQ(panel->Rotation(), 40);
    // Idle keeps moving during the blend. At 0.1 it is at rotation 2 with weight 0.5, so 40 and 2
    // mix to 21; at 0.2 its weight is 1 and its own 4 remains.
    animator->Update(0.1f);
    EXPECT_FLOAT_EQ(panel->Rotation(), 21);
    animator->Update(0.1f);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_FLOAT_EQ(panel->Rotation(), 4);
    EXPECT_THAT(listener->heard, ElementsAre("close_end"));
}

TEST_F(AnimatorTest, ClipsAreSharedSoEventsAddedLaterReachEveryAnimator) {
    Node* other = Node::Create("Other");
    Node::Create("Panel", other);
    auto* otherListener = other->AddComponent<ClipListener>();
    Animator* second = MakeAnimator(*other);
    ASSERT_EQ(second->controller, animator->controller);
    EXPECT_EQ(ToJsonText(second->controller), R"("Window")");
    animator->controller->FindClip("close")->AddEvent({0.1f, "SendFrameMessage", "late"});
    animator->Play("Close");
    second->Play("Close");
    // Reaches the added event at 0.1 but not "pop" at 0.25.
    RunSeconds(0.2f);
    EXPECT_THAT(listener->heard, ElementsAre("late"));
    EXPECT_THAT(otherListener->heard, ElementsAre("late"));
}

// The coroutine keeps only a reference to story and a pointer to the animator, so both must live
// until it has finished.
Routine CloseAndReport(Animator* animator, std::vector<std::string>& story) {
    co_await animator->Play("Close");
    story.push_back("closed");
    co_await animator->Play("Dance"); // unknown: logged, and no wait
    story.push_back("after");
}

TEST_F(AnimatorTest, RoutinesAwaitAStateAndWatchersOutliveDeactivation) {
    std::vector<std::string> story;
    listener->StartRoutine(CloseAndReport(animator, story));
    RunSeconds(0.4f);
    EXPECT_THAT(story, IsEmpty());
    // Close ends at 0.5. The unknown state does not hold the routine up, so both words appear in
    // the same stretch, with one warning.
    RunSeconds(0.2f);
    EXPECT_THAT(story, ElementsAre("closed", "after"));
    EXPECT_EQ(log.warnings.size(), 1u);

    bool watched = false;
    animator->Play("Open").Then([&] { watched = true; });
    window->SetActive(false);
    // The wait for Open still takes its full second on an inactive window: not over at 0.9, over
    // at 1.1.
    RunSeconds(0.9f);
    EXPECT_FALSE(watched);
    RunSeconds(0.2f);
    EXPECT_TRUE(watched);

    // A watcher dies with its animator.
    watched = false;
    window->SetActive(true);
    animator->Play("Close").Then([&] { watched = true; });
    window->Destroy();
    // Twice the length of Close, so a watcher still alive would have been called by now.
    RunSeconds(1);
    EXPECT_FALSE(watched);
}

TEST_F(AnimatorTest, FaultsNameWhatIsMissing) {
    auto* broken = Node::Create("Broken")->AddComponent<Animator>();
    broken->controller = std::make_shared<AnimatorController>(FromJsonText<AnimatorController>(R"({
      "clips": [{"name": "a", "curves": [{"path": "Nowhere", "field": "scale", "curve": [[0, 1]]},
                                         {"field": "colour", "curve": [[0, 1]]},
                                         {"component": "ClipListener", "field": "level.x", "curve": [[0, 1]]}]}],
      "states": [{"name": "A", "clip": "a", "next": "B"}, {"name": "C"}]})"));
    std::vector<std::string> faults;
    broken->Validate(faults);
    // States are reported before curves. State "C" names no clip, so its own name is looked up as
    // one. The curve on "colour" names no component and is therefore checked against the node's
    // own properties.
    EXPECT_THAT(faults, ElementsAre(testing::HasSubstr("unknown state \"B\""), testing::HasSubstr("no clip \"C\""),
                                    testing::HasSubstr("missing node"), testing::HasSubstr("unknown property"),
                                    testing::HasSubstr("missing component")));
    // A key with a time but no value is refused while the text is being read, before Validate
    // could see it.
    EXPECT_THROW(FromJsonText<AnimatorController>(R"({"clips": [{"curves": [{"curve": [[0]]}]}]})"), JsonError);
}

} // namespace
} // namespace Velmora
