/*
 * Checks callbacks that tick in groups (frame, half second, second, minute), delayed calls, and
 * the single instances that drive them. The fixture joins two time sources: engine frames, and a
 * virtual wall clock that Run moves forward together with the frames. Tests of the second and
 * minute groups need Run, since those intervals follow the wall clock. Callbacks are identified by
 * owner and method, which decides how they are moved, removed and pruned.
 */
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "support/engine/EngineTest.h"
#include "utils/TimeUtil.h"
#include "utils/scene/TimeUpdateMgr.h"

namespace Velmora {
namespace {

// Its address serves as the owner of a callback and its methods as the identity, so one object can
// be registered in several groups through different methods.
struct Counter {
    int frames = 0;
    int halves = 0;
    int seconds = 0;
    int minutes = 0;
    void Frame() { ++frames; }
    void Half() { ++halves; }
    void Second() { ++seconds; }
    void Minute() { ++minutes; }
};

class Timers : public EngineTest {
protected:
    // Members are initialised before this body runs, so the manager is fetched before the clock is
    // set to the fixed time.
    Timers() { Clock::SetVirtual(*DateTime::FromParts(2026, 3, 1, 10)); }
    ~Timers() override { Clock::UseSystem(); }

    // Frames that move the virtual clock along with them.
    void Run(float seconds) {
        // Rounding to whole frames keeps a float quotient just under an integer from losing a
        // frame. The clock moves first, so callbacks in a frame already see its new time.
        for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) {
            Clock::Advance(kFrame);
            RunFrames();
        }
    }

    TimeUpdateMgr& timers = TimeUpdateMgr::Instance();
    Counter counter;
};

TEST_F(Timers, ACallbackIsInOneGroupAndIsKnownByOwnerAndMethod) {
    timers.AddUpdateToArray({&counter, &Counter::Second}, UpdateFunType::second);
    // Adding the same owner and method again moves the callback: the second group ends up empty
    // and the minute group holds one.
    timers.AddUpdateToArray({&counter, &Counter::Second}, UpdateFunType::minute);
    EXPECT_TRUE(timers.Group(UpdateFunType::second).empty());
    EXPECT_EQ(timers.Group(UpdateFunType::minute).size(), 1u);
    // A lambda without an owner cannot be identified later, so it is not added.
    timers.AddUpdateToArray([] {}, UpdateFunType::frame);
    EXPECT_TRUE(timers.Group(UpdateFunType::frame).empty());
    // A newly built Action matches the stored one, because owner and method are compared rather
    // than the object itself.
    timers.RemoveUpdateFromArray(Action<>(&counter, &Counter::Second));
    EXPECT_TRUE(timers.Group(UpdateFunType::minute).empty());
}

TEST_F(Timers, GroupsTickOnTheFixedStepAndTheWallClockEvenWhenPaused) {
    timers.AddUpdateToArray({&counter, &Counter::Frame}, UpdateFunType::frame);
    timers.AddUpdateToArray({&counter, &Counter::Half}, UpdateFunType::halfSecond);
    timers.AddUpdateToArray({&counter, &Counter::Second}, UpdateFunType::second);
    timers.AddUpdateToArray({&counter, &Counter::Minute}, UpdateFunType::minute);
    // A scale of zero pauses game time, yet the groups must go on ticking.
    Time::SetScale(0);
    Run(3.01f);
    EXPECT_NEAR(counter.frames, 150, 2);
    // Dividing 3.01 by the intervals would allow 6 and 3; the expected 5 and 2 pin how the first
    // interval starts and how later ones follow on.
    EXPECT_EQ(counter.halves, 5);
    EXPECT_EQ(counter.seconds, 2);
    EXPECT_EQ(counter.minutes, 0);
    Run(60);
    EXPECT_EQ(counter.minutes, 1);
    // The scale is static, so it is put back for later tests. EXPECT macros do not end the test,
    // so a mismatch above still reaches this line.
    Time::SetScale(1);
}

TEST_F(Timers, AClockSetBackStartsTheIntervalsAfresh) {
    timers.AddUpdateToArray({&counter, &Counter::Second}, UpdateFunType::second);
    Run(1.5f);
    EXPECT_EQ(counter.seconds, 1);
    // After an hour backwards, the intervals restart from the new time: 2.5 seconds add two ticks
    // instead of waiting for the old time to return.
    Clock::SetVirtual(Clock::UtcNow().AddSeconds(-3600));
    Run(2.5f);
    EXPECT_EQ(counter.seconds, 3);
    // A jump of an hour forwards gives one tick, not 3600. The next one is due a full second after
    // it, so 0.9 more seconds add nothing and a further 0.2 do.
    Clock::SetVirtual(Clock::UtcNow().AddSeconds(3600));
    Run(0.05f);
    EXPECT_EQ(counter.seconds, 4);
    Run(0.9f);
    EXPECT_EQ(counter.seconds, 4);
    Run(0.2f);
    EXPECT_EQ(counter.seconds, 5);
}

TEST_F(Timers, AFailingCallbackEndsOnlyItsTick) {
    int calls = 0;
    Counter owner;
    // Registered ahead of the counter on purpose: the exception ends the tick before the counter
    // is reached, so its frames stay 0. The failing callback stays registered and is called again
    // on the next tick.
    timers.AddFrameUpdate({&owner, [&calls] {
                               ++calls;
                               throw std::runtime_error("tick failed");
                           }});
    timers.AddFrameUpdate({&counter, &Counter::Frame});
    Run(0.1f);
    EXPECT_GT(calls, 1);
    EXPECT_EQ(counter.frames, 0);
    EXPECT_TRUE(log.Contains("tick failed"));
}

TEST_F(Timers, CallbacksWhoseOwnerIsGoneArePruned) {
    Node* owner = Node::Create("Owner");
    int calls = 0;
    timers.AddFrameUpdate({&counter, &Counter::Frame});
    timers.AddFrameUpdate({owner, [&calls] { ++calls; }});
    Run(0.05f);
    EXPECT_GT(calls, 0);
    // The two frames that follow let the destruction take effect before the group is ticked again
    // and the callback of the gone owner is dropped.
    owner->Destroy();
    RunFrames(2);
    Run(0.05f);
    EXPECT_EQ(timers.Group(UpdateFunType::frame).size(), 1u);
    const int frames = counter.frames;
    Run(0.05f);
    EXPECT_GT(counter.frames, frames) << "the callbacks before a gone one still run";
}

TEST_F(Timers, DelayedCallsCountFramesAndSeconds) {
    int calls = 0;
    const Action<> call = [&calls] { ++calls; };
    // Zero frames means calling at once, inside WaitForFrames itself; one frame waits for the
    // next.
    TimeUtil::WaitForFrames(0, call);
    EXPECT_EQ(calls, 1);
    TimeUtil::WaitForFrames(1, call);
    EXPECT_EQ(calls, 1);
    RunFrames();
    EXPECT_EQ(calls, 2);

    calls = 0;
    // The last argument is the number of calls, each 0.5 seconds after the one before. At 0.45
    // seconds none is due; by 1.65 the calls at 0.5, 1.0 and 1.5 have been made.
    TimeUtil::WaitForSeconds(0.5f, call, 3);
    RunSeconds(0.45f);
    EXPECT_EQ(calls, 0);
    RunSeconds(1.2f);
    EXPECT_EQ(calls, 3);
    RunSeconds(1);
    EXPECT_EQ(calls, 3);

    calls = 0;
    // A count of 0 repeats until the handle is stopped; 1.05 seconds leave room for ten calls.
    const RoutineHandle forever = TimeUtil::WaitForSeconds(0.1f, call, 0);
    RunSeconds(1.05f);
    EXPECT_EQ(calls, 10);
    forever.Stop();
    RunSeconds(1);
    EXPECT_EQ(calls, 10);

    calls = 0;
    timers.AddWaitSecondToPlay(0.1f, call);
    // Unlike the groups, this delay follows scaled time: a whole second at scale zero does not
    // bring it closer.
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_EQ(calls, 0);
    Time::SetScale(1);
    RunSeconds(0.2f);
    EXPECT_EQ(calls, 1);
}

TEST_F(Timers, DelayedCallsAndTimersOutliveASceneChange) {
    Scenes::Register("Elsewhere", [] { Node::Create("scenery"); });
    int calls = 0;
    TimeUtil::WaitForSeconds(0.5f, [&calls] { ++calls; });
    timers.AddUpdateToArray({&counter, &Counter::Second}, UpdateFunType::second);
    ASSERT_TRUE(Scenes::Load("Elsewhere"));
    Run(1.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(counter.seconds, 1);
    EXPECT_EQ(&TimeUpdateMgr::Instance(), &timers);
}

TEST_F(Timers, SingleInstancesLiveUnderTheirRoot) {
    EXPECT_EQ(&TimeUpdateMgr::Instance(), &timers);
    EXPECT_EQ(timers.GetNode().Name(), "_TimeUpdateMgr");
    ASSERT_NE(timers.GetNode().Parent(), nullptr);
    EXPECT_EQ(timers.GetNode().Parent()->Name(), "_MonoSingletonRoot");
    EXPECT_TRUE(timers.GetNode().Parent()->keepAcrossScenes);

    // Waits that are nearly equal share one cache entry, while the internal counter counts both
    // requests. Both totals are absolute, so another request earlier in this test would change
    // them.
    const Wait half = Yielders::GetWaitForSeconds(0.5f);
    Yielders::GetWaitForSeconds(0.500001f);
    EXPECT_EQ(Yielders::CachedWaitForSecondsCount(), 1);
    EXPECT_EQ(half.amount, 0.5);
    EXPECT_EQ(Yielders::InternalCounter(), 2);
}

// Derives from EngineTest directly, so neither the manager nor the virtual clock of Timers is set
// up.
class Adoption : public EngineTest {};

TEST_F(Adoption, AComponentAlreadyInTheSceneIsAdopted) {
    struct Local : public Component, public SceneSingleton<Local> {};
    Node* node = Node::Create("placed");
    // The component must exist before the first call to Instance, which then returns it and moves
    // its node under the root instead of creating a second one.
    Local* placed = node->AddComponent<Local>();
    RunFrames();
    EXPECT_EQ(&Local::Instance(), placed);
    EXPECT_EQ(node->Parent()->Name(), "_MonoSingletonRoot");
}

} // namespace
} // namespace Velmora
