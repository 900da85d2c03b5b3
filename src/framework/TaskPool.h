#pragma once

#include <cstdint>
#include <stack>
#include <string>
#include <vector>

#include "framework/ReferencePool.h"
#include "framework/VelmoraLinkedList.h"

namespace Velmora {

enum class StartTaskStatus : std::uint8_t { Done = 0, CanResume = 1, HasToWait = 2, UnknownError = 3 };
enum class TaskStatus : std::uint8_t { Todo = 0, Doing = 1, Done = 2 };

/// A task of a task pool: a serial id, a priority (larger first) and a flag its agent sets when it has finished.
/// Tasks come from the reference pool and go back to it when done or removed.
class TaskBase : public IReference {
public:
    static constexpr int DefaultPriority = 0;

    int SerialId() const { return m_SerialId; }
    int Priority() const { return m_Priority; }
    bool Done() const { return m_Done; }
    void SetDone(bool done) { m_Done = done; }
    virtual std::string Description() const { return {}; }

    void Initialize(int serialId, int priority) {
        m_SerialId = serialId;
        m_Priority = priority;
        m_Done = false;
    }
    void Clear() override {
        m_SerialId = 0;
        m_Priority = 0;
        m_Done = false;
    }

private:
    int m_SerialId = 0;
    int m_Priority = 0;
    bool m_Done = false;
};

struct TaskInfo {
    int SerialId = 0;
    int Priority = 0;
    TaskStatus Status = TaskStatus::Todo;
    std::string Description;
};

/// Does the work of one task at a time, for a task pool.
template <class T>
class ITaskAgent {
public:
    virtual ~ITaskAgent() = default;
    virtual T* Task() const = 0;
    virtual void Initialize() = 0;
    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void Shutdown() = 0;
    virtual StartTaskStatus Start(T* task) = 0;
    /// Drops the held task; the agent is free again.
    virtual void Reset() = 0;
};

/// Schedules tasks of one kind on a fixed set of agents: each update takes back the agents whose tasks are done,
/// advances the others, then offers waiting tasks, highest priority first, to the free agents. A task that has to
/// wait does not hold up those behind it. The pool holds its agents, not owns them; its owner updates it.
template <class T>
class TaskPool {
public:
    bool Paused() const { return m_Paused; }
    void SetPaused(bool paused) { m_Paused = paused; }
    int TotalAgentCount() const { return FreeAgentCount() + WorkingAgentCount(); }
    int FreeAgentCount() const { return static_cast<int>(m_FreeAgents.size()); }
    int WorkingAgentCount() const { return m_WorkingAgents.Count(); }
    int WaitingTaskCount() const { return m_WaitingTasks.Count(); }

    void AddAgent(ITaskAgent<T>* agent) {
        if (!agent) {
            throw VelmoraException("Task agent is invalid.");
        }
        agent->Initialize();
        m_FreeAgents.push(agent);
    }

    /// After the last task of equal or higher priority.
    void AddTask(T* task) {
        for (auto* node = m_WaitingTasks.Last(); node; node = node->Previous()) {
            if (node->Value()->Priority() >= task->Priority()) {
                m_WaitingTasks.AddAfter(node, task);
                return;
            }
        }
        m_WaitingTasks.AddFirst(task);
    }

    /// A waiting task of that id first, else a working one.
    bool RemoveTask(int serialId) {
        for (auto* node = m_WaitingTasks.First(); node; node = node->Next()) {
            if (node->Value()->SerialId() == serialId) {
                T* task = node->Value();
                m_WaitingTasks.Remove(node);
                ReferencePool::Release(task);
                return true;
            }
        }
        for (auto* node = m_WorkingAgents.First(); node; node = node->Next()) {
            ITaskAgent<T>* agent = node->Value();
            if (agent->Task()->SerialId() == serialId) {
                T* task = agent->Task();
                agent->Reset();
                m_FreeAgents.push(agent);
                m_WorkingAgents.Remove(node);
                ReferencePool::Release(task);
                return true;
            }
        }
        return false;
    }

    void RemoveAllTasks() {
        for (T* task : m_WaitingTasks) {
            ReferencePool::Release(task);
        }
        m_WaitingTasks.Clear();
        for (ITaskAgent<T>* agent : m_WorkingAgents) {
            T* task = agent->Task();
            agent->Reset();
            m_FreeAgents.push(agent);
            ReferencePool::Release(task);
        }
        m_WorkingAgents.Clear();
    }

    std::vector<TaskInfo> GetAllTaskInfos() const {
        std::vector<TaskInfo> infos;
        for (ITaskAgent<T>* agent : m_WorkingAgents) {
            const T* task = agent->Task();
            infos.push_back({task->SerialId(), task->Priority(), task->Done() ? TaskStatus::Done : TaskStatus::Doing,
                             task->Description()});
        }
        for (const T* task : m_WaitingTasks) {
            infos.push_back({task->SerialId(), task->Priority(), TaskStatus::Todo, task->Description()});
        }
        return infos;
    }

    void Update(float elapseSeconds, float realElapseSeconds) {
        if (m_Paused) {
            return;
        }
        ProcessRunningTasks(elapseSeconds, realElapseSeconds);
        ProcessWaitingTasks();
    }

    void Shutdown() {
        RemoveAllTasks();
        while (!m_FreeAgents.empty()) {
            m_FreeAgents.top()->Shutdown();
            m_FreeAgents.pop();
        }
    }

private:
    void ProcessRunningTasks(float elapseSeconds, float realElapseSeconds) {
        for (auto* node = m_WorkingAgents.First(); node;) {
            ITaskAgent<T>* agent = node->Value();
            if (!agent->Task()->Done()) {
                agent->Update(elapseSeconds, realElapseSeconds);
                node = node->Next();
                continue;
            }
            auto* next = node->Next();
            T* task = agent->Task();
            agent->Reset();
            m_FreeAgents.push(agent);
            m_WorkingAgents.Remove(node);
            ReferencePool::Release(task);
            node = next;
        }
    }

    void ProcessWaitingTasks() {
        for (auto* node = m_WaitingTasks.First(); node && !m_FreeAgents.empty();) {
            ITaskAgent<T>* agent = m_FreeAgents.top();
            m_FreeAgents.pop();
            auto* agentNode = m_WorkingAgents.AddLast(agent);
            T* task = node->Value();
            auto* next = node->Next();
            const StartTaskStatus status = agent->Start(task);
            if (status == StartTaskStatus::Done || status == StartTaskStatus::HasToWait ||
                status == StartTaskStatus::UnknownError) {
                agent->Reset();
                m_FreeAgents.push(agent);
                m_WorkingAgents.Remove(agentNode);
            }
            if (status != StartTaskStatus::HasToWait) {
                m_WaitingTasks.Remove(node);
            }
            if (status == StartTaskStatus::Done || status == StartTaskStatus::UnknownError) {
                ReferencePool::Release(task);
            }
            node = next;
        }
    }

    std::stack<ITaskAgent<T>*> m_FreeAgents;
    VelmoraLinkedList<ITaskAgent<T>*> m_WorkingAgents;
    VelmoraLinkedList<T*> m_WaitingTasks;
    bool m_Paused = false;
};

} // namespace Velmora
