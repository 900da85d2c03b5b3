#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

/// Makes a component known to templates under its class name. Goes at the end of its source file, in the namespace.
#define VELMORA_COMPONENT(Type)                                                                                        \
    [[maybe_unused]] static const bool kRegistered##Type = ::Velmora::ComponentType::Register<Type>(#Type)

namespace Velmora {

struct ComponentType;

/// A piece of look or behaviour on a node. The scene calls its hooks; an exception that leaves one is logged, and the
/// frame goes on. Within a tree that becomes active, every OnCreate comes before any OnEnable, children before parents.
class Component : public Object {
public:
    Node& GetNode() const { return *node; }

    template <class T>
    T* GetComponent() const {
        return node->GetComponent<T>();
    }

    bool IsEnabled() const { return componentEnabled; }
    void SetEnabled(bool enabled);
    /// Between OnEnable and OnDisable: enabled, on a node that is active all the way up.
    bool IsActiveAndEnabled() const { return componentRunning; }

    /// Shorthand for the node's own switch.
    void SetActive(bool active) const { node->SetActive(active); }
    /// Takes this component off its node at the end of the frame.
    void RemoveFromNode();

    /// Runs at once up to the first wait. It stops when the node is deactivated or the component destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Timers go on while the node is inactive, and end with the component.
    RoutineHandle After(float seconds, Action<> call);
    RoutineHandle AfterFrames(int count, Action<> call);
    RoutineHandle Every(float firstDelay, float interval, Action<> call);
    void StopTimers();

    /// Null for a class that was not registered, which then has no fields or actions either.
    const ComponentType* RegisteredType() const;
    FieldList Fields();
    ActionList Actions();

    /// For the content check: adds a line for everything the template got wrong. No hook has run at that point.
    virtual void Validate(std::vector<std::string>& /*faults*/) {}

protected:
    /// The first time the node is active, even if the component is disabled. Its fields are bound by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once in a life, before the first OnUpdate.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only if OnCreate ran.
    virtual void OnDestroy() {}

    // These reach the running components in the order they were enabled.
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    virtual void OnLowMemory() {}

private:
    friend class Engine;
    friend class Node;
    friend class Scene;

    void CreateIfActive();
    /// Runs OnEnable or OnDisable if the switches call for it.
    void SyncRunning();
    void StartOnce();
    void RunDestroyHooks();

    // Named so as to stay clear of the fields of derived classes.
    Node* node = nullptr;
    size_t runningIndex = 0;
    bool componentEnabled = true;
    bool componentCreated = false;
    bool componentRunning = false;
    bool componentStarted = false;
    bool componentDying = false;
    bool ownsRoutines = false;
};

/// What templates and clips know of a component class.
struct ComponentType {
    std::string_view name;
    const std::type_info* type;
    std::unique_ptr<Component> (*create)();
    void (*listFields)(Component&, FieldList&);
    void (*listActions)(Component&, ActionList&);

    static const ComponentType* Find(std::string_view name);

    template <class T>
    static bool Register(std::string_view name) {
        const auto create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        const auto listFields = []([[maybe_unused]] Component& component, [[maybe_unused]] FieldList& list) {
            if constexpr (HasFields<T>) {
                FieldAccess::List(static_cast<T&>(component), list);
            }
        };
        return Add({name, &typeid(T), create, listFields, &ListActionsOf<T>});
    }

private:
    template <class T>
    static void ListActionsOf([[maybe_unused]] Component& component, [[maybe_unused]] ActionList& list) {
        if constexpr (requires(T & object) { ActionAccess::List(object, list); }) {
            ActionAccess::List(static_cast<T&>(component), list);
        }
    }

    static bool Add(const ComponentType& type);
};

} // namespace Velmora
