#include <gtest/gtest.h>

#include <cmath>

#include "aquarium/logic/AquariumController.h"
#include "aquarium/logic/AquariumFishingController.h"
#include "aquarium/views/AquariumFishingUI.h"
#include "aquarium/views/FishBehaviour.h"
#include "assets/pool/AASceneObjectPool.h"
#include "engine/render/Screen.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "framework/Components.h"
#include "support/logic/ShippedGameTest.h"

namespace Velmora {
namespace {

using FishingSceneRules::SpotDealer;

AquariumFishingUIData Timing() {
    AquariumFishingUIData data;
    data.MoveUpTime = 4;
    data.SwimTime = 4 + 3.74f + 1;
    data.Depth = 2001;
    data.CameraTop = 1334;
    data.FishJPos = {116, 27};
    return data;
}

/// Where the hook is, in the scene, `t` seconds after the cast, on the rise only: it rises `Depth` in `MoveUpTime`
/// and is at the top (the camera's top plus the hook's place on screen) when the swim time ends.
float HookHeightAt(float t, const AquariumFishingUIData& data) {
    const float top = data.CameraTop + data.FishJPos.y;
    return top - (data.SwimTime - t) * data.Depth / data.MoveUpTime;
}

TEST(FishingSceneRules, TheCatchMeetsTheRisingHookAtItsHeightFromEitherSide) {
    const AquariumFishingUIData data = Timing();
    for (float height : {-434.0f, -134.0f, 166.0f}) {
        for (int direction : {-1, 1}) {
            const float speed = 80;
            const Vec2 start = FishingSceneRules::CatchStart(height, direction, speed, data);
            const float time = FishingSceneRules::GetFishSwimTime(height, data);
            ASSERT_GT(time, data.SwimTime - data.MoveUpTime) << "reached during the rise";
            // Where the fish is when the hook gets there: at the hook's x, having swum towards it.
            EXPECT_NEAR(start.x + direction * speed * time, data.FishJPos.x, 0.01f) << height << " " << direction;
            EXPECT_NEAR(HookHeightAt(time, data), height, 0.01f);
            EXPECT_NEAR(FishingSceneRules::GetFishJDir(time, data), height, 0.01f);
            EXPECT_EQ(start.x<data.FishJPos.x, direction> 0) << "it starts on the side it swims away from";
        }
    }
}

TEST(FishingSceneRules, AHeightAboveTheHooksHighestPointIsNeverReached) {
    const AquariumFishingUIData data = Timing();
    EXPECT_EQ(FishingSceneRules::GetFishSwimTime(data.CameraTop + data.FishJPos.y + 1, data), -1);
    EXPECT_NEAR(FishingSceneRules::GetFishSwimTime(data.CameraTop + data.FishJPos.y, data), data.SwimTime, 1e-4f);
}

TEST(FishingSceneRules, OnlyAFishCrossingWithinASecondOfTheHookIsHidden) {
    struct Case {
        float crossing, hook;
        bool hidden;
    };
    for (const Case& c : {Case{5.0f, 5.5f, true}, Case{5.0f, 4.01f, true}, Case{5.0f, 6.0f, false},
                          Case{2.0f, 6.5f, false}, Case{0.5f, -1.0f, false}}) {
        EXPECT_EQ(FishingSceneRules::MeetsHook(c.crossing, c.hook), c.hidden) << c.crossing << " " << c.hook;
    }
}

TEST(FishingSceneRules, SpotsGoToTheLayersInTurnSkippingEmptyOnesUntilTheLastLayerRunsOut) {
    SpotDealer dealer;
    dealer.LayerFishCoordinate[0] = {{-1, 10, 1}, {-2, 11, 1}};
    // Layer 2 has none.
    dealer.LayerFishCoordinate[2] = {{-3, 30, -1}};
    dealer.LayerFishCoordinate[3] = {{-4, 40, 1}, {-5, 41, -1}};
    const auto first = [](int) { return 0; };
    std::vector<int> layers;
    std::vector<float> heights;
    for (int i = 0; i < 7; ++i) {
        int layer = -1;
        const Vec3 spot = dealer.GetStartRandomPos(layer, first);
        layers.push_back(layer);
        heights.push_back(spot.y);
    }
    // 1, (2 empty) 3, 4, 1, (2, 3 empty) 4: the last layer's last spot ends the dealing, then the zero point.
    EXPECT_EQ(layers, (std::vector<int>{0, 2, 3, 0, 3, 0, 0}));
    EXPECT_EQ(heights, (std::vector<float>{10, 30, 40, 11, 41, 0, 0}));
}

TEST(FishingSceneRules, FiveEmptyLayersInARowGiveTheZeroPoint) {
    SpotDealer dealer;
    int layer = -1;
    EXPECT_EQ(dealer.GetStartRandomPos(layer, [](int) { return 0; }), Vec3(0, 0, 0));
    EXPECT_EQ(layer, 0);
}

TEST(FishingSceneRules, ADrawnSpotIsTakenOutOfItsLayer) {
    SpotDealer dealer;
    dealer.LayerFishCoordinate[0] = {{1, 1, 1}, {2, 2, 1}, {3, 3, 1}};
    int layer = -1;
    EXPECT_EQ(dealer.GetStartRandomPos(layer, [](int count) { return count - 1; }).x, 3);
    dealer.nextLayerFishIndex = 0;
    EXPECT_EQ(dealer.GetStartRandomPos(layer, [](int count) { return count - 1; }).x, 2);
    EXPECT_EQ(dealer.LayerFishCoordinate[0].size(), 1u);
}

/// The shipped scene template over the shipped tables, set up and driven as the fishing window drives it.
class AquariumFishingSceneTest : public ShippedGameTest {
protected:
    AquariumFishingSceneTest() {
        Screen::SetWindow({750, 1334});
        Node::Create("GameEntry")->AddComponent<GameMain>()->Init();
        StartGame();
        aquarium = game->Aquarium()->GetCurrentAquariumConfig()->ID;
        scene = Assets::Instantiate("fishing/scene_fishing", nullptr)->GetComponent<AquariumFishingUI>();
    }

    ~AquariumFishingSceneTest() override {
        if (Node* pool = AASceneObjectPool::AAPoolRoot()) {
            pool->DestroyImmediately();
        }
        RunFrames(1);
    }

    /// Sets the scene up for that fishing row and waits until its set is whole.
    bool Ready(const FishingConfig& row) {
        AquariumFishingUIData data = Timing();
        data.config = row;
        scene->InitExternalData(data);
        ready = false;
        scene->StartSpawn({scene, [this] { ready = true; }});
        return RunUntil([this] { return ready; }, 5);
    }

    std::vector<Vec2> Places() const {
        std::vector<Vec2> places;
        for (Node* child : scene->GetNode().FindDescendant("Deep")->Children()) {
            for (Node* fish : child->Children()) {
                if (fish->GetComponent<FishBehaviour>() && fish->IsActiveSelf()) {
                    places.push_back(fish->WorldPosition());
                }
            }
        }
        return places;
    }

    void Broadcast(const std::string& name) { GameMain::Event()->Broadcast(name); }

    int aquarium = 0;
    AquariumFishingUI* scene = nullptr;
    bool ready = false;
};

TEST_F(AquariumFishingSceneTest, ASetIsTheRowsFishThenTheCatchAndStandsStillUntilTheCast) {
    const FishingConfig* row = game->FishingController()->GetFishingConfig(aquarium);
    ASSERT_TRUE(row);
    ASSERT_TRUE(Ready(*row));
    const int catchId = game->FishingController()->GenerateFishingResult(aquarium, false);
    // Every slot is out (-1) once the set is whole; the fish placed last is the catch.
    EXPECT_EQ(static_cast<int>(scene->Queue().size()), row->MaxScreenFishNum + 1);
    EXPECT_EQ(scene->TotalSwimmingFishesCount(), row->MaxScreenFishNum + 1);
    ASSERT_TRUE(scene->HookedFish());
    EXPECT_EQ(scene->HookedFish()->GetID(), catchId);

    const std::vector<Vec2> before = Places();
    RunSeconds(1);
    EXPECT_EQ(Places(), before) << "still until the cast";
    Broadcast("fishing_on_click");
    RunSeconds(1);
    EXPECT_NE(Places(), before);

    // The bite takes the catch off the scene; the line out brings a new set that stands still again.
    Broadcast("fishing_on_get");
    ASSERT_TRUE(scene->HookedFish()->skeletonAnim);
    EXPECT_FALSE(scene->HookedFish()->skeletonAnim->IsEnabled());
    Broadcast("fishing_on_out");
    EXPECT_TRUE(scene->IsPaused());
    EXPECT_TRUE(RunUntil([&] { return scene->TotalSwimmingFishesCount() == row->MaxScreenFishNum + 1; }, 5));
}

TEST_F(AquariumFishingSceneTest, WithoutAFishingRowTheEmptySetIsWholeAtOnce) {
    FishingConfig none;
    ASSERT_TRUE(Ready(none));
    EXPECT_TRUE(scene->Queue().empty());
    EXPECT_FALSE(scene->HookedFish());
}

} // namespace
} // namespace Velmora
