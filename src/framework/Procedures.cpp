/*
 * Two managers wrap one state machine each, owned by the manager's interface type and made in
 * Initialize through the FSM manager. Queries and transitions pass through Machine(), which throws
 * until Initialize has succeeded, and the FSM manager advances the states. Initialize enters no
 * state; a Start call must follow.
 */
#include "framework/Procedures.h"

#include "framework/VelmoraEntry.h"

namespace Velmora {

VELMORA_MODULE(IProcedureManager, ProcedureManager);
VELMORA_MODULE(ISceneManager, SceneManager);

namespace {

// A vector of derived pointers does not convert to a vector of base pointers, so each element is
// moved across singly. Order is kept, and null entries pass through for Fsm::Create to reject.
template <class Base, class Owner>
std::vector<std::unique_ptr<FsmState<Owner>>> AsStates(std::vector<std::unique_ptr<Base>> states) {
    std::vector<std::unique_ptr<FsmState<Owner>>> converted;
    for (std::unique_ptr<Base>& state : states) {
        converted.push_back(std::move(state));
    }
    return converted;
}

} // namespace

void ProcedureManager::Initialize(IFsmManager* fsmManager, std::vector<std::unique_ptr<ProcedureBase>> procedures) {
    if (!fsmManager) {
        throw VelmoraException("FSM manager is invalid.");
    }
    m_FsmManager = fsmManager;
    // The owner type is spelled out because the states are written against the interface, while
    // `this` is the concrete class. With no name given, the key is that type plus an empty name,
    // so a second Initialize on the same FSM manager throws.
    m_ProcedureFsm = fsmManager->CreateFsm<IProcedureManager>(
        this, AsStates<ProcedureBase, IProcedureManager>(std::move(procedures)));
}

Fsm<IProcedureManager>& ProcedureManager::Machine() const {
    if (!m_ProcedureFsm) {
        throw VelmoraException("You must initialize procedure first.");
    }
    return *m_ProcedureFsm;
}

// Null until a procedure has been started.
ProcedureBase* ProcedureManager::CurrentProcedure() const {
    return dynamic_cast<ProcedureBase*>(Machine().CurrentState());
}

float ProcedureManager::CurrentProcedureTime() const {
    return Machine().CurrentStateTime();
}

void ProcedureManager::StartProcedure(std::type_index procedureType) {
    Machine().Start(procedureType);
}

bool ProcedureManager::HasProcedure(std::type_index procedureType) const {
    return Machine().HasState(procedureType);
}

ProcedureBase* ProcedureManager::GetProcedure(std::type_index procedureType) const {
    return dynamic_cast<ProcedureBase*>(Machine().GetState(procedureType));
}

void ProcedureManager::Shutdown() {
    if (m_FsmManager && m_ProcedureFsm) {
        // The member is still set while the machine closes, so the current procedure's OnLeave can
        // still query this manager. Nulling both pointers afterwards makes a repeated Shutdown do
        // nothing.
        m_FsmManager->DestroyFsm(m_ProcedureFsm);
    }
    m_ProcedureFsm = nullptr;
    m_FsmManager = nullptr;
}

void SceneManager::Initialize(IFsmManager* fsmManager, std::vector<std::unique_ptr<SceneBase>> scenes) {
    if (!fsmManager) {
        throw VelmoraException("FSM manager is invalid.");
    }
    m_FsmManager = fsmManager;
    m_SceneFsm = fsmManager->CreateFsm<ISceneManager>(this, AsStates<SceneBase, ISceneManager>(std::move(scenes)));
}

// Tests the machine pointer, not the FSM manager, since CreateFsm may throw after that one is
// stored.
Fsm<ISceneManager>& SceneManager::Machine() const {
    if (!m_SceneFsm) {
        throw VelmoraException("You must initialize scene first.");
    }
    return *m_SceneFsm;
}

SceneBase* SceneManager::CurrentScene() const {
    return dynamic_cast<SceneBase*>(Machine().CurrentState());
}

float SceneManager::CurrentSceneTime() const {
    return Machine().CurrentStateTime();
}

void SceneManager::StartScene(std::type_index sceneType) {
    Machine().Start(sceneType);
}

bool SceneManager::HasScene(std::type_index sceneType) const {
    return Machine().HasState(sceneType);
}

SceneBase* SceneManager::GetScene(std::type_index sceneType) const {
    return dynamic_cast<SceneBase*>(Machine().GetState(sceneType));
}

void SceneManager::ChangeScene(std::type_index sceneType) {
    Machine().ChangeState(sceneType);
}

void SceneManager::Shutdown() {
    if (m_FsmManager && m_SceneFsm) {
        m_FsmManager->DestroyFsm(m_SceneFsm);
    }
    m_SceneFsm = nullptr;
    m_FsmManager = nullptr;
}

} // namespace Velmora
