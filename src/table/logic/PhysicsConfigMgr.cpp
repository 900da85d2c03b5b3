/*
 * Keeps one set of physics records for the process and hands out references into it. Config,
 * ShowConfig and SetShowDefault load the set on first use, so no caller has to load it beforehand;
 * the default-view switch then decides which record they work on.
 */
#include "table/logic/PhysicsConfigMgr.h"

#include "utils/Debugger.h"

namespace Velmora {

PhysicsConfigMgr::Records& PhysicsConfigMgr::State() {
    static Records records;
    return records;
}

void PhysicsConfigMgr::LoadConfig() {
    Records& state = State();
    state.config = std::make_shared<PhysicsConfig>();
    if (!state.config) {
        Debugger::LogDError("error in PhysicsConfigMgr LoadConfig");
        return;
    }
    // The default is cloned before any slider can write, so later edits to the record in use do
    // not reach it.
    state.defaultConfig = state.config->Clone();
}

void PhysicsConfigMgr::EnsureLoaded() {
    if (!State().config) {
        LoadConfig();
    }
}

PhysicsConfig& PhysicsConfigMgr::Config() {
    EnsureLoaded();
    Records& state = State();
    return state.showDefaultState ? *state.defaultConfig : *state.config;
}

PhysicsConfig& PhysicsConfigMgr::ShowConfig() {
    EnsureLoaded();
    Records& state = State();
    return state.showDefaultState && state.tempDefaultConfig ? *state.tempDefaultConfig : *state.config;
}

void PhysicsConfigMgr::SetShowDefault(bool show) {
    EnsureLoaded();
    Records& state = State();
    state.showDefaultState = show;
    if (show) {
        state.tempDefaultConfig = state.defaultConfig->Clone();
    }
}

} // namespace Velmora
