/*
 * Keeps the table of component classes and moves each component through its life. Static
 * initialisers fill the table through Add; Fields and Actions later read it by the object's class.
 * CreateIfActive, SyncRunning and RunDestroyHooks compare flags with the node's state and run
 * hooks only on a change, so callers may repeat them. Creation has to come first, since
 * SyncRunning does not enable a component that was not created.
 */
#include "engine/scene/Component.h"

#include <typeindex>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace Velmora {
namespace {

/// Filled before main begins and never changed after.
struct Registry {
    std::unordered_map<std::string_view, ComponentType> byName;
    std::unordered_map<std::type_index, const ComponentType*> byClass;
};

Registry& TheRegistry() {
    // Made on first use, so a registration from any source file finds it ready, whatever order the
    // static initialisers run in.
    static Registry registry;
    return registry;
}

} // namespace

bool ComponentType::Add(const ComponentType& type) {
    const auto [entry, added] = TheRegistry().byName.emplace(type.name, type);
    if (!added) {
        throw std::logic_error("two components are named " + std::string(type.name));
    }
    // Elements of an unordered_map keep their address when it grows, so this pointer stays valid
    // as more classes register.
    TheRegistry().byClass[*type.type] = &entry->second;
    return true;
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto entry = TheRegistry().byName.find(name);
    return entry == TheRegistry().byName.end() ? nullptr : &entry->second;
}

const ComponentType* Component::RegisteredType() const {
    // typeid gives the object's exact class, so one derived from a registered class is not found
    // unless registered itself.
    const auto entry = TheRegistry().byClass.find(typeid(*this));
    return entry == TheRegistry().byClass.end() ? nullptr : entry->second;
}

FieldList Component::Fields() {
    FieldList fields;
    if (const ComponentType* type = RegisteredType()) {
        type->listFields(*this, fields);
    }
    return fields;
}

ActionList Component::Actions() {
    ActionList actions;
    if (const ComponentType* type = RegisteredType()) {
        type->listActions(*this, actions);
    }
    return actions;
}

void Component::SetEnabled(bool enabled) {
    componentEnabled = enabled;
    SyncRunning();
}

void Component::RemoveFromNode() {
    Scene::Get().doomedComponents.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Lets StopAllRoutines skip its work for a component that never started a routine.
    ownsRoutines = true;
    return Routines::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (ownsRoutines) {
        Routines::StopAll(*this);
    }
}

RoutineHandle Component::After(float seconds, Action<> call) {
    return Routines::After(*this, seconds, std::move(call));
}

RoutineHandle Component::AfterFrames(int count, Action<> call) {
    return Routines::AfterFrames(*this, count, std::move(call));
}

RoutineHandle Component::Every(float firstDelay, float interval, Action<> call) {
    return Routines::Every(*this, firstDelay, interval, std::move(call));
}

void Component::StopTimers() {
    Routines::StopTimers(*this);
}

void Component::CreateIfActive() {
    if (!componentCreated && !componentDying && node->IsActiveInHierarchy()) {
        // Set before the hook, so that a call from inside OnCreate cannot run it twice.
        componentCreated = true;
        RunGuarded([this] { OnCreate(); });
    }
}

void Component::SyncRunning() {
    const bool shouldRun =
        componentCreated && componentEnabled && !componentDying && node && node->IsActiveInHierarchy();
    if (shouldRun == componentRunning) {
        return;
    }
    // Recorded before the hook: if OnEnable disables the component, the nested call sees it
    // running and runs OnDisable.
    componentRunning = shouldRun;
    if (shouldRun) {
        Scene::Get().AddRunning(*this);
        RunGuarded([this] { OnEnable(); });
    } else {
        Scene::Get().RemoveRunning(*this);
        RunGuarded([this] { OnDisable(); });
    }
}

void Component::StartOnce() {
    if (!std::exchange(componentStarted, true)) {
        OnStart();
    }
}

void Component::RunDestroyHooks() {
    if (std::exchange(componentDying, true)) {
        return;
    }
    // With componentDying set this can only switch off, so OnDisable comes before OnDestroy.
    SyncRunning();
    StopAllRoutines();
    if (componentCreated) {
        RunGuarded([this] { OnDestroy(); });
    }
}

} // namespace Velmora
