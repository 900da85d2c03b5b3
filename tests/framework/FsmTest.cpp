/*
 * Drives finite state machines through their manager and compares the exact sequence of hook
 * calls. Each test state writes into the vector of the machine's owner, which therefore has to
 * outlive all machines. The manager keys a machine by owner type and optional name, passes updates
 * on to it and destroys it together with its states. The last test covers the data a machine
 * stores, which comes from the shared reference pool and returns to it.
 */
#include <gmock/gmock.h>

#include "framework/Fsm.h"
#include "support/engine/EngineTest.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

struct Owner {
    std::vector<std::string> calls;
    IFsmManager* manager = nullptr;
};

// Each letter makes a distinct type, which is needed because a machine finds its states by type.
// Every hook notes the letter and its name; a leave caused by shutdown is marked with an
// exclamation mark.
template <char Letter>
class Step : public FsmState<Owner> {
public:
    std::function<void(IFsm&)> onUpdate;

protected:
    void Note(IFsm& fsm, const std::string& what) { fsm.Owner()->calls.push_back(std::string(1, Letter) + what); }
    void OnInit(IFsm& fsm) override { Note(fsm, ".init"); }
    void OnEnter(IFsm& fsm) override { Note(fsm, ".enter"); }
    void OnUpdate(IFsm& fsm, float, float) override {
        Note(fsm, ".update");
        if (onUpdate) {
            onUpdate(fsm);
        }
    }
    void OnLeave(IFsm& fsm, bool isShutdown) override { Note(fsm, isShutdown ? ".leave!" : ".leave"); }
    void OnDestroy(IFsm& fsm) override { Note(fsm, ".destroy"); }
};

using A = Step<'A'>;
using B = Step<'B'>;

// Turns pointers to different state types into one vector of base pointers; unique pointers cannot
// be copied out of a braced list.
template <class... S>
std::vector<std::unique_ptr<FsmState<Owner>>> States(std::unique_ptr<S>... states) {
    return FsmStates<Owner>(std::move(states)...);
}

class Machines : public EngineTest {
protected:
    // Members are destroyed in reverse order, so owner would go before manager. Shutting down here
    // lets the states write their last notes while the vector still exists.
    ~Machines() override { manager.Shutdown(); }

    FsmManager manager;
    Owner owner;
};

TEST_F(Machines, StatesRunTheirHooksAndTimeIsScaled) {
    auto* fsm = manager.CreateFsm<Owner>(&owner, States(std::make_unique<A>(), std::make_unique<B>()));
    EXPECT_FALSE(fsm->IsRunning());
    EXPECT_EQ(fsm->FsmStateCount(), 2);
    fsm->Start<A>();
    manager.Update(0.5f, 0.5f);
    manager.Update(0.0f, 0.5f);
    // The two updates pass 0.5 and then 0 as the first time and 0.5 twice as the second. A state
    // time of 0.5 shows that the first, scaled one is summed.
    EXPECT_FLOAT_EQ(fsm->CurrentStateTime(), 0.5f);
    EXPECT_THAT(fsm->CurrentStateName(), testing::HasSubstr("Step<"));
    // Changing to the current state is a real change: it leaves, enters again and resets its time.
    fsm->ChangeState<A>();
    EXPECT_FLOAT_EQ(fsm->CurrentStateTime(), 0);
    fsm->ChangeState<B>();
    EXPECT_THROW(fsm->Start<A>(), VelmoraException);
    EXPECT_TRUE(manager.DestroyFsm<Owner>());
    // The machine is already gone, which is reported as false and not as an error.
    EXPECT_FALSE(manager.DestroyFsm<Owner>());
    // Destroying a running machine first leaves the current state with the shutdown flag, then
    // destroys all states, including A, which was not active.
    EXPECT_THAT(owner.calls, ElementsAre("A.init", "B.init", "A.enter", "A.update", "A.update", "A.leave", "A.enter",
                                         "A.leave", "B.enter", "B.leave!", "A.destroy", "B.destroy"));
}

TEST_F(Machines, FaultsAreReportedWithTheirMessages) {
    try {
        manager.CreateFsm<Owner>(&owner, States(std::make_unique<A>(), std::make_unique<B>(), std::make_unique<A>()));
        FAIL();
    } catch (const VelmoraException& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("state 'Velmora."));
        EXPECT_THAT(error.what(), testing::HasSubstr("is already exist."));
    }
    // A and B were initialised before the second A was refused, so both are destroyed again; the
    // duplicate itself gets neither call.
    EXPECT_THAT(owner.calls, ElementsAre("A.init", "B.init", "A.destroy", "B.destroy"));
    EXPECT_THROW(manager.CreateFsm<Owner>(nullptr, States(std::make_unique<A>())), VelmoraException);
    EXPECT_THROW(manager.CreateFsm<Owner>(&owner, {}), VelmoraException);

    // Succeeds for the same owner type, which shows that the failed attempts left no machine
    // behind.
    auto* fsm = manager.CreateFsm<Owner>(&owner, States(std::make_unique<A>()));
    EXPECT_THROW(manager.CreateFsm<Owner>(&owner, States(std::make_unique<B>())), VelmoraException);
    // A machine must be started before its state can be changed.
    EXPECT_THROW(fsm->ChangeState<A>(), VelmoraException);
    try {
        fsm->Start<B>();
        FAIL();
    } catch (const VelmoraException& error) {
        EXPECT_THAT(error.what(),
                    testing::MatchesRegex("FSM '.*Owner' can not start state '.*' which is not exist\\."));
    }
    EXPECT_THROW(fsm->SetData("", nullptr), VelmoraException);
    EXPECT_THROW(manager.DestroyFsm(static_cast<FsmBase*>(nullptr)), VelmoraException);
}

TEST_F(Machines, NamedMachinesAreDistinctAndAStateMayDestroyItsOwn) {
    auto* unnamed = manager.CreateFsm<Owner>(&owner, States(std::make_unique<A>()));
    auto selfDestroying = std::make_unique<B>();
    // The state destroys its own machine from inside its update, so the manager has to cope with
    // losing an entry while it walks them.
    selfDestroying->onUpdate = [this](FsmState<Owner>::IFsm& fsm) { manager.DestroyFsm(&fsm); };
    auto* named = manager.CreateFsm<Owner>("x", &owner, States(std::move(selfDestroying)));
    EXPECT_TRUE(manager.HasFsm<Owner>());
    EXPECT_EQ(manager.GetFsm<Owner>(), unnamed);
    EXPECT_EQ(manager.GetFsm<Owner>("x"), named);
    EXPECT_THAT(named->FullName(), testing::EndsWith("Owner.x"));
    unnamed->Start<A>();
    named->Start<B>();
    owner.calls.clear();
    manager.Update(0.1f, 0.1f);
    manager.Update(0.1f, 0.1f);
    EXPECT_EQ(manager.Count(), 1);
    // The machine named x ends within the first update, right after B.update, and the second
    // update reaches only A.
    EXPECT_THAT(owner.calls, ElementsAre("A.update", "B.update", "B.leave!", "B.destroy", "A.update"));
    manager.Shutdown();
}

TEST_F(Machines, DataGoesBackToThePoolWhenReplaced) {
    auto* fsm = manager.CreateFsm<Owner>(&owner, States(std::make_unique<A>()));
    EXPECT_EQ(fsm->GetData("score"), nullptr);
    EXPECT_FALSE(fsm->HasData("score"));
    fsm->SetDataValue("score", 5);
    // The raw pointer stays usable after the value is replaced, because the variable goes to the
    // pool and is not freed.
    Variable<>* first = fsm->GetData("score");
    EXPECT_EQ(first->ToString(), "5");
    fsm->SetDataValue("score", 7);
    EXPECT_EQ(fsm->GetData<Variable<int>>("score")->Value(), 7);
    // The first variable was cleared and waits in the pool for the next taker.
    EXPECT_EQ(ReferencePool::Acquire<Variable<int>>(), first);
    // Releasing cleared the 5, so the next taker starts from 0.
    EXPECT_EQ(static_cast<Variable<int>*>(first)->Value(), 0);
    // The test took the variable out itself and so has to give it back.
    ReferencePool::Release(first);
    EXPECT_TRUE(fsm->RemoveData("score"));
    EXPECT_FALSE(fsm->RemoveData("score"));
    manager.Shutdown();
}

} // namespace
} // namespace Velmora
