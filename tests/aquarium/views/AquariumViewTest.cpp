/*
 * Drives a whole aquarium background on the default asset pack and checks how fish swim, queue,
 * drop in and react to taps, how scenes switch, pause and show decorations, and how a fishing
 * scene covers them. The fixture feeds the root through a data source that reads its own rows and
 * owned lists, so a test fills the owned list before it loads a scene. Loading takes frames: a
 * test calls LoadFishScene, runs until IsAquariumReady and then reads Shown. Requests go in as
 * calls, taps or events, and the fixture records the events it listens for.
 */
#include <algorithm>
#include <set>

#include "aquarium/views/AquariumUI.h"
#include "aquarium/views/AquariumUIData.h"
#include "aquarium/views/CommonBgRoot.h"
#include "aquarium/views/DecoretionBehaviour.h"
#include "aquarium/views/FishBehaviour.h"
#include "assets/pool/AASceneObjectPool.h"
#include "data/config/FeatureConfigMgr.h"
#include "effects/WaveManager.h"
#include "engine/assets/Assets.h"
#include "engine/host/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "framework/BuildSettings.h"
#include "framework/Components.h"
#include "support/engine/EngineTest.h"

namespace Velmora {
namespace {

using testing::Each;
using testing::IsEmpty;

/// A fishing scene that is ready when the test says so.
class TestFishingScene : public Component, public IFishingScene {
public:
    void InitExternalData(const AquariumFishingUIData& /*data*/) override {}
    FishBehaviour* HookedFish() const override { return nullptr; }
    // Keeps the callback and does not call it, so the scene stays spawned but not ready. Whatever
    // the root does after this call happens without that signal.
    void StartSpawn(Action<> ready) override {
        whenReady = std::move(ready);
        ++spawns;
    }
    void OnRecycle(bool /*forceRemoveObserver*/) override { ++recycles; }

    Action<> whenReady;
    int spawns = 0;
    int recycles = 0;
};
VELMORA_COMPONENT(TestFishingScene);

/// The background root of the shipped pack showing aquariums whose fish lists the test holds, with the event bus of
/// the game's entry object.
class AquariumViewTest : public EngineTest, public IEventObserver {
protected:
    // The entry object comes before the observer because the bus is reached through it. The root
    // is made last, when the bus, the feature rows and the data source are all in place.
    AquariumViewTest() {
        EXPECT_TRUE(Assets::Mount(Assets::DefaultPack()));
        BuildSettings::SetInstance(BuildSettings{});
        Screen::SetWindow({750, 1334});
        Node::Create("GameEntry")->AddComponent<GameMain>()->Init();
        GameMain::Event()->RegisterObserver(this);
        SetFeatures("100,300", "40,35,25");
        for (int id = 40101; id <= 40106; ++id) {
            // Each row starts from the fish's own template record, and only the values the tests
            // depend on are set: a crossing of 4 to 6 seconds and a dart at three times the speed.
            FishConfig row = FishBehaviour::TemplateRecord(id);
            row.FishSkeleton = "aquarium/fish/" + std::to_string(id);
            row.TimeMin = 4;
            row.TimeMax = 6;
            row.AccSpeedScale = 3;
            rows.push_back(row);
        }
        CommonBgRoot::SetDataSource([this](int aquariumId) {
            auto data = std::make_shared<AquariumUIData>();
            data->aquariumID = aquariumId;
            // The pointer leads into rows, so rows must not grow or shrink while the root is in
            // use; the constructor fills it before the source is set. An id outside 40101 to 40106
            // gives null.
            data->getFishConfig = [this](int fishId) -> const FishConfig* {
                const auto found = std::ranges::find(rows, fishId, &FishConfig::ID);
                return found == rows.end() ? nullptr : &*found;
            };
            // Returns a copy of the list as it is at the time of the call. An aquarium a test has
            // not filled gets an empty list, because operator[] adds one.
            data->getAllOwnedFishes = [this](int aquarium) { return owned[aquarium]; };
            data->getIsDecoUnlocked = [](int, int) { return true; };
            data->getIsCahedDeco = data->getIsDecoUnlocked;
            return data;
        });
        CommonBgRoot::InitItem(Assets::Instantiate(CommonBgRoot::kTemplate, nullptr));
        root = CommonBgRoot::Instance();
    }

    ~AquariumViewTest() override {
        // The source captures this fixture, so it is taken away before the fixture's members are
        // gone.
        CommonBgRoot::SetDataSource(nullptr);
        // The scene's observers leave the bus before the entry object takes it down.
        root->GetNode().DestroyImmediately();
        AASceneObjectPool::AAPoolRoot()->DestroyImmediately();
        RunFrames(1);
    }

    // The interval is a lowest and a highest wait in hundredths of a second: "100,300" gives the
    // gaps of one to three seconds that the cap test measures, and "0,0" gives no wait.
    static void SetFeatures(const std::string& interval, const std::string& weights) {
        FeatureConfigMgr::LoadRows({{"Fish_Init_Differ", "20"},
                                    {"Fish_Init_Interval", interval},
                                    {"Fish_LayersWeight", weights},
                                    {"Fish_SwimHorizonal", "0"}},
                                   true);
    }

    // The default cap of 12 is above the number of fish in the tests that use it, so it limits
    // nothing there; the cap test passes its own 4.
    static AquariumsConfig Row(int id, const char* scene, int maxOnScreen = 12) {
        AquariumsConfig row;
        row.ID = id;
        row.SceneTemplateName = scene;
        row.MaxScreenFishNum = maxOnScreen;
        row.FishScale = "100,86,72,115";
        row.FishSpeedScale = "100,90,80,110";
        return row;
    }

    std::vector<std::string> ListEventInterests() override {
        return {"FishSceneSwitchOver", "fish_drop_over", "ClickFishScene"};
    }
    void HandleEvent(EventData& e) override {
        events.push_back(e.Name());
        // Only a body that holds a bool is recorded, so events with another body leave
        // switchedFromOther alone and it can be compared as a whole.
        if (const bool* fromOther = e.BodyAs<bool>()) {
            switchedFromOther.push_back(*fromOther);
        }
    }

    AquariumUI* Shown() const { return root->Aquarium(); }

    // Lists the fish swimming left first, then those swimming right. Fish that are dropping in are
    // not among them, and the result can be empty between crossings, so check that before taking
    // front().
    std::vector<FishBehaviour*> Swimming() const {
        std::vector<FishBehaviour*> fish;
        for (const auto* list : {&Shown()->SwimmingLeft(), &Shown()->SwimmingRight()}) {
            for (const auto& each : *list) {
                fish.push_back(each.Get());
            }
        }
        return fish;
    }

    std::vector<FishConfig> rows;
    std::map<int, std::vector<int>> owned;
    CommonBgRoot* root = nullptr;
    std::vector<std::string> events;
    std::vector<bool> switchedFromOther;
};

TEST_F(AquariumViewTest, FishCrossTheScreenAndComeBackFromTheSideTheyLeftBy) {
    owned[41101] = {40101};
    root->LoadFishScene(Row(41101, "aquarium/lagoon"));
    ASSERT_TRUE(RunUntil([this] { return root->IsAquariumReady(); }));
    ASSERT_EQ(Swimming().size(), 1u);
    FishBehaviour* fish = Swimming().front();
    const bool firstToRight = fish->isToRight;
    const float startX = fish->GetNode().WorldPosition().x;
    RunSeconds(1);
    EXPECT_NE(fish->GetNode().WorldPosition().x, startX);
    // The direction turns only when the fish starts its next crossing. The list is checked for
    // being empty first, because a lone fish is in neither list while it is away.
    ASSERT_TRUE(RunUntil([&] { return !Swimming().empty() && Swimming().front()->isToRight != firstToRight; }, 15));
    // The same view comes back in, from the edge it went out by.
    EXPECT_EQ(Swimming().front(), fish);
    const float edge = Screen::LayoutSize().x / 2;
    // The node is not the fish's head, so it starts off the edge by part of the body. With a
    // layout 750 wide the edge is 375, and anything from 175 to 575 passes.
    EXPECT_NEAR(std::abs(fish->GetNode().WorldPosition().x), edge, 200);
    // A fish that first swam right left by the right edge, so it must now be at a positive x; one
    // that first swam left must be at a negative x.
    EXPECT_EQ(fish->GetNode().WorldPosition().x > 0, firstToRight);
}

TEST_F(AquariumViewTest, NoMoreThanTheCapSwimAndTheyComeOneToThreeSecondsApart) {
    // Eight entries against a cap of 4, with 40101 and 40102 owned twice, so there are more fish
    // waiting than there is room for.
    owned[41101] = {40101, 40102, 40103, 40104, 40105, 40106, 40101, 40102};
    root->LoadFishScene(Row(41101, "aquarium/lagoon", 4));
    ASSERT_TRUE(RunUntil([this] { return root->IsAquariumReady(); }));
    std::vector<float> arrivals;
    size_t seen = Swimming().size();
    float now = 0;
    int most = 0;
    for (int frame = 0; frame < 60 * 40; ++frame) {
        RunFrames(1);
        now += kFrame;
        most = std::max(most, static_cast<int>(Swimming().size()));
        // An arrival is seen as growth of the count from one frame to the next. A fish that comes
        // in during the frame in which another leaves does not change the count and is not
        // recorded.
        if (Swimming().size() > seen) {
            arrivals.push_back(now);
        }
        seen = Swimming().size();
        for (FishBehaviour* fish : Swimming()) {
            EXPECT_NE(std::ranges::find(owned[41101], fish->GetID()), owned[41101].end());
        }
    }
    EXPECT_EQ(most, 4);
    ASSERT_GE(arrivals.size(), 3u);
    // Only the first two gaps are checked. Once the cap is reached, a fish also has to wait for
    // another to leave, and its gap may be longer than three seconds. The two frames of slack
    // allow for arrivals being noticed only at whole frames.
    for (size_t index = 1; index < 3; ++index) {
        EXPECT_GE(arrivals[index] - arrivals[index - 1], 1 - 2 * kFrame) << index;
        EXPECT_LE(arrivals[index] - arrivals[index - 1], 3 + 2 * kFrame) << index;
    }
}

TEST_F(AquariumViewTest, AFishWithoutARowSitsOutAndTheOthersSwim) {
    // Without a wait between fish, one second is enough for both valid fish to be in, so a missing
    // id means that fish was left out and not that it is still to come.
    SetFeatures("0,0", "50,50,50");
    owned[41101] = {49999, 0, 40102, 40103};
    root->LoadFishScene(Row(41101, "aquarium/lagoon"));
    ASSERT_TRUE(RunUntil([this] { return root->IsAquariumReady(); }));
    RunSeconds(1);
    std::vector<int> ids;
    for (FishBehaviour* fish : Swimming()) {
        ids.push_back(fish->GetID());
    }
    EXPECT_THAT(ids, testing::UnorderedElementsAre(40102, 40103));
}

TEST_F(AquariumViewTest, ATappedFishDartsAndComesBackToItsSpeed) {
    owned[41101] = {40101};
    root->LoadFishScene(Row(41101, "aquarium/lagoon"));
    ASSERT_TRUE(RunUntil([this] { return root->IsAquariumReady(); }));
    // Gives the fish time to swim in from the edge, so that the tap lands on the screen.
    RunSeconds(1.5f);
    FishBehaviour* fish = Swimming().front();
    // The hit area is measured in layout units while input is fed in pixels, so its centre has to
    // be converted first.
    const Vec2 pixel = Screen::LayoutToPixel(fish->GetNode().Find("Depth/Hit")->WorldRect().Center());
    Input::Feed({InputEvent::Kind::PointerDown, pixel});
    Input::Feed({InputEvent::Kind::PointerUp, pixel});
    RunFrames(2);
    EXPECT_EQ(fish->actionType, FishActionType::eAccMove);
    // The row's dart is three times the normal speed; two frames after the tap the scale must
    // still be above 2, even if it has begun to fall.
    EXPECT_GT(fish->speedScale, 2);
    // The water ripples where it was tapped.
    ASSERT_NE(Effect::WaveManager::Instance(), nullptr);
    EXPECT_EQ(std::ranges::count_if(Effect::WaveManager::Instance()->Effects(),
                                    [](const auto& ripple) { return ripple->IsEnabled(); }),
              1);
    RunSeconds(0.6f);
    EXPECT_EQ(fish->actionType, FishActionType::eNormalMove);
    EXPECT_EQ(fish->speedScale, 1);

    // Zoomed in for a level, the aquarium is larger and a tap on a fish does nothing.
    root->ScaleCommonBg(true);
    RunSeconds(0.35f);
    EXPECT_FLOAT_EQ(Shown()->GetNode().Scale().x, 1.2f);
    // The fish has swum on and the aquarium has grown since the first tap, so the old pixel would
    // miss the fish and the check below would pass for the wrong reason.
    const Vec2 again = Screen::LayoutToPixel(fish->GetNode().Find("Depth/Hit")->WorldRect().Center());
    Input::Feed({InputEvent::Kind::PointerDown, again});
    Input::Feed({InputEvent::Kind::PointerUp, again});
    RunFrames(2);
    EXPECT_EQ(fish->actionType, FishActionType::eNormalMove);
}

TEST_F(AquariumViewTest, SwitchingShowsTheFirstAtOnceAndCrossFadesToTheLastAsked) {
    owned[41101] = {40101};
    owned[41102] = {40102};
    owned[41103] = {40103};
    root->LoadFishScene(Row(41101, "aquarium/lagoon"));
    ASSERT_TRUE(RunUntil([this] { return root->IsAquariumReady(); }));
    EXPECT_EQ(Shown()->ID(), 41101);
    EXPECT_THAT(switchedFromOther, testing::ElementsAre(false));

    // The aquarium already shown only shows its decorations again.
    bool started = false;
    root->LoadFishScene(Row(41101, "aquarium/lagoon"), [&started] { started = true; });
    // The start callback belongs to a real switch: it is not run for the aquarium on show, but it
    // has run by the time the call for another one returns.
    EXPECT_FALSE(started);

    root->LoadFishScene(Row(41102, "aquarium/wreck"), [&started] { started = true; });
    EXPECT_TRUE(started);
    RunSeconds(0.3f);
    // Asked only 0.3 seconds after the wreck, to come in while that switch is still fresh. The
    // last request must win.
    root->LoadFishScene(Row(41103, "aquarium/kelp"));
    RunSeconds(1.5f);
    EXPECT_EQ(Shown()->ID(), 41103);
    // The first load came from no other aquarium and gives false; the wreck and the kelp each give
    // true. The repeated request for the lagoon adds no entry.
    EXPECT_THAT(switchedFromOther, testing::ElementsAre(false, true, true));
    // Only the aquarium on show holds its pictures.
    EXPECT_FALSE(Assets::IsCached("aquarium_lagoon/sea", AssetKind::Sprite));
    EXPECT_FALSE(Assets::IsCached("aquarium_wreck/sea", AssetKind::Sprite));
    EXPECT_TRUE(Assets::IsCached("aquarium_kelp/sea", AssetKind::Sprite));
    ASSERT_FALSE(Swimming().empty());
    EXPECT_EQ(Swimming().front()->GetID(), 40103);
}

TEST_F(AquariumViewTest, ANewFishDropsInLandsAndSwimsOffLeftThenBackFromTheLeft) {
    owned[41101] = {};
    root->LoadFishScene(Row(41101, "aquarium/lagoon"));
    ASSERT_TRUE(RunUntil([this] { return root->IsAquariumReady(); }));
    EXPECT_TRUE(Swimming().empty());

    // The owned list stays empty, so the fish that drops in can only come from the id in this
    // event.
    GameMain::Event()->Broadcast("fish_buy_new", 40104);
    RunFrames(3);
    ASSERT_EQ(Shown()->Dropping().size(), 1u);
    FishBehaviour* fish = Shown()->Dropping().front().Get();
    EXPECT_EQ(fish->GetID(), 40104);
    // While the fish falls, its place in the queue is held by -1 and not by its id.
    EXPECT_THAT(Shown()->SwimQueue(), testing::ElementsAre(-1));
    // It falls head first from above the water.
    EXPECT_GT(fish->GetNode().WorldPosition().y, Screen::LayoutSize().y / 2);

    ASSERT_TRUE(RunUntil([this] { return !events.empty() && events.back() == "fish_drop_over"; }, 4));
    EXPECT_TRUE(Shown()->Dropping().empty());
    ASSERT_EQ(Swimming().size(), 1u);
    EXPECT_EQ(Swimming().front(), fish);
    EXPECT_FALSE(fish->isToRight);
    // Once it has crossed it comes back the other way.
    ASSERT_TRUE(RunUntil([&] { return !Swimming().empty() && Swimming().front()->isToRight; }, 20));
    EXPECT_EQ(Swimming().front(), fish);
}

TEST_F(AquariumViewTest, AFullScreenWindowPausesAndHidesTheAquarium) {
    owned[41101] = {40101, 40102};
    root->LoadFishScene(Row(41101, "aquarium/lagoon"));
    ASSERT_TRUE(RunUntil([this] { return root->IsAquariumReady(); }));
    RunSeconds(0.5f);
    FishBehaviour* fish = Swimming().front();
    GameMain::Event()->Broadcast("aquarium_scene_state_changed", true);
    // Read after the broadcast with no frame in between, so the pause has to hold from the event
    // itself: two seconds later the position must be exactly the same.
    const Vec2 before = fish->GetNode().WorldPosition();
    RunSeconds(2);
    EXPECT_EQ(Shown()->Group().alpha, 0);
    EXPECT_EQ(fish->GetNode().WorldPosition(), before);
    GameMain::Event()->Broadcast("aquarium_scene_state_changed", false);
    RunSeconds(0.5f);
    EXPECT_EQ(Shown()->Group().alpha, 1);
    EXPECT_NE(fish->GetNode().WorldPosition(), before);
}

TEST_F(AquariumViewTest, OnlyTheDecorationsOfTheAquariumsListShow) {
    owned[41101] = {};
    root->LoadFishScene(Row(41101, "aquarium/lagoon"));
    ASSERT_TRUE(RunUntil([this] { return root->IsAquariumReady(); }));
    std::vector<DecoretionBehaviour*> decorations;
    for (const auto& decoration : Shown()->decoretions) {
        decorations.push_back(decoration.Get());
    }
    ASSERT_GE(decorations.size(), 3u);
    // The shipped scene's decorations carry the ids of the decoration table; one made scenery (id 0) always shows.
    const int first = decorations[0]->decoID;
    // Both ids must be real ones, because a decoration with id 0 shows whatever the list says and
    // would make the checks below meaningless.
    ASSERT_NE(first, 0);
    ASSERT_NE(decorations[1]->decoID, 0);
    decorations[2]->decoID = 0;
    std::set<int> listed{decorations[1]->decoID};
    Shown()->InitExternalData(
        [&] {
            auto data = std::make_shared<AquariumUIData>();
            data->aquariumID = 41101;
            // Holds listed by reference, so an id inserted later counts at once without new data
            // being handed over. The set must outlive its use by the aquarium.
            data->getIsDecoUnlocked = [&listed](int, int id) { return listed.contains(id); };
            data->getIsCahedDeco = data->getIsDecoUnlocked;
            return data;
        }(),
        Row(41101, "aquarium/lagoon"));
    EXPECT_FALSE(decorations[0]->GetNode().IsActiveSelf());
    EXPECT_TRUE(decorations[1]->GetNode().IsActiveSelf());
    EXPECT_TRUE(decorations[2]->GetNode().IsActiveSelf());

    // A decoration got since appears, growing from nothing, and the others of the list show at rest; its id may
    // come boxed as any number.
    listed.insert(first);
    GameMain::Event()->Broadcast("fish_deco_appear", static_cast<std::int64_t>(first));
    // At 0.55 seconds the decoration is active but still below full size, which shows that it
    // grows in; one more second brings it to 1.
    RunSeconds(0.55f);
    EXPECT_TRUE(decorations[0]->GetNode().IsActiveSelf());
    EXPECT_LT(decorations[0]->GetNode().Scale().x, 1);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(decorations[0]->GetNode().Scale().x, 1);
    EXPECT_EQ(root->GetDecoBehaviour(first), decorations[0]);
    EXPECT_EQ(root->GetDecoBehaviour(42999), nullptr);
}

TEST_F(AquariumViewTest, TheFishingSceneShowsOnArrivalAndGoesBackToThePool) {
    owned[41101] = {};
    root->LoadFishScene(Row(41101, "aquarium/lagoon"));
    ASSERT_TRUE(RunUntil([this] { return root->IsAquariumReady(); }));
    // A copy of some template with the test's scene on it waits in the pool, so that the request takes it at once.
    root->fishingSceneName = "aquarium/Effect_W2_dianji_qipao";
    Node* made = nullptr;
    // The address is built from the same name the root will ask for, so the copy recycled below is
    // the one LoadFishingScene gets back.
    AASceneObjectPool::GetSceneObject(AquariumUI::AddressOf(root->fishingSceneName),
                                      [&made](Node* node) { made = node; });
    ASSERT_TRUE(RunUntil([&made] { return made != nullptr; }));
    auto* scene = made->AddComponent<TestFishingScene>();
    AASceneObjectPool::RecycleSceneObject(made);

    bool ended = false;
    int inits = 0;
    const auto load = [&] {
        root->LoadFishingScene([&inits](IFishingScene&, Camera&) { ++inits; }, [&ended] { ended = true; });
    };
    // No frame runs from here to the end of the test. With the copy waiting in the pool, loading,
    // showing and recycling must all take effect within the calls themselves.
    load();
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(scene->spawns, 1);
    // The scene shows the moment it is in place, before its fish have swum in, hiding the aquarium under it.
    EXPECT_TRUE(root->ShowFishingScene(root->FishingTop()));
    EXPECT_EQ(Shown()->Group().alpha, 0);
    EXPECT_EQ(root->SceneCamera()->depth, 10);
    EXPECT_EQ(root->SceneCamera()->GetNode().AnchoredPosition(), root->FishingTop());
    EXPECT_EQ(root->FishingTop(), Vec2(0, 1334));
    // The callback is for a show that had to wait. This one found its scene in place and reported
    // that by returning true.
    EXPECT_FALSE(ended);
    root->RecycleFishingScene();
    EXPECT_EQ(scene->recycles, 1);
    EXPECT_FALSE(scene->GetNode().IsActiveSelf());
    EXPECT_EQ(root->SceneCamera()->depth, -10);
    EXPECT_EQ(Shown()->Group().alpha, 1);

    // Asked to show before the scene is there, it shows as it arrives and says so.
    EXPECT_FALSE(root->ShowFishingScene(root->FishingTop()));
    EXPECT_EQ(root->SceneCamera()->depth, -10);
    load();
    EXPECT_TRUE(ended);
    EXPECT_EQ(root->SceneCamera()->depth, 10);
    EXPECT_EQ(Shown()->Group().alpha, 0);

    // Closed again, the scene goes back to the pool and the aquarium shows.
    root->RecycleFishingScene();
    EXPECT_EQ(scene->recycles, 2);
    EXPECT_FALSE(scene->GetNode().IsActiveSelf());
    EXPECT_EQ(root->SceneCamera()->depth, -10);
    EXPECT_EQ(Shown()->Group().alpha, 1);
}

} // namespace
} // namespace Velmora
