/*
 * Joins the framework modules to the engine's component life cycle. GameMain::Init puts the five
 * components on its node and initialises them in turn; each registers with GameEntry, then fetches
 * its module or, for the base component, applies the log helper and the engine settings. From then
 * on the base component's update drives the modules, and its destruction shuts them down. The
 * procedure and scene components build their states from type names before they start their
 * machines. The registry and the GameMain handles are kept per run.
 */
#include "framework/Components.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "framework/VelmoraEntry.h"
#include "framework/VelmoraLog.h"

namespace Velmora {
namespace {

// The initialiser is what matters here: it registers the log helper before the framework starts,
// so that BaseComponent::Init can make one from a type name held as text. The value itself is not
// read.
[[maybe_unused]] const bool kDefaultLogHelper =
    Utility::Assembly::Add({std::string(DefaultLogHelper::kTypeName), "DefaultLogHelper", typeid(DefaultLogHelper),
                            []() -> std::unique_ptr<Reflected> { return std::make_unique<DefaultLogHelper>(); }});

struct EntryState {
    VelmoraLinkedList<Handle<VelmoraComponent>> components;
    std::string restartScene = "Splash";
};

struct GameMainMembers {
    Handle<BaseComponent> base;
    Handle<EventComponent> event;
    Handle<FsmComponent> fsm;
    Handle<ProcedureComponent> procedure;
    Handle<SceneComponent> scene;
};

EntryState& Entry() {
    return PerRun<EntryState>();
}

GameMainMembers& Members() {
    return PerRun<GameMainMembers>();
}

// Turns a module pointer that Init has not set, or could not set, into an exception instead of a
// null dereference.
template <class Manager>
Manager& Require(Manager* manager) {
    if (!manager) {
        throw VelmoraException("The framework component is not initialised.");
    }
    return *manager;
}

// Makes the states named in order, and finds the entrance among them. False, logged, when a name finds nothing.
template <class Base>
bool MakeStates(const std::vector<std::string>& names, const std::string& entranceName, std::string_view kind,
                std::vector<std::unique_ptr<Base>>& states, Base*& entrance) {
    // Stops at the first name that fails. States made before it stay in the caller's vector and
    // are freed when the caller returns.
    for (const std::string& name : names) {
        const VelmoraType* type = name.empty() ? nullptr : Utility::Assembly::GetType(name);
        if (!type) {
            FrameworkLog::Error(std::string("Can not find ") + std::string(kind) + " type '{0}'.", name);
            return false;
        }
        std::unique_ptr<Base> state = type->Create<Base>();
        if (!state) {
            FrameworkLog::Error(std::string("Can not create ") + std::string(kind) + " instance '{0}'.", name);
            return false;
        }
        // Moving the unique_ptr into the vector does not move the object, so this pointer stays
        // valid while the vector's owner keeps it. If no name matches, entrance is left as it was,
        // and the callers test it for null.
        if (name == entranceName) {
            entrance = state.get();
        }
        states.push_back(std::move(state));
    }
    return true;
}

} // namespace

void VelmoraComponent::Init() {
    GameEntry::RegisterComponent(this);
}

void GameEntry::RegisterComponent(VelmoraComponent* component) {
    if (!component) {
        FrameworkLog::Error("Velmora component is invalid.");
        return;
    }
    for (const Handle<VelmoraComponent>& each : Entry().components) {
        // Compares the dynamic classes exactly, so a class and its subclass can both be
        // registered. An emptied handle is skipped and does not block a new component of the same
        // class.
        if (each && typeid(*each.Get()) == typeid(*component)) {
            FrameworkLog::Error("Velmora component type '{0}' is already exist.",
                                Utility::Assembly::FullNameOf(typeid(*component)));
            return;
        }
    }
    Entry().components.AddLast(Handle<VelmoraComponent>(component));
}

// Matches the exact class: asking for a base class does not find a registered subclass. The
// template overload goes through here and has the same limit.
VelmoraComponent* GameEntry::GetComponent(std::type_index type) {
    for (const Handle<VelmoraComponent>& each : Entry().components) {
        if (each && typeid(*each.Get()) == type) {
            return each.Get();
        }
    }
    return nullptr;
}

// Registration order decides: a short name shared by two classes gives the one registered first.
VelmoraComponent* GameEntry::GetComponent(std::string_view typeName) {
    for (const Handle<VelmoraComponent>& each : Entry().components) {
        if (each && (Utility::Assembly::FullNameOf(typeid(*each.Get())) == typeName ||
                     Utility::Assembly::NameOf(typeid(*each.Get())) == typeName)) {
            return each.Get();
        }
    }
    return nullptr;
}

void GameEntry::Shutdown(ShutdownType shutdownType) {
    FrameworkLog::Info("Shutdown Velmora ({0})...", EnumName(shutdownType));
    if (BaseComponent* base = GetComponent<BaseComponent>()) {
        base->Shutdown();
    }
    // Cleared after the lookup above, which reads this list, and before the scene load, so that
    // components registered by the restarted scene do not meet old entries of their own class.
    Entry().components.Clear();
    if (shutdownType == ShutdownType::Restart) {
        Scenes::Load(Entry().restartScene);
    } else if (shutdownType == ShutdownType::Quit) {
        Engine::Get().RequestQuit();
    }
}

void GameEntry::SetRestartScene(std::string name) {
    Entry().restartScene = std::move(name);
}

// An empty helper name leaves the current log helper in place. A name that cannot be found or
// created throws before any engine setting is applied, though the component is already registered
// by then.
void BaseComponent::Init() {
    VelmoraComponent::Init();
    if (!m_LogHelperTypeName.empty()) {
        const VelmoraType* type = Utility::Assembly::GetType(m_LogHelperTypeName);
        if (!type) {
            throw VelmoraException(Utility::Text::Format("Can not find log helper type '{0}'.", m_LogHelperTypeName));
        }
        std::unique_ptr<VelmoraLog::ILogHelper> helper = type->Create<VelmoraLog::ILogHelper>();
        if (!helper) {
            throw VelmoraException(
                Utility::Text::Format("Can not create log helper instance '{0}'.", m_LogHelperTypeName));
        }
        VelmoraLog::SetLogHelper(std::move(helper));
    }
    // The stored fields alone do not change the engine, so each one is passed through its own
    // setter.
    SetFrameRate(m_FrameRate);
    SetGameSpeed(m_GameSpeed);
    SetRunInBackground(m_RunInBackground);
    SetNeverSleep(m_NeverSleep);
}

void BaseComponent::SetFrameRate(int frameRate) {
    m_FrameRate = frameRate;
    Engine::Get().targetFrameRate = frameRate;
}

// A speed of -2 is stored as 0, which IsGamePaused then reports as paused.
void BaseComponent::SetGameSpeed(float gameSpeed) {
    m_GameSpeed = std::max(gameSpeed, 0.0f);
    Time::SetScale(m_GameSpeed);
}

void BaseComponent::SetRunInBackground(bool run) {
    m_RunInBackground = run;
    Engine::Get().runInBackground = run;
}

void BaseComponent::SetNeverSleep(bool never) {
    m_NeverSleep = never;
    Engine::Get().neverSleep = never;
}

// The speed is saved only while the game runs, so a second pause cannot overwrite it with 0: at
// speed 2, two pauses and one resume give 2 again.
void BaseComponent::PauseGame() {
    if (m_GameSpeed > 0) {
        m_GameSpeedBeforePause = m_GameSpeed;
        SetGameSpeed(0);
    }
}

// Does nothing while the game runs. After a stop through SetGameSpeed(0), which saves nothing, it
// goes back to whatever m_GameSpeedBeforePause already held.
void BaseComponent::ResumeGame() {
    if (m_GameSpeed <= 0) {
        SetGameSpeed(m_GameSpeedBeforePause);
    }
}

void BaseComponent::ResetNormalGameSpeed() {
    if (m_GameSpeed != 1) {
        SetGameSpeed(1);
    }
}

// Leaves the modules alone: OnDestroy shuts them down, so they end the same way when the node is
// destroyed by other means.
void BaseComponent::Shutdown() {
    GetNode().Destroy();
}

void BaseComponent::OnUpdate() {
    VelmoraEntry::Update(Time::Delta(), Time::UnscaledDelta());
}

void BaseComponent::OnDestroy() {
    VelmoraEntry::Shutdown();
}

void BaseComponent::OnQuit() {
    StopAllRoutines();
}

void EventComponent::Init() {
    VelmoraComponent::Init();
    m_EventManager = VelmoraEntry::GetModule<IEventManager>();
    if (!m_EventManager) {
        FrameworkLog::Fatal("Event manager is invalid.");
    }
}

// Throws when Init has not found the event module; the inline forwarding methods all pass through
// here and share that rule.
EventBus& EventComponent::Bus() const {
    return Require(m_EventManager).Bus();
}

void FsmComponent::Init() {
    VelmoraComponent::Init();
    m_FsmManager = VelmoraEntry::GetModule<IFsmManager>();
    if (!m_FsmManager) {
        FrameworkLog::Fatal("FSM manager is invalid.");
    }
}

IFsmManager& FsmComponent::Manager() const {
    return Require(m_FsmManager);
}

void ProcedureComponent::Init() {
    VelmoraComponent::Init();
    m_ProcedureManager = VelmoraEntry::GetModule<IProcedureManager>();
    if (!m_ProcedureManager) {
        FrameworkLog::Fatal("Procedure manager is invalid.");
        return;
    }
    // The machine starts inside Init, so the entrance procedure is started before GameMain goes on
    // to the scene component.
    StartWork();
}

IProcedureManager& ProcedureComponent::Manager() const {
    return Require(m_ProcedureManager);
}

void ProcedureComponent::StartWork() {
    std::vector<std::unique_ptr<ProcedureBase>> procedures;
    if (!MakeStates(m_AvailableProcedureTypeNames, m_EntranceProcedureTypeName, "procedure", procedures,
                    m_EntranceProcedure)) {
        return;
    }
    // A machine without its first state would stand still; nothing is started.
    if (!m_EntranceProcedure) {
        FrameworkLog::Error("Entrance procedure is invalid.");
        return;
    }
    // Managers start a state by its type, so the type is read here, while the local vector still
    // owns the object; the next line gives the ownership away.
    const std::type_index entrance = typeid(*m_EntranceProcedure);
    m_ProcedureManager->Initialize(VelmoraEntry::GetModule<IFsmManager>(), std::move(procedures));
    m_ProcedureManager->StartProcedure(entrance);
}

void SceneComponent::Init() {
    VelmoraComponent::Init();
    m_SceneManager = VelmoraEntry::GetModule<ISceneManager>();
    // Without a scene module no machine is started and nothing is logged here; a later call
    // through Manager throws.
    if (m_SceneManager) {
        StartWork();
    }
}

ISceneManager& SceneComponent::Manager() const {
    return Require(m_SceneManager);
}

void SceneComponent::StartWork() {
    std::vector<std::unique_ptr<SceneBase>> scenes;
    if (!MakeStates(m_AvailableSceneTypeNames, m_EntranceSceneTypeName, "scene", scenes, m_EntranceScene)) {
        return;
    }
    // Null when the entrance name is not in the list. The scenes already made are freed on return.
    if (!m_EntranceScene) {
        FrameworkLog::Error("Entrance scene is invalid.");
        return;
    }
    const std::type_index entrance = typeid(*m_EntranceScene);
    m_SceneManager->Initialize(VelmoraEntry::GetModule<IFsmManager>(), std::move(scenes));
    m_SceneManager->StartScene(entrance);
}

void GameMain::Init() {
    InitBuildinComponents();
    GetNode().keepAcrossScenes = true;
}

void GameMain::InitBuildinComponents() {
    GameMainMembers& members = Members();
    // The unnamed pointer is a typed null that is never read; it only spells out the component
    // class at each call.
    const auto take = [this]<class T>(Handle<T>& member, T*) {
        T* component = GetNode().GetOrAddComponent<T>();
        // Stored before Init, so that code started by the component's own Init can already reach
        // it through GameMain.
        member = component;
        component->Init();
    };
    // The order matters: the base component installs the log helper before the others may log, and
    // the event and FSM handles are set before the entrance procedure starts. The scene handle is
    // set only after that start.
    take(members.base, static_cast<BaseComponent*>(nullptr));
    take(members.event, static_cast<EventComponent*>(nullptr));
    take(members.fsm, static_cast<FsmComponent*>(nullptr));
    take(members.procedure, static_cast<ProcedureComponent*>(nullptr));
    take(members.scene, static_cast<SceneComponent*>(nullptr));
}

BaseComponent* GameMain::Base() {
    return Members().base.Get();
}

EventComponent* GameMain::Event() {
    return Members().event.Get();
}

FsmComponent* GameMain::Fsm() {
    return Members().fsm.Get();
}

ProcedureComponent* GameMain::Procedure() {
    return Members().procedure.Get();
}

SceneComponent* GameMain::Scene() {
    return Members().scene.Get();
}

// Without an event component the message is dropped silently. The simple variant uses the
// stand-alone bus and needs no entry object.
void AnimationFrameEvent::SendFrameMessage(const std::string& message) {
    if (EventComponent* event = GameMain::Event()) {
        event->Broadcast(message, Handle<AnimationFrameEvent>(this), "");
    }
}

void AnimationFrameEvent::SendFrameMessageSimple(const std::string& message) {
    EventManagerSimple::Instance().Broadcast(message, Handle<AnimationFrameEvent>(this), "");
}

VELMORA_COMPONENT(BaseComponent);
VELMORA_COMPONENT(EventComponent);
VELMORA_COMPONENT(FsmComponent);
VELMORA_COMPONENT(ProcedureComponent);
VELMORA_COMPONENT(SceneComponent);
VELMORA_COMPONENT(GameMain);
VELMORA_COMPONENT(AnimationFrameEvent);

} // namespace Velmora
