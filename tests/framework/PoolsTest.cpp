/*
 * Drives the reference pool, the typed variable and the task pool through their public calls. The
 * reference pool is reached through static calls, so its counts are shared state, and the first
 * test compares exact numbers before emptying it. Jobs are taken from that same pool, queued in a
 * task pool and offered to a scripted agent, whose log shows the order in which the task pool
 * called it.
 */
#include <gmock/gmock.h>

#include "framework/ReferencePool.h"
#include "framework/TaskPool.h"
#include "framework/Variable.h"
#include "support/engine/EngineTest.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

struct Record : IReference {
    int value = 0;
    void Clear() override { value = 0; }
};

struct ReferencePoolInfoOf {
    // Searches the pool's list for one type. A type without an entry gets an info whose counts are
    // zero, so callers can compare counts without checking first that the entry exists.
    static ReferencePoolInfo Of(std::type_index type) {
        for (const ReferencePoolInfo& info : ReferencePool::GetAllReferencePoolInfos()) {
            if (info.Type == type) {
                return info;
            }
        }
        return {type};
    }
};

class Pools : public EngineTest {};

TEST_F(Pools, ReleasedObjectsComeBackClearedAndAreCounted) {
    Record* first = ReferencePool::Acquire<Record>();
    first->value = 5;
    ReferencePool::Release(first);
    Record* again = ReferencePool::Acquire<Record>();
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->value, 0);
    ReferencePoolInfo info = ReferencePoolInfoOf::Of(typeid(Record));
    // Two acquires but one add: the first found nothing free and had to create the object, the
    // second reused it. Two acquired less one released leaves one in use.
    EXPECT_EQ(info.AcquireReferenceCount, 2);
    EXPECT_EQ(info.ReleaseReferenceCount, 1);
    EXPECT_EQ(info.AddReferenceCount, 1);
    EXPECT_EQ(info.UsingReferenceCount, 1);

    ReferencePool::Release(again);
    ReferencePool::SetEnableStrictCheck(true);
    EXPECT_THROW(ReferencePool::Release(again), VelmoraException);
    ReferencePool::SetEnableStrictCheck(false);
    // Without the strict check too: the object is free once, never twice (which would delete it twice).
    again->value = 3;
    EXPECT_THROW(ReferencePool::Release(again), VelmoraException);
    EXPECT_EQ(again->value, 3) << "a refused release changes nothing";
    EXPECT_EQ(ReferencePoolInfoOf::Of(typeid(Record)).UnusedReferenceCount, 1);
    EXPECT_THROW(ReferencePool::Release(nullptr), VelmoraException);

    ReferencePool::Add<Record>(2);
    // One free object is left from above and two are added, so asking for ten removes three: the
    // request is capped at what is free, and the counter records the real number.
    ReferencePool::Remove<Record>(10);
    info = ReferencePoolInfoOf::Of(typeid(Record));
    EXPECT_EQ(info.UnusedReferenceCount, 0);
    EXPECT_EQ(info.RemoveReferenceCount, 3);
    ReferencePool::ClearAll();
    EXPECT_TRUE(ReferencePool::GetAllReferencePoolInfos().empty());
}

struct Unmet : IReference {
    void Clear() override {}
};

TEST_F(Pools, ByTypeOnlyAClassThePoolHasLearntAndThatOutlastsClearAll) {
    EXPECT_THROW(ReferencePool::Acquire(typeid(Unmet)), VelmoraException);
    EXPECT_THROW(ReferencePool::Add(typeid(Unmet), 1), VelmoraException);
    EXPECT_EQ(ReferencePoolInfoOf::Of(typeid(Unmet)).AcquireReferenceCount, 0);

    Record* typed = ReferencePool::Acquire<Record>();
    ReferencePool::Release(typed);
    EXPECT_EQ(ReferencePool::Acquire(typeid(Record)), typed);
    ReferencePool::Release(typed);
    // Drops the free objects but not the knowledge of how to make a Record, which the typed
    // Acquire above supplied. The by-type Acquire further down still works because of that.
    ReferencePool::ClearAll();

    // Register teaches the pool a class without creating an object, so the by-type Add now
    // succeeds where it threw before, and the add count below is exactly 2.
    ReferencePool::Register<Unmet>();
    ReferencePool::Add(typeid(Unmet), 2);
    IReference* made = ReferencePool::Acquire(typeid(Record));
    EXPECT_NE(dynamic_cast<Record*>(made), nullptr);
    ReferencePool::Release(made);
    ReferencePool::RemoveAll(typeid(Unmet));
    const ReferencePoolInfo info = ReferencePoolInfoOf::Of(typeid(Unmet));
    EXPECT_EQ(info.AddReferenceCount, 2);
    EXPECT_EQ(info.RemoveReferenceCount, 2);
    EXPECT_EQ(info.UnusedReferenceCount, 0);
}

TEST(Variable, HoldsOneValueAndRefusesOthers) {
    Variable<int> number;
    EXPECT_EQ(number.ToString(), "0");
    number.SetValue(std::any(4));
    EXPECT_EQ(std::any_cast<int>(number.GetValue()), 4);
    // The any must hold an int, as text is not converted. The throw leaves the stored 4 in place.
    EXPECT_THROW(number.SetValue(std::any(std::string("4"))), std::bad_any_cast);
    EXPECT_EQ(number.Value(), 4);
    number.Clear();
    EXPECT_EQ(number.Value(), 0);

    Variable<std::shared_ptr<Record>> object;
    EXPECT_EQ(object.ToString(), "<Null>");
    Variable<std::string> text(std::string("fish"));
    EXPECT_EQ(text.ToString(), "fish");
    EXPECT_EQ(text.Type(), std::type_index(typeid(std::string)));
}

class Job : public TaskBase {};

// Answers each task in turn from a script, and keeps what it was given.
class Agent : public ITaskAgent<Job> {
public:
    explicit Agent(std::vector<StartTaskStatus> answers) : answers(std::move(answers)) {}

    Job* Task() const override { return task; }
    void Initialize() override { log.push_back("init"); }
    void Update(float, float) override { log.push_back("update " + std::to_string(task->SerialId())); }
    void Shutdown() override { log.push_back("shutdown"); }
    StartTaskStatus Start(Job* job) override {
        task = job;
        log.push_back("start " + std::to_string(job->SerialId()));
        // Once the script runs out the answer is CanResume, so a test lists answers just up to the
        // last special one.
        const StartTaskStatus answer = next < answers.size() ? answers[next++] : StartTaskStatus::CanResume;
        return answer;
    }
    void Reset() override { task = nullptr; }

    std::vector<StartTaskStatus> answers;
    size_t next = 0;
    Job* task = nullptr;
    std::vector<std::string> log;
};

Job* NewJob(int serialId, int priority) {
    Job* job = ReferencePool::Acquire<Job>();
    job->Initialize(serialId, priority);
    return job;
}

// Ids in the order the pool reports them; a task being worked on is included, ahead of the waiting
// ones.
std::vector<int> WaitingIds(const TaskPool<Job>& pool) {
    std::vector<int> ids;
    for (const TaskInfo& info : pool.GetAllTaskInfos()) {
        ids.push_back(info.SerialId);
    }
    return ids;
}

TEST_F(Pools, TasksWaitByPriorityAndAWaitingTaskHoldsUpNoOne) {
    TaskPool<Job> pool;
    pool.AddTask(NewJob(1, 1));
    pool.AddTask(NewJob(2, 5));
    pool.AddTask(NewJob(3, 5));
    pool.AddTask(NewJob(4, 3));
    EXPECT_THAT(WaitingIds(pool), ElementsAre(2, 3, 4, 1));

    // Task 2 is offered first and has to wait, so the same agent is offered 3 within the same
    // update and keeps it. The list then reads 3, 2, 4, 1: the working task, then the others in
    // their old order.
    Agent agent({StartTaskStatus::HasToWait, StartTaskStatus::CanResume});
    pool.AddAgent(&agent);
    pool.Update(0, 0);
    EXPECT_THAT(agent.log, ElementsAre("init", "start 2", "start 3"));
    EXPECT_EQ(pool.WorkingAgentCount(), 1);
    EXPECT_THAT(WaitingIds(pool), ElementsAre(3, 2, 4, 1));

    pool.SetPaused(true);
    pool.Update(0, 0);
    EXPECT_EQ(agent.log.size(), 3u);
    pool.SetPaused(false);

    // A finished task is taken back before the waiting ones are offered, so its agent starts the next at once.
    agent.task->SetDone(true);
    std::vector<TaskInfo> infos = pool.GetAllTaskInfos();
    EXPECT_EQ(infos[0].Status, TaskStatus::Done);
    EXPECT_EQ(infos[1].Status, TaskStatus::Todo);
    pool.Update(0, 0);
    EXPECT_THAT(agent.log, ElementsAre("init", "start 2", "start 3", "start 2"));
    pool.Update(0, 0);
    EXPECT_EQ(agent.log.back(), "update 2");

    EXPECT_FALSE(pool.RemoveTask(99));
    // Task 2 is being worked on, not waiting. Removing it frees the agent, which next takes 4, the
    // highest priority left.
    EXPECT_TRUE(pool.RemoveTask(2));
    EXPECT_EQ(pool.FreeAgentCount(), 1);
    pool.Update(0, 0);
    EXPECT_EQ(agent.log.back(), "start 4");
    // Task 1 still waits and the agent still holds 4. Shutdown must let go of the agent here,
    // because the local agent, declared after the pool, is destroyed before it.
    pool.Shutdown();
    EXPECT_EQ(agent.log.back(), "shutdown");
    EXPECT_EQ(pool.WaitingTaskCount(), 0);
    EXPECT_EQ(pool.TotalAgentCount(), 0);
    EXPECT_THROW(pool.AddAgent(nullptr), VelmoraException);
}

} // namespace
} // namespace Velmora
