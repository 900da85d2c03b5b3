#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/EventManager.h"
#include "framework/Fsm.h"
#include "framework/Procedures.h"

namespace Velmora {

/// The engine side of the framework: components on the one persistent entry object, which make the modules, drive
/// them each frame and hand them to the rest of the game through GameMain.
class VelmoraComponent : public Component, public Reflected {
public:
    /// Registers the component with GameEntry; subclasses call this first.
    virtual void Init();
};

VELMORA_ENUM(ShutdownType, None = 0, Restart = 1, Quit = 2);

/// The registered framework components, in registration order.
class GameEntry {
public:
    static constexpr int VelmoraSceneId = 0;

    /// Null or a second component of one class logs an error in debug builds and is not added.
    static void RegisterComponent(VelmoraComponent* component);
    static VelmoraComponent* GetComponent(std::type_index type);
    /// By the class's full or short name.
    static VelmoraComponent* GetComponent(std::string_view typeName);
    template <class T>
    static T* GetComponent() {
        return dynamic_cast<T*>(GetComponent(typeid(T)));
    }
    /// Shuts the base component down (which destroys the entry object), forgets the components, then restarts from
    /// the first scene, asks the host to quit, or does no more.
    static void Shutdown(ShutdownType shutdownType);
    /// The scene that a restart loads.
    static void SetRestartScene(std::string name);
};

/// Frame rate, game speed, running in the background, the screen's sleep and the framework log helper; it drives the
/// modules every frame and shuts them down with the entry object.
class BaseComponent : public VelmoraComponent {
public:
    void Init() override;

    int FrameRate() const { return m_FrameRate; }
    void SetFrameRate(int frameRate);
    float GameSpeed() const { return m_GameSpeed; }
    /// Below 0 counts as 0.
    void SetGameSpeed(float gameSpeed);
    /// Frames go on while the application has no focus.
    bool RunInBackground() const { return m_RunInBackground; }
    void SetRunInBackground(bool run);
    /// The screen stays awake while the game runs; otherwise it sleeps as the system says.
    bool NeverSleep() const { return m_NeverSleep; }
    void SetNeverSleep(bool never);
    bool IsGamePaused() const { return m_GameSpeed <= 0; }
    bool IsNormalGameSpeed() const { return m_GameSpeed == 1; }

    void PauseGame();
    void ResumeGame();
    void ResetNormalGameSpeed();
    /// Destroys the entry object.
    void Shutdown();

    float m_GameSpeedBeforePause = 1;
    std::string m_LogHelperTypeName = "VelmoraEngine.DefaultLogHelper";
    int m_FrameRate = 60;
    float m_GameSpeed = 1;
    bool m_RunInBackground = true;
    bool m_NeverSleep = true;
    VELMORA_FIELDS(m_GameSpeedBeforePause, m_LogHelperTypeName, m_FrameRate, m_GameSpeed, m_RunInBackground,
                   m_NeverSleep)

protected:
    void OnUpdate() override;
    void OnDestroy() override;
    /// The entry frees nothing of its own when memory runs low; the window controller clears the object pools.
    void OnLowMemory() override {}
    /// From quitting on, no routine of the entry runs and no low-memory report reaches it.
    void OnQuit() override;
};

class EventComponent : public VelmoraComponent {
public:
    void Init() override;

    EventBus& Bus() const;
    int EventCount() const { return Bus().EventCount(); }
    int EventObserverCount(std::string_view eventName) const { return Bus().EventObserverCount(eventName); }
    bool Check(std::string_view eventName, const IEventObserver* observer) const {
        return Bus().Check(eventName, observer);
    }
    void RegisterObserver(IEventObserver* observer) const { Bus().Subscribe(observer); }
    void RemoveObserver(IEventObserver* observer) const { Bus().Unsubscribe(observer); }
    void RemoveObserver(std::string_view eventName, IEventObserver* observer) const {
        Bus().Unsubscribe(eventName, observer);
    }
    void Broadcast(std::string eventName, std::any eventBody = {}, std::string eventType = {}) const {
        Bus().Broadcast(std::move(eventName), std::move(eventBody), std::move(eventType));
    }

private:
    IEventManager* m_EventManager = nullptr;
};

class FsmComponent : public VelmoraComponent {
public:
    void Init() override;
    IFsmManager& Manager() const;

private:
    IFsmManager* m_FsmManager = nullptr;
};

/// Makes the procedures named in its list and starts the entrance one.
class ProcedureComponent : public VelmoraComponent {
public:
    void Init() override;

    ProcedureBase* CurrentProcedure() const { return Manager().CurrentProcedure(); }
    float CurrentProcedureTime() const { return Manager().CurrentProcedureTime(); }
    template <class T>
    bool HasProcedure() const {
        return Manager().HasProcedure<T>();
    }
    template <class T>
    T* GetProcedure() const {
        return Manager().GetProcedure<T>();
    }
    IProcedureManager& Manager() const;

    std::vector<std::string> m_AvailableProcedureTypeNames;
    std::string m_EntranceProcedureTypeName;
    VELMORA_FIELDS(m_AvailableProcedureTypeNames, m_EntranceProcedureTypeName)

private:
    void StartWork();

    IProcedureManager* m_ProcedureManager = nullptr;
    ProcedureBase* m_EntranceProcedure = nullptr;
};

/// Makes the scenes named in its list and starts the entrance one.
class SceneComponent : public VelmoraComponent {
public:
    void Init() override;

    SceneBase* CurrentScene() const { return Manager().CurrentScene(); }
    float CurrentSceneTime() const { return Manager().CurrentSceneTime(); }
    template <class T>
    bool HasScene() const {
        return Manager().HasScene<T>();
    }
    template <class T>
    T* GetScene() const {
        return Manager().GetScene<T>();
    }
    template <class T>
    void ChangeScene() const {
        Manager().ChangeScene<T>();
    }
    void ChangeScene(std::type_index sceneType) const { Manager().ChangeScene(sceneType); }
    ISceneManager& Manager() const;

    std::vector<std::string> m_AvailableSceneTypeNames;
    std::string m_EntranceSceneTypeName;
    VELMORA_FIELDS(m_AvailableSceneTypeNames, m_EntranceSceneTypeName)

private:
    void StartWork();

    ISceneManager* m_SceneManager = nullptr;
    SceneBase* m_EntranceScene = nullptr;
};

/// The entry object's own component. After Init, the framework components are reached everywhere through its
/// static accessors: GameMain::Event()->Broadcast(...).
class GameMain : public Component {
public:
    /// Takes (or adds) the five components on this node, in the order Base, Event, FSM, Procedure, Scene, and
    /// initialises each; the procedure and scene machines are running when it returns. The node is kept across
    /// scene loads.
    void Init();
    virtual void InitCustomComponents() {}

    static BaseComponent* Base();
    static EventComponent* Event();
    static FsmComponent* Fsm();
    static ProcedureComponent* Procedure();
    static SceneComponent* Scene();

private:
    void InitBuildinComponents();
};

/// Sends animation milestones over the event bus, with itself as the body.
class AnimationFrameEvent : public Component {
public:
    void SendFrameMessage(const std::string& message);
    void SendFrameMessageSimple(const std::string& message);
    VELMORA_ACTIONS(SendFrameMessage, SendFrameMessageSimple)
};

} // namespace Velmora
