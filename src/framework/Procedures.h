/*
 * Declares procedures and scenes as two separate families of machine states, with a manager
 * interface and a module class for each. The interface is also the machine's owner type, so state
 * hooks receive a machine whose Owner() is that interface. Calls by class go through small
 * templates that turn the class into a type_index for the virtual methods. Initialize comes first,
 * then a single start; later moves come from the states themselves or, for scenes, also from
 * ChangeScene.
 */
#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/Enum.h"
#include "framework/Fsm.h"

namespace Velmora {

// Declared early because the state classes name these interfaces as template arguments before they
// are defined.
class IProcedureManager;
class ISceneManager;

/// A procedure: a state of the procedure machine.
class ProcedureBase : public FsmState<IProcedureManager> {};

/// A scene of the game as a state of the scene machine. The concrete scenes live with the start-up road.
class SceneBase : public FsmState<ISceneManager> {
public:
    virtual int SceneType() const = 0;
};

VELMORA_ENUM(TvSceneType, LAUNCH = 1, LOADING = 2, MAIN = 3);

/// Runs the procedure machine, which the FSM manager updates. Throws VelmoraException "You must initialize procedure
/// first." before Initialize.
class IProcedureManager {
public:
    virtual ~IProcedureManager() = default;

    /// Throws VelmoraException "FSM manager is invalid." without one.
    virtual void Initialize(IFsmManager* fsmManager, std::vector<std::unique_ptr<ProcedureBase>> procedures) = 0;
    virtual ProcedureBase* CurrentProcedure() const = 0;
    virtual float CurrentProcedureTime() const = 0;
    // Enters the first procedure. Throws when one is already running or the type is not among
    // those given to Initialize.
    virtual void StartProcedure(std::type_index procedureType) = 0;
    // Matches the exact class of a state, so asking for a base class such as ProcedureBase answers
    // false.
    virtual bool HasProcedure(std::type_index procedureType) const = 0;
    // Null when no state has exactly this type. The machine keeps ownership of the result.
    virtual ProcedureBase* GetProcedure(std::type_index procedureType) const = 0;

    template <class T>
    void StartProcedure() {
        StartProcedure(typeid(T));
    }
    template <class T>
    bool HasProcedure() const {
        return HasProcedure(typeid(T));
    }
    template <class T>
    T* GetProcedure() const {
        return dynamic_cast<T*>(GetProcedure(typeid(T)));
    }
};

/// Runs the scene machine, which the FSM manager updates. Throws VelmoraException "You must initialize scene first."
/// before Initialize.
class ISceneManager {
public:
    virtual ~ISceneManager() = default;

    virtual void Initialize(IFsmManager* fsmManager, std::vector<std::unique_ptr<SceneBase>> scenes) = 0;
    virtual SceneBase* CurrentScene() const = 0;
    virtual float CurrentSceneTime() const = 0;
    virtual void StartScene(std::type_index sceneType) = 0;
    virtual bool HasScene(std::type_index sceneType) const = 0;
    virtual SceneBase* GetScene(std::type_index sceneType) const = 0;
    // Throws when no scene is running or the target is unknown, in both cases before the current
    // scene is left. Otherwise the old scene's OnLeave runs, the time returns to 0 and the new
    // scene's OnEnter follows.
    virtual void ChangeScene(std::type_index sceneType) = 0;

    template <class T>
    void StartScene() {
        StartScene(typeid(T));
    }
    template <class T>
    bool HasScene() const {
        return HasScene(typeid(T));
    }
    template <class T>
    T* GetScene() const {
        return dynamic_cast<T*>(GetScene(typeid(T)));
    }
    template <class T>
    void ChangeScene() {
        ChangeScene(typeid(T));
    }
};

class ProcedureManager : public VelmoraModule, public IProcedureManager {
public:
    int Priority() const override { return -10; }
    // Empty because the FSM manager already updates the machine. Forwarding from here too would
    // count a 0.1 s frame as 0.2 s of state time.
    void Update(float, float) override {}
    void Shutdown() override;

    void Initialize(IFsmManager* fsmManager, std::vector<std::unique_ptr<ProcedureBase>> procedures) override;
    ProcedureBase* CurrentProcedure() const override;
    float CurrentProcedureTime() const override;
    void StartProcedure(std::type_index procedureType) override;
    bool HasProcedure(std::type_index procedureType) const override;
    ProcedureBase* GetProcedure(std::type_index procedureType) const override;
    using IProcedureManager::GetProcedure;
    using IProcedureManager::HasProcedure;
    using IProcedureManager::StartProcedure;

private:
    Fsm<IProcedureManager>& Machine() const;

    IFsmManager* m_FsmManager = nullptr;
    // Borrowed from the FSM manager and given back through DestroyFsm, never deleted here. Null
    // before Initialize and after Shutdown.
    Fsm<IProcedureManager>* m_ProcedureFsm = nullptr;
};

class SceneManager : public VelmoraModule, public ISceneManager {
public:
    int Priority() const override { return 10; }
    void Update(float, float) override {}
    void Shutdown() override;

    void Initialize(IFsmManager* fsmManager, std::vector<std::unique_ptr<SceneBase>> scenes) override;
    SceneBase* CurrentScene() const override;
    float CurrentSceneTime() const override;
    void StartScene(std::type_index sceneType) override;
    bool HasScene(std::type_index sceneType) const override;
    SceneBase* GetScene(std::type_index sceneType) const override;
    void ChangeScene(std::type_index sceneType) override;
    using ISceneManager::ChangeScene;
    using ISceneManager::GetScene;
    using ISceneManager::HasScene;
    using ISceneManager::StartScene;

private:
    Fsm<ISceneManager>& Machine() const;

    // Kept so that Shutdown can destroy the machine through the manager that made it.
    IFsmManager* m_FsmManager = nullptr;
    Fsm<ISceneManager>* m_SceneFsm = nullptr;
};

} // namespace Velmora
