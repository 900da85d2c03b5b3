/*
 * Starts the framework on a scene node as a game would and checks modules, procedures, scenes,
 * game speed, shutdown and events sent by components. The states and modules append to one global
 * list of calls, which the fixture clears before each test, so order across separate objects can
 * be compared. States are named by strings and found through type registration; modules are made
 * when first asked for and kept sorted by priority. Entrance names must be set on the components
 * before GameMain::Init() runs, and the fixture lets frames pass in between.
 */
#include <gmock/gmock.h>

#include "engine/scene/Time.h"
#include "framework/BuildSettings.h"
#include "framework/Components.h"
#include "framework/VelmoraEntry.h"
#include "support/engine/EngineTest.h"
#include "utils/ToolMarshal.h"

namespace Velmora {
namespace EntryTestStates {

// Shared by the states and the timing module, which the framework creates itself, so a test has no
// chance to hand them a recorder.
std::vector<std::string> calls;

class FirstProcedure : public ProcedureBase {
protected:
    void OnEnter(IFsm&) override { calls.push_back("FirstProcedure.enter"); }
};

class OtherProcedure : public ProcedureBase {};

class OpeningScene : public SceneBase {
public:
    int SceneType() const override { return 1; }

protected:
    void OnEnter(IFsm&) override { calls.push_back("OpeningScene.enter"); }
    // Only declared here, since the body changes to ClosingScene and the state template needs that
    // type to be complete.
    void OnUpdate(IFsm& fsm, float, float) override;
};

class ClosingScene : public SceneBase {
public:
    int SceneType() const override { return 3; }

protected:
    void OnEnter(IFsm&) override { calls.push_back("ClosingScene.enter"); }
};

void OpeningScene::OnUpdate(IFsm& fsm, float, float) {
    calls.push_back("OpeningScene.update");
    ChangeState<ClosingScene>(fsm);
}

class ITimingModule {
public:
    virtual ~ITimingModule() = default;
    virtual int Ticks() const = 0;
};

class TimingModule : public VelmoraModule, public ITimingModule {
public:
    int Priority() const override { return 60; }
    void Update(float, float) override { calls.push_back("TimingModule.update"); }
    void Shutdown() override { calls.push_back("TimingModule.shutdown"); }
    int Ticks() const override { return 0; }
};

class IUnknownModule {
public:
    virtual ~IUnknownModule() = default;
    virtual void Work() = 0;
};

// Ties the interface to the class that GetModule creates for it. The state types below are
// registered by name so that the strings in MakeEntry can be resolved.
VELMORA_MODULE(ITimingModule, TimingModule);
VELMORA_TYPE(FirstProcedure);
VELMORA_TYPE(OtherProcedure);
VELMORA_TYPE(OpeningScene);
VELMORA_TYPE(ClosingScene);

} // namespace EntryTestStates

namespace {

using namespace EntryTestStates;
using testing::ElementsAre;

// The registered names carry the namespace with dots, so these types have to stay in
// EntryTestStates for the strings to match.
constexpr const char* kPrefix = "Velmora.EntryTestStates.";

class Entry : public EngineTest {
protected:
    // Debug settings are put in place before anything logs; the tests read log messages, and the
    // framework log is silent in a release.
    Entry() {
        calls.clear();
        BuildSettings settings;
        settings.isDebug = true;
        BuildSettings::SetInstance(settings);
    }

    // Builds the node in the order start-up needs: procedure and scene components with their names
    // filled in, then GameMain, some frames for the components to come alive, and Init() last. An
    // empty entranceScene stands for a project that has not chosen one.
    GameMain& MakeEntry(std::string entranceScene = std::string(kPrefix) + "OpeningScene") {
        Node* node = Node::Create("GameEntry");
        auto* procedures = node->AddComponent<ProcedureComponent>();
        procedures->m_AvailableProcedureTypeNames = {std::string(kPrefix) + "FirstProcedure",
                                                     std::string(kPrefix) + "OtherProcedure"};
        procedures->m_EntranceProcedureTypeName = std::string(kPrefix) + "FirstProcedure";
        auto* scenes = node->AddComponent<SceneComponent>();
        scenes->m_AvailableSceneTypeNames = {std::string(kPrefix) + "OpeningScene",
                                             std::string(kPrefix) + "ClosingScene"};
        scenes->m_EntranceSceneTypeName = std::move(entranceScene);
        auto* main = node->AddComponent<GameMain>();
        RunFrames();
        main->Init();
        return *main;
    }

    // Reads the priorities in list order, so the result shows the sorting and not just which
    // modules exist.
    static std::vector<int> Priorities() {
        std::vector<int> priorities;
        for (const auto& module : VelmoraEntry::Modules()) {
            priorities.push_back(module->Priority());
        }
        return priorities;
    }
};

TEST_F(Entry, StartsTheModulesInPriorityOrderAndRunsTheSceneMachine) {
    MakeEntry();
    EXPECT_THAT(Priorities(), ElementsAre(100, 60, 10, -10));
    // The first request creates the module and later ones return the same object.
    EXPECT_EQ(VelmoraEntry::GetModule<IEventManager>(), VelmoraEntry::GetModule<IEventManager>());
    EXPECT_THAT(calls, ElementsAre("FirstProcedure.enter", "OpeningScene.enter"));
    EXPECT_NE(GameMain::Procedure()->GetProcedure<FirstProcedure>(), nullptr);
    EXPECT_TRUE(GameMain::Scene()->HasScene<ClosingScene>());
    EXPECT_EQ(GameMain::Scene()->CurrentScene()->SceneType(), 1);

    RunFrames(2);
    // The first frame updates OpeningScene, which changes the scene inside its own update, so
    // ClosingScene is entered at once. The second frame updates ClosingScene, hence a single
    // OpeningScene.update.
    EXPECT_THAT(calls,
                ElementsAre("FirstProcedure.enter", "OpeningScene.enter", "OpeningScene.update", "ClosingScene.enter"));
    EXPECT_EQ(GameMain::Scene()->CurrentScene()->SceneType(), 3);

    // A component is found by its short name as well as by its full name, and an unknown name
    // gives null.
    EXPECT_EQ(GameEntry::GetComponent("SceneComponent"), GameMain::Scene());
    EXPECT_EQ(GameEntry::GetComponent("Velmora.SceneComponent"), GameMain::Scene());
    EXPECT_EQ(GameEntry::GetComponent("Nothing"), nullptr);
    // Registering a type twice is logged and does not throw, so a duplicate does not halt the
    // game.
    GameEntry::RegisterComponent(GameMain::Scene());
    EXPECT_TRUE(log.Contains("Velmora component type 'Velmora.SceneComponent' is already exist."));
}

TEST_F(Entry, EqualPrioritiesKeepTheOrderOfCreation) {
    MakeEntry();
    // This request creates the module, so the list grows from four to five. With priority 60 it
    // goes behind the 60 that is already there and before the 10.
    auto* timing = VelmoraEntry::GetModule<ITimingModule>();
    EXPECT_THAT(Priorities(), ElementsAre(100, 60, 60, 10, -10));
    // Priorities alone could not tell the two 60s apart, so the third node is compared by
    // identity. The cross-cast is needed because the list holds VelmoraModule pointers.
    EXPECT_EQ(dynamic_cast<ITimingModule*>(VelmoraEntry::Modules().First()->Next()->Next()->Value().get()), timing);
    try {
        VelmoraEntry::GetModule<IUnknownModule>();
        FAIL();
    } catch (const VelmoraException& error) {
        // The class name is the interface name without its leading I, and the message shows the
        // name that was looked for.
        EXPECT_STREQ(error.what(), "Can not find Velmora module type 'Velmora.EntryTestStates.UnknownModule'.");
    }
    calls.clear();
    RunFrames();
    EXPECT_THAT(calls, testing::Contains("TimingModule.update"));
    GameMain::Base()->Shutdown();
    // Shutdown is followed by a frame before the modules are expected to be gone.
    RunFrames();
    EXPECT_THAT(calls, testing::Contains("TimingModule.shutdown"));
}

TEST_F(Entry, WithoutAnEntranceTheMachineIsNotStarted) {
    MakeEntry("");
    EXPECT_TRUE(log.Contains("Entrance scene is invalid."));
    // The procedure machine still starts; a missing entrance scene affects the scene machine
    // alone.
    EXPECT_THAT(calls, ElementsAre("FirstProcedure.enter"));
    EXPECT_THROW(GameMain::Scene()->CurrentScene(), VelmoraException);
}

// One unresolved name in the list leaves the scene machine without a current state, and the error
// names the type that was not found.
TEST_F(Entry, AnUnknownStateNameIsLoggedAndStopsTheStart) {
    Node* node = Node::Create("GameEntry");
    node->AddComponent<SceneComponent>()->m_AvailableSceneTypeNames = {"Velmora.NoSuchScene"};
    node->AddComponent<GameMain>()->Init();
    EXPECT_TRUE(log.Contains("Can not find scene type 'Velmora.NoSuchScene'."));
    EXPECT_THROW(GameMain::Scene()->CurrentScene(), VelmoraException);
}

TEST_F(Entry, GameSpeedPausesAndResumes) {
    MakeEntry();
    BaseComponent& base = *GameMain::Base();
    base.SetGameSpeed(2);
    base.PauseGame();
    // The second pause must not overwrite the remembered speed with 0, or ResumeGame would bring
    // back 0 and not 2.
    base.PauseGame();
    EXPECT_TRUE(base.IsGamePaused());
    EXPECT_EQ(Time::Scale(), 0);
    base.ResumeGame();
    EXPECT_EQ(base.GameSpeed(), 2);
    EXPECT_FALSE(base.IsNormalGameSpeed());
    base.SetGameSpeed(-1);
    // Negative speeds are clamped to 0, and a speed of 0 counts as paused whichever call set it.
    EXPECT_EQ(base.GameSpeed(), 0);
    EXPECT_TRUE(base.IsGamePaused());
    base.ResetNormalGameSpeed();
    EXPECT_TRUE(base.IsNormalGameSpeed());
}

TEST_F(Entry, DestroyingTheEntryShutsTheModulesDown) {
    MakeEntry();
    // Makes the buffer exist first; otherwise the size of 0 at the end would prove nothing.
    ToolMarshal::EnsureCachedHGlobalSize(1);
    GameMain::Base()->Shutdown();
    RunFrames();
    EXPECT_TRUE(VelmoraEntry::Modules().Count() == 0);
    // The pool must be empty too, so references kept by modules cannot leak into the next start.
    EXPECT_EQ(ReferencePool::Count(), 0);
    // The record-packing buffer goes with the framework.
    EXPECT_EQ(ToolMarshal::CachedHGlobalSize(), 0);
}

class Milestones : public IEventObserver {
public:
    // Only this one name is listed, so the FlipCloseEnd message below must not arrive.
    std::vector<std::string> ListEventInterests() override { return {"FlipOpenEnd"}; }
    void HandleEvent(EventData& e) override {
        // The body travels as a handle to the sender. A body of another type is recorded as null,
        // so a wrong payload fails the comparison and does not crash.
        const auto* sender = e.BodyAs<Handle<AnimationFrameEvent>>();
        senders.push_back(sender ? sender->Get() : nullptr);
    }
    std::vector<AnimationFrameEvent*> senders;
};

TEST_F(Entry, AnimationMilestonesCarryTheirSender) {
    MakeEntry();
    Milestones milestones;
    GameMain::Event()->RegisterObserver(&milestones);
    auto* card = Node::Create("card")->AddComponent<AnimationFrameEvent>();
    card->SendFrameMessage("FlipOpenEnd");
    card->SendFrameMessage("FlipCloseEnd");
    EXPECT_THAT(milestones.senders, ElementsAre(card));
    // The simple manager has its own subscriptions; being registered with the module does not
    // deliver its messages, so the observer joins both and hears one event from each.
    EventManagerSimple::Instance().Subscribe(&milestones);
    card->SendFrameMessageSimple("FlipOpenEnd");
    EXPECT_EQ(milestones.senders.size(), 2u);
}

TEST(BuildSettings, PathsAndAMissingRecord) {
    EXPECT_EQ(BuildSettings::SplitFilePath("a/b/c.txt"), "a/b");
    EXPECT_EQ(BuildSettings::SplitFileName("a/b/c.txt"), "c.txt");
    // The cut is made at the last separator, and the backslash before it stays in the path as it
    // was.
    EXPECT_EQ(BuildSettings::SplitFilePath("a\\b/c.txt"), "a\\b");
    EXPECT_EQ(BuildSettings::SplitFilePath("c.txt"), "");
    EXPECT_EQ(BuildSettings::SplitFileName(""), "");
    {
        // No settings are set under this engine, so the query has to throw and not fall back to a
        // default. This test uses no fixture because the fixture would set them.
        Engine engine(1);
        try {
            BuildSettings::IsDebug();
            FAIL();
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "BuildSettings asset no create.");
        }
    }
}

} // namespace
} // namespace Velmora
