/*
 * Runs small node trees through engine frames and checks the order of component hooks, the
 * lifetime of handles, actions, anchors, signals and coroutines. Witness writes its hooks into a
 * shared string, and RoutineTest's coroutines push words into a list, so a test compares one
 * recorded sequence with the expected one. Much of the checking rests on when things end: a handle
 * turns false once its component is gone, and the use count of a shared pointer shows whether a
 * coroutine's frame still holds its arguments.
 */
#include "support/engine/EngineTest.h"

#include "engine/scene/Time.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

class Witness : public Component {
public:
    // Shared, so that a test which copies the pointer can still read the story after the component
    // is destroyed.
    std::shared_ptr<std::string> story = std::make_shared<std::string>();
    Action<> onUpdate;

private:
    void OnCreate() override { *story += "create "; }
    void OnEnable() override { *story += "enable "; }
    void OnStart() override { *story += "start "; }
    void OnUpdate() override { onUpdate(); }
    void OnDisable() override { *story += "disable "; }
    void OnDestroy() override { *story += "destroy "; }

    void Wave() { *story += "wave "; }
    void Count(int number) { *story += std::to_string(number); }
    VELMORA_ACTIONS(Wave, Count)
};
VELMORA_COMPONENT(Witness);

using SceneTest = EngineTest;

TEST_F(SceneTest, HooksWaitForTheFirstActivationAndStartRunsOnce) {
    Node* parent = Node::Create("Parent");
    parent->SetActive(false);
    const Handle<Witness> witness = Node::Create("Child", parent)->AddComponent<Witness>();
    const auto story = witness->story;
    RunFrames();
    EXPECT_EQ(*story, "");

    parent->SetActive(true);
    RunFrames();
    // Off and on again with no frame between: disable and enable are both told, but start is not
    // told a second time.
    parent->SetActive(false);
    parent->SetActive(true);
    parent->Destroy();
    // Destroy waits for the next frame, so the handle still holds here; disable and destroy come
    // during RunFrames.
    EXPECT_TRUE(witness);
    RunFrames();
    EXPECT_FALSE(witness);
    EXPECT_EQ(*story, "create enable start disable enable disable destroy ");
}

TEST_F(SceneTest, AFrameSurvivesSelfDestructionAndADeadHandle) {
    const Handle<Witness> first = Node::Create("First")->AddComponent<Witness>();
    first->onUpdate = [&] {
        first->GetNode().DestroyImmediately();
        // The handle is already empty here, so the call is logged as an error instead of reaching
        // freed memory. The callback dies with its node, hence one error over two frames.
        first->SetEnabled(false);
    };
    int updates = 0;
    Node::Create("Second")->AddComponent<Witness>()->onUpdate = [&] { ++updates; };
    RunFrames(2);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(SceneTest, ActionsReachTheNearestComponentAbove) {
    Node* window = Node::Create("Window");
    const auto story = window->AddComponent<Witness>()->story;
    Node* button = Node::Create("Button", Node::Create("Panel", window));
    // Drops the hooks told while the component was added, leaving just the actions in the story.
    story->clear();
    EXPECT_TRUE(button->SendAction("Wave"));
    EXPECT_TRUE(button->SendAction("Count(3)"));
    EXPECT_FALSE(button->SendAction("Dance"));
    EXPECT_EQ(*story, "wave 3");
}

TEST_F(SceneTest, AnchorsFollowTheParentAndAMoveCanKeepTheWorldPose) {
    Node* screen = Node::Create("Screen");
    screen->SetSize({700, 1000});
    Node* bar = Node::Create("Bar", screen);
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetOffsets({10, -100}, {-10, 0});
    // The bar spans the top edge: x runs from -350 + 10 to 350 - 10, y from 500 - 100 to 500.
    EXPECT_EQ(bar->WorldRect(), (Rect{{-340, 400}, {340, 500}}));
    screen->SetSize({800, 1200});
    EXPECT_EQ(bar->WorldRect(), (Rect{{-390, 500}, {390, 600}}));

    Node* mirror = Node::Create("Mirror");
    mirror->SetScale({-2, 2});
    mirror->SetRotation(30);
    bar->SetRotation(10);
    const Vec2 corner = bar->ToWorld(bar->LocalRect().max);
    bar->SetParent(mirror, Keep::WorldPose);
    EXPECT_LT(glm::distance(bar->ToWorld(bar->LocalRect().max), corner), 0.01f);
}

TEST_F(SceneTest, CallbacksCompareByMethodAndEndWithTheirOwner) {
    struct Counter : Object {
        int count = 0;
        void Add(int amount) { count += amount; }
    };
    Signal<int> signal;
    Counter kept;
    auto gone = std::make_unique<Counter>();
    signal.Add(&kept, &Counter::Add);
    signal.Add(gone.get(), &Counter::Add);
    gone.reset();
    signal(2);
    // A callback built afresh from the same object and method equals the one added, so the 5 never
    // arrives and the count stays 2.
    signal.Remove({&kept, &Counter::Add});
    signal(5);
    EXPECT_EQ(kept.count, 2);
}

class RoutineTest : public EngineTest {
protected:
    // The unnamed argument lives in the coroutine's frame, so it counts as a use of the pointer
    // until that frame is freed.
    Routine Inner(std::shared_ptr<int> /*held*/) {
        steps.push_back("inner");
        co_await Seconds(1);
        steps.push_back("waited");
    }

    Routine Outer(std::shared_ptr<int> held) {
        co_await Inner(held);
        co_await Until([&] { return *held > 0; });
        steps.push_back("done");
    }

    Routine DestroyHost() {
        host->GetNode().DestroyImmediately();
        steps.push_back("ran on");
        co_await NextFrame();
        steps.push_back("resumed");
    }

    Routine Throw() {
        // Waits a frame first, so the exception rises while the routine is being resumed and not
        // inside StartRoutine.
        co_await NextFrame();
        throw std::runtime_error("tangled line");
    }

    Routine AwaitThrow(std::shared_ptr<int> /*held*/) {
        co_await Throw();
        steps.push_back("resumed");
    }

    Handle<Witness> host = Node::Create("Host")->AddComponent<Witness>();
    std::shared_ptr<int> lock = std::make_shared<int>(0);
    std::vector<std::string> steps;
};

TEST_F(RoutineTest, RunsAtOnceThenFollowsScaledTime) {
    Time::SetScale(2);
    const RoutineHandle routine = host->StartRoutine(Outer(lock));
    // At double speed one scaled second takes 30 frames: after 29 the wait still holds, and the
    // next frame ends it.
    RunFrames(29);
    EXPECT_THAT(steps, ElementsAre("inner"));
    RunFrames();
    EXPECT_THAT(steps, ElementsAre("inner", "waited"));
    *lock = 1;
    RunFrames();
    EXPECT_EQ(steps.back(), "done");
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, DeactivationReleasesARoutinesLocalsButLeavesTimers) {
    host->StartRoutine(Outer(lock));
    host->Every(1, 1, [&] { steps.push_back("tick"); });
    host->SetActive(false);
    // Outer and the Inner it awaits each held a copy; both frames are freed at once, without
    // waiting for a frame.
    EXPECT_EQ(lock.use_count(), 1);
    RunSeconds(2);
    host->GetNode().Destroy();
    RunSeconds(2);
    EXPECT_THAT(steps, ElementsAre("inner", "tick", "tick"));
}

TEST_F(RoutineTest, MayDestroyItsOwnHost) {
    host->StartRoutine(DestroyHost());
    RunFrames(3);
    EXPECT_THAT(steps, ElementsAre("ran on"));
}

TEST_F(RoutineTest, AnExceptionIsLoggedAndUnwindsTheCallers) {
    host->StartRoutine(AwaitThrow(lock));
    RunFrames(2);
    EXPECT_TRUE(log.Contains("tangled line"));
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(lock.use_count(), 1);
}

} // namespace
} // namespace Velmora
