#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/ReferencePool.h"
#include "framework/Utility.h"
#include "framework/Variable.h"
#include "framework/VelmoraModule.h"

namespace Velmora {

template <class T>
class Fsm;

/// A machine as the FSM manager sees it, whatever its owner.
class FsmBase {
public:
    virtual ~FsmBase() = default;

    const std::string& Name() const { return m_Name; }
    std::string FullName() const { return TypeNamePair(OwnerType(), m_Name).ToString(); }

    virtual std::type_index OwnerType() const = 0;
    virtual int FsmStateCount() const = 0;
    virtual bool IsRunning() const = 0;
    virtual bool IsDestroyed() const = 0;
    /// The full class name of the current state; "" when none.
    virtual std::string CurrentStateName() const = 0;
    virtual float CurrentStateTime() const = 0;
    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void Shutdown() = 0;

protected:
    std::string m_Name;
};

/// A machine's state with an owner of type T. The machine owns its states and calls these hooks; a state moves its
/// machine on with ChangeState.
template <class T>
class FsmState : public Reflected {
public:
    using IFsm = Fsm<T>;

protected:
    friend class Fsm<T>;

    /// Once, when the machine is made.
    virtual void OnInit(IFsm& /*fsm*/) {}
    virtual void OnEnter(IFsm& /*fsm*/) {}
    virtual void OnUpdate(IFsm& /*fsm*/, float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    /// `isShutdown` when the machine is being destroyed.
    virtual void OnLeave(IFsm& /*fsm*/, bool /*isShutdown*/) {}
    virtual void OnDestroy(IFsm& /*fsm*/) {}

    template <class TState>
    void ChangeState(IFsm& fsm) {
        fsm.template ChangeState<TState>();
    }
    void ChangeState(IFsm& fsm, std::type_index stateType) { fsm.ChangeState(stateType); }
};

/// A finite-state machine whose states are objects, one of each class, owned by an owner of type T, with named data
/// values. Machines come from the reference pool through the FSM manager, which updates them every frame. Time in a
/// state counts scaled time only.
template <class T>
class Fsm final : public FsmBase, public IReference {
public:
    using State = FsmState<T>;

    /// Throws VelmoraException for a missing owner, no states, a null state or two of one class; states before the
    /// faulty one have had OnInit.
    static Fsm* Create(std::string name, T* owner, std::vector<std::unique_ptr<State>> states) {
        if (!owner) {
            throw VelmoraException("FSM owner is invalid.");
        }
        if (states.empty()) {
            throw VelmoraException("FSM states is invalid.");
        }
        Fsm* fsm = ReferencePool::Acquire<Fsm>();
        fsm->m_Name = std::move(name);
        fsm->m_Owner = owner;
        fsm->m_IsDestroyed = false;
        try {
            for (std::unique_ptr<State>& state : states) {
                if (!state) {
                    throw VelmoraException("FSM states is invalid.");
                }
                if (fsm->Find(typeid(*state))) {
                    throw VelmoraException(Utility::Text::Format("FSM '{0}' state '{1}' is already exist.",
                                                                 fsm->FullName(),
                                                                 Utility::Assembly::FullNameOf(typeid(*state))));
                }
                State* added = state.get();
                fsm->m_States.push_back(std::move(state));
                added->OnInit(*fsm);
            }
        } catch (...) {
            // Back to the pool, which destroys the states already taken.
            ReferencePool::Release(fsm);
            throw;
        }
        return fsm;
    }

    T* Owner() const { return m_Owner; }
    std::type_index OwnerType() const override { return typeid(T); }
    int FsmStateCount() const override { return static_cast<int>(m_States.size()); }
    bool IsRunning() const override { return m_CurrentState != nullptr; }
    bool IsDestroyed() const override { return m_IsDestroyed; }
    State* CurrentState() const { return m_CurrentState; }
    std::string CurrentStateName() const override {
        return m_CurrentState ? Utility::Assembly::FullNameOf(typeid(*m_CurrentState)) : std::string();
    }
    float CurrentStateTime() const override { return m_CurrentStateTime; }

    template <class TState>
    void Start() {
        Start(typeid(TState));
    }
    void Start(std::type_index stateType) {
        if (IsRunning()) {
            throw VelmoraException("FSM is running, can not start again.");
        }
        State* state = Find(stateType);
        if (!state) {
            throw VelmoraException(Utility::Text::Format("FSM '{0}' can not start state '{1}' which is not exist.",
                                                         FullName(), Utility::Assembly::FullNameOf(stateType)));
        }
        m_CurrentStateTime = 0;
        m_CurrentState = state;
        m_CurrentState->OnEnter(*this);
    }

    template <class TState>
    bool HasState() const {
        return Find(typeid(TState)) != nullptr;
    }
    bool HasState(std::type_index stateType) const { return Find(stateType) != nullptr; }
    template <class TState>
    TState* GetState() const {
        return dynamic_cast<TState*>(Find(typeid(TState)));
    }
    State* GetState(std::type_index stateType) const { return Find(stateType); }
    std::vector<State*> GetAllStates() const {
        std::vector<State*> states;
        for (const auto& state : m_States) {
            states.push_back(state.get());
        }
        return states;
    }

    /// Leaves the current state and enters the new one; to the current state, it leaves and enters again.
    template <class TState>
    void ChangeState() {
        ChangeState(typeid(TState));
    }
    void ChangeState(std::type_index stateType) {
        if (!m_CurrentState) {
            throw VelmoraException("Current state is invalid.");
        }
        State* state = Find(stateType);
        if (!state) {
            throw VelmoraException(Utility::Text::Format("FSM '{0}' can not change state to '{1}' which is not exist.",
                                                         FullName(), Utility::Assembly::FullNameOf(stateType)));
        }
        m_CurrentState->OnLeave(*this, false);
        m_CurrentStateTime = 0;
        m_CurrentState = state;
        m_CurrentState->OnEnter(*this);
    }

    bool HasData(const std::string& name) const {
        CheckDataName(name);
        return m_Datas.contains(name);
    }
    /// Null for a name never set.
    Variable<>* GetData(const std::string& name) const {
        CheckDataName(name);
        const auto found = m_Datas.find(name);
        return found == m_Datas.end() ? nullptr : found->second;
    }
    template <class TData>
    TData* GetData(const std::string& name) const {
        return dynamic_cast<TData*>(GetData(name));
    }
    /// The machine takes the variable; one it held under the name goes back to the reference pool.
    void SetData(const std::string& name, Variable<>* data) {
        CheckDataName(name);
        Variable<>*& slot = m_Datas[name];
        if (slot && slot != data) {
            ReferencePool::Release(slot);
        }
        slot = data;
    }
    /// Stores the value in a pooled variable of its type.
    template <class TValue>
    void SetDataValue(const std::string& name, TValue value) {
        auto* variable = ReferencePool::Acquire<Variable<TValue>>();
        variable->SetValue(std::move(value));
        SetData(name, variable);
    }
    bool RemoveData(const std::string& name) {
        CheckDataName(name);
        const auto found = m_Datas.find(name);
        if (found == m_Datas.end()) {
            return false;
        }
        if (found->second) {
            ReferencePool::Release(found->second);
        }
        m_Datas.erase(found);
        return true;
    }

    void Update(float elapseSeconds, float realElapseSeconds) override {
        if (!m_CurrentState) {
            return;
        }
        m_CurrentStateTime += elapseSeconds;
        m_CurrentState->OnUpdate(*this, elapseSeconds, realElapseSeconds);
    }

    /// Back to the reference pool, which clears it.
    void Shutdown() override { ReferencePool::Release(this); }

    void Clear() override {
        if (m_CurrentState) {
            m_CurrentState->OnLeave(*this, true);
        }
        for (const auto& state : m_States) {
            state->OnDestroy(*this);
        }
        m_Name.clear();
        m_Owner = nullptr;
        m_States.clear();
        for (auto& [name, data] : m_Datas) {
            if (data) {
                ReferencePool::Release(data);
            }
        }
        m_Datas.clear();
        m_CurrentState = nullptr;
        m_CurrentStateTime = 0;
        m_IsDestroyed = true;
    }

private:
    State* Find(std::type_index stateType) const {
        for (const auto& state : m_States) {
            if (typeid(*state) == stateType) {
                return state.get();
            }
        }
        return nullptr;
    }

    static void CheckDataName(const std::string& name) {
        if (name.empty()) {
            throw VelmoraException("Data name is invalid.");
        }
    }

    T* m_Owner = nullptr;
    std::vector<std::unique_ptr<State>> m_States;
    std::map<std::string, Variable<>*> m_Datas;
    State* m_CurrentState = nullptr;
    float m_CurrentStateTime = 0;
    bool m_IsDestroyed = true;
};

/// The states of a new machine, in order: FsmStates<Owner>(std::make_unique<Idle>(), std::make_unique<Busy>()).
template <class T, class... States>
std::vector<std::unique_ptr<FsmState<T>>> FsmStates(std::unique_ptr<States>... states) {
    std::vector<std::unique_ptr<FsmState<T>>> list;
    (list.push_back(std::move(states)), ...);
    return list;
}

/// Keeps every machine by its owner's type and its name, and updates them once a frame over a snapshot, so that
/// machines made during the pass wait for the next frame and those destroyed during it are skipped.
class IFsmManager {
public:
    virtual ~IFsmManager() = default;

    virtual int Count() const = 0;
    virtual bool HasFsm(std::type_index ownerType, const std::string& name = {}) const = 0;
    virtual FsmBase* GetFsm(std::type_index ownerType, const std::string& name = {}) const = 0;
    virtual std::vector<FsmBase*> GetAllFsms() const = 0;
    virtual bool DestroyFsm(std::type_index ownerType, const std::string& name = {}) = 0;
    virtual bool DestroyFsm(FsmBase* fsm) = 0;

    template <class T>
    bool HasFsm(const std::string& name = {}) const {
        return HasFsm(typeid(T), name);
    }
    template <class T>
    Fsm<T>* GetFsm(const std::string& name = {}) const {
        return dynamic_cast<Fsm<T>*>(GetFsm(typeid(T), name));
    }
    template <class T>
    bool DestroyFsm(const std::string& name = {}) {
        return DestroyFsm(typeid(T), name);
    }
    /// Throws VelmoraException "Already exist FSM '{0}'." for a key in use.
    template <class T>
    Fsm<T>* CreateFsm(const std::string& name, T* owner, std::vector<std::unique_ptr<FsmState<T>>> states) {
        const TypeNamePair key(typeid(T), name);
        if (HasFsm(typeid(T), name)) {
            throw VelmoraException(Utility::Text::Format("Already exist FSM '{0}'.", key.ToString()));
        }
        Fsm<T>* fsm = Fsm<T>::Create(name, owner, std::move(states));
        AddFsm(key, fsm);
        return fsm;
    }
    template <class T>
    Fsm<T>* CreateFsm(T* owner, std::vector<std::unique_ptr<FsmState<T>>> states) {
        return CreateFsm<T>({}, owner, std::move(states));
    }

protected:
    virtual void AddFsm(const TypeNamePair& key, FsmBase* fsm) = 0;
};

class FsmManager : public VelmoraModule, public IFsmManager {
public:
    int Priority() const override { return 60; }
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    int Count() const override { return static_cast<int>(m_Fsms.size()); }
    bool HasFsm(std::type_index ownerType, const std::string& name = {}) const override;
    FsmBase* GetFsm(std::type_index ownerType, const std::string& name = {}) const override;
    std::vector<FsmBase*> GetAllFsms() const override;
    bool DestroyFsm(std::type_index ownerType, const std::string& name = {}) override;
    bool DestroyFsm(FsmBase* fsm) override;
    using IFsmManager::DestroyFsm;
    using IFsmManager::GetFsm;
    using IFsmManager::HasFsm;

protected:
    void AddFsm(const TypeNamePair& key, FsmBase* fsm) override { m_Fsms.emplace(key, fsm); }

private:
    std::map<TypeNamePair, FsmBase*> m_Fsms;
    std::vector<FsmBase*> m_TempFsms;
};

} // namespace Velmora
