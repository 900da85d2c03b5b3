/*
 * Registers machines under a key of owner type and name, and drives them through FsmBase pointers.
 * Update copies the map's pointers before any state code runs, so callbacks may create or destroy
 * machines without upsetting the loop. Destroying a machine hands it back to the reference pool.
 */
#include "framework/Fsm.h"

#include "framework/VelmoraEntry.h"

namespace Velmora {

VELMORA_MODULE(IFsmManager, FsmManager);

void FsmManager::Update(float elapseSeconds, float realElapseSeconds) {
    m_TempFsms.clear();
    for (const auto& [key, fsm] : m_Fsms) {
        m_TempFsms.push_back(fsm);
    }
    for (FsmBase* fsm : m_TempFsms) {
        if (!fsm->IsDestroyed()) {
            fsm->Update(elapseSeconds, realElapseSeconds);
        }
    }
}

void FsmManager::Shutdown() {
    // The map is emptied first, so a leave callback that tries to destroy another machine finds no
    // key and cannot release it twice.
    const std::map<TypeNamePair, FsmBase*> fsms = std::move(m_Fsms);
    m_Fsms.clear();
    for (const auto& [key, fsm] : fsms) {
        fsm->Shutdown();
    }
    m_TempFsms.clear();
}

bool FsmManager::HasFsm(std::type_index ownerType, const std::string& name) const {
    return m_Fsms.contains(TypeNamePair(ownerType, name));
}

FsmBase* FsmManager::GetFsm(std::type_index ownerType, const std::string& name) const {
    const auto found = m_Fsms.find(TypeNamePair(ownerType, name));
    return found == m_Fsms.end() ? nullptr : found->second;
}

std::vector<FsmBase*> FsmManager::GetAllFsms() const {
    std::vector<FsmBase*> fsms;
    for (const auto& [key, fsm] : m_Fsms) {
        fsms.push_back(fsm);
    }
    return fsms;
}

bool FsmManager::DestroyFsm(std::type_index ownerType, const std::string& name) {
    const auto found = m_Fsms.find(TypeNamePair(ownerType, name));
    if (found == m_Fsms.end()) {
        return false;
    }
    FsmBase* fsm = found->second;
    // Erased before Shutdown, because `name` may refer to the machine's own name, which Shutdown
    // clears.
    m_Fsms.erase(found);
    fsm->Shutdown();
    return true;
}

bool FsmManager::DestroyFsm(FsmBase* fsm) {
    if (!fsm) {
        throw VelmoraException("FSM is invalid.");
    }
    return DestroyFsm(fsm->OwnerType(), fsm->Name());
}

} // namespace Velmora
